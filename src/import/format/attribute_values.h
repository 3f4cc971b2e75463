// What the property readers share: storing a value only when there is one, and the attributes of theme
// colours.
#pragma once

#include <optional>
#include <string_view>

#include "core/numbers.h"
#include "import/ooxml/theme.h"
#include "import/sax/element.h"

namespace nq {

/// `target` is a member of a format, or the optional of the same name in a property list. True when there was
/// a value.
template <class Target, class Value>
bool AssignIfGiven(Target& target, const std::optional<Value>& value) {
  if (value) target = *value;
  return value.has_value();
}

inline ThemeColor ParseThemeColorIndex(std::u16string_view text) {
  return ParseName<ThemeColor>(text).value_or(ThemeColor::none);
}

/// The two hexadecimal digits of a theme shade or tint.
inline std::optional<uint8_t> ParseShadeOrTint(std::u16string_view text) {
  const auto value = ParseHexValue(text, 2);
  return value ? std::optional(static_cast<uint8_t>(*value)) : std::nullopt;
}

/// An on/off attribute, which is on unless it says otherwise.
inline bool IsOn(std::u16string_view text) { return OnOffToBool(text).value_or(true); }

}  // namespace nq
