// Where the story writer hands over to the writers of pictures, shapes, text frames and OLE objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "hostdoc/format/document_view.h"
#include "package/package_writer.h"
#include "xml/tree.h"

namespace nq::exp {

class StoryObjects;

/// What an object may ask of the story in which it stands.
class ObjectSite {
 public:
  /// A w:r with the format and the tracked changes of the object's character.
  virtual xml::Node BeginRun(xml::Node container) = 0;
  /// Writes the text of a frame into its w:txbxContent. `objects` are those within that text.
  virtual void WriteChildStory(const HostDocumentView& frame, StoryObjects& objects, xml::Node container) = 0;

 protected:
  ~ObjectSite() = default;
};

/// The objects of one story. They are asked for in text order.
class StoryObjects {
 public:
  virtual ~StoryObjects() = default;

  /// At the start of each paragraph: writes what is anchored in the block up to the position `last` and has
  /// not been written yet. The story's first paragraph also takes page objects and the document frame.
  virtual void WriteAnchoredObjects(const HostBlockView& block, uint32_t last, xml::Node paragraph,
                                    ObjectSite& site) = 0;
  /// Writes `block.objects[index]`. Objects in a field result that is not written are never asked for.
  virtual void WriteEmbeddedObject(const HostBlockView& block, size_t index, xml::Node container,
                                   ObjectSite& site) = 0;
};

/// The objects of the whole document. `part` is the one that the story is written to.
class DocumentObjects {
 public:
  virtual std::unique_ptr<StoryObjects> OpenMainText(CDoxPackagePart& part) = 0;
  /// `section` is an index into ExportSections::list.
  virtual std::unique_ptr<StoryObjects> OpenHeaderFooter(size_t section, HeaderSlot slot,
                                                         CDoxPackagePart& part) = 0;

 protected:
  ~DocumentObjects() = default;
};

}  // namespace nq::exp
