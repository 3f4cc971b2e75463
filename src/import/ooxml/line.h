// DrawingML outlines, and how an outline is completed from a shape style.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/drawing_values.h"
#include "import/ooxml/fill.h"

namespace nq::ooxml {

struct CT_PresetLineDashProperties {
  std::optional<PresetLineDash> val;
};

/// Lengths of a dash and of the space after it, as fractions of the line width.
struct CT_DashStop {
  int32_t d = 0;
  int32_t sp = 0;
};

using CT_DashStopList = std::vector<CT_DashStop>;

struct CT_LineEndProperties {
  std::optional<LineEndType> type;
  std::optional<LineEndSize> w;
  std::optional<LineEndSize> len;
};

struct CT_LineProperties {
  EG_LineFillProperties fill;
  std::variant<std::monostate, CT_PresetLineDashProperties, CT_DashStopList> dash;
  std::optional<El> join;  // bevel, miter or round
  std::optional<int32_t> miterLim;
  CT_LineEndProperties headEnd;
  CT_LineEndProperties tailEnd;
  std::optional<int32_t> w;  // EMU
  std::optional<LineCap> cap;
  std::optional<CompoundLine> cmpd;
  std::optional<PenAlignment> algn;
};

/// Gives the line the style's values for those it lacks.
void InheritLineProperties(CT_LineProperties& line, const CT_LineProperties& style);

}  // namespace nq::ooxml
