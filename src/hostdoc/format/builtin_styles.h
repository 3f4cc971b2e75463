// The styles that WordprocessingML knows by name, and the few that the host knows by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nq {

enum class BuiltinStyleType : uint8_t { kParagraph = 1, kCharacter = 2, kTable = 3, kNumbering = 4 };

struct BuiltinStyle {
  std::u16string_view displayName;  // also the name that the host shows
  std::u16string_view name;         // as in w:name
  std::u16string_view id;           // empty when there is no conventional one
  BuiltinStyleType type = BuiltinStyleType::kParagraph;
};

/// Rows of the built-in list. The host stores them, so the order is part of its format.
inline constexpr uint16_t kBuiltinStyleCount = 376;
inline constexpr uint16_t kBuiltinNormal = 0;
inline constexpr uint16_t kBuiltinHeading1 = 1;
inline constexpr uint16_t kBuiltinHeading9 = 9;
inline constexpr uint16_t kBuiltinToc1 = 19;
inline constexpr uint16_t kBuiltinToc9 = 27;
inline constexpr uint16_t kBuiltinDefaultParagraphFont = 65;
inline constexpr uint16_t kBuiltinTocHeading = 266;

constexpr bool IsBuiltinTocLevel(uint16_t row) { return row >= kBuiltinToc1 && row <= kBuiltinToc9; }
constexpr bool IsBuiltinHeading(uint16_t row) { return row >= kBuiltinHeading1 && row <= kBuiltinHeading9; }

/// `row` must be below kBuiltinStyleCount.
const BuiltinStyle& GetBuiltinStyle(uint16_t row);

/// The row with this key. Names match without regard to case, as the word processor matches them; ids match
/// exactly.
std::optional<uint16_t> FindBuiltinStyleByName(std::u16string_view name);
std::optional<uint16_t> FindBuiltinStyleById(std::u16string_view id);
std::optional<uint16_t> FindBuiltinStyleByDisplayName(std::u16string_view displayName);

/// The host's default style and its table-of-contents styles. The levels 1 to 10 have their own number.
enum class HostTocStyle : uint8_t { kNormal = 0, kLevel1 = 1, kLevel9 = 9, kLevel10 = 10, kTitle = 11 };

std::optional<HostTocStyle> FindHostTocStyle(std::u16string_view name);
std::u16string_view GetHostTocStyleName(HostTocStyle style);
uint16_t HostTocStyleToBuiltin(HostTocStyle style);

}  // namespace nq
