/*
 * Reads a language given as a number or as a tag into an LCID, trying the stricter forms first.
 */
#include "core/languages.h"

#include "core/numbers.h"

namespace nq {

std::optional<uint32_t> ParseLangNumber(std::u16string_view text) {
  // The hexadecimal reading wins: "0409" is 0x0409, and "1033" is 0x1033 and not decimal 1033.
  if (const auto lcid = ParseHexValue(text, 4)) return lcid;
  const auto lcid = ParseUInt32(text);
  return lcid == 0u ? std::nullopt : lcid;
}

std::optional<uint32_t> ParseLanguageId(std::u16string_view text) {
  if (const auto lcid = ParseLangNumber(text)) return lcid;
  // A result of 0 is taken to mean that the tag is unknown.
  if (const uint32_t lcid = LanguageTagToLcid(text)) return lcid;
  return std::nullopt;
}

}  // namespace nq
