// Any bytes as a host document: they are refused, or give blocks that read the same when they are written
// again.
#include <cstdlib>

#include "hostdoc/format/document_view.h"
#include "hostdoc/format/object_payloads.h"

namespace {

using namespace nq;

// What the readers return is dropped: the point is that they cope with any payload. An
// nq::exception from one of them ends the whole input quietly, in the catch of the entry point.
void ReadPayloads(const std::vector<HostObject>& objects) {
  for (const HostObject& object : objects) {
    const ByteView payload = object.payload.View();
    if (object.header.kind == HostObjectKind::kPicture) HostPicturePart::Read(payload);
    if (object.header.kind == HostObjectKind::kOle) HostOleItem::Read(payload);
    if (object.header.kind == HostObjectKind::kTextFrame) HostDocumentView::ReadFrame(payload);
    if (IsHostControl(object.header.kind)) HostPicturePart::Read(HostControlBlock::Read(payload).picturePart);
  }
}

// Writes each block, reads it back and compares. The test for the end finds a writer that puts out
// more than the reader takes. Objects are not compared, only their payloads read.
void CheckBlocks(const HostBlockChain& blocks) {
  for (const HostBlockView& block : blocks) {
    Bytes written;
    ByteWriter out(written);
    block.Write(out);
    ByteReader in(written);
    const HostTextBlock again = HostTextBlock::Read(in);
    if (!in.AtEnd() || again.text != block.text || again.runs != block.runs || again.tables != block.tables ||
        again.paraFormats != block.paraFormats || again.strings != block.strings) {
      std::abort();
    }
    ReadPayloads(block.objects);
    ReadPayloads(block.anchoredObjects);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Only nq::exception counts as a refusal. Anything else that is thrown leaves the target and is
  // reported as a crash.
  try {
    const auto document = HostDocumentView::Read({data, size});
    CheckBlocks(document.blocks);
    for (const HostSectionEntry& section : document.sections) {
      for (const HeaderSlot slot : kHeaderSlots) {
        CheckBlocks(section.stories[slot]);
        ReadPayloads(section.slots[slot].pageObjects);
      }
    }
  } catch (const exception&) {
  }
  return 0;
}
