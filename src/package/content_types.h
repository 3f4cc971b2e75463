// What "[Content_Types].xml" says about the parts of a package that is being read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text.h"
#include "package/content_type.h"

namespace nq {

/// Where two entries compete, the first one wins. An entry may lack its type.
class ContentTypes {
 public:
  void AddDefault(std::u16string_view extension, std::optional<ContentType> type);
  void AddOverride(std::u16string_view partName, std::optional<ContentType> type);

  /// The part's Override, else the Default of its extension. Part names compare as FoldPartName makes them.
  std::optional<ContentType> GetPartContentType(std::u16string_view partName) const;

  /// The type of the Override that names this part: null without one, empty when it names no type.
  const std::optional<ContentType>* FindOverride(std::u16string_view partName) const;

  /// The name in the first Override of this type, or empty.
  std::u16string_view FirstPartOfType(ContentType type) const;

  /// The extension in the first Default of this type, or empty.
  std::u16string_view FirstExtensionOfType(ContentType type) const;

 private:
  struct Entries {
    TextMap<std::optional<ContentType>> typeByName;
    std::unordered_map<ContentType, std::u16string> firstNameByType;

    const std::optional<ContentType>* Find(std::u16string_view name) const;
    std::u16string_view FirstName(ContentType type) const;
  };

  Entries defaults_;
  Entries overrides_;
};

}  // namespace nq
