/*
 * Makes names for bookmarks and objects that are unique in a string pool, recognizes the prefixes
 * it has made, and converts the host's table-of-contents bookmarks. Both kinds of name share one
 * scheme, stem, number and "_", and differ in the stem and in the rules for when a prefix is
 * needed. The caller owns the counter and passes the same one again, so that numbers move on from
 * name to name.
 */
#include "hostdoc/format/generated_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/numbers.h"
#include "core/string_pool.h"
#include "core/text.h"

namespace nq {
namespace {

constexpr std::u16string_view kBookmarkStem = u"qvbm_";
constexpr std::u16string_view kObjectStem = u"_qv_id_";

constexpr std::array<std::pair<std::u16string_view, ReservedBookmarkKind>, 6> kReservedBookmarks{{
    {u"_TOC", ReservedBookmarkKind::kToc},
    {u"_HLK", ReservedBookmarkKind::kHlk},
    {u"_HLT", ReservedBookmarkKind::kHlt},
    {u"_REF", ReservedBookmarkKind::kRef},
    {u"_GOBACK", ReservedBookmarkKind::kGoBack},
    {u"OLE_LINK", ReservedBookmarkKind::kOleLink},
}};

/// A generated prefix is the stem, at least one digit, and "_".
size_t GeneratedPrefixLength(std::u16string_view name, std::u16string_view stem) {
  if (!name.starts_with(stem)) return 0;
  size_t end = stem.size();
  while (end < name.size() && IsAsciiDigit(name[end])) ++end;
  // For "qvbm_12_Name" the digits end at 7 and the result is 8, which leaves "Name". "qvbm_12" and
  // "qvbm__Name" give 0.
  return end > stem.size() && name.substr(end).starts_with(u'_') ? end + 1 : 0;
}

uint32_t AddWithGeneratedPrefix(std::u16string_view stem, std::u16string_view name, CStringPool& pool,
                                uint32_t& counter) {
  const std::u16string given(name);  // the view may be one of the pool's own
  while (true) {
    // A number whose name is taken is passed over: with the counter at 4 and "qvbm_5_x" in the
    // pool, the result is "qvbm_6_x" and the counter stays at 6.
    const auto added = pool.AddReportNew(Concat(stem, FormatDecimal(++counter), u'_', given));
    if (added.isNew) return added.id;
  }
}

}  // namespace

ReservedBookmarkKind GetReservedBookmarkKind(std::u16string_view name) {
  for (const auto& [prefix, kind] : kReservedBookmarks) {
    if (StartsWithNoCase(name, prefix)) return kind;
  }
  return ReservedBookmarkKind::kNone;
}

size_t GeneratedBookmarkPrefixLength(std::u16string_view name) {
  return GeneratedPrefixLength(name, kBookmarkStem);
}

uint32_t MakeBookmarkName(std::u16string_view name, CStringPool& pool, uint32_t& counter,
                          BookmarkNameRules rules) {
  const ReservedBookmarkKind kind = GetReservedBookmarkKind(name);
  const bool reserved =
      rules.checkReserved && kind != ReservedBookmarkKind::kNone && !IsReferenceTarget(kind);
  // A name that already looks generated gets a second prefix, as "qvbm_7_qvbm_3_a" for "qvbm_3_a".
  // Taking off one prefix then gives back the user's name and not a part of it.
  if (!name.empty() && !reserved && GeneratedBookmarkPrefixLength(name) == 0) {
    const auto added = pool.AddReportNew(name);
    // Without `unique`, a name that is already in the pool shares the existing id.
    if (added.isNew || !rules.unique) return added.id;
  }
  return AddWithGeneratedPrefix(kBookmarkStem, name, pool, counter);
}

std::u16string_view StripGeneratedId(std::u16string_view name) {
  return name.substr(GeneratedPrefixLength(name, kObjectStem));
}

uint32_t MakeGeneratedId(std::u16string_view name, CStringPool& pool, uint32_t& counter) {
  // A name with the ignore marker gets a prefix as well, since it would otherwise start with the
  // marker and the object would not be imported.
  if (!name.empty() && !IsIgnoredId(name) && GeneratedPrefixLength(name, kObjectStem) == 0) {
    const auto added = pool.AddReportNew(name);
    if (added.isNew) return added.id;
  }
  return AddWithGeneratedPrefix(kObjectStem, name, pool, counter);
}

std::optional<uint32_t> HostTocBookmarkNumber(std::u16string_view name) {
  if (!IsHostTocBookmarkName(name)) return std::nullopt;
  const std::u16string_view digits = name.substr(kHostTocBookmarkPrefix.size());
  if (!std::ranges::all_of(digits, IsAsciiDigit)) return std::nullopt;
  const auto number = ParseUInt32(digits);
  // "TOC_0" gives nothing. A failed parse is not equal to 0 and is passed on as the empty optional
  // that it is.
  return number == 0u ? std::nullopt : number;
}

std::u16string ConvertTocBookmarkName(std::u16string_view name) {
  if (!HostTocBookmarkNumber(name)) return {};
  // Copies the digits as text, so leading zeros survive: "TOC_007" becomes "_Toc007".
  return Concat(u"_Toc", name.substr(kHostTocBookmarkPrefix.size()));
}

}  // namespace nq
