// The document properties that travel between the filter and the host, and the text blocks that carry them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace nq {

/// An empty text means that the property is absent.
struct CoreProperties {
  std::u16string created;  // both dates are W3CDTF text in the full form, without a zone
  std::u16string modified;
  std::u16string creator;
  std::u16string subject;
  std::u16string application;
  std::u16string keywords;  // separated by commas, as in the package; the block has tabs

  bool operator==(const CoreProperties&) const = default;
};

Bytes BuildCorePropertiesBlock(const CoreProperties& properties);
/// Reads as many of the texts as the block holds.
CoreProperties ParseCorePropertiesBlock(ByteView block);

enum class DocPropertyType { kBoolean, kDouble, kInt32, kString };

/// A custom property. Numbers stay text; a string has its `_xHHHH_` escapes decoded on the way to the host
/// and encoded on the way back.
struct DocProperty {
  std::u16string name;
  DocPropertyType type = DocPropertyType::kString;
  std::u16string value;

  void SetBoolean(bool on);
  /// Takes a string as the package spells it. The escapes of the block's own separators stay as they are.
  void SetString(std::u16string_view escaped);
  bool IsTrue() const;

  bool operator==(const DocProperty&) const = default;
};

/// Empty for no properties.
Bytes BuildPropertiesBlock(std::span<const DocProperty> properties);
/// A malformed property ends the list.
std::vector<DocProperty> ParsePropertiesBlock(ByteView block);

}  // namespace nq
