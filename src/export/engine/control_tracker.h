// Opens and closes the content controls of a story as the text reaches them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "export/engine/container_stack.h"
#include "export/engine/export_context.h"
#include "export/engine/run_writer.h"

namespace nq::exp {

/// A control whose start is passed at another level than its own is not written; its text is.
class ContentControlTracker {
 public:
  ContentControlTracker(ExportContext& context, ContainerStack& containers, RunWriter& runs)
      : context_(context), containers_(containers), runs_(runs) {}

  void BeginBlock(StoryBlock& block);

  /// Before a paragraph or a table.
  void BeginBlockContentControl(uint32_t position, size_t tableDepth);
  /// Whether a paragraph or a table at `position` would be the first in a control of its own.
  bool BeginsBlockContentControl(uint32_t position, size_t tableDepth) const;
  /// After a paragraph or a table that ends at `last`.
  void EndBlockContentControl(uint32_t last);
  /// Before a row or a cell. The control is closed together with that.
  void BeginTableContentControl(FieldType level, uint32_t position, size_t tableDepth);

  /// Within a paragraph, while the runs of `span` are written.
  void BeginRunContentControl(const FieldSpan& span, uint32_t position);
  /// When the field or the paragraph ends.
  void EndRunContentControl();

 private:
  size_t IndexFrom(uint32_t position) const;
  const ContentControl* NextFrom(uint32_t position);
  const ContentControl* BlockControlAt(uint32_t position, size_t tableDepth) const;
  /// Returns the w:sdtContent of the next control, or null.
  xml::Node OpenNext(xml::Node parent);
  void TakeBlockControlEnd(const ContentControl& control);

  ExportContext& context_;
  ContainerStack& containers_;
  RunWriter& runs_;
  const StoryBlock* block_ = nullptr;
  std::vector<ContentControl> controls_;
  size_t next_ = 0;
  uint32_t blockControlLast_ = 0;
  xml::Node paragraphOfRunControl_;
};

}  // namespace nq::exp
