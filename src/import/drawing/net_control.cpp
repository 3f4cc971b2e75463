#include "import/drawing/net_control.h"

#include "core/text.h"
#include "hostdoc/format/object_payloads.h"
#include "import/ooxml/attributes.h"

namespace nq {
namespace {

struct NetControl {
  HostObjectKind kind = HostObjectKind::kNone;
  uint32_t version = HostControlBlock::kCurrentVersion;
  std::u16string_view controlId;
  std::u16string_view pictureId;
};

HostObjectKind ControlKindOf(const Attribute& val) {
  if (val.value == u"barcode") return HostObjectKind::kBarcode;
  if (val.value == u"chart") return HostObjectKind::kChart;
  return val.value == u"drawing" && val.ns == Ns::qv23 ? HostObjectKind::kDrawing : HostObjectKind::kNone;
}

NetControl ReadNetControl(const Element& element) {
  NetControl control;
  for (const Attribute& attribute : element.Attributes()) {
    switch (attribute.Code()) {
      case Code(Ns::qv19, At::version): ooxml::Update(control.version, ParseUInt32(attribute.value)); break;
      case Code(Ns::qv19, At::val):
      case Code(Ns::qv23, At::val):
        if (const HostObjectKind kind = ControlKindOf(attribute); IsHostControl(kind)) control.kind = kind;
        break;
      case Code(Ns::r, At::id): control.controlId = attribute.value; break;
      case Code(Ns::qv23, At::pict): control.pictureId = attribute.value; break;
      default: break;
    }
  }
  // A drawing's XML is the DrawingML around the control.
  if (control.kind == HostObjectKind::kDrawing) control.controlId = {};
  return control;
}

void LoadNetControl(const NetControl& control, CFObj& object, DrawingContext& context) {
  if (!IsHostControl(control.kind) || control.version != HostControlBlock::kCurrentVersion) return;
  if (control.controlId.empty() && control.pictureId.empty()) return;

  object.hostKind = control.kind;
  if (context.loader.ResolveImageRelationship(object, context.relationships, control.pictureId,
                                              ImageTargets::kInternal)) {
    context.loader.LoadObjectPicture(object);
  }
  context.loader.LoadControlXml(object, context.relationships, control.controlId);
}

}  // namespace

void ReadExtensionList(const Element& list, ControlCarrier carrier, CFObj& object, DrawingContext& context) {
  const std::u16string_view uri = carrier == ControlCarrier::kPicture
                                      ? u"{85D670A6-A591-439A-A43B-84359350AC5E}"
                                      : u"{A2A0BA46-8DB7-4952-BFCE-B747086F0524}";
  for (const Element& extension : list.Children()) {
    if (!extension.Is(Ns::a, El::ext) || !EqualNoCase(ooxml::TextAttribute(extension, At::uri), uri))
      continue;
    if (const auto control = extension.Child(Ns::qv19, El::NetControl)) {
      LoadNetControl(ReadNetControl(*control), object, context);
    }
  }
}

}  // namespace nq
