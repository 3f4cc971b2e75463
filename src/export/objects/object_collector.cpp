/*
 * Turns object records of the host document into ExportObjects and writes their parts into the
 * package on the way. WriteAllObjectParts drives one ObjectCollector over the document frame, then
 * the header and footer slots of each section, then the main text. Records pass through Collect,
 * which picks the content by kind and hands a text frame on to CollectFrame; the document frame
 * skips Collect and enters CollectFrame directly. The part counters and the name pool are shared
 * by the whole walk, so the order of the calls decides the numbers.
 */
#include "export/objects/object_collector.h"

#include <algorithm>
#include <utility>

#include "core/error.h"
#include "export/objects/object_parts.h"

namespace nq::exp {
namespace {

/// The host counts the document frame's y from this far above the page.
constexpr int32_t kDocumentFrameOffset = 567;

/// Nothing for a record that is no document frame, or whose text cannot be read.
std::optional<HostDocumentView> ReadDocumentFrameText(const HostObject& object) try {
  // A read that throws is treated like a missing frame, so CollectDocumentFrame simply goes on to
  // the next record.
  if (object.header.kind != HostObjectKind::kDocumentFrame) return std::nullopt;
  HostDocumentView text = HostDocumentView::ReadFrame(object.payload.View());
  if (text.blocks.empty() || !text.docData) return std::nullopt;
  return text;
} catch (const exception&) {
  return std::nullopt;
}

PageGeometry FirstPage(const DocumentSetup& setup) {
  if (setup.document.sections.empty()) return setup.page;
  const HostSectionRecord& first = setup.document.sections.front();
  return setup.page.With(first.pageWidth, first.pageHeight, first.margins).Fitted();
}

/// Brings the frame back onto the page, and moves its edges to the middle of its border.
void FitDocumentFrame(HostObjectHeader& frame, const PageGeometry& page, uint16_t borderWidth) {
  // A value from zero up to but not including the limit is kept. The tests come before the border
  // is taken into account, so they see the values without it.
  const auto isBelow = [](int32_t value, int64_t limit) { return value >= 0 && value < limit; };
  if (!isBelow(frame.y, page.height)) frame.y = kDocumentFrameOffset;
  if (!isBelow(frame.x, page.width)) frame.x = page.margins.left;
  for (int32_t* length : {&frame.width, &frame.height}) {
    if (!isBelow(*length, page.TextWidth())) *length = page.TextWidth();
    *length -= (borderWidth + 1) / 2;
  }
  // The two roundings add up to the whole border: a width of 15 moves the frame by 7 and takes 8
  // off its length.
  for (int32_t* position : {&frame.x, &frame.y})
    *position = Saturate<int32_t>(int64_t{*position} + borderWidth / 2);
}

class ObjectCollector {
 public:
  ObjectCollector(const DocumentSetup& setup, CDoxPackage& package, ObjectNames& names)
      : setup_(setup), parts_(package), names_(names) {}

  std::optional<ExportObject> CollectDocumentFrame() {
    for (const HostObject& record : setup_.document.objects) {
      std::optional<HostDocumentView> text = ReadDocumentFrameText(record);
      // The first record with a readable text wins; document frames after it are ignored.
      if (!text) continue;
      ExportObject frame{.header = record.header, .placement = Placement::kParagraph};
      // The marker does not go through ObjectNames, so the frame uses up no name number.
      frame.name.text = kIgnoreMarker;
      frame.header.anchor = 0;
      frame.header.y = record.PageY(-kDocumentFrameOffset);
      FitDocumentFrame(frame.header, FirstPage(setup_), text->docData->borderWidth);
      frame.content = CollectFrame(*std::move(text));
      return frame;
    }
    return std::nullopt;
  }

  StoryObjectLists CollectHeaderFooter(const ExportSection& section, HeaderSlot slot) {
    StoryObjectLists lists;
    const HeaderFooter& area = section.slots[slot];
    if (!area.story) return lists;
    // AreaTop measures the story of a footer, so it is called only when there are page objects
    // whose y depends on it. It also relies on the story check above.
    const int32_t areaTop = area.pageObjects.empty() ? 0 : AreaTop(section, slot);
    for (const HostBlockView& block : *area.story) CollectInText(block, lists);
    for (const HostObject& record : area.pageObjects) {
      ExportObject& object =
          lists.anchored.emplace_back(Collect(record, record.pageObjectName, Placement::kPage));
      object.header.anchor = 0;
      object.header.y = record.PageY(areaTop);
    }
    // A second pass puts the page objects ahead of the floating ones. The writer's stable sort
    // keeps that order between objects with equal anchors.
    for (const HostBlockView& block : *area.story) CollectAnchored(block, lists);
    return lists;
  }

  StoryObjectLists CollectMainText() {
    StoryObjectLists lists;
    for (const HostBlockView& block : setup_.document.blocks) {
      CollectInText(block, lists);
      CollectAnchored(block, lists);
    }
    return lists;
  }

 private:
  /// Where a header or footer begins, from the top of the page.
  int32_t AreaTop(const ExportSection& section, HeaderSlot slot) const {
    const bool isFirst = IsFirstPageSlot(slot);
    if (!IsFooterSlot(slot))
      return std::max<int32_t>(isFirst ? section.host->firstHeaderDistance : section.headerDistance, 0);
    const int32_t distance =
        std::max<int32_t>(isFirst ? section.host->firstFooterDistance : section.footerDistance, 0);
    // A footer is placed from the bottom edge: on a page 15840 high, a distance of 720 and a story
    // 500 high give a top of 14620.
    const int32_t height = setup_.parameters.window.MeasureStoryHeight(
        section.slots[slot].story->Front()->bytes, setup_.document.docDataBytes, section.page.TextWidth());
    return Saturate<int32_t>(int64_t{section.page.height} - distance - height);
  }

  void CollectInText(const HostBlockView& block, StoryObjectLists& lists) {
    // Adds a list for the block even when it has no objects, because the writer looks the lists up
    // by block index.
    std::vector<ExportObject>& objects = lists.inText.emplace_back();
    for (const HostObject& record : block.objects) {
      objects.push_back(Collect(record, block.strings.Get(record.header.name), Placement::kInText));
    }
  }

  void CollectAnchored(const HostBlockView& block, StoryObjectLists& lists) {
    for (const HostObject& record : block.anchoredObjects) {
      lists.anchored.push_back(Collect(record, block.strings.Get(record.header.name), Placement::kParagraph));
      lists.anchored.back().block = block.index;
    }
  }

  // Returns an object for every record, even one whose content stays at its default. CollectInText
  // depends on this: the writer finds an embedded object by its position in the block.
  ExportObject Collect(const HostObject& record, std::u16string_view name, Placement placement) {
    ExportObject object{.header = record.header, .placement = placement, .name = names_.Add(name)};
    const HostObjectKind kind = record.header.kind;
    if (kind == HostObjectKind::kPicture || IsHostControl(kind)) {
      object.content = parts_.WritePictureParts(record);
    } else if (kind == HostObjectKind::kOle) {
      // Stands until the item has been read, so an unreadable one still leaves something that the
      // writer can show as a fallback text box.
      object.content = DamagedOleObject();
      if (const auto item = HostOleItem::Read(record.payload.View()))
        object.content = parts_.WriteOleObjectParts(record.header, item->storage);
    } else if (kind == HostObjectKind::kTextFrame && !inFrame_) {
      object.content = CollectFrame(HostDocumentView::ReadFrame(record.payload.View()));
    }
    return object;
  }

  /// A text box can hold neither another one nor anything that floats.
  std::unique_ptr<ExportFrameObject> CollectFrame(HostDocumentView text) {
    // CollectDocumentFrame has already checked both conditions, so these errors can only come from
    // a text frame that arrives through Collect.
    if (!text.docData) ThrowError(ErrorCode::kFailure);
    if (text.blocks.empty()) ThrowError(ErrorCode::kInvalidInput);
    auto frame = std::make_unique<ExportFrameObject>();
    frame->text = std::move(text);
    // While this is set, Collect leaves a nested text frame without content, which also ends the
    // recursion after one level. Only CollectInText is called here, so floating objects of the
    // frame's blocks are not collected.
    inFrame_ = true;
    for (const HostBlockView& block : frame->text.blocks) CollectInText(block, frame->objects);
    inFrame_ = false;
    return frame;
  }

  const DocumentSetup& setup_;
  ObjectParts parts_;
  ObjectNames& names_;
  bool inFrame_ = false;
};

}  // namespace

CollectedObjects WriteAllObjectParts(const DocumentSetup& setup, const ExportSections& sections,
                                     CDoxPackage& package, ObjectNames& names) {
  ObjectCollector collector(setup, package, names);
  std::optional<ExportObject> documentFrame = collector.CollectDocumentFrame();
  CollectedObjects collected;
  for (const ExportSection& section : sections.list) {
    // One entry per section, in the order of the list, since ObjectWriter::OpenHeaderFooter uses
    // the section number as the index.
    PerSlot<StoryObjectLists>& slots = collected.headersFooters.emplace_back();
    for (const HeaderSlot slot : kHeaderSlots) slots[slot] = collector.CollectHeaderFooter(section, slot);
  }
  collected.mainText = collector.CollectMainText();
  // Must follow the assignment of mainText, which replaces the whole list.
  if (documentFrame) collected.mainText.anchored.push_back(*std::move(documentFrame));
  return collected;
}

}  // namespace nq::exp
