#include "export/format/font_table.h"

#include <algorithm>
#include <utility>

#include "core/flags.h"
#include "export/format/font_names.h"

namespace nq::exp {
namespace {

// A pitch-and-family byte, as Windows has it.
constexpr uint8_t kFixedPitch = 0x01, kVariablePitch = 0x02, kPitchMask = 0x03;
constexpr uint8_t kRomanFamily = 0x10, kSwissFamily = 0x20, kModernFamily = 0x30, kScriptFamily = 0x40,
                  kDecorativeFamily = 0x50, kFamilyMask = 0x70;

FontPitch PitchOf(uint8_t pitchAndFamily) {
  switch (pitchAndFamily & kPitchMask) {
    case kFixedPitch: return FontPitch::fixed;
    case kVariablePitch: return FontPitch::variable;
    default: return FontPitch::default_;
  }
}

FontFamily FamilyOf(uint8_t pitchAndFamily) {
  switch (pitchAndFamily & kFamilyMask) {
    case kRomanFamily: return FontFamily::roman;
    case kSwissFamily: return FontFamily::swiss;
    case kModernFamily: return FontFamily::modern;
    case kScriptFamily: return FontFamily::script;
    case kDecorativeFamily: return FontFamily::decorative;
    default: return FontFamily::auto_;
  }
}

void FillMissingPitchAndFamily(ExportFontEntry& entry, uint8_t pitchAndFamily) {
  if (entry.pitch == FontPitch::default_) entry.pitch = PitchOf(pitchAndFamily);
  if (entry.family == FontFamily::auto_) entry.family = FamilyOf(pitchAndFamily);
}

platform::FontRequest RequestFor(const HostFontRecord& font) {
  const bool isSymbol = font.charset == Charset::kSymbol;
  return {.height = font.height,
          .width = font.width,
          .escapement = font.escapement,
          .orientation = font.orientation,
          .charset = ToUnderlying(isSymbol ? Charset::kSymbol : Charset::kDefault),
          .outPrecision = font.outPrecision,
          .clipPrecision = font.clipPrecision,
          .quality = font.quality,
          .pitchAndFamily = font.pitchAndFamily,
          .face = std::u16string(font.FaceName())};
}

/// A font that covers several of the four scripts is taken to be made for the one that it has a name in.
std::optional<Charset> CjkCharsetOf(uint32_t codePages, const std::vector<FontNameRecord>& names) {
  uint32_t named = 0;
  for (const FontNameRecord& name : names) named |= CjkCodePageBit(name.language);
  if ((codePages & named) != 0) codePages &= named;
  for (const Charset charset : {Charset::kShiftJis, Charset::kHangul, Charset::kGb2312, Charset::kBig5}) {
    if ((codePages & FindCodePageByCharset(charset)->signatureBit) != 0) return charset;
  }
  return std::nullopt;
}

Charset CharsetBySignature(const platform::Font& font, Charset reported,
                           const std::vector<FontNameRecord>& names) {
  constexpr uint32_t kSymbolSignatureBit = 0x80000000;
  const uint32_t codePages = font.Signature().csb[0];
  if (reported == Charset::kSymbol || codePages == 0) return reported;
  if ((codePages & kSymbolSignatureBit) != 0 && static_cast<Charset>(font.Charset()) == Charset::kSymbol) {
    return Charset::kSymbol;
  }
  if (const std::optional<Charset> cjk = CjkCharsetOf(codePages, names)) return *cjk;
  const CodePageRow* row = FindCodePageBySignature(codePages);
  return row ? row->charset : reported;
}

}  // namespace

ExportFontTable::ExportFontTable(platform::FontSource& source, uint16_t userLanguage)
    : source_(source), userLanguage_(userLanguage) {
  FindOrAddFontByName(u"Arial", kSwissFamily | kVariablePitch, Charset::kAnsi);
  FindOrAddFontByName(u"Times New Roman", kRomanFamily | kVariablePitch, Charset::kAnsi);
  symbolFont_ = FindOrAddFontByName(u"Symbol", kRomanFamily | kVariablePitch, Charset::kSymbol);
}

uint32_t ExportFontTable::FindOrAddExportFont(const HostFontRecord& font) {
  if (font.FaceName().empty()) return 0;
  const uint32_t number = FindFontIndexByName(font.FaceName());
  if (number == 0) return BuildFontTable(font);
  FillMissingPitchAndFamily(entries_[number - 1], font.pitchAndFamily);
  return number;
}

uint32_t ExportFontTable::FindOrAddFontByName(std::u16string_view face, uint8_t pitchAndFamily,
                                              Charset charset) {
  HostFontRecord font;
  font.SetFaceName(face);
  font.pitchAndFamily = pitchAndFamily;
  font.charset = charset;
  return FindOrAddExportFont(font);
}

BlockFontMap ExportFontTable::MapBlockFonts(const std::vector<HostFontRecord>& fonts) {
  std::vector<uint32_t> numbers;
  numbers.reserve(fonts.size());
  for (const HostFontRecord& font : fonts) numbers.push_back(FindOrAddExportFont(font));
  return BlockFontMap(std::move(numbers));
}

uint32_t ExportFontTable::FindFontIndexByName(std::u16string_view name) const {
  const auto found = numbers_.find(ToLowerAscii(name));
  return found == numbers_.end() ? 0 : found->second;
}

void ExportFontTable::AddFontNameAlias(std::u16string_view name, uint32_t number) {
  numbers_.emplace(ToLowerAscii(name), number);
}

uint32_t ExportFontTable::BuildFontTable(const HostFontRecord& font) {
  const platform::FontRequest request = RequestFor(font);
  ExportFontEntry& entry = entries_.emplace_back();
  entry.name = request.face;
  entry.charset = font.charset;
  FillMissingPitchAndFamily(entry, font.pitchAndFamily);
  AddFontNameAlias(entry.name, Count());

  const std::unique_ptr<platform::Font> selected = source_.Select(request);
  if (!selected) return Count();
  const std::vector<FontNameRecord> names =
      ReadFontNameTable(selected->Face(), selected->NameTable(), userLanguage_);
  const auto own = std::find_if(names.begin(), names.end(), [&](const FontNameRecord& name) {
    return EqualNoCase(name.name, entry.name);
  });
  // The system answers with a substitute for a font that is not installed, which says nothing of that font.
  if (own == names.end()) return Count();

  entry.name = own->name;
  if (const CodePageRow* row = FindScriptSuffix(entry.name)) entry.scriptSuffix = row->scriptSuffix;
  DescribeInstalledFont(*selected, names, request);
  AddOtherNames(names, request);
  return Count();
}

void ExportFontTable::DescribeInstalledFont(const platform::Font& font,
                                            const std::vector<FontNameRecord>& names,
                                            platform::FontRequest request) {
  ExportFontEntry& entry = entries_.back();
  entry.signature = font.Signature();
  const std::optional<platform::FontMetrics> metrics = font.Metrics();
  if (!metrics) return;

  entry.panose = metrics->panose;
  FillMissingPitchAndFamily(entry, metrics->family | (metrics->variablePitch ? kVariablePitch : kFixedPitch));
  entry.charset = static_cast<Charset>(metrics->charset);
  const Charset bySignature = CharsetBySignature(font, entry.charset, names);
  request.charset = ToUnderlying(bySignature);
  if (bySignature != entry.charset && ResolvesToLastEntry(request, names.front().name))
    entry.charset = bySignature;
}

void ExportFontTable::AddOtherNames(const std::vector<FontNameRecord>& names, platform::FontRequest request) {
  ExportFontEntry& entry = entries_.back();
  std::vector<const FontNameRecord*> kept{&names.front()};
  for (const FontNameRecord& other : std::span(names).subspan(1)) {
    if (other.name != entry.name) {
      request.face = other.name;
      if (FindFontIndexByName(other.name) != 0 || !ResolvesToLastEntry(request, names.front().name)) continue;
      AddFontNameAlias(other.name, Count());
    }
    kept.push_back(&other);
  }
  const auto isCjk = [](const FontNameRecord* name) { return CjkCodePageBit(name->language) != 0; };
  if (kept.size() >= 2 && isCjk(kept[0]) != isCjk(kept[1])) {
    entry.altName = kept[1]->name != entry.name ? kept[1]->name : kept[0]->name;
  }
}

bool ExportFontTable::ResolvesToLastEntry(const platform::FontRequest& request, std::u16string_view face) {
  const std::unique_ptr<platform::Font> selected = source_.Select(request);
  if (!selected) return false;
  const std::u16string selectedFace = selected->Face();
  return EqualNoCase(selectedFace, face) || FindFontIndexByName(selectedFace) == Count();
}

}  // namespace nq::exp
