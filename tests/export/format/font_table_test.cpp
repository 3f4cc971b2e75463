/*
 * Checks how the export font table turns requested names into entries, using fake font sources in
 * place of the system's fonts. A source answers each request with its one font, as a system does
 * when it substitutes, so the table has to tell from the names whether the requested font is
 * really there. NameTable builds the binary table of names that a fake font returns and that the
 * last test cuts short.
 */
#include "export/format/font_table.h"

#include <gtest/gtest.h>

#include "export/format/font_names.h"

namespace nq::exp {
namespace {

constexpr uint16_t kEnglish = 0x409;
constexpr std::u16string_view kJapaneseName = u"\u660E\u671D";

Bytes NameTable(std::initializer_list<std::pair<uint16_t, std::u16string_view>> names) {
  // A header of three words (format, number of names, start of the strings), then six words for
  // each name: platform, encoding, language, name id, length and offset in bytes. The values are
  // written as big-endian 16-bit words, so each has to stay below 65536.
  std::vector<size_t> words{0, names.size(), 6 + 12 * names.size()};
  std::u16string storage;
  for (const auto& [language, name] : names) {
    // The offset is taken before the name is appended, so it points to the name's own start.
    words.insert(words.end(), {3, 1, language, 1, 2 * name.size(), 2 * storage.size()});
    storage += name;
  }
  words.insert(words.end(), storage.begin(), storage.end());
  Bytes table;
  for (const size_t word : words) table.insert(table.end(), {uint8_t(word >> 8), uint8_t(word)});
  return table;
}

/// The one installed font, which also stands in for every other. It covers Korean as well as Japanese.
struct Mincho : platform::Font, platform::FontSource {
  std::u16string Face() const override { return u"Mincho"; }
  uint8_t Charset() const override { return 0; }
  platform::FontSignature Signature() const override { return {{1, 0, 0, 0}, {0xA0001, 0}}; }
  std::optional<platform::FontMetrics> Metrics() const override { return {{400, false, 0x10, 0, {2}}}; }
  // The member hides the function of the same name, so the call has to be qualified.
  Bytes NameTable() const override { return exp::NameTable({{0x411, kJapaneseName}, {kEnglish, u"Mincho"}}); }
  bool HasGlyph(char16_t) const override { return true; }
  std::unique_ptr<platform::Font> Select(const platform::FontRequest&) override {
    return std::make_unique<Mincho>();
  }
};

TEST(FontTable, AnInstalledFontHasOneEntryUnderAllItsNames) {
  Mincho source;
  ExportFontTable fonts(source, kEnglish);
  const uint32_t number = fonts.FindOrAddFontByName(u"MINCHO", 0, Charset::kAnsi);
  EXPECT_EQ(fonts.FindOrAddFontByName(kJapaneseName, 0, Charset::kAnsi), number);

  const ExportFontEntry& entry = fonts.Get(number);
  EXPECT_EQ(entry.name, u"Mincho");
  EXPECT_EQ(entry.altName, kJapaneseName);
  // The signature covers Korean too and the request said kAnsi, yet the entry has to be Japanese.
  EXPECT_EQ(entry.charset, Charset::kShiftJis);
  EXPECT_EQ(entry.pitch, FontPitch::fixed);
  EXPECT_EQ(entry.panose[0], 2);
}

TEST(FontTable, AMissingFontTakesNothingFromItsSubstitute) {
  Mincho source;
  ExportFontTable fonts(source, kEnglish);
  const uint32_t number = fonts.FindOrAddFontByName(u"Gone", 0x02, Charset::kGreek);
  // A second request fills gaps but overrides nothing: 0x21 adds the swiss family that 0x02 left
  // open, while its fixed pitch and kAnsi are ignored.
  fonts.FindOrAddFontByName(u"gone", 0x21, Charset::kAnsi);

  const ExportFontEntry& entry = fonts.Get(number);
  EXPECT_EQ(entry.charset, Charset::kGreek);
  EXPECT_EQ(entry.pitch, FontPitch::variable);
  EXPECT_EQ(entry.family, FontFamily::swiss);
  EXPECT_EQ(entry.signature, platform::FontSignature());
  EXPECT_EQ(fonts.FindOrAddFontByName(u"", 0, Charset::kAnsi), 0u);
}

/// One installed font, which the system also gives for every other name.
struct OneFace : platform::Font, platform::FontSource {
  explicit OneFace(std::u16string_view name) : face(name) {}
  std::u16string Face() const override { return face; }
  uint8_t Charset() const override { return 0; }
  platform::FontSignature Signature() const override { return {}; }
  std::optional<platform::FontMetrics> Metrics() const override { return std::nullopt; }
  Bytes NameTable() const override { return {}; }
  bool HasGlyph(char16_t) const override { return true; }
  std::unique_ptr<platform::Font> Select(const platform::FontRequest&) override {
    return std::make_unique<OneFace>(face);
  }

  std::u16string face;
};

TEST(FontTable, AnInstalledFontKeepsTheScriptSuffixOfItsName) {
  OneFace source(u"Arial CE");
  ExportFontTable fonts(source, kEnglish);
  EXPECT_EQ(fonts.Get(fonts.FindOrAddFontByName(u"arial ce", 0, Charset::kAnsi)).scriptSuffix, u" CE");
  EXPECT_EQ(fonts.Get(fonts.FindOrAddFontByName(u"Courier Cyr", 0, Charset::kAnsi)).scriptSuffix, u"");
  EXPECT_EQ(fonts.Get(1).scriptSuffix, u"");
}

TEST(FontTable, ANameTableCutAnywhereGivesOnlyItsWholeNames) {
  const Bytes table = NameTable({{0x407, u"A"}, {kEnglish, u"B"}});
  for (size_t size = 0; size < table.size(); ++size) {
    // The strings start at 6 + 2 * 12 = 30, so "A" is whole from 32 bytes and "B" only at 34,
    // which the loop does not reach. The face name counts as one name at any size.
    EXPECT_EQ(ReadFontNameTable(u"Face", ByteView(table).first(size), kEnglish).size(), size < 32 ? 1u : 2u);
  }
  // The name in the preferred language comes right after the face, although the table lists it
  // second.
  EXPECT_EQ(ReadFontNameTable(u"Face", table, kEnglish).at(1).name, u"B");
}

}  // namespace
}  // namespace nq::exp
