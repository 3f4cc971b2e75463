// Reading the attributes of DrawingML elements, which have no prefix. Each reader gives nothing for an
// attribute that is absent or does not parse.
#pragma once

#include <optional>
#include <string_view>

#include "core/numbers.h"
#include "import/sax/element.h"

namespace nq::ooxml {

inline std::optional<std::u16string_view> OwnAttribute(const Element& element, At name) {
  return element.FindQualifiedAttribute(element.Namespace(), name);
}

/// Empty when absent.
inline std::u16string_view TextAttribute(const Element& element, At name) {
  return OwnAttribute(element, name).value_or(u"");
}

template <typename T>
std::optional<T> ParseAttribute(const Element& element, At name,
                                std::optional<T> (*parse)(std::u16string_view)) {
  const auto text = OwnAttribute(element, name);
  return text ? parse(*text) : std::nullopt;
}

template <Vocabulary Enum>
std::optional<Enum> NameAttribute(const Element& element, At name) {
  return ParseAttribute(element, name, ParseName<Enum>);
}

/// A value that is no boolean, such as "on", counts as true.
inline std::optional<bool> FlagAttribute(const Element& element, At name) {
  const auto text = OwnAttribute(element, name);
  if (!text) return std::nullopt;
  return ParseBoolean(*text).value_or(true);
}

/// Leaves the field as it is when nothing was read.
template <typename Field, typename T>
void Update(Field& field, const std::optional<T>& value) {
  if (value) field = *value;
}

}  // namespace nq::ooxml
