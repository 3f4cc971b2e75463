// The outline of a DrawingML shape: a named preset, or paths of its own. The import only carries it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/drawing_values.h"
#include "core/names.h"

namespace nq::ooxml {

/// A coordinate or an angle: unset, a number, or the name of a guide.
using ValueOrGuide = std::variant<std::monostate, int64_t, std::u16string>;

inline bool IsSet(const ValueOrGuide& value) { return value.index() != 0; }

struct CT_AdjPoint2D {
  ValueOrGuide x;
  ValueOrGuide y;
};

struct CT_GeomGuide {
  std::u16string name;
  std::u16string fmla;
};

using CT_GeomGuideList = std::vector<CT_GeomGuide>;

/// One of the two directions in which a handle moves: the guide that it changes, and its limits.
struct AdjustRange {
  std::u16string gdRef;
  ValueOrGuide min;
  ValueOrGuide max;
};

/// The attributes that spell such a range.
struct AdjustRangeNames {
  At gdRef;
  At min;
  At max;
};

inline constexpr AdjustRangeNames kXRange{At::gdRefX, At::minX, At::maxX};
inline constexpr AdjustRangeNames kYRange{At::gdRefY, At::minY, At::maxY};
inline constexpr AdjustRangeNames kRadiusRange{At::gdRefR, At::minR, At::maxR};
inline constexpr AdjustRangeNames kAngleRange{At::gdRefAng, At::minAng, At::maxAng};

struct CT_XYAdjustHandle {
  CT_AdjPoint2D pos;
  AdjustRange x;
  AdjustRange y;
};

struct CT_PolarAdjustHandle {
  CT_AdjPoint2D pos;
  AdjustRange radius;
  AdjustRange angle;
};

using CT_AdjustHandleList = std::vector<std::variant<CT_XYAdjustHandle, CT_PolarAdjustHandle>>;

struct CT_ConnectionSite {
  CT_AdjPoint2D pos;
  ValueOrGuide ang;
};

using CT_ConnectionSiteList = std::vector<CT_ConnectionSite>;

struct CT_GeomRect {
  ValueOrGuide l;
  ValueOrGuide t;
  ValueOrGuide r;
  ValueOrGuide b;
};

struct CT_Path2DArcTo {
  ValueOrGuide wR;
  ValueOrGuide hR;
  ValueOrGuide stAng;
  ValueOrGuide swAng;
};

struct CT_Path2DCommand {
  El kind;
  std::vector<CT_AdjPoint2D> points;
  CT_Path2DArcTo arc;
};

/// How many points a path command takes.
constexpr size_t PointCountOf(El command) {
  switch (command) {
    case El::moveTo:
    case El::lnTo: return 1;
    case El::quadBezTo: return 2;
    case El::cubicBezTo: return 3;
    default: return 0;
  }
}

struct CT_Path2D {
  std::vector<CT_Path2DCommand> commands;
  int64_t w = 0;
  int64_t h = 0;
  std::optional<PathFillMode> fill = PathFillMode::norm;
  bool stroke = true;
  bool extrusionOk = true;
};

struct CT_CustomGeometry2D {
  std::optional<CT_GeomGuideList> avLst;
  std::optional<CT_GeomGuideList> gdLst;
  std::optional<CT_AdjustHandleList> ahLst;
  std::optional<CT_ConnectionSiteList> cxnLst;
  std::optional<CT_GeomRect> rect;
  std::vector<CT_Path2D> pathLst;
};

struct CT_PresetGeometry2D {
  PresetShape prst = PresetShape::rect;
  std::optional<CT_GeomGuideList> avLst;
};

using EG_Geometry = std::variant<std::monostate, CT_PresetGeometry2D, CT_CustomGeometry2D>;

}  // namespace nq::ooxml
