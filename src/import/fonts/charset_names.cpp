/*
 * Turns the name of a character set into the charset number that a font record carries. The name
 * is lowered to ASCII lower case and looked up as written; only if that fails is it stripped to an
 * alias and looked up again in the same table.
 */
#include "import/fonts/charset_names.h"

#include <string>

#include "core/text.h"

namespace nq {
namespace {

struct CharsetName {
  std::u16string_view name;
  uint8_t charset;
};

// Names must be in lower case, since the look-up compares exactly. A row answers to aliases only
// if its name consists of letters and digits, as "shiftjis" does: "Shift-JIS" misses as written,
// becomes "shiftjis" and gives 128.
constexpr CharsetName kCharsetNames[] = {
    {u"big5", 136},
    {u"gb2312", 134},
    {u"gbk", 134},
    {u"ibm437", 254},
    {u"ibm850", 255},
    {u"iso-8859-9", 162},
    {u"iso88599", 162},
    {u"johab", 130},
    {u"ks c-5601-1992", 130},
    {u"ks_c-5601-1987", 129},
    {u"ksc56011987", 129},
    {u"ksc56011992", 130},
    {u"macintosh", 77},
    {u"shift_jis", 128},
    {u"shiftjis", 128},
    {u"windows-1250", 238},
    {u"windows-1251", 204},
    {u"windows-1253", 161},
    {u"windows-1254", 162},
    {u"windows-1255", 177},
    {u"windows-1256", 178},
    {u"windows-1257", 186},
    {u"windows-1258", 163},
    {u"windows-874", 222},
    {u"x-mac-arabic", 84},
    {u"x-mac-ce", 88},
    {u"x-mac-chinesesimp", 80},
    {u"x-mac-chinesetrad", 81},
    {u"x-mac-cyrillic", 89},
    {u"x-mac-greek", 85},
    {u"x-mac-hebrew", 83},
    {u"x-mac-japanese", 78},
    {u"x-mac-korean", 79},
    {u"x-mac-thai", 87},
    {u"x-mac-turkish", 86},
};

std::optional<Charset> FindCharsetName(std::u16string_view name) {
  for (const CharsetName& row : kCharsetNames) {
    if (row.name == name) return static_cast<Charset>(row.charset);
  }
  return std::nullopt;
}

/// Charset aliases match on their letters and digits, without the zeros that lead a number.
std::u16string ToCharsetAlias(std::u16string_view lowerCase) {
  std::u16string alias;
  for (char16_t c : lowerCase) {
    // A zero is dropped only where no digit stands before it in the alias, so the one in "5601"
    // stays.
    const bool leadingZero = c == u'0' && (alias.empty() || !IsAsciiDigit(alias.back()));
    if (IsAsciiLower(c) || (IsAsciiDigit(c) && !leadingZero)) alias += c;
  }
  return alias;
}

}  // namespace

std::optional<Charset> CharsetNameToFontCharset(std::u16string_view name) {
  const std::u16string lowerCase = ToLowerAscii(name);
  if (const auto charset = FindCharsetName(lowerCase)) return charset;
  return FindCharsetName(ToCharsetAlias(lowerCase));
}

}  // namespace nq
