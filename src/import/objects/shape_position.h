// Where a floating object stands and how large it is, as the document states it. Lengths are twips.
#pragma once

#include <cstdint>
#include <optional>

#include "core/numbers.h"

namespace nq {

/// `length` * `numerator` / `denominator`, rounded, and cut to what a length can hold.
inline int32_t ScaleLength(int32_t length, int32_t numerator, int32_t denominator) {
  return Saturate<int32_t>(MulDiv64(length, numerator, denominator));
}

struct ShapeRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  static ShapeRect At(int64_t x, int64_t y, int64_t width, int64_t height) {
    return {Saturate<int32_t>(x), Saturate<int32_t>(y), Saturate<int32_t>(x + width),
            Saturate<int32_t>(y + height)};
  }

  int32_t Width() const { return Saturate<int32_t>(int64_t{right} - left); }
  int32_t Height() const { return Saturate<int32_t>(int64_t{bottom} - top); }

  void Offset(int64_t dx, int64_t dy) { *this = At(left + dx, top + dy, Width(), Height()); }

  bool operator==(const ShapeRect&) const = default;
};

enum class HorizontalRelation : uint8_t {
  kMargin,
  kPage,
  kColumn,
  kCharacter,
  kLeftMargin,
  kRightMargin,
  kOutsideMargin,
  kInsideMargin,
};

enum class VerticalRelation : uint8_t {
  kMargin,
  kPage,
  kParagraph,
  kLine,
  kTopMargin,
  kBottomMargin,
  kInsideMargin,
  kOutsideMargin,
};

/// `kStart` is left or top, `kEnd` right or bottom. With `kOffset` the rectangle holds the offset.
enum class ShapeAlignment : uint8_t { kOffset, kStart, kCenter, kEnd, kInside, kOutside };

/// The position along one axis. After `NormalisePosition` exactly one of `align` and `percent` is set.
template <typename Relation>
struct AxisPosition {
  Relation relativeFrom;
  std::optional<ShapeAlignment> align;
  std::optional<int32_t> percent;  // 100000 is the whole reference length
};

/// `kStartMargin` is the left or top margin, `kEndMargin` the right or bottom one.
enum class SizeRelation : uint8_t { kMargin, kPage, kStartMargin, kEndMargin, kInsideMargin, kOutsideMargin };

struct RelativeSize {
  SizeRelation relativeFrom = SizeRelation::kPage;
  std::optional<int32_t> percent;  // 100000 is the whole reference length
};

enum class WrapMode : uint8_t { kTopAndBottom, kSquare, kNone, kTight, kThrough };

}  // namespace nq
