// The last step before a document is assembled: turns the drawing objects of its stories into host records.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/string_pool.h"
#include "hostdoc/block/assembly.h"
#include "import/placement/anchor_area.h"
#include "import/placement/object_records.h"
#include "import/placement/text_frames.h"

namespace nq {

/// To be made when all stories, those of the text boxes too, have been read.
class ObjectPlacer {
 public:
  /// `names` is the pool of the objects' names, `docData` the main story's.
  ObjectPlacer(const PackageReader& package, const CStringPool& names, CDocData& docData, HostWindow window,
               PictureCheck check);

  /// Places the objects of the main story and removes the placeholders that are left. There must be a
  /// section.
  void FinalizeStoryBlocks(const TBlockList& blocks, std::span<const HostSection> sections);

  /// The same for the headers and footers of a section, whose slots also get their page objects.
  void FinalizeSection(HostSection& section);

 private:
  using FlatShapes = std::vector<FlatShape>;

  struct PageShape {
    FlatShape shape;
    AnchorArea area;
  };

  /// Returns the shapes that belong to the page and not to the block.
  std::vector<PageShape> FinalizeHeaderFooter(TBlock& block, const PageGeometry& page);
  void LayoutSectionObjects(HostSection& section, HeaderSlot header, HeaderSlot footer);

  /// `pages` are those of the sections, or the one of a header or footer. `docData` holds the story's ranges,
  /// if any.
  void TransferBlockObjects(TBlock& block, std::span<FlatShape> shapes, std::span<const PageGeometry> pages,
                            CDocData* docData);
  void TransferInlineObjects(TBlock& block);
  void TransferFrameObjects(TBlock& block, CDocData& frameData);
  void PlaceInlineTextFrame(TBlock& block, FlatShape& shape, CDocData* docData);

  HostObject MakeAnchoredRecord(ShapePiece& piece, TBlock& block, uint32_t anchor);
  HostObject MakePageRecord(ShapePiece& piece);
  HostObject MakeFloatingRecord(ShapePiece& piece);
  HostObject MakeFrameRecord(ShapePiece& piece);
  HostObject Counted(HostObject record);

  const CStringPool& names_;
  CDocData& docData_;
  HostWindow window_;
  ObjectRecordMaker records_;
  TextFrameMaker frames_;
  uint64_t payloadTotal_ = 0;
};

}  // namespace nq
