/*
 * Transfers VML attributes and the fill and wrap elements to a VmlShape and its node. Values are
 * applied in the order in which they are read, so a later one overrides an earlier one, including
 * what a shape type supplied. The drop flag is the exception: several attributes can set it, and
 * none here clears it. VmlReader finishes the position and fill afterwards.
 */
#include "import/vml/vml_shape.h"

#include "hostdoc/format/generated_names.h"
#include "import/ooxml/attributes.h"
#include "import/vml/vml_style.h"
#include "import/vml/vml_values.h"

namespace nq {
namespace {

// Text that is no VML boolean counts as true.
bool IsNotFalse(std::u16string_view text) { return ParseVmlBoolean(text).value_or(true); }

void ReadCoordSize(std::u16string_view text, VmlShape& shape) {
  shape.coordSize = ParseVmlNumberPair(text);
  for (int32_t& size : shape.coordSize) {
    // For a group, 0 means "not given", and the reader then takes the group's own size. Other
    // shapes get the default. Each side is judged alone, so a group's "1000,0" keeps its 1000.
    if (size < 1) size = shape.node->isGroup ? 0 : VmlShape::kDefaultCoordSize;
  }
}

// Copies what a type lends to its shapes. Name, size, position and insets are not among it and
// remain the shape's own.
void CopyShapeAppearance(const VmlShape& type, VmlShape& shape) {
  const CFIShape& from = *type.node;
  CFIShape& node = *shape.node;
  node.vmlShapeType = from.vmlShapeType;
  node.distances = from.distances;
  node.fillColor = from.fillColor;
  node.lineWidth = from.lineWidth;
  // Refers to the part that the type holds, so the type has to stay in the table while the shape's
  // text is still to be read.
  node.textBoxXml = from.textBoxXml;
  shape.hasWrap = type.hasWrap;
  // Marks the text as borrowed, which lets the shape's own text box replace it.
  shape.hasTypeTextBox = from.textBoxXml.has_value();
}

}  // namespace

void VmlPropertyReader::ReadShapeAttributes(const Element& element, VmlShape& shape) const {
  for (const Attribute& attribute : element.Attributes()) {
    // Attributes written after `type` override what the type gives. On elements other than
    // `v:shape` the reference has no effect.
    if (attribute.Code() == Code(Ns::v, At::type) && element.Name() == El::shape) {
      ApplyVmlShapeType(attribute.value, shape);
    } else {
      ReadVmlCommonAttribute(attribute, shape);
    }
  }
}

void VmlPropertyReader::ReadVmlCommonAttribute(const Attribute& attribute, VmlShape& shape) const {
  CFIShape& node = *shape.node;
  switch (attribute.Code()) {
    case Code(Ns::v, At::id): SetName(attribute.value, node); break;
    case Code(Ns::v, At::style): ParseVmlStyle(attribute.value, dpi_, shape); break;
    case Code(Ns::v, At::coordorigin): shape.coordOrigin = ParseVmlNumberPair(attribute.value); break;
    case Code(Ns::v, At::coordsize): ReadCoordSize(attribute.value, shape); break;
    case Code(Ns::o, At::allowincell): node.layoutInCell = IsNotFalse(attribute.value); break;
    // Picture bullets and diagrams are not objects of the text.
    case Code(Ns::o, At::bullet): node.isDropped |= IsNotFalse(attribute.value); break;
    // Of the groups that carry this attribute, only a canvas is kept; on a single shape it changes
    // nothing.
    case Code(Ns::v, At::editas): node.isDropped |= node.isGroup && attribute.value != u"canvas"; break;
    default: ReadVmlShapeAttribute(attribute, node); break;
  }
}

void VmlPropertyReader::ReadVmlShapeAttribute(const Attribute& attribute, CFIShape& node) const {
  const std::u16string_view value = attribute.value;
  switch (attribute.Code()) {
    case Code(Ns::o, At::spt): {
      const auto type = static_cast<VmlShapeType>(ParseLeadingInt32(value, Overflow::kClamp));
      // Numbers beyond the last known type leave the present type in place.
      if (type <= VmlShapeType::kTextBox) node.vmlShapeType = type;
      break;
    }
    case Code(Ns::v, At::strokeweight): {
      const int32_t width = ParseLengthWithUnit(value, dpi_.y, BareNumber::kEmu);
      // A negative width is ignored, and the line keeps the width it had, perhaps the type's.
      if (width >= 0) node.lineWidth = width;
      break;
    }
    case Code(Ns::v, At::stroked): node.hasLine = IsNotFalse(value); break;
    case Code(Ns::v, At::filled): node.hasFill = IsNotFalse(value); break;
    case Code(Ns::v, At::fillcolor): ooxml::Update(node.fillColor, ParseVmlColor(value)); break;
    case Code(Ns::v, At::opacity): ooxml::Update(node.opacity, ParseVmlFraction(value)); break;
    default: break;
  }
}

void VmlPropertyReader::ApplyVmlShapeType(std::u16string_view reference, VmlShape& shape) const {
  // Types are stored under their bare id, so "#t1" looks up "t1". A type that has not been read
  // yet is not found, and the shape then stays as it is.
  if (reference.starts_with(u'#')) reference.remove_prefix(1);
  if (const auto type = shapeTypes_.find(reference); type != shapeTypes_.end()) {
    CopyShapeAppearance(type->second, shape);
  }
}

void VmlPropertyReader::SetName(std::u16string_view name, CFIShape& node) const {
  node.nameId = names_.Add(name);
  node.isDropped |= IsIgnoredId(name);
}

void VmlPropertyReader::ReadTextBoxAttributes(const Element& textBox, VmlShape& shape) const {
  CFIShape& node = *shape.node;
  for (const Attribute& attribute : textBox.Attributes()) {
    // Compares the local name alone, so `inset` and `insetmode` are found whichever namespace they
    // are in.
    switch (attribute.name) {
      case At::id: SetName(attribute.value, node); break;
      case At::style: ParseVmlStyle(attribute.value, dpi_, shape); break;
      case At::inset: node.insets = ParseVmlInset(attribute.value, dpi_.y, CFIShape::kDefaultInsets); break;
      case At::insetmode:
        if (attribute.value != u"custom") node.insets = {};
        break;
      default: break;
    }
  }
}

void VmlPropertyReader::ReadFill(const Element& fill, VmlShape& shape) const {
  CFIShape& node = *shape.node;
  // Fill elements are children and so come after the attributes: this replaces what `filled` said.
  node.hasFill = IsNotFalse(ooxml::TextAttribute(fill, At::on));
  if (const auto color = ooxml::OwnAttribute(fill, At::color)) node.fillColor = ParseVmlColor(*color);
  ooxml::Update(node.opacity, ooxml::ParseAttribute(fill, At::opacity, ParseVmlFraction));
}

void VmlPropertyReader::ReadWrap(const Element& wrap, VmlShape& shape) const {
  static constexpr Keyword<WrapMode> kWrapModes[] = {
      {u"none", WrapMode::kNone},
      {u"square", WrapMode::kSquare},
      {u"through", WrapMode::kThrough},
      {u"tight", WrapMode::kTight},
      {u"topAndBottom", WrapMode::kTopAndBottom},
  };
  // The element's presence counts, whatever its type: a `v:shape` that would flow with the text no
  // longer sits in the line on that ground.
  shape.hasWrap = true;
  ooxml::Update(shape.node->wrapMode, FindKeyword(kWrapModes, ooxml::TextAttribute(wrap, At::type)));
}

}  // namespace nq
