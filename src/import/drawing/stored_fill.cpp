/*
 * Turns fill and outline models into strict DrawingML below a node that the caller supplies.
 * WriteFill picks a writer by the kind of fill, and WriteLine reuses it for the outline's own fill
 * before it adds dash, join and line ends. Colours pass through WriteColor. No state is kept, but
 * children are appended in the order of the calls, which follows the sequence in the schema.
 */
#include "import/drawing/stored_properties.h"

namespace nq::ooxml {
namespace {

// Without a resolved RGB the holder gets no child; the holder itself was added by the caller and
// stays.
void WriteColor(xml::Node holder, const EG_ColorChoice& color) {
  if (!color.rgb) return;
  const xml::Node element = holder.AddElement(El::srgbClr).Set(At::val, FormatHexRgb(*color.rgb));
  // A missing alpha element means opaque, so a colour gets one only when its alpha is below the
  // whole.
  if (color.alpha && *color.alpha < kWholePercentage)
    element.AddElement(El::alpha).Set(At::val, *color.alpha);
}

void WriteRelativeRect(xml::Node parent, El name, const std::optional<CT_RelativeRect>& rect) {
  if (!rect || (rect->left < 0 && rect->top < 0 && rect->right < 0 && rect->bottom < 0)) return;
  parent.AddElement(name)
      .Set(At::l, rect->left)
      .Set(At::t, rect->top)
      .Set(At::r, rect->right)
      .Set(At::b, rect->bottom);
}

void WriteShade(xml::Node parent, const EG_ShadeProperties& shade) {
  if (const auto* linear = std::get_if<CT_LinearShadeProperties>(&shade)) {
    const xml::Node element = parent.AddElement(El::lin);
    SetIfGiven(element, At::ang, linear->ang);
    SetIfGiven(element, At::scaled, linear->scaled);
  } else if (const auto* path = std::get_if<CT_PathShadeProperties>(&shade)) {
    const xml::Node element = parent.AddElement(El::path);
    SetIfGiven(element, At::path, path->path);
    WriteRelativeRect(element, El::fillToRect, path->fillToRect);
  }
}

void WriteGradientFill(xml::Node element, const CT_GradientFillProperties& gradient) {
  SetIfGiven(element, At::flip, gradient.flip);
  SetIfGiven(element, At::rotWithShape, gradient.rotWithShape);
  if (gradient.gsLst) {
    const xml::Node list = element.AddElement(El::gsLst);
    for (const CT_GradientStop& stop : *gradient.gsLst) {
      const xml::Node holder = list.AddElement(El::gs);
      SetIfGiven(holder, At::pos, stop.pos);
      WriteColor(holder, stop.color);
    }
  }
  WriteShade(element, gradient.shade);
  WriteRelativeRect(element, El::tileRect, gradient.tileRect);
}

void WritePatternFill(xml::Node element, const CT_PatternFillProperties& pattern) {
  SetIfGiven(element, At::prst, pattern.prst);
  // The choice is tested first, because AddElement runs as an argument and would leave an empty
  // element before WriteColor could look at the colour.
  if (pattern.fgClr.choice) WriteColor(element.AddElement(El::fgClr), pattern.fgClr);
  if (pattern.bgClr.choice) WriteColor(element.AddElement(El::bgClr), pattern.bgClr);
}

// A line with neither alternative gets no dash element, whereas an empty stop list still writes
// custDash.
void WriteDash(xml::Node parent, const CT_LineProperties& line) {
  if (const auto* preset = std::get_if<CT_PresetLineDashProperties>(&line.dash)) {
    SetIfGiven(parent.AddElement(El::prstDash), At::val, preset->val);
  } else if (const auto* stops = std::get_if<CT_DashStopList>(&line.dash)) {
    const xml::Node list = parent.AddElement(El::custDash);
    for (const CT_DashStop& stop : *stops) list.AddElement(El::ds).Set(At::d, stop.d).Set(At::sp, stop.sp);
  }
}

void WriteLineEnd(xml::Node parent, El name, const CT_LineEndProperties& end) {
  // A missing type and an explicit none come out alike: no element, and the width and length are
  // dropped with it.
  if (!end.type || end.type == LineEndType::none) return;
  const xml::Node element = parent.AddElement(name).Set(At::type, *end.type);
  SetIfGiven(element, At::w, end.w);
  SetIfGiven(element, At::len, end.len);
}

}  // namespace

// An absent fill adds no element, which differs from noFill, where the XML says outright that
// nothing is painted.
void WriteFill(xml::Node parent, const EG_FillProperties& fill) {
  if (fill.As<CT_NoFillProperties>()) {
    AddDrawing(parent, El::noFill);
  } else if (fill.As<CT_GroupFillProperties>()) {
    AddDrawing(parent, El::grpFill);
  } else if (const auto* solid = fill.As<CT_SolidColorFillProperties>()) {
    WriteColor(AddDrawing(parent, El::solidFill), solid->color);
  } else if (const auto* gradient = fill.As<CT_GradientFillProperties>()) {
    WriteGradientFill(AddDrawing(parent, El::gradFill), *gradient);
  } else if (const auto* pattern = fill.As<CT_PatternFillProperties>()) {
    WritePatternFill(AddDrawing(parent, El::pattFill), *pattern);
  }
}

void WriteLine(xml::Node parent, const CT_LineProperties& line) {
  const xml::Node element = AddDrawing(parent, El::ln);
  SetIfGiven(element, At::w, line.w);
  SetIfGiven(element, At::cap, line.cap);
  SetIfGiven(element, At::cmpd, line.cmpd);
  SetIfGiven(element, At::algn, line.algn);
  WriteFill(element, line.fill);
  WriteDash(element, line);
  if (line.join) {
    // The join is held as the name of its element. The limit belongs to miter alone, so a miterLim
    // kept beside a round join is not written.
    const xml::Node join = element.AddElement(*line.join);
    if (line.join == El::miter) SetIfGiven(join, At::lim, line.miterLim);
  }
  WriteLineEnd(element, El::headEnd, line.headEnd);
  WriteLineEnd(element, El::tailEnd, line.tailEnd);
}

}  // namespace nq::ooxml
