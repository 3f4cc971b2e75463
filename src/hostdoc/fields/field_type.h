// The field keywords that the filter knows, and their type codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nq {

/// Every known keyword has a code; only those that some reader or writer treats specially have a name here.
enum class FieldType : uint8_t {
  kNone = 0,
  kUnknown = 1,
  kRef = 3,
  kXe = 4,
  kSet = 6,
  kTc = 9,
  kToc = 13,
  kNumPages = 26,
  kPage = 33,
  kFormula = 34,
  kPageRef = 37,
  kAsk = 38,
  kGoToButton = 50,
  kSymbol = 57,
  kEmbed = 58,
  kIncludePicture = 67,
  kFormText = 70,
  kFormCheckBox = 71,
  kNoteRef = 72,
  kPrivate = 77,
  kFormDropDown = 83,
  kHyperlink = 88,
  kShape = 95,
  kSdtCell = 98,
  kSdtRun = 99,
  kSdtBlock = 100,
  kSdtRow = 101,
};

inline constexpr size_t kFieldTypeCount = 102;

/// The keyword in upper case; empty for a code that has none.
std::u16string_view FieldTypeName(FieldType type);

/// Ignores ASCII case.
FieldType FieldTypeFromName(std::u16string_view keyword);

/// The filter's own types, under which a content control is stored at the level where it stood.
constexpr bool IsContentControlType(FieldType type) {
  return type >= FieldType::kSdtCell && type <= FieldType::kSdtRow;
}

constexpr bool IsFormFieldType(FieldType type) {
  return type == FieldType::kFormText || type == FieldType::kFormCheckBox || type == FieldType::kFormDropDown;
}

}  // namespace nq
