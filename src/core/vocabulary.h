// Closed lists of names, such as the values of a simple type: one list gives both the enum and its texts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// Defines `enum class Enum`, numbered from 0 in the order given. The text of an enumerator is its own
/// spelling without underscores at either end, so `auto_` and `_3dLight` serve where C++ has no room for the
/// plain name.
#define QV_VOCABULARY(Enum, ...)              \
  enum class Enum : uint16_t { __VA_ARGS__ }; \
  constexpr std::u16string_view VocabularyOf(Enum) { return u"" #__VA_ARGS__; }

namespace nq {

template <class Enum>
concept Vocabulary = requires(Enum value) {
  VocabularyOf(value);
};

namespace detail {

constexpr size_t CountWords(std::u16string_view list) {
  return std::count(list.begin(), list.end(), u',') + (list.back() == u',' ? 0 : 1);
}

template <size_t kCount>
constexpr std::array<std::u16string_view, kCount> SplitWords(std::u16string_view list) {
  std::array<std::u16string_view, kCount> words;
  size_t next = 0;
  for (std::u16string_view& word : words) {
    size_t first = next;
    while (next < list.size() && list[next] != u',') ++next;
    size_t end = next++;
    while (list[first] == u' ' || list[first] == u'_') ++first;
    while (list[end - 1] == u' ' || list[end - 1] == u'_') --end;
    word = list.substr(first, end - first);
  }
  return words;
}

template <class Enum>
inline constexpr auto kWords = SplitWords<CountWords(VocabularyOf(Enum{}))>(VocabularyOf(Enum{}));

}  // namespace detail

template <Vocabulary Enum>
inline constexpr size_t kVocabularySize = detail::kWords<Enum>.size();

/// Empty for a value outside the list.
template <Vocabulary Enum>
constexpr std::u16string_view NameOf(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < kVocabularySize<Enum> ? detail::kWords<Enum>[index] : std::u16string_view();
}

/// Letter case matters. The lists are short and most entries differ in length, so a scan beats a search.
template <Vocabulary Enum>
constexpr std::optional<Enum> ParseName(std::u16string_view text) {
  for (size_t index = 0; index < kVocabularySize<Enum>; ++index) {
    if (detail::kWords<Enum>[index] == text) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace nq
