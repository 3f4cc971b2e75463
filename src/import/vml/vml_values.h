// The values of VML attributes and style properties.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/color.h"
#include "core/sides.h"

namespace nq {

/// What a number without a unit counts.
enum class BareNumber {
  kNothing,
  kEmu,
  kCoordinate,  // a group's own units, taken as they are; so is a number with a unit
};

/// In twips; 0 for what is no length. Lengths relative to a font or to a container have nothing to refer to
/// and are 0 too.
int32_t ParseLengthWithUnit(std::u16string_view text, int32_t dpi, BareNumber bareNumber);

/// ".5" or "32768f", in 65536ths and at most one whole.
std::optional<int32_t> ParseVmlFraction(std::u16string_view text);

std::optional<Color> ParseVmlColor(std::u16string_view text);

std::optional<bool> ParseVmlBoolean(std::u16string_view text);

/// A missing number is 0.
std::array<int32_t, 2> ParseVmlNumberPair(std::u16string_view text);

/// The insets of a text box; those not given are `defaults`.
Sides<int32_t> ParseVmlInset(std::u16string_view text, int32_t dpi, Sides<int32_t> defaults);

template <typename Value>
struct Keyword {
  std::u16string_view text;
  Value value;
};

template <typename Value, size_t kCount>
std::optional<Value> FindKeyword(const Keyword<Value> (&keywords)[kCount], std::u16string_view text) {
  for (const Keyword<Value>& keyword : keywords) {
    if (keyword.text == text) return keyword.value;
  }
  return std::nullopt;
}

}  // namespace nq
