/*
 * Writes a preset or custom geometry as strict DrawingML. Point coordinates, angles and range
 * limits are each a number, the name of a guide, or unset, and SetValueOrGuide writes no attribute
 * for an unset one. Parts that need all their values are therefore checked with IsComplete or
 * IsSet before their element is added, since nothing here removes an element again. No state is
 * kept between calls.
 */
#include <algorithm>

#include "import/drawing/stored_properties.h"

namespace nq::ooxml {
namespace {

bool IsComplete(const CT_AdjPoint2D& point) { return IsSet(point.x) && IsSet(point.y); }

// An arc is judged by its radii and angles, other commands by their points. A cubic curve, which
// takes three points, is incomplete with two, and also with three of which one lacks its y.
bool IsComplete(const CT_Path2DCommand& command) {
  const CT_Path2DArcTo& arc = command.arc;
  if (command.kind == El::arcTo)
    return IsSet(arc.wR) && IsSet(arc.hR) && IsSet(arc.stAng) && IsSet(arc.swAng);
  // The count has to be compared as well, because all_of is true for an empty list. The lambda
  // selects the overload for points, which the bare name IsComplete could not do.
  return command.points.size() == PointCountOf(command.kind) &&
         std::all_of(command.points.begin(), command.points.end(),
                     [](const CT_AdjPoint2D& point) { return IsComplete(point); });
}

void SetValueOrGuide(xml::Node element, At name, const ValueOrGuide& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) element.Set(name, *number);
  if (const auto* guide = std::get_if<std::u16string>(&value)) element.Set(name, *guide);
}

void WritePoint(xml::Node parent, El name, const CT_AdjPoint2D& point) {
  const xml::Node element = parent.AddElement(name);
  SetValueOrGuide(element, At::x, point.x);
  SetValueOrGuide(element, At::y, point.y);
}

void WriteGuides(xml::Node parent, El name, const std::optional<CT_GeomGuideList>& guides) {
  // An absent list writes nothing, but a list that is present and empty still writes its element.
  if (!guides) return;
  const xml::Node list = parent.AddElement(name);
  // The guides keep their order, since a formula may use guides that were defined before it.
  for (const CT_GeomGuide& guide : *guides)
    list.AddElement(El::gd).Set(At::name, guide.name).Set(At::fmla, guide.fmla);
}

void SetAdjustRange(xml::Node handle, const AdjustRangeNames& names, const AdjustRange& range) {
  if (!range.gdRef.empty()) handle.Set(names.gdRef, range.gdRef);
  SetValueOrGuide(handle, names.min, range.min);
  SetValueOrGuide(handle, names.max, range.max);
}

void WriteAdjustHandles(xml::Node list, const CT_AdjustHandleList& handles) {
  for (const auto& handle : handles) {
    // An XY handle with an incomplete position fails here and then fails the polar test too, as
    // the variant holds the other type, so it is dropped.
    if (const auto* xy = std::get_if<CT_XYAdjustHandle>(&handle); xy && IsComplete(xy->pos)) {
      const xml::Node element = list.AddElement(El::ahXY);
      SetAdjustRange(element, kXRange, xy->x);
      SetAdjustRange(element, kYRange, xy->y);
      WritePoint(element, El::pos, xy->pos);
    } else if (const auto* polar = std::get_if<CT_PolarAdjustHandle>(&handle);
               polar && IsComplete(polar->pos)) {
      const xml::Node element = list.AddElement(El::ahPolar);
      SetAdjustRange(element, kRadiusRange, polar->radius);
      SetAdjustRange(element, kAngleRange, polar->angle);
      WritePoint(element, El::pos, polar->pos);
    }
  }
}

void WriteConnectionSites(xml::Node list, const CT_ConnectionSiteList& sites) {
  for (const CT_ConnectionSite& site : sites) {
    if (!IsSet(site.ang) || !IsComplete(site.pos)) continue;
    const xml::Node element = list.AddElement(El::cxn);
    SetValueOrGuide(element, At::ang, site.ang);
    WritePoint(element, El::pos, site.pos);
  }
}

void WriteGeometryRect(xml::Node parent, const CT_GeomRect& rect) {
  // All four sides or no rectangle: with l, t and r set but b unset, nothing is written.
  if (!IsSet(rect.l) || !IsSet(rect.t) || !IsSet(rect.r) || !IsSet(rect.b)) return;
  const xml::Node element = parent.AddElement(El::rect);
  SetValueOrGuide(element, At::l, rect.l);
  SetValueOrGuide(element, At::t, rect.t);
  SetValueOrGuide(element, At::r, rect.r);
  SetValueOrGuide(element, At::b, rect.b);
}

void WritePathCommand(xml::Node path, const CT_Path2DCommand& command) {
  if (!IsComplete(command)) return;
  const xml::Node element = path.AddElement(command.kind);
  // These four calls need no test for arcTo: a command that leaves its arc values unset gets no
  // attributes from them.
  SetValueOrGuide(element, At::wR, command.arc.wR);
  SetValueOrGuide(element, At::hR, command.arc.hR);
  SetValueOrGuide(element, At::stAng, command.arc.stAng);
  SetValueOrGuide(element, At::swAng, command.arc.swAng);
  for (const CT_AdjPoint2D& point : command.points) WritePoint(element, El::pt, point);
}

void WritePath(xml::Node list, const CT_Path2D& path) {
  const xml::Node element = list.AddElement(El::path).Set(At::w, path.w).Set(At::h, path.h);
  SetIfGiven(element, At::fill, path.fill);
  element.Set(At::stroke, path.stroke).Set(At::extrusionOk, path.extrusionOk);
  for (const CT_Path2DCommand& command : path.commands) WritePathCommand(element, command);
}

void WriteCustomGeometry(xml::Node element, const CT_CustomGeometry2D& geometry) {
  // The calls from here on follow the schema's sequence for the children of custGeom, so a new one
  // must go in at its place there.
  WriteGuides(element, El::avLst, geometry.avLst);
  WriteGuides(element, El::gdLst, geometry.gdLst);
  if (geometry.ahLst) WriteAdjustHandles(element.AddElement(El::ahLst), *geometry.ahLst);
  if (geometry.cxnLst) WriteConnectionSites(element.AddElement(El::cxnLst), *geometry.cxnLst);
  if (geometry.rect) WriteGeometryRect(element, *geometry.rect);
  // The schema requires pathLst, so it is added even when there are no paths to put in it.
  const xml::Node paths = element.AddElement(El::pathLst);
  for (const CT_Path2D& path : geometry.pathLst) WritePath(paths, path);
}

}  // namespace

void WriteGeometry(xml::Node parent, const EG_Geometry& geometry) {
  if (const auto* preset = std::get_if<CT_PresetGeometry2D>(&geometry)) {
    WriteGuides(AddDrawing(parent, El::prstGeom).Set(At::prst, preset->prst), El::avLst, preset->avLst);
  } else if (const auto* custom = std::get_if<CT_CustomGeometry2D>(&geometry)) {
    WriteCustomGeometry(AddDrawing(parent, El::custGeom), *custom);
  }
}

}  // namespace nq::ooxml
