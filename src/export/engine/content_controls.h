// Where the story writer hands over to the writer of content controls.
#pragma once

#include <cstdint>
#include <vector>

#include "export/model/document_ids.h"
#include "export/model/story_block.h"
#include "xml/tree.h"

namespace nq::exp {

/// A field that is written as a w:sdt around its text.
struct ContentControl {
  const FieldSpan* span = nullptr;
  FieldType level = FieldType::kSdtRun;
  uint32_t first = 0;  // the characters of the block that it takes in
  uint32_t last = 0;
  size_t tableDepth = 0;  // the tables around it; for a row or a cell, its own table counts
};

class ContentControlWriter {
 public:
  /// The controls of a block in text order. Form controls among them are marked as converted in the block.
  virtual std::vector<ContentControl> FindContentControls(StoryBlock& block) = 0;
  /// Adds the w:sdt with its properties to `parent` and returns its w:sdtContent. When the control's data is
  /// unusable, adds nothing and returns null; the text is then written plainly.
  virtual xml::Node OpenContentControl(const ContentControl& control, const StoryBlock& block,
                                       DocumentIds& ids, xml::Node parent) = 0;

 protected:
  ~ContentControlWriter() = default;
};

}  // namespace nq::exp
