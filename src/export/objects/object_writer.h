// The objects of a whole document: their parts at once, and their markup when a story asks for it.
#pragma once

#include <memory>

#include "export/engine/story_objects.h"
#include "export/objects/object_collector.h"
#include "export/objects/vml_writer.h"
#include "export/objects/z_order.h"

namespace nq::exp {

class ObjectWriter final : public DocumentObjects {
 public:
  /// Adds the parts of all objects to `package`. `setup` must outlive the writer.
  ObjectWriter(const DocumentSetup& setup, const ExportSections& sections, CDoxPackage& package);
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  std::unique_ptr<StoryObjects> OpenMainText(CDoxPackagePart& part) override;
  std::unique_ptr<StoryObjects> OpenHeaderFooter(size_t section, HeaderSlot slot,
                                                 CDoxPackagePart& part) override;

 private:
  class Cursor;

  void WriteObject(const ExportObject& object, xml::Node container, CDoxPackagePart& part, ObjectSite& site);
  void WriteFrame(const ExportObject& object, const ExportFrameObject& frame, xml::Node run,
                  CDoxPackagePart& part, ObjectSite& site);

  Color pageColor_;
  ObjectNames names_;
  CollectedObjects objects_;
  ZOrder zOrder_;
  VmlWriter vml_{zOrder_};
};

}  // namespace nq::exp
