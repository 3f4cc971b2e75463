// Names that the export makes up where a bookmark or an object has none that it can use, and that the import
// takes apart again, so that the user's name survives a round trip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nq {

class CStringPool;

enum class ReservedBookmarkKind { kNone, kToc, kHlk, kHlt, kRef, kGoBack, kOleLink };

/// By the start of the name, in any letter case.
ReservedBookmarkKind GetReservedBookmarkKind(std::u16string_view name);

/// Word makes these for a cross-reference or a link to a place within the document, which finds its target by
/// the name as it stands.
constexpr bool IsReferenceTarget(ReservedBookmarkKind kind) {
  return kind == ReservedBookmarkKind::kHlt || kind == ReservedBookmarkKind::kRef;
}

struct BookmarkNameRules {
  bool unique = false;         // a name that is in the pool already gets a prefix
  bool checkReserved = false;  // and so does one that Word keeps for itself, but for a reference target
};

/// Adds the name to the pool, behind "qvbm_", the counter's next value and "_" where needed. Returns its id.
uint32_t MakeBookmarkName(std::u16string_view name, CStringPool& pool, uint32_t& counter,
                          BookmarkNameRules rules);
/// The length of one such prefix; 0 when the name has none.
size_t GeneratedBookmarkPrefixLength(std::u16string_view name);

/// Adds an object's name to the pool as a new entry, behind "_qv_id_", the counter's next value and "_" where
/// needed.
uint32_t MakeGeneratedId(std::u16string_view name, CStringPool& pool, uint32_t& counter);
/// The name without one such prefix.
std::u16string_view StripGeneratedId(std::u16string_view name);

/// An object whose name starts with this is not imported.
inline constexpr std::u16string_view kIgnoreMarker = u"_qv_ignore";
constexpr bool IsIgnoredId(std::u16string_view name) { return name.starts_with(kIgnoreMarker); }

/// The host calls the targets of a table of contents "TOC_" and a number; the package calls them "_Toc" and
/// the same.
inline constexpr std::u16string_view kHostTocBookmarkPrefix = u"TOC_";
constexpr bool IsHostTocBookmarkName(std::u16string_view name) {
  return name.starts_with(kHostTocBookmarkPrefix);
}

/// Nothing unless the prefix is followed by digits alone that make a 32-bit number above 0.
std::optional<uint32_t> HostTocBookmarkNumber(std::u16string_view name);
/// The package's form of a name that has such a number; else empty.
std::u16string ConvertTocBookmarkName(std::u16string_view name);

}  // namespace nq
