/*
 * Links code pages, font charsets and signature bits through one table, and converts text between
 * bytes and UTF-16. The lookups scan the table from the top and return its first matching row.
 * Windows-1252 and the symbol code page are decoded with a table kept here, other code pages by
 * the platform layer. The conversions of single characters build on one another:
 * ToSymbolPrivateUse asks UnicodeToSingleByte, which tries Windows-1252 before it turns to the
 * system.
 */
#include "core/code_pages.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

// Order matters. The first matching row wins, so a signature mask of 0x6 gives 1250 and not 1251.
// The symbol and default rows must stay last, because kRealCodePages is made by cutting off the
// final two.
constexpr CodePageRow kCodePageTable[] = {
    {kWesternCodePage, 0x1, Charset::kAnsi, u" Western"},
    {1250, 0x2, Charset::kEastEurope, u" CE"},
    {1251, 0x4, Charset::kRussian, u" Cyr"},
    {1253, 0x8, Charset::kGreek, u" Greek"},
    {1254, 0x10, Charset::kTurkish, u" Tur"},
    {1255, 0x20, Charset::kHebrew, u" (Hebrew)"},
    {1256, 0x40, Charset::kArabic, u" (Arabic)"},
    {1257, 0x80, Charset::kBaltic, u" Baltic"},
    {1258, 0x100, Charset::kVietnamese, u" (Vietnamese)"},
    {874, 0x10000, Charset::kThai, u" (Thai)"},
    {932, 0x20000, Charset::kShiftJis, {}},
    {936, 0x40000, Charset::kGb2312, {}},
    {949, 0x80000, Charset::kHangul, {}},
    {950, 0x100000, Charset::kBig5, {}},
    {1361, 0x200000, Charset::kJohab, {}},
    {kMacCodePage, 0x20000000, Charset::kMac, {}},
    {kSymbolCodePage, 0x80000000, Charset::kSymbol, {}},
    {kAnsiCodePage, 0, Charset::kDefault, {}},
};

/// Without the symbol and the default rows, which name no code page that could be installed.
constexpr auto kRealCodePages = std::span(kCodePageTable).first<std::size(kCodePageTable) - 2>();

struct RtlRange {
  char16_t first;
  char16_t last;
  Charset charset;
};
// Must stay sorted and free of overlaps, since GetRtlCharset stops at the first range that begins
// after the character.
constexpr RtlRange kRtlRanges[] = {{0x0590, 0x05FF, Charset::kHebrew}, {0x0600, 0x077F, Charset::kArabic},
                                   {0x08A0, 0x08FF, Charset::kArabic}, {0xFB1D, 0xFB4F, Charset::kHebrew},
                                   {0xFB50, 0xFDCF, Charset::kArabic}, {0xFDF0, 0xFDFF, Charset::kArabic},
                                   {0xFE70, 0xFEFE, Charset::kArabic}};

/// The bytes from 0x80 on in which Windows-1252 differs from Latin-1.
constexpr uint8_t kCp1252FirstSpecial = 0x80;
// Indexed by the byte minus 0x80. A byte without a character of its own, such as 0x81, stands for
// the control character of the same value.
constexpr char16_t kCp1252Specials[] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/// The code pages that give every byte one character, of those that Windows and ICU both know.
constexpr uint32_t kSingleByteCodePages[] = {
    437,   737,   775,   850,   852,   855,   857,   858,   860,   861,   862,   863,   864,
    865,   866,   869,   874,   1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,
    10000, 20866, 21866, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603, 28605};

/// The numbers of the ISO 8859 parts are counted on from this code page.
constexpr uint32_t kIso8859Base = 28590;

// The pointer leads into the constant table, so callers may keep it and must not free it.
template <class Predicate>
const CodePageRow* FindCodePageRow(std::span<const CodePageRow> rows, Predicate matches) {
  const auto found = std::find_if(rows.begin(), rows.end(), matches);
  return found == rows.end() ? nullptr : &*found;
}

uint32_t ResolveCodePage(uint32_t codePage) {
  return codePage == kAnsiCodePage ? platform::AnsiCodePage() : codePage;
}

}  // namespace

const CodePageRow* FindCodePageByCharset(Charset charset) {
  return FindCodePageRow(kCodePageTable, [&](const CodePageRow& row) { return row.charset == charset; });
}

const CodePageRow* FindCodePageBySignature(uint32_t mask) {
  return FindCodePageRow(kCodePageTable,
                         [&](const CodePageRow& row) { return (row.signatureBit & mask) != 0; });
}

// An empty suffix would fit every name and is skipped. The name must be longer than the suffix, so
// that something is left once it is cut off: "Arial CE" matches, " CE" alone does not.
const CodePageRow* FindScriptSuffix(std::u16string_view faceName) {
  return FindCodePageRow(kCodePageTable, [&](const CodePageRow& row) {
    return !row.scriptSuffix.empty() && row.scriptSuffix.size() < faceName.size() &&
           EndsWithNoCase(faceName, row.scriptSuffix);
  });
}

uint32_t CodePageFromCharset(Charset charset) {
  const CodePageRow* row = FindCodePageByCharset(charset);
  return row ? row->codePage : 0;
}

// The search leaves out the last two rows, so the symbol code page gives 0 here although its row
// has a bit.
uint32_t SignatureBitFromCodePage(uint32_t codePage) {
  const CodePageRow* found =
      FindCodePageRow(kRealCodePages, [&](const CodePageRow& row) { return row.codePage == codePage; });
  return found ? found->signatureBit : 0;
}

uint32_t GetInstalledCodePageMask() {
  uint32_t mask = 0;
  for (const CodePageRow& row : kRealCodePages) {
    if (platform::IsValidCodePage(row.codePage)) mask |= row.signatureBit;
  }
  return mask;
}

std::optional<Charset> GetRtlCharset(char16_t c) {
  for (const RtlRange& range : kRtlRanges) {
    // The ranges ascend, so none of the later ones can hold the character either.
    if (c < range.first) break;
    if (c <= range.last) return range.charset;
  }
  return std::nullopt;
}

std::optional<std::u16string> BytesToWString(ByteView bytes, uint32_t codePage) {
  codePage = ResolveCodePage(codePage);
  // Empty input gives empty text even for a code page the system lacks. With UTF-16 an odd last
  // byte is dropped: 5 bytes give 2 units.
  if (bytes.empty() || codePage == kUtf16CodePage)
    return ByteReader(bytes).Text(bytes.size() / sizeof(char16_t));
  // Symbol bytes are read as if they were Windows-1252; neither of the two depends on what the
  // system has installed.
  if (codePage != kWesternCodePage && codePage != kSymbolCodePage) {
    return platform::DecodeCodePage(AsChars(bytes), codePage);
  }
  std::u16string text(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(), Cp1252ToUnicode);
  return text;
}

std::optional<uint32_t> FindSingleByteCodePage(std::string_view name) {
  constexpr std::pair<std::u16string_view, uint32_t> kNamed[] = {
      {u"macintosh", kMacCodePage}, {u"x-mac-roman", kMacCodePage}, {u"koi8-r", 20866}, {u"koi8-u", 21866}};
  constexpr std::u16string_view kNumbered[] = {u"windows-", u"x-cp", u"cp", u"ibm"};
  constexpr std::u16string_view kIso8859 = u"iso-8859-";

  const std::u16string lower = ToLowerAscii(Widen(name));
  std::optional<uint32_t> codePage;
  // Full names are tried first, then the ISO prefix, then the prefixes followed by a code page
  // number. Each branch only proposes a number, which the list at the end accepts or refuses.
  if (const auto named = std::ranges::find(kNamed, lower, &std::pair<std::u16string_view, uint32_t>::first);
      named != std::end(kNamed)) {
    codePage = named->second;
  } else if (lower.starts_with(kIso8859)) {
    const std::optional<uint32_t> part = ParseUInt32(std::u16string_view(lower).substr(kIso8859.size()));
    // The limit keeps the sum from wrapping around. "iso-8859-7" becomes 28597; "iso-8859-10"
    // becomes 28600, which the list does not have.
    if (part && *part < 100) codePage = kIso8859Base + *part;
  } else if (const auto prefix = std::ranges::find_if(
                 kNumbered, [&lower](std::u16string_view candidate) { return lower.starts_with(candidate); });
             prefix != std::end(kNumbered)) {
    codePage = ParseUInt32(std::u16string_view(lower).substr(prefix->size()));
  }
  // Rejects numbers that parse well but name no listed code page, such as "cp932", whose
  // characters may take two bytes.
  if (!codePage || std::ranges::find(kSingleByteCodePages, *codePage) == std::end(kSingleByteCodePages))
    return std::nullopt;
  return codePage;
}

std::optional<std::array<char16_t, 256>> SingleByteCharacters(uint32_t codePage) {
  std::array<uint8_t, 256> bytes{};
  for (size_t byte = 0; byte < bytes.size(); ++byte) bytes[byte] = static_cast<uint8_t>(byte);
  const std::optional<std::u16string> text = BytesToWString(bytes, codePage);
  // The position in the text serves as the byte value, so a result that is not exactly one unit
  // per byte would shift the characters and is refused.
  if (!text || text->size() != bytes.size()) return std::nullopt;
  std::array<char16_t, 256> characters{};
  std::ranges::copy(*text, characters.begin());
  return characters;
}

std::string WideToMultiByte(std::u16string_view text, uint32_t codePage) {
  // Most names are plain ASCII, which every ANSI code page spells alike.
  if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; }))
    return {text.begin(), text.end()};
  // Text that cannot be encoded comes back empty, just like empty text.
  return platform::EncodeCodePage(text, ResolveCodePage(codePage)).value_or("");
}

char16_t Cp1252ToUnicode(uint8_t byte) {
  // For bytes below 0x80 the unsigned subtraction wraps to a huge number, so a single comparison
  // sorts out both ends. 0x80 gives index 0 and U+20AC; 0xA0 gives 32, past the table, and stays
  // 0xA0.
  const size_t special = static_cast<size_t>(byte) - kCp1252FirstSpecial;
  return special < std::size(kCp1252Specials) ? kCp1252Specials[special] : byte;
}

uint8_t UnicodeToCp1252(char16_t c) {
  if (c <= 0xFF) return static_cast<uint8_t>(c);
  const char16_t* special = std::find(std::begin(kCp1252Specials), std::end(kCp1252Specials), c);
  // U+2122 stands at index 25 and so gives 0x99.
  return special == std::end(kCp1252Specials) ? 0 : kCp1252FirstSpecial + (special - kCp1252Specials);
}

uint8_t UnicodeToSingleByte(char16_t c, uint32_t codePage) {
  // Characters of symbol fonts carry their byte in the low half: 0xF041 gives 0x41. Anything above
  // 0xF0FF has no byte.
  if (c >= kSymbolBase) return c <= kSymbolBase + 0xFF ? c - kSymbolBase : 0;
  // The Windows-1252 byte wins whatever code page was asked for. NUL is let through here because
  // its 0 is a real result and not a failure.
  if (const uint8_t western = UnicodeToCp1252(c); western != 0 || c == 0) return western;

  // Reading the byte back exposes a default character or a look-alike.
  const std::u16string_view character(&c, 1);
  const std::string bytes = WideToMultiByte(character, codePage);
  const bool isExact =
      bytes.size() == 1 && platform::DecodeCodePage(bytes, ResolveCodePage(codePage)) == character;
  return isExact ? bytes.front() : 0;
}

char16_t ToSymbolPrivateUse(char16_t c, uint32_t codePage) {
  // Characters already in the symbol range stay as they are, so converting twice does no harm.
  if (IsSymbolPrivateUse(c)) return c;
  const uint8_t byte = UnicodeToSingleByte(c, codePage);
  // A character without a byte becomes the symbol font's space, 0xF020.
  if (byte == 0) return kSymbolBase + u' ';
  // Control characters keep their plain value, so a tab stays 9, while "A" moves to 0xF041.
  return byte < u' ' ? byte : kSymbolBase + byte;
}

}  // namespace nq
