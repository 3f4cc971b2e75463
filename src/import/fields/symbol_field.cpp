/*
 * Inserts the character that a SYMBOL instruction names by its code. The switches are gathered
 * first, as font, size and code page together decide the outcome. The code then goes one of two
 * ways: a symbol font takes it almost directly, while any other font has it decoded through a code
 * page.
 */
#include "import/fields/symbol_field.h"

#include <algorithm>
#include <optional>

#include "core/code_pages.h"
#include "core/numbers.h"
#include "core/text.h"
#include "import/engine/story_writer.h"

namespace nq {
namespace {

constexpr uint32_t kShiftJisCodePage = 932;
constexpr uint32_t kLastByteCode = 0xFF;
constexpr uint32_t kLastUtf16Code = 0xFFFF;

/// Decimal, or hexadecimal after "0x"; 0 without digits.
uint32_t ParseSymbolCode(std::u16string_view text) {
  // A negative number becomes 0, which the caller treats as no code at all.
  if (!StartsWithNoCase(text, u"0x")) return std::max(0, ParseLeadingInt32(text, Overflow::kClamp));
  uint32_t code = 0;
  for (const char16_t c : text.substr(2)) {
    const std::optional<uint8_t> digit = HexDigitValue(c);
    if (!digit) break;
    // The 64-bit product cannot wrap, and saturating it holds too long a number at the maximum:
    // 0x100000000 gives 0xFFFFFFFF, not 0.
    code = Saturate<uint32_t>(uint64_t{code} * 16 + *digit);
  }
  return code;
}

char16_t SymbolFontCharacter(uint32_t code) {
  if (code <= kLastUtf16Code && IsSymbolPrivateUse(static_cast<char16_t>(code)))
    return static_cast<char16_t>(code);
  // Any other code keeps its lowest byte, so 0x1B7 gives 0xB7.
  return static_cast<uint8_t>(code);
}

/// 0 when the code page has no such character.
char16_t CodePageCharacter(uint32_t code, uint32_t codePage) {
  if (codePage == kUtf16CodePage) return code <= kLastUtf16Code ? static_cast<char16_t>(code) : 0;
  // One byte is all that gets decoded below, so larger codes give 0, whichever code page it is.
  if (code > kLastByteCode) return 0;
  const auto byte = static_cast<uint8_t>(code);
  const std::u16string text = BytesToWString({&byte, 1}, codePage).value_or(u"");
  return text.empty() ? 0 : text.front();
}

}  // namespace

bool ProcessSymbolInstruction(const FieldInstruction& instruction, StoryWriter& writer) {
  const uint32_t code =
      instruction.arguments.empty() ? 0 : ParseSymbolCode(instruction.arguments.front().text);
  // Returns before the writer or the font list is touched.
  if (code == 0) return false;

  FontList& fonts = writer.Document().fonts;
  FontId font = writer.CurrentFont();
  uint32_t size = 0;
  uint32_t codePage = 0;
  for (const FieldSwitch& given : instruction.switches) {
    const std::u16string_view argument = given.FirstArgument();
    switch (given.Letter()) {
      case u'a': codePage = kWesternCodePage; break;
      case u'j': codePage = kShiftJisCodePage; break;
      case u'u': codePage = kUtf16CodePage; break;
      // Points become half-points, so "\s 12" gives 24. A negative size ends as 0, the same as
      // without the switch.
      case u's': size = 2 * Saturate<uint16_t>(ParseLeadingInt32(argument, Overflow::kClamp)); break;
      case u'f':
        if (!argument.empty()) font = fonts.FindOrAddFontByName(argument);
        break;
      default: break;
    }
  }
  // Must wait until the loop is over, because the font switch may come last. A code page switch
  // goes before the font's charset, and the Western page is the last resort.
  if (codePage == 0) codePage = CodePageFromCharset(fonts[font].charset);
  if (codePage == 0) codePage = kWesternCodePage;

  const char16_t character =
      fonts.IsSymbolFont(font) ? SymbolFontCharacter(code) : CodePageCharacter(code, codePage);
  // A character of 0, or any other below the space, is written as a space, so from here on the
  // field always yields something.
  writer.InsertSymbol(
      MakeSymbolRun(std::max(character, u' '), font, size, writer.CurrentFormats().run, fonts));
  return true;
}

}  // namespace nq
