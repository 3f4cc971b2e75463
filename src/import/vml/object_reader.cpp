/*
 * Sends a story's drawing elements to one of two readers that work on the same context: DrawingML
 * goes to drawings_, VML and OLE objects to vml_. VML shapes are collected while the children are
 * read, and `EndObject` then places them, so it has to follow the last child.
 */
#include "import/vml/object_reader.h"

#include "core/measures.h"
#include "import/drawing/drawing_reader.h"
#include "import/ooxml/attributes.h"
#include "import/parts/document_settings.h"
#include "import/vml/vml_reader.h"

namespace nq {
namespace {

class ObjectReader final : public DrawingHandler {
 public:
  ObjectReader(StoryWriter& writer, ObjectResources& resources)
      : context_{ObjectSink(writer), resources.loader, *writer.Place().relationships, writer.Document().theme,
                 resources.names},
        drawings_(context_),
        vml_(context_, resources.shapeTypes, writer.Document().settings.writtenByThisFilter),
        skipOleObjects_(resources.skipOleObjects) {}

  void ReadDrawing(const Element& drawing) override { drawings_.ReadDrawing(drawing); }

  void ReadPict(const Element& picture) override {
    for (const Element& child : picture.Children()) ReadVmlContent(child);
    vml_.EndObject();
  }

  void ReadObject(const Element& object) override {
    // A measure that is absent or cannot be read becomes 0, and then SetPendingObjectSize discards
    // the other one as well.
    const auto length = [&](At name) {
      return Saturate<int32_t>(ooxml::ParseAttribute(object, name, ParseTwipsMeasure).value_or(0));
    };
    vml_.SetPendingObjectSize(length(At::dxaOrig), length(At::dyaOrig));
    for (const Element& child : object.Children()) ReadObjectContent(child);
    vml_.EndObject();
  }

 private:
  void ReadObjectContent(const Element& child) {
    switch (child.Code()) {
      case Code(Ns::w, El::drawing): drawings_.ReadDrawing(child); break;
      case Code(Ns::w, El::objectEmbed):
        if (!skipOleObjects_) drawings_.ReadObjectEmbed(child);
        break;
      // Groups and text boxes are read in `w:pict` only; within `w:object` they are passed over.
      case Code(Ns::v, El::group):
      case Code(Ns::v, El::textbox): break;
      default: ReadVmlContent(child); break;
    }
  }

  void ReadVmlContent(const Element& child) {
    if (!child.Is(Ns::o, El::OLEObject)) {
      // The preview shape is read whatever skipOleObjects_ says.
      vml_.ReadPictContent(child);
    } else if (!skipOleObjects_) {
      vml_.ReadOleObject(child);
    }
  }

  // Stands before the two readers because members are built in this order and both are constructed
  // from it.
  DrawingContext context_;
  DrawingReader drawings_;
  VmlReader vml_;
  bool skipOleObjects_;
};

}  // namespace

std::unique_ptr<DrawingHandler> MakeObjectReader(StoryWriter& writer, ObjectResources& resources) {
  return std::make_unique<ObjectReader>(writer, resources);
}

}  // namespace nq
