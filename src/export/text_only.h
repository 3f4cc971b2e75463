// A writer that leaves out content controls.
#pragma once

#include "export/engine/content_controls.h"

namespace nq::exp {

struct NoContentControls final : ContentControlWriter {
  std::vector<ContentControl> FindContentControls(StoryBlock&) override { return {}; }
  xml::Node OpenContentControl(const ContentControl&, const StoryBlock&, DocumentIds&, xml::Node) override {
    return {};
  }
  void WriteFormFieldData(const FormFieldData&, FieldType, xml::Node) override {}
};

}  // namespace nq::exp
