// One value for each side of a rectangle: margins, borders, distances.
#pragma once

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

}  // namespace nq
