/*
 * Collects the Default and Override entries of a package and answers which type a part has. Both
 * kinds are kept in the same structure, which maps names to types and types back to a first name.
 * Names are normalised in the same way when they are stored and when they are looked up, otherwise
 * the lookups would miss.
 */
#include "package/content_types.h"

#include "core/text.h"
#include "package/uri.h"

namespace nq {

void ContentTypes::AddDefault(std::u16string_view extension, std::optional<ContentType> type) {
  // An entry without a type still claims its extension, so a later Default for it is ignored.
  const auto [entry, isNew] = defaults_.typeByName.try_emplace(ToLowerAscii(extension), type);
  if (isNew && type) defaults_.firstNameByType.try_emplace(*type, entry->first);
}

void ContentTypes::AddOverride(std::u16string_view partName, std::optional<ContentType> type) {
  overrides_.typeByName.try_emplace(FoldPartName(partName), type);
  if (type) overrides_.firstNameByType.try_emplace(*type, partName);
}

std::optional<ContentType> ContentTypes::GetPartContentType(std::u16string_view partName) const {
  const std::optional<ContentType>* type = FindOverride(partName);
  // An Override without a type falls through to the Default.
  if (type && *type) return *type;

  // The separators are searched together with the dot, so that a dot in a folder name is not taken
  // for an extension: "/a.b/image" stops at the slash and has none.
  const size_t dot = partName.find_last_of(u"./\\:");
  if (dot == std::u16string_view::npos || partName[dot] != u'.') return std::nullopt;
  type = defaults_.Find(ToLowerAscii(partName.substr(dot + 1)));
  return type ? *type : std::nullopt;
}

const std::optional<ContentType>* ContentTypes::FindOverride(std::u16string_view partName) const {
  return overrides_.Find(FoldPartName(partName));
}

std::u16string_view ContentTypes::FirstPartOfType(ContentType type) const {
  return overrides_.FirstName(type);
}

std::u16string_view ContentTypes::FirstExtensionOfType(ContentType type) const {
  return defaults_.FirstName(type);
}

const std::optional<ContentType>* ContentTypes::Entries::Find(std::u16string_view name) const {
  const auto found = typeByName.find(name);
  return found == typeByName.end() ? nullptr : &found->second;
}

std::u16string_view ContentTypes::Entries::FirstName(ContentType type) const {
  const auto found = firstNameByType.find(type);
  return found == firstNameByType.end() ? std::u16string_view() : found->second;
}

}  // namespace nq
