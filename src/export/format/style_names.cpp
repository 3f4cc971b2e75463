/*
 * Matches host styles with Word's built-in styles and gives the rest names and ids of their own.
 * AssignStyleNames makes two passes over the entries: in the first a style claims a built-in row,
 * and the stronger claim pushes the weaker aside; in the second, styles that still share a name or
 * id are numbered apart. The StyleNamer keeps two indexes, of names and of ids, which have to
 * change together with the entries, so all renaming goes through Rename.
 */
#include "export/format/style_names.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/text.h"

namespace nq::exp {
namespace {

/// Why a host style may be a built-in one, the weakest reason first.
enum class StyleMatch { kNone, kDisplayName, kId, kName, kRecord, kHostToc };

struct StyleClaim {
  StyleMatch match = StyleMatch::kNone;
  uint16_t row = 0;
};

/// The names, or the ids, that styles have or have had.
class StyleKeys {
 public:
  /// False when the key was known already.
  bool Reserve(const std::u16string& key) { return holders_.try_emplace(key).second; }

  // `own` is the entry's name or id itself and is changed in place. The old key stays in the map
  // without a holder, so Reserve goes on refusing it.
  void Assign(ExportStyleEntry& entry, std::u16string& own, std::u16string_view key) {
    holders_[own].erase(&entry);
    own = key;
    holders_[own].insert(&entry);
  }

  ExportStyleEntry* LastHolder(std::u16string_view key) const {
    const auto found = holders_.find(key);
    return found == holders_.end() || found->second.empty() ? nullptr : *found->second.rbegin();
  }

  // The entry must hold the key itself; with no holder there would be no first element to read.
  bool IsSharedWithEarlier(const ExportStyleEntry& entry, const std::u16string& key) {
    return *holders_[key].begin() != &entry;
  }

 private:
  // The entries lie in one span, so the order of their addresses is the order of the styles.
  TextMap<std::set<ExportStyleEntry*>> holders_;
};

bool StyleHasTocLevel(const ExportStyleEntry& entry, uint16_t row) {
  if (!IsBuiltinHeading(row)) return true;
  // A heading row needs the matching outline level; levels beyond the ninth count as heading 9.
  return std::min<uint16_t>(entry.paragraph.outline, kBuiltinHeading9) == row;
}

class StyleNamer {
 public:
  explicit StyleNamer(std::span<ExportStyleEntry> entries) {
    for (ExportStyleEntry& entry : entries) {
      // Names of merged entries are reserved too, though they get no holder, so a generated name
      // cannot repeat them.
      names_.Reserve(entry.name);
      ids_.Reserve(entry.id);
      if (!entry.merged) Rename(entry, entry.name, entry.id);
    }
  }

  void ClaimBuiltinStyle(ExportStyleEntry& entry) {
    const StyleClaim claim = ResolveBuiltinStyle(entry);
    if (claim.match == StyleMatch::kNone) return;
    const BuiltinStyle& builtin = GetBuiltinStyle(claim.row);
    if (builtin.id.empty() || !StyleHasTocLevel(entry, claim.row)) return MakeStyleUnique(entry);

    const bool fits = ToUnderlying(builtin.type) == ToUnderlying(entry.record->type);
    const bool wins = fits && WinRow(entry, claim, builtin);
    // The loser is renamed as well, so that its numbered name is built from the built-in one.
    // WinRow has by now cleared the way for a winner.
    Rename(entry, builtin.name, builtin.id);
    if (!wins) return MakeStyleUnique(entry);
    entry.builtin = claim.row;
    owners_[claim.row] = {&entry, claim.match};
  }

  /// The host may have styles without a name, or two of one name.
  void SeparateFromNamesakes(ExportStyleEntry& entry) {
    // The first of several namesakes keeps its name, and the later ones are numbered.
    if (entry.id.empty() || ids_.IsSharedWithEarlier(entry, entry.id) ||
        names_.IsSharedWithEarlier(entry, entry.name)) {
      MakeStyleUnique(entry);
    }
  }

 private:
  struct Owner {
    ExportStyleEntry* entry = nullptr;
    StyleMatch match = StyleMatch::kNone;
  };

  StyleClaim ResolveBuiltinStyle(const ExportStyleEntry& entry) const {
    if (entry.tocStyle) return {StyleMatch::kHostToc, HostTocStyleToBuiltin(*entry.tocStyle)};
    // Once the row has gone to a claim of this strength or more, a later style with the same row
    // in its record is judged by its name and id instead.
    if (entry.builtin && owners_[*entry.builtin].match < StyleMatch::kRecord) {
      return {StyleMatch::kRecord, *entry.builtin};
    }
    if (const auto row = FindBuiltinStyleByName(entry.name)) return {StyleMatch::kName, *row};
    if (const auto row = FindBuiltinStyleById(entry.id)) return {StyleMatch::kId, *row};
    if (const auto row = FindBuiltinStyleByDisplayName(entry.name)) return {StyleMatch::kDisplayName, *row};
    return {};
  }

  /// Renames whoever stands in the way and has a weaker claim.
  bool WinRow(const ExportStyleEntry& entry, StyleClaim claim, const BuiltinStyle& builtin) {
    // The id and the name may be held by two different styles, and both have to give way.
    const Owner owner = owners_[claim.row];
    if (!owner.entry) {
      return Displace(ids_.LastHolder(builtin.id), entry, claim) &&
             Displace(names_.LastHolder(builtin.name), entry, claim);
    }
    // Between equal claims the earlier owner stays.
    if (claim.match <= owner.match) return false;
    MakeStyleUnique(*owner.entry);
    return true;
  }

  bool Displace(ExportStyleEntry* holder, const ExportStyleEntry& entry, StyleClaim claim) {
    if (!holder || holder == &entry) return true;
    const StyleClaim rival = ResolveBuiltinStyle(*holder);
    // As long as the row has no owner, the newcomer wins a tie. A displaced holder gets a numbered
    // name and may still claim a row at its own turn.
    if (rival.match <= claim.match) {
      MakeStyleUnique(*holder);
      return true;
    }
    // A rival that is sure of another row gives up the name when its turn comes.
    return rival.row != claim.row && rival.match >= StyleMatch::kRecord;
  }

  void MakeStyleUnique(ExportStyleEntry& entry) {
    // Without this the style would keep pointing to a row that it has lost.
    entry.builtin.reset();
    // The count goes on for the same name and id, so a third namesake does not try the first
    // numbers again.
    uint32_t& number = lastNumbers_[{entry.name, entry.id}];
    for (;;) {
      const std::u16string name = MakeUniqueName(entry.name, ++number);
      const std::u16string id = MakeUniqueName(entry.id, number);
      // Both are reserved before either is tested. A pair that fails stays reserved, and the loop
      // takes the next number.
      const bool nameIsNew = names_.Reserve(name);
      const bool idIsNew = ids_.Reserve(id);
      if (nameIsNew && idIsNew && !FindBuiltinStyleByName(name) && !FindBuiltinStyleById(id)) {
        return Rename(entry, name, id);
      }
    }
  }

  void Rename(ExportStyleEntry& entry, std::u16string_view name, std::u16string_view id) {
    names_.Assign(entry, entry.name, name);
    ids_.Assign(entry, entry.id, id);
  }

  StyleKeys names_;
  StyleKeys ids_;
  std::vector<Owner> owners_{kBuiltinStyleCount};
  std::map<std::pair<std::u16string, std::u16string>, uint32_t> lastNumbers_;  // tried with this name and id
};

}  // namespace

void AssignStyleNames(std::span<ExportStyleEntry> entries) {
  StyleNamer namer(entries);
  for (ExportStyleEntry& entry : entries) {
    if (!entry.merged) namer.ClaimBuiltinStyle(entry);
  }
  // Needs the claims to be settled, because a claim can rename styles that come earlier in the
  // list.
  for (ExportStyleEntry& entry : entries) {
    if (!entry.merged) namer.SeparateFromNamesakes(entry);
  }
}

}  // namespace nq::exp
