// Windows code pages: how they relate to font character sets and signatures, and text in them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "platform/locale.h"

namespace nq {

/// The character set of a Windows font. Documents may hold other values too.
enum class Charset : uint8_t {
  kAnsi = 0,
  kDefault = 1,
  kSymbol = 2,
  kMac = 77,
  kShiftJis = 128,
  kHangul = 129,
  kJohab = 130,
  kGb2312 = 134,
  kBig5 = 136,
  kGreek = 161,
  kTurkish = 162,
  kVietnamese = 163,
  kHebrew = 177,
  kArabic = 178,
  kBaltic = 186,
  kRussian = 204,
  kThai = 222,
  kEastEurope = 238,
  kOem = 255,
};

inline constexpr uint32_t kAnsiCodePage = 0;  ///< Whichever one the system uses.
inline constexpr uint32_t kSymbolCodePage = 42;
inline constexpr uint32_t kUtf16CodePage = 1200;
inline constexpr uint32_t kWesternCodePage = 1252;
inline constexpr uint32_t kMacCodePage = 10000;

struct CodePageRow {
  uint32_t codePage;
  uint32_t signatureBit;  ///< In the first code-page word of a font signature.
  Charset charset;
  std::u16string_view scriptSuffix;  ///< As in "Arial CE"; may be empty.
};

// Each gives the first row that fits, or null.
const CodePageRow* FindCodePageByCharset(Charset charset);
const CodePageRow* FindCodePageBySignature(uint32_t mask);
const CodePageRow* FindScriptSuffix(std::u16string_view faceName);

/// 0 when there is none.
uint32_t CodePageFromCharset(Charset charset);
uint32_t SignatureBitFromCodePage(uint32_t codePage);
uint32_t GetInstalledCodePageMask();

/// The charset of a Hebrew or Arabic character.
std::optional<Charset> GetRtlCharset(char16_t c);

std::optional<std::u16string> BytesToWString(ByteView bytes, uint32_t codePage);

/// The single-byte code page that a name such as "windows-1251", "cp850", "iso-8859-7" or "koi8-r" stands
/// for, in any case; nothing for any other name.
std::optional<uint32_t> FindSingleByteCodePage(std::string_view name);
/// The character of each byte of a single-byte code page, U+FFFD for a byte that stands for none. Nothing
/// when the system lacks the code page.
std::optional<std::array<char16_t, 256>> SingleByteCharacters(uint32_t codePage);
/// Characters that the code page lacks become its default character.
std::string WideToMultiByte(std::u16string_view text, uint32_t codePage);

char16_t Cp1252ToUnicode(uint8_t byte);
// Each gives 0 when no byte stands for the character.
uint8_t UnicodeToCp1252(char16_t c);
uint8_t UnicodeToSingleByte(char16_t c, uint32_t codePage);

/// Symbol fonts keep their glyphs at this base plus the byte.
inline constexpr char16_t kSymbolBase = 0xF000;
constexpr bool IsSymbolPrivateUse(char16_t c) { return c >= kSymbolBase + 0x20 && c <= kSymbolBase + 0xFF; }
char16_t ToSymbolPrivateUse(char16_t c, uint32_t codePage);

}  // namespace nq
