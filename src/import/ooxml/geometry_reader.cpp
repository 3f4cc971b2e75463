/*
 * Turns the geometry elements of a shape into the plain structs of geometry.h, without evaluating
 * formulas or resolving guide names. The two public readers walk the children of a preset or
 * custom geometry and hand each list to a helper. Coordinates and angles end in the same
 * number-or-guide parser, so a name that refers to no guide passes through unnoticed. No state is
 * kept between calls; the results own copies of their strings.
 */
#include "import/ooxml/geometry_reader.h"

#include "core/measures.h"
#include "import/ooxml/attributes.h"

namespace nq::ooxml {
namespace {

// The parser decides which it is: text that it accepts becomes a number, other text is kept as a
// guide name. So a name such as "hc", being no number, is stored as the string itself.
template <typename Number>
ValueOrGuide ParseNumberOrGuide(std::u16string_view text,
                                std::optional<Number> (*parse)(std::u16string_view)) {
  // Empty text must leave the value unset here, or it would go on to become a guide with an empty
  // name.
  if (text.empty()) return {};
  // The braces widen a 32-bit angle to the variant's int64_t and would not compile for a type that
  // could lose digits.
  if (const auto number = parse(text)) return int64_t{*number};
  return std::u16string(text);
}

ValueOrGuide ReadCoordinateOrGuide(const Element& element, At name) {
  return ParseNumberOrGuide(TextAttribute(element, name), ParseCoordinate);
}

ValueOrGuide ReadAngleOrGuide(const Element& element, At name) {
  return ParseNumberOrGuide(TextAttribute(element, name), ParseInt32);
}

CT_AdjPoint2D ReadAdjustPoint(const Element& element) {
  return {ReadCoordinateOrGuide(element, At::x), ReadCoordinateOrGuide(element, At::y)};
}

// Without an `a:pos` both coordinates are unset, which differs from a point at 0, 0.
CT_AdjPoint2D ReadPositionOf(const Element& owner) {
  const auto position = owner.Child(Ns::a, El::pos);
  return position ? ReadAdjustPoint(*position) : CT_AdjPoint2D{};
}

CT_GeomGuideList ReadGeometryGuides(const Element& list) {
  CT_GeomGuideList guides;
  for (const Element& guide : list.Children()) {
    const std::u16string_view name = TextAttribute(guide, At::name);
    const std::u16string_view formula = TextAttribute(guide, At::fmla);
    // A guide needs both its name and its formula; one that lacks either is dropped. The order of
    // the list is kept and duplicates are not merged.
    if (guide.Is(Ns::a, El::gd) && !name.empty() && !formula.empty()) {
      guides.push_back({std::u16string(name), std::u16string(formula)});
    }
  }
  return guides;
}

// The limits are coordinates unless the caller passes another reader, as the angle of a polar
// handle does.
AdjustRange ReadAdjustRange(const Element& handle, const AdjustRangeNames& names,
                            ValueOrGuide (*readLimit)(const Element&, At) = ReadCoordinateOrGuide) {
  return {std::u16string(TextAttribute(handle, names.gdRef)), readLimit(handle, names.min),
          readLimit(handle, names.max)};
}

// Both kinds of handle share one list, so that their order in the document is kept.
CT_AdjustHandleList ReadAdjustHandles(const Element& list) {
  CT_AdjustHandleList handles;
  for (const Element& handle : list.Children()) {
    if (handle.Is(Ns::a, El::ahXY)) {
      handles.push_back(CT_XYAdjustHandle{ReadPositionOf(handle), ReadAdjustRange(handle, kXRange),
                                          ReadAdjustRange(handle, kYRange)});
    } else if (handle.Is(Ns::a, El::ahPolar)) {
      handles.push_back(CT_PolarAdjustHandle{ReadPositionOf(handle), ReadAdjustRange(handle, kRadiusRange),
                                             ReadAdjustRange(handle, kAngleRange, ReadAngleOrGuide)});
    }
  }
  return handles;
}

CT_ConnectionSiteList ReadConnectionSites(const Element& list) {
  CT_ConnectionSiteList sites;
  for (const Element& site : list.Children()) {
    if (site.Is(Ns::a, El::cxn)) sites.push_back({ReadPositionOf(site), ReadAngleOrGuide(site, At::ang)});
  }
  return sites;
}

CT_GeomRect ReadGeometryRect(const Element& rect) {
  return {ReadCoordinateOrGuide(rect, At::l), ReadCoordinateOrGuide(rect, At::t),
          ReadCoordinateOrGuide(rect, At::r), ReadCoordinateOrGuide(rect, At::b)};
}

/// Of too many points a move or a line keeps the last, a curve the first ones.
std::vector<CT_AdjPoint2D> ReadCommandPoints(const Element& command) {
  // The count is 0 for `close`, so no point is ever stored for it.
  const size_t count = PointCountOf(command.Name());
  std::vector<CT_AdjPoint2D> points;
  for (const Element& point : command.Children()) {
    if (!point.Is(Ns::a, El::pt)) continue;
    // Emptying the list before each point leaves the last one. A `cubicBezTo` with four points
    // skips this and keeps points one to three. Too few points are not filled up, so the list can
    // be shorter than PointCountOf says.
    if (count == 1) points.clear();
    if (points.size() < count) points.push_back(ReadAdjustPoint(point));
  }
  return points;
}

CT_Path2DArcTo ReadArc(const Element& arc) {
  return {ReadCoordinateOrGuide(arc, At::wR), ReadCoordinateOrGuide(arc, At::hR),
          ReadAngleOrGuide(arc, At::stAng), ReadAngleOrGuide(arc, At::swAng)};
}

CT_Path2D ReadPath(const Element& element) {
  CT_Path2D path;
  Update(path.w, ParseAttribute(element, At::w, ParsePositiveCoordinate));
  Update(path.h, ParseAttribute(element, At::h, ParsePositiveCoordinate));
  // The result is assigned even when the name is not recognised, so the default `norm` holds only
  // while the attribute is absent.
  if (const auto fill = OwnAttribute(element, At::fill)) path.fill = ParseName<PathFillMode>(*fill);
  Update(path.stroke, FlagAttribute(element, At::stroke));
  Update(path.extrusionOk, FlagAttribute(element, At::extrusionOk));
  for (const Element& command : element.Children()) {
    switch (const El kind = command.NameIn(Ns::a)) {
      case El::close:
      case El::moveTo:
      case El::lnTo:
      case El::quadBezTo:
      case El::cubicBezTo:
        // Only the member that belongs to the command is filled: the arc stays unset here, and the
        // points stay empty for `arcTo`.
        path.commands.push_back({.kind = kind, .points = ReadCommandPoints(command)});
        break;
      case El::arcTo: path.commands.push_back({.kind = kind, .arc = ReadArc(command)}); break;
      default: break;
    }
  }
  return path;
}

}  // namespace

CT_PresetGeometry2D ReadPresetGeometry(const Element& element) {
  CT_PresetGeometry2D geometry;
  const auto preset = NameAttribute<PresetShape>(element, At::prst);
  // Without a known preset the adjust values are not read either, since they would then be applied
  // to the default rectangle.
  if (!preset) return geometry;
  geometry.prst = *preset;
  if (const auto values = element.Child(Ns::a, El::avLst)) geometry.avLst = ReadGeometryGuides(*values);
  return geometry;
}

// A repeated list replaces the earlier one, whereas paths are appended, also across several
// `pathLst` elements. A list that is present but empty is still set, unlike one that is absent.
CT_CustomGeometry2D ReadCustomGeometry(const Element& element) {
  CT_CustomGeometry2D geometry;
  for (const Element& child : element.Children()) {
    switch (child.NameIn(Ns::a)) {
      case El::avLst: geometry.avLst = ReadGeometryGuides(child); break;
      case El::gdLst: geometry.gdLst = ReadGeometryGuides(child); break;
      case El::ahLst: geometry.ahLst = ReadAdjustHandles(child); break;
      case El::cxnLst: geometry.cxnLst = ReadConnectionSites(child); break;
      case El::rect: geometry.rect = ReadGeometryRect(child); break;
      case El::pathLst:
        for (const Element& path : child.Children()) {
          if (path.Is(Ns::a, El::path)) geometry.pathLst.push_back(ReadPath(path));
        }
        break;
      default: break;
    }
  }
  return geometry;
}

}  // namespace nq::ooxml
