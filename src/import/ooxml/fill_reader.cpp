/*
 * Turns fill and outline elements into the structures that fill.cpp completes and other code draws
 * on. ReadFillProperties chooses by element name and overwrites the fill as a whole;
 * ReadLineProperties goes through ReadLineChild, which reuses it for the fill of a line. Optional
 * fields stay empty when their attribute is absent, so that a style can still supply them, but the
 * sides of a rectangle and the lengths of a dash become 0.
 */
#include "import/ooxml/fill_reader.h"

#include "core/measures.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/color_reader.h"

namespace nq::ooxml {
namespace {

// A missing side is 0, so the result cannot tell an absent rectangle from one without insets.
// ReadRelativeRectIn keeps that difference.
CT_RelativeRect ReadRelativeRect(const Element& element) {
  const auto side = [&](At name) { return ParseAttribute(element, name, ParsePercentage).value_or(0); };
  return {side(At::l), side(At::t), side(At::r), side(At::b)};
}

std::optional<CT_RelativeRect> ReadRelativeRectIn(const Element& parent, El name) {
  const auto rect = parent.Child(Ns::a, name);
  return rect ? std::optional(ReadRelativeRect(*rect)) : std::nullopt;
}

// Stops stay in document order and may lack a position or a colour; NormaliseGradientFill sorts
// and completes them later.
CT_GradientStopList ReadGradientStops(const Element& list, const Theme& theme) {
  CT_GradientStopList stops;
  for (const Element& stop : list.Children()) {
    if (!stop.Is(Ns::a, El::gs)) continue;
    stops.push_back(
        {ReadColorElement(stop, theme), ParseAttribute(stop, At::pos, ParsePositiveFixedPercentage)});
  }
  return stops;
}

CT_GradientFillProperties ReadGradientFillProperties(const Element& element, const Theme& theme) {
  CT_GradientFillProperties gradient;
  gradient.flip = NameAttribute<TileFlipMode>(element, At::flip);
  gradient.rotWithShape = FlagAttribute(element, At::rotWithShape);
  for (const Element& child : element.Children()) {
    switch (child.NameIn(Ns::a)) {
      // A list without stops is still set here, and InheritValue then takes none from the style.
      case El::gsLst: gradient.gsLst = ReadGradientStops(child, theme); break;
      case El::tileRect: gradient.tileRect = ReadRelativeRect(child); break;
      case El::lin:
        // The shade holds one kind, so of several lin and path children the last decides. Fields
        // not read stay empty, for a style with the same kind of shade to fill.
        gradient.shade = CT_LinearShadeProperties{ParseAttribute(child, At::ang, ParsePositiveFixedAngle),
                                                  FlagAttribute(child, At::scaled)};
        break;
      case El::path:
        gradient.shade = CT_PathShadeProperties{NameAttribute<PathShadeType>(child, At::path),
                                                ReadRelativeRectIn(child, El::fillToRect)};
        break;
      default: break;
    }
  }
  return gradient;
}

CT_PatternFillProperties ReadPatternFillProperties(const Element& element, const Theme& theme) {
  CT_PatternFillProperties pattern;
  pattern.prst = NameAttribute<PresetPattern>(element, At::prst);
  // Without the child the colour stays unset, which lets the pattern take it from the style.
  if (const auto color = element.Child(Ns::a, El::fgClr)) pattern.fgClr = ReadColorElement(*color, theme);
  if (const auto color = element.Child(Ns::a, El::bgClr)) pattern.bgClr = ReadColorElement(*color, theme);
  return pattern;
}

// The ids are in the namespace Ns::r and not in that of the element, so OwnAttribute does not
// serve here. An absent id becomes an empty string.
CT_Blip ReadBlip(const Element& element) {
  const auto id = [&](At name) {
    return std::u16string(element.FindQualifiedAttribute(Ns::r, name).value_or(u""));
  };
  return {id(At::embed), id(At::link)};
}

CT_TileInfoProperties ReadTile(const Element& element) {
  return {.tx = ParseAttribute(element, At::tx, ParseCoordinate),
          .ty = ParseAttribute(element, At::ty, ParseCoordinate),
          .sx = ParseAttribute(element, At::sx, ParsePercentage),
          .sy = ParseAttribute(element, At::sy, ParsePercentage),
          .flip = NameAttribute<TileFlipMode>(element, At::flip),
          .algn = NameAttribute<RectAlignment>(element, At::algn)};
}

CT_DashStopList ReadDashStops(const Element& list) {
  CT_DashStopList stops;
  for (const Element& stop : list.Children()) {
    if (!stop.Is(Ns::a, El::ds)) continue;
    // A missing length counts as 0 and the stop is kept, so a dash stays paired with its gap.
    stops.push_back({ParseAttribute(stop, At::d, ParsePositivePercentage).value_or(0),
                     ParseAttribute(stop, At::sp, ParsePositivePercentage).value_or(0)});
  }
  return stops;
}

CT_LineEndProperties ReadLineEnd(const Element& element) {
  // The order has to follow the fields of the struct. Width and length are read as the same type,
  // so the compiler would not notice a swap.
  return {NameAttribute<LineEndType>(element, At::type), NameAttribute<LineEndSize>(element, At::w),
          NameAttribute<LineEndSize>(element, At::len)};
}

void ReadLineChild(const Element& child, const Theme& theme, CT_LineProperties& line) {
  switch (child.NameIn(Ns::a)) {
    // Picture and group fills are not listed, which keeps them out of lines as
    // EG_LineFillProperties requires.
    case El::noFill:
    case El::solidFill:
    case El::gradFill:
    case El::pattFill: ReadFillProperties(child, theme, line.fill); break;
    case El::prstDash:
      // Without val an earlier dash stays in place.
      if (child.Val()) line.dash = CT_PresetLineDashProperties{child.ReadValName<PresetLineDash>()};
      break;
    case El::custDash: line.dash = ReadDashStops(child); break;
    // Only a miter has a limit. It then falls through, to be recorded as the join like the other
    // two.
    case El::miter: line.miterLim = ParseAttribute(child, At::lim, ParsePositivePercentage); [[fallthrough]];
    case El::round:
    case El::bevel: line.join = child.Name(); break;
    case El::headEnd: line.headEnd = ReadLineEnd(child); break;
    case El::tailEnd: line.tailEnd = ReadLineEnd(child); break;
    default: break;
  }
}

}  // namespace

void ReadFillProperties(const Element& element, const Theme& theme, EG_FillProperties& fill) {
  switch (element.NameIn(Ns::a)) {
    case El::noFill: fill.choice = CT_NoFillProperties{}; break;
    case El::grpFill: fill.choice = CT_GroupFillProperties{}; break;
    case El::solidFill: fill.choice = CT_SolidColorFillProperties{ReadColorElement(element, theme)}; break;
    case El::gradFill: fill.choice = ReadGradientFillProperties(element, theme); break;
    case El::blipFill: fill.choice = ReadBlipFillProperties(element); break;
    case El::pattFill: fill.choice = ReadPatternFillProperties(element, theme); break;
    default: break;
  }
}

CT_BlipFillProperties ReadBlipFillProperties(const Element& element) {
  CT_BlipFillProperties fill;
  fill.dpi = ParseAttribute(element, At::dpi, ParseUInt32);
  fill.rotWithShape = FlagAttribute(element, At::rotWithShape);
  for (const Element& child : element.Children()) {
    switch (child.NameIn(Ns::a)) {
      case El::blip: fill.blip = ReadBlip(child); break;
      case El::srcRect: fill.srcRect = ReadRelativeRect(child); break;
      case El::stretch:
        // The stretch mode is recorded even without a fillRect. It shares fillMode with tile, so
        // the later of the two elements wins.
        fill.fillMode = CT_StretchInfoProperties{ReadRelativeRectIn(child, El::fillRect)};
        break;
      case El::tile: fill.fillMode = ReadTile(child); break;
      default: break;
    }
  }
  return fill;
}

CT_LineProperties ReadLineProperties(const Element& element, const Theme& theme) {
  CT_LineProperties line;
  line.w = ParseAttribute(element, At::w, ParseLineWidth);
  line.cap = NameAttribute<LineCap>(element, At::cap);
  line.cmpd = NameAttribute<CompoundLine>(element, At::cmpd);
  line.algn = NameAttribute<PenAlignment>(element, At::algn);
  // Children are taken in document order, so a later fill, dash or join replaces an earlier one.
  for (const Element& child : element.Children()) ReadLineChild(child, theme, line);
  return line;
}

}  // namespace nq::ooxml
