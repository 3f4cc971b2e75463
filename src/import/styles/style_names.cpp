/*
 * Decides under which name the host shows each imported style. Claim records a name or numbers it
 * when it is taken, while MatchBuiltinStyle swaps the name of a built-in style for the host's own
 * and moves other styles off reserved names. Both share `taken_`, so the result depends on the
 * order in which styles arrive.
 */
#include "import/styles/style_names.h"

#include "hostdoc/format/builtin_styles.h"

namespace nq {
namespace {

/// The host's name for its default style is not reserved: a document that it wrote has a style of that name.
bool IsReservedStyleName(std::u16string_view name) {
  const auto hostStyle = FindHostTocStyle(name);
  return FindBuiltinStyleByName(name) || FindBuiltinStyleById(name) || FindBuiltinStyleByDisplayName(name) ||
         (hostStyle && hostStyle != HostTocStyle::kNormal);
}

StyleType ToStyleType(BuiltinStyleType type) {
  switch (type) {
    case BuiltinStyleType::kCharacter: return StyleType::character;
    case BuiltinStyleType::kTable: return StyleType::table;
    case BuiltinStyleType::kNumbering: return StyleType::numbering;
    default: return StyleType::paragraph;
  }
}

std::u16string_view HostNameOfBuiltin(uint16_t row) {
  if (row == kBuiltinTocHeading) return GetHostTocStyleName(HostTocStyle::kTitle);
  if (IsBuiltinTocLevel(row)) return GetHostTocStyleName(static_cast<HostTocStyle>(row - kBuiltinToc1 + 1));
  return GetBuiltinStyle(row).displayName;
}

}  // namespace

std::u16string StyleNames::Claim(std::u16string_view name) {
  // An empty name is handed back without being recorded, so several nameless styles do not count
  // as duplicates.
  return name.empty() || taken_.AddReportNew(name).isNew ? std::u16string(name) : MakeUniqueStyleName(name);
}

std::optional<uint16_t> StyleNames::MatchBuiltinStyle(ImportedStyle& style, std::u16string_view id) {
  // The name decides before the id, which is tried only when the name matches no row.
  std::optional<uint16_t> row = FindBuiltinStyleByName(style.name);
  if (!row) row = FindBuiltinStyleById(id);

  if (!row) {
    if (IsReservedStyleName(style.name)) style.name = MakeUniqueStyleName(style.name);
  } else if (style.type == ToStyleType(GetBuiltinStyle(*row).type)) {
    style.builtin = row;
    style.name = HostNameOfBuiltin(*row);
    // Recorded so that a later style claiming the host's name gets a number.
    taken_.Add(style.name);
  }
  return row;
}

std::u16string StyleNames::MakeUniqueStyleName(std::u16string_view base) {
  // Remembers the last number tried for each base, so the search goes on from there and does not
  // start over for every duplicate.
  uint32_t& number = lastNumbers_[std::u16string(base)];
  for (;;) {
    std::u16string candidate = MakeUniqueName(base, ++number);
    if (taken_.AddReportNew(candidate).isNew && !IsReservedStyleName(candidate)) return candidate;
  }
}

}  // namespace nq
