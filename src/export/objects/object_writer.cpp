/*
 * Writes the markup of collected objects when a story reaches them. The constructor collects all
 * objects and adds their parts; each opened story then gets a Cursor, which picks the objects due
 * at a paragraph or position and passes them to WriteObject. WriteObject adds the relations to the
 * story's part and chooses the markup by content. A text frame leads through WriteFrame to a child
 * story with a Cursor of its own. Cursors point into the collected lists and must not outlive the
 * writer.
 */
#include "export/objects/object_writer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "export/objects/picture_writer.h"

namespace nq::exp {

/// Hands out the objects of one story.
class ObjectWriter::Cursor final : public StoryObjects {
 public:
  Cursor(ObjectWriter& writer, const StoryObjectLists& lists, CDoxPackagePart& part)
      : writer_(writer), lists_(lists), part_(part) {
    for (const ExportObject& object : lists.anchored) anchored_.push_back(&object);
    // The document frame was appended last, but false sorts before true, so it comes first among
    // objects with the same anchor. The others keep the order in which they were collected.
    std::ranges::stable_sort(anchored_, {}, [](const ExportObject* object) {
      return std::pair(AnchorOf(*object), !object->IsDocumentFrame());
    });
  }

  void WriteAnchoredObjects(const HostBlockView& block, uint32_t last, xml::Node paragraph,
                            ObjectSite& site) override {
    // The block's last paragraph also takes what is anchored beyond the text. At the end of the story that is
    // the final NUL's paragraph, written even where the paragraph before it ends in a mark of its own.
    const uint32_t lastWritten = block.isLast ? block.Length() + 1 : block.Length();
    // With a last block of length 100, a paragraph ending at 100 takes anchors up to 100, and the
    // one ending at 101 takes all that remain in the block. In any other block the paragraph
    // ending at 100 already takes the rest.
    const Anchor end(block.index, last < lastWritten ? last : std::numeric_limits<uint32_t>::max());
    // `next_` only moves forward, so each object is written once, and paragraphs have to arrive in
    // text order.
    while (next_ < anchored_.size() && AnchorOf(*anchored_[next_]) <= end)
      writer_.WriteObject(*anchored_[next_++], paragraph, part_, site);
  }

  void WriteEmbeddedObject(const HostBlockView& block, size_t index, xml::Node container,
                           ObjectSite& site) override {
    const std::vector<ExportObject>& objects = lists_.inText.at(block.index);
    // An index without a collected object writes nothing.
    if (index < objects.size()) writer_.WriteObject(objects[index], container, part_, site);
  }

 private:
  using Anchor = std::pair<size_t, uint32_t>;  // block, character

  static Anchor AnchorOf(const ExportObject& object) { return {object.block, object.header.anchor}; }

  ObjectWriter& writer_;
  const StoryObjectLists& lists_;
  CDoxPackagePart& part_;
  std::vector<const ExportObject*> anchored_;  // in text order
  size_t next_ = 0;
};

// The initializers depend on the order of the members in the class: collecting fills `names_`, the
// z-order is built from `objects_`, and `vml_` is given `zOrder_`.
ObjectWriter::ObjectWriter(const DocumentSetup& setup, const ExportSections& sections, CDoxPackage& package)
    : pageColor_(setup.background),
      objects_(WriteAllObjectParts(setup, sections, package, names_)),
      zOrder_(ZOrder::OrderDrawingObjects(objects_)) {}

std::unique_ptr<StoryObjects> ObjectWriter::OpenMainText(CDoxPackagePart& part) {
  return std::make_unique<Cursor>(*this, objects_.mainText, part);
}

std::unique_ptr<StoryObjects> ObjectWriter::OpenHeaderFooter(size_t section, HeaderSlot slot,
                                                             CDoxPackagePart& part) {
  return std::make_unique<Cursor>(*this, objects_.headersFooters.at(section)[slot], part);
}

void ObjectWriter::WriteObject(const ExportObject& object, xml::Node container, CDoxPackagePart& part,
                               ObjectSite& site) {
  // Tested before a run is begun, so an object without content, such as a text frame inside a
  // frame, leaves no empty run behind.
  if (std::holds_alternative<std::monostate>(object.content)) return;
  const xml::Node run = object.IsAnchored() ? container.AddWord(El::r) : site.BeginRun(container);
  const auto relate = [&part](const CDoxPackageRelation& relation) {
    part.AddRelation(relation.target, relation.type, relation.number);
  };

  if (const auto* picture = std::get_if<ExportPictureObject>(&object.content)) {
    if (picture->customXml) relate(*picture->customXml);
    relate(picture->image);
    WritePictureDrawing(object, *picture, run, zOrder_, names_);
  } else if (const auto* ole = std::get_if<ExportOleObject>(&object.content)) {
    relate(ole->embedding);
    relate(ole->preview);
    vml_.WriteOleObjectRun(object, *ole, part, run);
  } else if (const auto* frame = std::get_if<std::unique_ptr<ExportFrameObject>>(&object.content)) {
    WriteFrame(object, **frame, run, part, site);
  } else {
    // What remains is the content that the collector sets for an OLE item it could not read.
    vml_.WriteOleFallbackTextBox(object, part, run);
  }
}

void ObjectWriter::WriteFrame(const ExportObject& object, const ExportFrameObject& frame, xml::Node run,
                              CDoxPackagePart& part, ObjectSite& site) {
  // CollectFrame has refused frames without `docData`, so it can be dereferenced here.
  const CDocData& data = *frame.text.docData;
  const TextBoxLook look = {data.margins, data.borderWidth,
                            object.IsDocumentFrame() ? pageColor_ : data.background};
  Cursor objects(*this, frame.objects, part);
  site.WriteChildStory(frame.text, objects, vml_.WriteVmlTextBox(object, look, part, run));
}

}  // namespace nq::exp
