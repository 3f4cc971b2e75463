// One value for each side of a rectangle: margins, borders, distances.
#pragma once

#include "core/numbers.h"

namespace nq {

template <typename T>
struct Sides {
  T left{};
  T top{};
  T right{};
  T bottom{};

  static constexpr Sides All(T value) { return {value, value, value, value}; }

  bool operator==(const Sides&) const = default;
};

template <typename To, typename From>
constexpr Sides<To> SaturateSides(const Sides<From>& sides) {
  return {Saturate<To>(sides.left), Saturate<To>(sides.top), Saturate<To>(sides.right),
          Saturate<To>(sides.bottom)};
}

}  // namespace nq
