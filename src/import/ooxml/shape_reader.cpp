/*
 * Reads the parts that DrawingML objects have in common: transforms, locks, names, shape
 * properties, styles and text body settings. Each reader starts from a struct with its defaults
 * and overwrites what the element supplies, so malformed input yields a usable value and not an
 * error. Colours, fills and geometry are passed on to their own readers, with the theme where
 * colours depend on it. The style reader returns theme formatting separately from the shape's own
 * properties; merging the two is left to the caller.
 */
#include "import/ooxml/shape_reader.h"

#include <algorithm>

#include "core/measures.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/color_reader.h"
#include "import/ooxml/fill_reader.h"
#include "import/ooxml/geometry_reader.h"

namespace nq::ooxml {
namespace {

/// A shape's transform is that of a group without the members' coordinates.
CT_GroupTransform2D ReadTransform(const Element& element) {
  // The rotation stays optional, so an absent one can be told from 0, whereas the flips fall back
  // to false.
  CT_GroupTransform2D transform;
  transform.rot = ParseAttribute(element, At::rot, ParseInt32);
  Update(transform.flipH, ParseAttribute(element, At::flipH, ParseBoolean));
  Update(transform.flipV, ParseAttribute(element, At::flipV, ParseBoolean));
  for (const Element& child : element.Children()) {
    switch (child.NameIn(Ns::a)) {
      case El::off: transform.off = ReadPoint2D(child); break;
      case El::ext: transform.ext = ReadPositiveSize2D(child); break;
      case El::chOff: transform.chOff = ReadPoint2D(child); break;
      case El::chExt: transform.chExt = ReadPositiveSize2D(child); break;
      default: break;
    }
  }
  return transform;
}

// Expects a body that still holds its defaults, since the insets fall back to the values found
// there.
void ReadBodyLayout(const Element& element, CT_TextBodyProperties& body) {
  constexpr int32_t kMaxColumns = 16;
  const auto readInset = [&](At name, int32_t& inset) {
    // A missing or unreadable inset keeps its default, such as 91440 on the left, and a negative
    // one becomes 0.
    inset = std::max(ParseAttribute(element, name, ParseCoordinate32).value_or(inset), 0);
  };
  readInset(At::lIns, body.lIns);
  readInset(At::tIns, body.tIns);
  readInset(At::rIns, body.rIns);
  readInset(At::bIns, body.bIns);
  const int32_t columns = ParseAttribute(element, At::numCol, ParseInt32).value_or(1);
  // A count out of range is not clamped to the nearest limit: 0 and 17 both give a single column,
  // 16 is kept.
  body.numCol = columns >= 1 && columns <= kMaxColumns ? columns : 1;
  Update(body.spcCol, ParseAttribute(element, At::spcCol, ParsePositiveCoordinate32));
  Update(body.rot, ParseAttribute(element, At::rot, ParseInt32));
}

}  // namespace

CT_Point2D ReadPoint2D(const Element& element) {
  const auto x = ParseAttribute(element, At::x, ParseCoordinate);
  const auto y = ParseAttribute(element, At::y, ParseCoordinate);
  // A point counts only as a whole; if either coordinate is missing or unreadable, the other is
  // dropped too and the result is 0, 0.
  if (!x || !y) return {};
  // A coordinate with a unit can be of any size, and coordinates are added to each other.
  return {std::clamp(*x, kMinCoordinate, kMaxCoordinate), std::clamp(*y, kMinCoordinate, kMaxCoordinate)};
}

CT_PositiveSize2D ReadPositiveSize2D(const Element& element) {
  const auto cx = ParseAttribute(element, At::cx, ParsePositiveCoordinate);
  const auto cy = ParseAttribute(element, At::cy, ParsePositiveCoordinate);
  // As with points, one bad side makes the whole size 0 by 0.
  return cx && cy ? CT_PositiveSize2D{*cx, *cy} : CT_PositiveSize2D{};
}

// Returns nullopt when the lock element is absent, but a set Locking with every flag false when it
// is there without attributes. Attributes outside `known` are not looked at.
std::optional<Locking> ReadLocks(const Element& parent, El name, LockAttributes known) {
  const auto element = parent.Child(Ns::a, name);
  if (!element) return std::nullopt;
  Locking locks;
  for (const LockAttribute& lock : known) Update(locks.*lock.value, FlagAttribute(*element, lock.name));
  return locks;
}

CT_NonVisualDrawingProps ReadNonVisualDrawingProps(const Element& element) {
  CT_NonVisualDrawingProps properties;
  Update(properties.id, ParseAttribute(element, At::id, ParseUInt32));
  properties.name = TextAttribute(element, At::name);
  Update(properties.hidden, FlagAttribute(element, At::hidden));
  if (const auto click = element.Child(Ns::a, El::hlinkClick)) {
    // The relationship id is the `id` in the `r` namespace, not to be confused with the plain `id`
    // read above.
    Update(properties.hyperlinkId, click->FindQualifiedAttribute(Ns::r, At::id));
  }
  return properties;
}

CT_ShapeProperties ReadShapeProperties(const Element& element, const Theme& theme) {
  CT_ShapeProperties properties;
  properties.bwMode = NameAttribute<BlackWhiteMode>(element, At::bwMode);
  for (const Element& child : element.Children()) {
    switch (child.NameIn(Ns::a)) {
      // The property holds a plain CT_Transform2D, so the assignment drops the group's `chOff` and
      // `chExt`.
      case El::xfrm: properties.xfrm = ReadTransform(child); break;
      case El::custGeom: properties.geometry = ReadCustomGeometry(child); break;
      // Both kinds of geometry share one variant, so the later element wins.
      case El::prstGeom: properties.geometry = ReadPresetGeometry(child); break;
      case El::ln: properties.ln = ReadLineProperties(child, theme); break;
      // All remaining children are offered to the fill reader, including those that are no fill,
      // so it has to cope with any element.
      default: ReadFillProperties(child, theme, properties.fill); break;
    }
  }
  return properties;
}

CT_GroupShapeProperties ReadGroupShapeProperties(const Element& element, const Theme& theme) {
  CT_GroupShapeProperties properties;
  properties.bwMode = NameAttribute<BlackWhiteMode>(element, At::bwMode);
  for (const Element& child : element.Children()) {
    if (child.Is(Ns::a, El::xfrm)) {
      // Here the full transform is kept, because the members' coordinates are mapped through it.
      properties.xfrm = ReadTransform(child);
    } else {
      ReadFillProperties(child, theme, properties.fill);
    }
  }
  return properties;
}

CT_ShapeStyle ReadShapeStyle(const Element& element, const Theme& theme) {
  CT_ShapeStyle style;
  for (const Element& reference : element.Children()) {
    // A missing or unreadable index counts as 0; the theme then decides whether it has a style for
    // it.
    const uint32_t index = ParseAttribute(reference, At::idx, ParseUInt32).value_or(0);
    if (reference.Is(Ns::a, El::fillRef) && theme.FillStyle(index)) {
      style.fill = *theme.FillStyle(index);
      // The theme's fill has to be in place first, as the replacement works on it with the colour
      // given inside the reference.
      ReplacePlaceholderColors(style.fill, ReadColorElement(reference, theme));
    } else if (reference.Is(Ns::a, El::lnRef) && theme.LineStyle(index)) {
      style.line = *theme.LineStyle(index);
      // Of a line only the fill has placeholders replaced; width, dash and ends come from the
      // theme as they are.
      ReplacePlaceholderColors(style.line.fill, ReadColorElement(reference, theme));
    }
  }
  return style;
}

CT_TextBodyProperties ReadBodyProperties(const Element& element) {
  CT_TextBodyProperties body;
  ReadBodyLayout(element, body);
  Update(body.vertOverflow, NameAttribute<TextVertOverflow>(element, At::vertOverflow));
  Update(body.horzOverflow, NameAttribute<TextHorzOverflow>(element, At::horzOverflow));
  Update(body.vert, NameAttribute<TextVertical>(element, At::vert));
  Update(body.wrap, NameAttribute<TextWrapping>(element, At::wrap));
  Update(body.anchor, NameAttribute<TextAnchoring>(element, At::anchor));
  Update(body.spcFirstLastPara, FlagAttribute(element, At::spcFirstLastPara));
  Update(body.rtlCol, FlagAttribute(element, At::rtlCol));
  Update(body.fromWordArt, FlagAttribute(element, At::fromWordArt));
  Update(body.anchorCtr, FlagAttribute(element, At::anchorCtr));
  Update(body.forceAA, FlagAttribute(element, At::forceAA));
  Update(body.upright, FlagAttribute(element, At::upright));
  Update(body.compatLnSpc, FlagAttribute(element, At::compatLnSpc));
  for (const Element& child : element.Children()) {
    const El name = child.NameIn(Ns::a);
    // The element's name itself is the setting. If several are present the last wins, and with
    // none the default `noAutofit` remains.
    if (name == El::noAutofit || name == El::normAutofit || name == El::spAutoFit) body.autofit = name;
  }
  return body;
}

}  // namespace nq::ooxml
