// Widths of tables, cells and their margins, which are absolute or a share of what is available.
#pragma once

#include <cstdint>

#include "core/word_values.h"

namespace nq {

class Element;

/// The whole of what is available, in fiftieths of a per cent.
inline constexpr int32_t kWholeWidth = 5000;

struct WidthSpec {
  WidthType type = WidthType::dxa;
  int32_t value = 0;  // twips, or fiftieths of a per cent

  bool operator==(const WidthSpec&) const = default;
};

/// Reads the attributes `w:type` and `w:w`.
WidthSpec ReadWidth(const Element& element);

/// The width when it is given in twips, else 0.
int32_t ReadWidthTwips(const Element& element);

/// `base` is what 100 per cent stands for.
int32_t WidthToTwips(const WidthSpec& width, int32_t base);

}  // namespace nq
