// Writers that leave out objects and content controls.
#pragma once

#include "export/engine/content_controls.h"
#include "export/engine/story_objects.h"

namespace nq::exp {

struct NoObjects final : DocumentObjects, StoryObjects {
  std::unique_ptr<StoryObjects> OpenMainText(CDoxPackagePart&) override {
    return std::make_unique<NoObjects>();
  }
  std::unique_ptr<StoryObjects> OpenHeaderFooter(size_t, HeaderSlot, CDoxPackagePart& part) override {
    return OpenMainText(part);
  }
  void WriteAnchoredObjects(const HostBlockView&, uint32_t, xml::Node, ObjectSite&) override {}
  void WriteEmbeddedObject(const HostBlockView&, size_t, xml::Node, ObjectSite&) override {}
};

struct NoContentControls final : ContentControlWriter {
  std::vector<ContentControl> FindContentControls(StoryBlock&) override { return {}; }
  xml::Node OpenContentControl(const ContentControl&, const StoryBlock&, DocumentIds&, xml::Node) override {
    return {};
  }
  void WriteFormFieldData(const FormFieldData&, FieldType, xml::Node) override {}
};

}  // namespace nq::exp
