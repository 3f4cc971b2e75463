/*
 * Reads a host document from its image in the order header, block chain, page objects, document
 * data and, for a whole document, sections. The header is validated before anything else is read.
 * One reader runs through the image, and the parts without an offset in the header are found only
 * because it stops right behind the part before them.
 */
#include "hostdoc/format/document_view.h"

#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

constexpr auto kDocumentHeaderLayout = [](auto codec, auto& header) {
  codec(header.version, As<uint16_t>(header.blockCount), header.firstBlockOffset,
        As<uint16_t>(header.objectCount), header.objectOffset);
};

/// Leaves the reader behind the document data.
HostDocumentView ReadUpToSections(ByteReader& in) {
  HostDocumentView view;
  const auto header = HostDocumentHeader::Read(in);
  in.Seek(header.firstBlockOffset);
  view.blocks = ReadHostBlockChain(in, header.blockCount);
  // Without objects the offset is ignored, and the document data is read from right behind the
  // block chain.
  if (header.objectCount != 0) in.Seek(header.objectOffset);
  for (size_t i = 0; i < header.objectCount; ++i) view.objects.push_back(HostObject::ReadPageObject(in));

  in.Skip(sizeof(uint32_t));
  // The size word moves the reader past the record even when CDocData::Read rejects its contents.
  const ByteView record = in.Take(in.U32());
  view.docData = CDocData::Read(record);
  if (view.docData) view.docDataBytes = record;
  return view;
}

}  // namespace

HostDocumentHeader HostDocumentHeader::Read(ByteReader& in) {
  return ReadRecord<HostDocumentHeader>(in, kDocumentHeaderLayout);
}

void HostDocumentHeader::Write(ByteWriter& out) const { kDocumentHeaderLayout(FieldWriter{out}, *this); }

void ValidateHostDocumentHeader(ByteView image) {
  // An image that is just the 14-byte header fails too, since there must be at least one block
  // behind it.
  if (image.size() <= HostDocumentHeader::kSize) ThrowError(ErrorCode::kInvalidInput);
  ByteReader in(image);
  const auto header = HostDocumentHeader::Read(in);
  if (header.version != kHostInterfaceVersion) ThrowError(ErrorCode::kVersionMismatch);
  if (header.blockCount == 0 || header.firstBlockOffset < HostDocumentHeader::kSize) {
    ThrowError(ErrorCode::kInvalidInput);
  }
}

HostDocumentView HostDocumentView::Read(ByteView image) {
  ValidateHostDocumentHeader(image);
  ByteReader in(image);
  HostDocumentView view = ReadUpToSections(in);
  if (view.docData) {
    // Depends on ReadUpToSections having left the reader behind the document data, where the
    // 16-bit count of the sections stands.
    for (size_t count = in.U16(); count > 0; --count) view.sections.push_back(HostSectionEntry::Read(in));
  }
  return view;
}

HostDocumentView HostDocumentView::ReadFrame(ByteView payload) {
  ValidateHostDocumentHeader(payload);
  ByteReader in(payload);
  return ReadUpToSections(in);
}

}  // namespace nq
