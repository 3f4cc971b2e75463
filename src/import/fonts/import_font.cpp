/*
 * Builds one font record in up to three steps. ReadFont takes what the document says of the font,
 * FixFontCharset replaces unusable character sets and then corrects well-known faces from a sorted
 * table, and ProbeFontGlyphs completes the record from the installed font. The probe selects by
 * the record's face, character set and pitch, so the corrections have to come before it.
 */
#include "import/fonts/import_font.h"

#include <algorithm>
#include <iterator>

#include "core/code_pages.h"
#include "core/flags.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/word_values.h"
#include "import/fonts/charset_names.h"
#include "import/sax/element.h"
#include "platform/fonts.h"

namespace nq {
namespace {

constexpr int16_t kTenPointHeight = -200;
constexpr uint8_t kProofQuality = 2;

// The parts of the pitch-and-family byte.
constexpr uint8_t kFixedPitch = 0x01;
constexpr uint8_t kVariablePitch = 0x02;
constexpr uint8_t kMonoPitch = 0x08;
constexpr uint8_t kAnyPitch = kFixedPitch | kVariablePitch | kMonoPitch;
// The families are values of the upper four bits, not flags: 0x30 is also 0x10 | 0x20. A new
// family must therefore replace the old one and not be added to it.
constexpr uint8_t kRomanFamily = 0x10;
constexpr uint8_t kSwissFamily = 0x20;
constexpr uint8_t kModernFamily = 0x30;
constexpr uint8_t kScriptFamily = 0x40;
constexpr uint8_t kDecorativeFamily = 0x50;

constexpr char16_t kBallotBox = 0x2610;
constexpr char16_t kBallotBoxWithX = 0x2612;

// A signature whose Unicode range words are all zero counts as absent, even if its code-page words
// are set.
uint32_t CodePageBitsOf(const platform::FontSignature& signature) {
  const bool namesRanges = signature.usb != decltype(signature.usb){};
  return namesRanges ? signature.csb[0] : 0;
}

// A hexadecimal `w:val` wins over `w:characterSet` in either order: it overwrites what came before
// and ends the loop. "80" is thus read as 128. Decimal is tried only when the hexadecimal reading
// fails, and then the later attribute wins. Values that cannot be read leave the character set as
// it was.
void ReadFontCharset(const Element& element, HostFontRecord& font) {
  for (const Attribute& attribute : element.Attributes()) {
    if (attribute.WordName() == At::characterSet) {
      if (const auto charset = CharsetNameToFontCharset(attribute.value)) font.charset = *charset;
    } else if (attribute.WordName() == At::val) {
      if (const auto hex = ParseHexValue(attribute.value, 2)) {
        font.charset = static_cast<Charset>(*hex);
        return;
      }
      if (const auto decimal = ParseUInt8(attribute.value)) font.charset = static_cast<Charset>(*decimal);
    }
  }
}

void SetFontFamily(FontFamily family, HostFontRecord& font) {
  // Keeping the pitch bits lets family and pitch come in either order: variable pitch 0x02
  // followed by swiss gives 0x22.
  const uint8_t pitch = font.pitchAndFamily & kAnyPitch;
  switch (family) {
    case FontFamily::decorative: font.pitchAndFamily = pitch | kDecorativeFamily; break;
    case FontFamily::modern: font.pitchAndFamily = pitch | kModernFamily; break;
    case FontFamily::roman: font.pitchAndFamily = pitch | kRomanFamily; break;
    case FontFamily::script: font.pitchAndFamily = pitch | kScriptFamily; break;
    case FontFamily::swiss: font.pitchAndFamily = pitch | kSwissFamily; break;
    case FontFamily::auto_: break;
  }
}

void SetFontPitch(FontPitch pitch, HostFontRecord& font) {
  // A pitch that is neither fixed nor variable leaves both bits clear, which lets a known face
  // supply its own pitch later.
  font.pitchAndFamily &= ~(kFixedPitch | kVariablePitch);
  if (pitch == FontPitch::fixed) font.pitchAndFamily |= kFixedPitch;
  if (pitch == FontPitch::variable) font.pitchAndFamily |= kVariablePitch;
}

// An absent or unreadable word counts as zero.
platform::FontSignature ReadFontSignature(const Element& element) {
  const auto word = [&](At name) {
    return ParseHexValue(element.FindWordAttribute(name).value_or(u""), 8).value_or(0);
  };
  return {{word(At::usb0), word(At::usb1), word(At::usb2), word(At::usb3)}, {word(At::csb0), word(At::csb1)}};
}

// Mac Japanese is tested first, so that it becomes Shift-JIS whether or not the code-page table
// has it. Other sets without a code page fall back to ANSI.
Charset NormaliseCharset(Charset charset) {
  constexpr auto kMacJapanese = static_cast<Charset>(78);
  if (charset == kMacJapanese) return Charset::kShiftJis;
  return FindCodePageByCharset(charset) ? charset : Charset::kAnsi;
}

enum class FaceFix {
  kSymbol,
  kLineDraw,
  kWingdings,
  kRename,
  kCourier,
  kCourierNew,
  kRussian,
  kJapanese,
  kTimes
};

// `otherName` is the new face for kRename and the alternate spelling for kJapanese; the other
// fixes do not read it.
struct KnownFace {
  std::u16string_view name;
  FaceFix fix;
  std::u16string_view otherName = {};
};

// Sorted by name in upper case.
constexpr KnownFace kKnownFaces[] = {
    {u"Bookshelf Symbol ", FaceFix::kSymbol},
    {u"Courier", FaceFix::kCourier},
    {u"Courier New", FaceFix::kCourierNew},
    {u"DoZarO", FaceFix::kSymbol},
    {u"ER Kurier 1251", FaceFix::kRussian},
    {u"Marlett", FaceFix::kSymbol},
    {u"Monotype Sorts", FaceFix::kSymbol},
    {u"MS Gothic", FaceFix::kJapanese, u"ＭＳ ゴシック"},
    {u"MS LineDraw", FaceFix::kLineDraw},
    {u"MS Mincho", FaceFix::kJapanese, u"ＭＳ 明朝"},
    {u"MT Extra", FaceFix::kSymbol},
    {u"RiZovI", FaceFix::kSymbol},
    {u"Russian Baltica", FaceFix::kRussian},
    {u"StarBats", FaceFix::kSymbol},
    {u"StarMath", FaceFix::kSymbol},
    {u"Symbol", FaceFix::kSymbol},
    {u"Times New Roman", FaceFix::kTimes},
    {u"Webdings", FaceFix::kSymbol},
    {u"Wingdings", FaceFix::kWingdings},
    {u"Wingdings-Regular", FaceFix::kRename, u"Wingdings"},
    {u"Zapf Dingbats", FaceFix::kRename, u"ZapfDingbats"},
    {u"ZapfDingbats", FaceFix::kSymbol},
    {u"ＭＳ ゴシック", FaceFix::kJapanese, u"MS Gothic"},
    {u"ＭＳ 明朝", FaceFix::kJapanese, u"MS Mincho"},
};

/// Whether `rest`, which follows "Wingdings" in a face name, leaves it a font of that family.
bool IsWingdingsNumber(std::u16string_view rest) {
  // Accepts "Wingdings", "Wingdings 2" and "Wingdings2", but not "Wingdings 0" or
  // "Wingdings-Regular". Only the first character of the number is looked at.
  if (rest.empty()) return true;
  if (rest.starts_with(u' ')) rest.remove_prefix(1);
  return !rest.empty() && IsAsciiDigit(rest[0]) && rest[0] != u'0';
}

/// A face matches a row whose name it begins with. Where two rows would do, the order of the probes decides.
const KnownFace* FindKnownFace(std::u16string_view face) {
  const std::u16string upperCase = ToUpperAscii(face);
  size_t low = 0;
  size_t high = std::size(kKnownFaces);
  while (low < high) {
    // With the present 24 rows "Courier New" is compared with rows 11, 5 and 2, counted from 0,
    // and so meets its own row before "Courier", which would match as well. Adding or removing a
    // row moves the probes, so such pairs need checking again.
    const size_t middle = (low + high - 1) / 2;
    const KnownFace& row = kKnownFaces[middle];
    const int order = upperCase.compare(0, row.name.size(), ToUpperAscii(row.name));
    if (order == 0 && (row.fix != FaceFix::kWingdings || IsWingdingsNumber(face.substr(row.name.size())))) {
      return &row;
    }
    if (order < 0) {
      high = middle;
    } else {
      // A Wingdings row that was refused for its number also comes here, with an order of 0. The
      // search then goes on upwards and can reach "Wingdings-Regular", which sorts right after it.
      low = middle + 1;
    }
  }
  return nullptr;
}

void MakeSymbolFont(HostFontRecord& font, uint8_t pitch) {
  // A more specific character set from the document is kept, and so is any pitch it gave.
  if (font.charset == Charset::kAnsi || font.charset == Charset::kDefault) font.charset = Charset::kSymbol;
  if (!(font.pitchAndFamily & kAnyPitch)) font.pitchAndFamily |= pitch;
}

void FixKnownFace(const KnownFace& known, ImportFontRecord& font) {
  HostFontRecord& host = font.host;
  switch (known.fix) {
    case FaceFix::kSymbol: MakeSymbolFont(host, kVariablePitch); break;
    case FaceFix::kLineDraw: MakeSymbolFont(host, kFixedPitch); break;
    case FaceFix::kWingdings:
      // Puts the table's spelling in place of the matched beginning and keeps the rest: "WINGDINGS
      // 2" becomes "Wingdings 2".
      host.SetFaceName(Concat(known.name, host.FaceName().substr(known.name.size())));
      MakeSymbolFont(host, kVariablePitch);
      break;
    case FaceFix::kRename:
      host.SetFaceName(known.otherName);
      MakeSymbolFont(host, kVariablePitch);
      break;
    // Replaces the whole byte, so a pitch read from the document is dropped too.
    case FaceFix::kCourier: host.pitchAndFamily = kModernFamily; break;
    case FaceFix::kCourierNew:
      if (host.charset == Charset::kShiftJis) host.charset = Charset::kAnsi;
      break;
    case FaceFix::kRussian:
      if (host.charset == Charset::kAnsi) host.charset = Charset::kRussian;
      break;
    case FaceFix::kJapanese:
      host.charset = Charset::kShiftJis;
      // A view of a literal in the table, so it stays valid in every copy of the record.
      font.alternateName = known.otherName;
      break;
    case FaceFix::kTimes: host.pitchAndFamily = kRomanFamily | kVariablePitch; break;
  }
}

}  // namespace

ImportFontRecord::ImportFontRecord(std::u16string_view face) {
  host.height = kTenPointHeight;
  host.weight = HostFontRecord::kNormalWeight;
  host.quality = kProofQuality;
  host.SetFaceName(face);
}

std::optional<ImportFontRecord> ReadFont(const Element& element) {
  const std::u16string_view name = element.FindWordAttribute(At::name).value_or(u"");
  if (name.empty()) return std::nullopt;

  ImportFontRecord font(name);
  for (const Element& child : element.Children()) {
    switch (child.WordName()) {
      case El::charset: ReadFontCharset(child, font.host); break;
      case El::family:
        // A family that cannot be read is treated as auto, which changes nothing.
        SetFontFamily(child.ReadValName<FontFamily>().value_or(FontFamily::auto_), font.host);
        break;
      case El::pitch:
        if (const auto pitch = child.ReadValName<FontPitch>()) SetFontPitch(*pitch, font.host);
        break;
      case El::sig: font.codePageBits = CodePageBitsOf(ReadFontSignature(child)); break;
      default: break;
    }
  }
  return font;
}

void FixFontCharset(ImportFontRecord& font) {
  // Must come first, because several corrections act only on ANSI: a "Symbol" font with an unknown
  // set becomes ANSI here and then a symbol font.
  font.host.charset = NormaliseCharset(font.host.charset);
  if (const KnownFace* known = FindKnownFace(font.host.FaceName())) FixKnownFace(*known, font);
}

void ProbeFontGlyphs(ImportFontRecord& font, platform::FontSource& installed) {
  // Set before the early returns, so that a font that is not installed is not asked for again.
  font.probed = true;
  const HostFontRecord& host = font.host;
  if (host.FaceName().empty()) return;

  const auto found = installed.Select({.height = host.height,
                                       .weight = host.weight,
                                       .charset = ToUnderlying(host.charset),
                                       .quality = host.quality,
                                       .pitchAndFamily = host.pitchAndFamily,
                                       .face = std::u16string(host.FaceName())});
  if (!found) return;
  const std::u16string face = found->Face();
  // The system may answer with another face, whose glyphs say nothing about this font. The
  // alternate name counts as the same font, since a Japanese face may be reported in either
  // spelling.
  const bool isSubstitute = !EqualNoCase(face, host.FaceName()) && !EqualNoCase(face, font.alternateName);
  if (face.empty() || isSubstitute) return;

  font.hasCheckBoxGlyphs = found->HasGlyph(kBallotBox) && found->HasGlyph(kBallotBoxWithX);
  // Bits that the document gave take precedence over those of the installed font.
  if (font.codePageBits == 0) font.codePageBits = CodePageBitsOf(found->Signature());
}

}  // namespace nq
