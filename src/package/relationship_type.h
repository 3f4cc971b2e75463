// The relationship types that the filter knows. The strict and the transitional spelling are one enumerator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nq {

enum class RelationshipType : uint8_t {
  kOfficeDocument,
  kStyles,
  kTheme,
  kSettings,
  kFontTable,
  kNumbering,
  kHeader,
  kFooter,
  kHyperlink,
  kImage,
  kOleObject,
  kPackage,
  kCustomXml,
  kExtendedProperties,
  kCustomProperties,
  kCoreProperties,
  kOther,  // a type of the standard or of Office that no reader asks for by name; never written
};

struct FoundRelationshipType {
  RelationshipType type = RelationshipType::kOther;
  bool strict = false;
};

/// The type that `uri` spells exactly, or nothing for a type that is not known at all.
std::optional<FoundRelationshipType> FindRelationshipType(std::u16string_view uri);

/// The transitional spelling.
std::u16string RelationshipTypeUri(RelationshipType type);

}  // namespace nq
