/*
 * Turns the drawing objects that wait in a story's text blocks into host records. Shapes are
 * flattened into pieces and ranked across the whole story before any record is made, because a
 * record copies its piece's rank. Each block then takes its inline objects, its floating pieces
 * and its inline text frames, and loses its leftover placeholders last. A text box goes through a
 * smaller pass of its own, which ends with its text serialised as the payload of a frame record.
 * Block offsets and the ranges in the document data must stay in step, so character insertions and
 * deletions are reported to both where there is such data.
 */
#include "import/placement/object_placer.h"

#include <algorithm>
#include <utility>

#include "core/reversed.h"
#include "import/placement/anchor_position.h"
#include "import/placement/header_layout.h"

namespace nq {
namespace {

// The pieces point into the pending shapes' trees, so those must outlive the result. Shapes
// without pieces are left out, which lets PlaceInlineTextFrame take the first piece unasked.
std::vector<FlatShape> FlattenPendingShapes(const TBlock& block) {
  std::vector<FlatShape> shapes;
  for (const AnchoredShape& pending : block.pendingShapes) {
    FlatShape shape = FlattenShape(*pending.shape, pending.position);
    if (!shape.pieces.empty()) shapes.push_back(std::move(shape));
  }
  return shapes;
}

// Gives one sequence of ranks to all blocks together: two pieces behind the text and three before
// it get -2, -1, 1, 2, 3, whichever blocks they are in. The pointers collected go into the
// vectors, which must not grow meanwhile.
void RankStory(std::span<std::vector<FlatShape>> blocks) {
  std::vector<FlatShape*> all;
  for (std::vector<FlatShape>& shapes : blocks) {
    for (FlatShape& shape : shapes) all.push_back(&shape);
  }
  RankDrawingObjects(all);
}

void RemovePlaceholders(TBlock& block, CDocData* docData) {
  for (uint32_t position = 1; (position = block.FindNextObjectPlaceholder(position)) != 0;) {
    // The search goes on from the same position, since the next character has just moved there;
    // stepping on would miss the second of two adjacent placeholders.
    block.DeleteCharacter(position);
    if (docData) docData->DeleteChar(block.storyOffset + position);
  }
}

/// Calls `finalize` with each block and its index, once the blocks before it have their final length.
template <typename Finalize>
void FinalizeInOrder(const TBlockList& blocks, const Finalize& finalize) {
  uint32_t offset = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    blocks[i]->storyOffset = offset;
    finalize(*blocks[i], i);
    offset = blocks[i]->StoryEnd();
  }
}

HostWrap HostWrapOf(WrapMode mode) {
  switch (mode) {
    case WrapMode::kTopAndBottom: return HostWrap::kTopAndBottom;
    case WrapMode::kNone: return HostWrap::kNone;
    default: return HostWrap::kSquare;
  }
}

// Turns opacity round into the host's scale, where 255 is invisible: full opacity gives 0, a
// quarter of it about 191. Values out of range are clamped first.
uint16_t TransparencyOf(int32_t opacity) {
  constexpr int32_t kInvisible = 255;
  const int32_t missing = CFIShape::kOpaque - std::clamp(opacity, 0, CFIShape::kOpaque);
  return static_cast<uint16_t>(ScaleLength(missing, kInvisible, CFIShape::kOpaque));
}

// The name of the placed object wins; id 0 means that it has none, and then the shape's own name
// serves.
uint32_t NameIdOf(const CFIShape& node) {
  return node.placedObject && node.placedObject->nameId != 0 ? node.placedObject->nameId : node.nameId;
}

}  // namespace

// The frame maker copies the styles out of `docData` here, so they must be complete by now. The
// ranges are changed later through the reference.
ObjectPlacer::ObjectPlacer(const PackageReader& package, const CStringPool& names, CDocData& docData,
                           HostWindow window, PictureCheck check)
    : names_(names), docData_(docData), window_(window), records_(package, check), frames_(docData, window) {}

void ObjectPlacer::FinalizeStoryBlocks(const TBlockList& blocks, std::span<const HostSection> sections) {
  std::vector<PageGeometry> pages;
  for (const HostSection& section : sections) pages.push_back(PageGeometry::OfBody(section));
  std::vector<FlatShapes> shapes;
  for (const auto& block : blocks) shapes.push_back(FlattenPendingShapes(*block));
  RankStory(shapes);
  FinalizeInOrder(blocks,
                  [&](TBlock& block, size_t i) { TransferBlockObjects(block, shapes[i], pages, &docData_); });
}

// A header and footer of the same kind share their pages, so they are laid out as a pair.
void ObjectPlacer::FinalizeSection(HostSection& section) {
  LayoutSectionObjects(section, HeaderSlot::kFirstHeader, HeaderSlot::kFirstFooter);
  LayoutSectionObjects(section, HeaderSlot::kHeader, HeaderSlot::kFooter);
  LayoutSectionObjects(section, HeaderSlot::kEvenHeader, HeaderSlot::kEvenFooter);
}

void ObjectPlacer::LayoutSectionObjects(HostSection& section, HeaderSlot header, HeaderSlot footer) {
  const PageGeometry page = PageGeometry::OfHeaderFooter(section);
  // Both texts are finished first: the place of an object in one may depend on the height of the other.
  PerSlot<std::vector<PageShape>> pageShapes;
  for (const HeaderSlot slot : {header, footer}) {
    if (section.blocks[slot]) pageShapes[slot] = FinalizeHeaderFooter(*section.blocks[slot], page);
  }

  // The frame asks for the height of a text through this callback, at the width of the page's
  // text. A slot without a block counts as 0 high.
  HeaderFooterLayoutFrame frame(section, header, footer, [&](HeaderSlot slot) {
    const TBlock* block = section.blocks[slot].get();
    return block ? window_.MeasureBlockInHost(*block, docData_, Saturate<int32_t>(page.textWidth)) : 0;
  });
  for (const HeaderSlot slot : {header, footer}) {
    for (auto& [shape, area] : pageShapes[slot]) {
      frame.PositionShape(shape, slot, area);
      shape.WrapFirstPieceAroundGroup();
      for (ShapePiece& piece : shape.pieces) section.slots[slot].pageObjects.push_back(MakePageRecord(piece));
    }
  }
}

std::vector<ObjectPlacer::PageShape> ObjectPlacer::FinalizeHeaderFooter(TBlock& block,
                                                                        const PageGeometry& page) {
  FlatShapes shapes = FlattenPendingShapes(block);
  // Ranked before the split, so that objects in the text and on the page share one z-order.
  RankStory({&shapes, 1});
  FlatShapes inText;
  std::vector<PageShape> onPage;
  for (FlatShape& shape : shapes) {
    if (shape.node->isPageAnchored) {
      // The anchor is located while the text is still unchanged; TransferBlockObjects below
      // inserts and deletes characters, after which the position could mean another place.
      const AnchorArea area = LocateAnchorInBlock(block, shape.anchor, page);
      onPage.push_back({std::move(shape), area});
    } else {
      inText.push_back(std::move(shape));
    }
  }
  TransferBlockObjects(block, inText, {&page, 1}, nullptr);
  return onPage;
}

void ObjectPlacer::TransferBlockObjects(TBlock& block, std::span<FlatShape> shapes,
                                        std::span<const PageGeometry> pages, CDocData* docData) {
  // Floating pieces are placed next, while the anchors still match the text; the steps that change
  // its length follow them.
  TransferInlineObjects(block);
  AnchorPositioner positioner;
  for (FlatShape& shape : shapes) {
    if (shape.IsInlineFrame()) continue;
    // `pages` must not be empty, or the subtraction would wrap around. A header or footer passes
    // one page, which then serves whatever the section index is.
    const PageGeometry& page = pages[std::min(shape.node->story.sectionIndex, pages.size() - 1)];
    positioner.ComputeAnchorPosition(shape, LocateAnchorInBlock(block, shape.anchor, page), page);
    // This has to come before the records, which copy the distances. If the first piece starts 400
    // to the right of the group's left edge and the group's distance is 120, its left distance
    // becomes at least 520.
    shape.WrapFirstPieceAroundGroup();
    for (ShapePiece& piece : shape.pieces) {
      block.anchoredObjects.push_back(MakeAnchoredRecord(piece, block, shape.anchor));
    }
  }
  // From the back, so that a character that has to be inserted moves none of the anchors still to come.
  for (FlatShape& shape : Reversed(shapes)) {
    if (shape.IsInlineFrame()) PlaceInlineTextFrame(block, shape, docData);
  }
  // Left to the end because the anchors used above count the placeholders as characters.
  RemovePlaceholders(block, docData);
}

void ObjectPlacer::TransferInlineObjects(TBlock& block) {
  // The exchange empties the block's list, so a second call would add nothing.
  for (const InlineObject& pending : std::exchange(block.pendingObjects, {})) {
    HostObject& record = block.objects.emplace_back(Counted(records_.MakeRecord(*pending.object)));
    record.header.name = block.strings.Add(names_.Get(pending.object->nameId));
  }
}

void ObjectPlacer::PlaceInlineTextFrame(TBlock& block, FlatShape& shape, CDocData* docData) {
  HostObject record = MakeFrameRecord(shape.pieces.front());
  record.header.name = block.strings.Add(names_.Get(shape.node->nameId));
  if (block.CharAt(shape.anchor) == host_char::kPlaceholder) {
    // One character takes the place of another, so the ranges need no change.
    block.ReplacePlaceholder(shape.anchor, std::move(record));
    return;
  }
  // The marker was erased with the text around it.
  const uint32_t position = std::clamp(shape.anchor, 1u, block.Length() + 1);
  // The position is clamped to 1 up to one past the end: anchor 12 in a text of 5 characters
  // becomes 6. Here the text does grow, so the ranges are told.
  block.InsertObject(position, std::move(record));
  if (docData) docData->InsertChar(block.storyOffset + position);
}

HostObject ObjectPlacer::MakeAnchoredRecord(ShapePiece& piece, TBlock& block, uint32_t anchor) {
  const CFIShape& node = *piece.node;
  // Must precede MakeFloatingRecord, which takes width, height and scale from the object.
  if (!node.IsTextBox()) ScaleObjectToFrame(*node.placedObject, piece.rect.Width(), piece.rect.Height());
  HostObject record = MakeFloatingRecord(piece);
  HostObjectHeader& header = record.header;
  header.anchor = anchor;
  // The host's position includes the distance from the text: a left edge at 1000 with a distance
  // of 200 gives 800.
  header.x = Saturate<int32_t>(int64_t{piece.rect.left} - header.distances.left);
  header.y = Saturate<int32_t>(int64_t{piece.rect.top} - header.distances.top);
  header.name = block.strings.Add(names_.Get(NameIdOf(node)));
  return record;
}

HostObject ObjectPlacer::MakePageRecord(ShapePiece& piece) {
  HostObject record = MakeFloatingRecord(piece);
  HostObjectHeader& header = record.header;
  // Unlike an anchored record, this one takes the edges as they are, without the distances. The
  // size is read after the record is made, as a text frame may have grown by then.
  header.x = piece.rect.left;
  header.y = piece.rect.top;
  header.width = piece.rect.Width();
  header.height = piece.rect.Height();
  header.scaleX = header.scaleY = HostObjectHeader().scaleX;
  // A page object belongs to no block, so it carries its name as text and not as an id in a
  // block's pool.
  record.pageObjectName = names_.Get(NameIdOf(*piece.node));
  return record;
}

HostObject ObjectPlacer::MakeFloatingRecord(ShapePiece& piece) {
  const CFIShape& node = *piece.node;
  // Making a frame can move the piece's right and bottom edges and reduce its distances there, so
  // the distances are copied afterwards. MakeFrameRecord has already counted its payload, hence
  // Counted for the other case alone.
  HostObject record =
      node.IsTextBox() ? MakeFrameRecord(piece) : Counted(records_.MakeRecord(*node.placedObject));
  HostObjectHeader& header = record.header;
  header.wrap = HostWrapOf(piece.wrapMode);
  header.flags.Set(piece.alignment);
  header.distances = SaturateSides<int16_t>(piece.distances);
  header.zOrder = piece.rank;
  if (!node.IsTextBox()) header.transparency = TransparencyOf(node.opacity);
  return record;
}

HostObject ObjectPlacer::MakeFrameRecord(ShapePiece& piece) {
  const CFIShape& node = *piece.node;
  CDocData frameData = frames_.CreateTextFrameDocData(node);
  // The text box's blocks must have their final text before BuildHostDocument serialises them with
  // their ranges.
  FinalizeInOrder(node.textBlocks, [&](TBlock& block, size_t) { TransferFrameObjects(block, frameData); });

  HostObject record;
  record.payload = SharedBytes(BuildHostDocument(node.textBlocks, frameData));
  // Measures the finished payload and may resize the piece, so width and height are read after it.
  frames_.SizeFrameWindow(piece, record.payload.View());
  record.header.kind = HostObjectKind::kTextFrame;
  record.header.width = piece.rect.Width();
  record.header.height = piece.rect.Height();
  // A box without a fill counts as opacity 0 and becomes fully transparent.
  record.header.transparency = TransparencyOf(node.hasFill ? node.opacity : 0);
  return Counted(std::move(record));
}

// Nothing floats inside a frame of the host, so what floats in a text box stands in its line, at its anchor.
void ObjectPlacer::TransferFrameObjects(TBlock& block, CDocData& frameData) {
  TransferInlineObjects(block);
  FlatShapes shapes = FlattenPendingShapes(block);
  // From the back, so that the characters inserted move none of the anchors still to come.
  for (const FlatShape& shape : Reversed(shapes)) {
    // All pieces of a shape go in at the same anchor, so the last goes first: with A, B and C at 4
    // in a longer text, C is pushed to 6 and B to 5.
    for (const ShapePiece& piece : Reversed(shape.pieces)) {
      const CFIShape& node = *piece.node;
      if (!node.placedObject) continue;  // a text box, whose text its container has taken
      ScaleObjectToFrame(*node.placedObject, piece.rect.Width(), piece.rect.Height());
      HostObject record = Counted(records_.MakeRecord(*node.placedObject));
      record.header.name = block.strings.Add(names_.Get(NameIdOf(node)));
      const uint32_t position = std::clamp(shape.anchor, 1u, block.Length() + 1);
      block.InsertObject(position, std::move(record));
      frameData.InsertChar(block.storyOffset + position);
    }
  }
  RemovePlaceholders(block, &frameData);
}

/// A small package can refer to one large part any number of times; this stops it before memory runs out.
HostObject ObjectPlacer::Counted(HostObject record) {
  // The total is never reset, and it counts both a frame and the objects inside it.
  payloadTotal_ += record.PayloadSize();
  if (payloadTotal_ > kMaxHostDocumentSize) ThrowError(ErrorCode::kOutOfMemory);
  return record;
}

}  // namespace nq
