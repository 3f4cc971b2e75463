/*
 * Checks how values pass between the importer or exporter and the caller's QV_Parameters.
 * Write-back fills the structure and puts strings into global memory blocks whose handles it
 * stores there; the read functions turn the same slots back into values. The option bits decide
 * which optional slots take part, so a test sets them before either call. The last tests take the
 * text format of custom properties on its own, where separators and malformed entries matter.
 */
#include "hostdoc/params/host_parameters.h"

#include <gmock/gmock.h>

#include "hostdoc/format/doc_data.h"

namespace nq {
namespace {

using namespace std::literals;

constexpr uint32_t kAllProperties = QV_OPTION_TITLE | QV_OPTION_CORE_PROPERTIES | QV_OPTION_CUSTOM_PROPERTIES;

// The bytes are copied while the temporary lock still exists; a view returned from here would
// outlive it.
Bytes ContentOf(const CGlobalBlock& block) { return ToBytes(LockedBlock(block.Handle()).View()); }
// No NUL is added, so a test spells out each one that it wants.
Bytes Utf16(std::u16string_view text) { return ToBytes(AsBytes(text)); }

TEST(HostParameters, OnlyRequestedSlotsAreTouched) {
  QV_Parameters block{};
  block.options = QV_OPTION_TITLE | QV_OPTION_CORE_PROPERTIES;
  // The structure's own address serves as a marker that shows whether a slot was written. The
  // title was requested and is empty, so it becomes null; the custom properties were not
  // requested, so their marker stays although there is one to return.
  block.title = block.customProperties = &block;
  ImportedProperties properties;
  properties.custom.emplace_back();
  properties.protection.emplace().flags = 1;
  WriteBackImportParameters(&block, {}, std::move(properties));

  // Six empty values with a NUL each and one more NUL for the list: 7 * 2 = 14 bytes.
  EXPECT_EQ(ContentOf(CGlobalBlock(block.coreProperties)), Bytes(14));
  EXPECT_TRUE(block.title == nullptr && block.customProperties == &block && block.protectionFlags == 0);
  EXPECT_TRUE(block.pageWidth == 12240 && block.leftMargin == 1800 && block.background == QV_NO_BACKGROUND);
}

TEST(HostParameters, WhatTheImportReturnsTheExportReads) {
  QV_Parameters block{};
  block.options = kAllProperties;
  CDocData data;
  data.title = u"Title";
  ImportedProperties properties;
  properties.core = {u"2020-01-02T03:04:05", u"", u"Ann", u"", u"", u"one,two"};
  properties.custom = {{u"A", DocPropertyType::kBoolean, u"True"}};
  // Copied first, because the write-back below takes the properties by move.
  const CoreProperties core = properties.core;
  WriteBackImportParameters(&block, data, std::move(properties));
  const CGlobalBlock title(block.title), coreBlock(block.coreProperties), custom(block.customProperties);

  // The comma between keywords is stored as a tab, and reading turns it back, as the comparison
  // with core shows.
  EXPECT_EQ(ContentOf(coreBlock), Utf16(u"2020-01-02T03:04:05\0\0Ann\0\0\0one\ttwo\0\0"sv));
  EXPECT_EQ(ContentOf(custom), Utf16(u"A\1Boolean\1\1True\0\0"sv));
  const ExportParameters read = ReadExportParameters(&block);
  EXPECT_EQ(read.title, u"Title");
  EXPECT_EQ(read.core, core);
  EXPECT_TRUE(read.custom.at(0).IsTrue());
  EXPECT_EQ(read.margins, data.margins);
}

TEST(HostParameters, BlocksWithoutTheirNulEndAtTheirSize) {
  // The title has no NUL at all, and the core block stops within its fourth value. Reading must
  // end at the size of the block.
  const CGlobalBlock title(Utf16(u"abc")), core(Utf16(u"\0\0Ann\0unfinished"sv));
  QV_Parameters block{};
  block.options = kAllProperties;
  block.title = title.Handle();
  block.coreProperties = core.Handle();
  const ExportParameters read = ReadExportParameters(&block);
  EXPECT_EQ(read.title, u"abc");
  EXPECT_EQ(read.core.creator, u"Ann");
  EXPECT_EQ(read.core.subject, u"");
}

TEST(HostParameters, BackgroundMarkersMeanNoneOrTheWindowColourOrThatNoneIsGiven) {
  // For 0x01123456 the low 24 bits are the colour. An absent value is not the same as no
  // background: only 0x80000000 gives nullopt.
  const std::pair<uint32_t, std::optional<Color>> cases[] = {
      {0, Color::kBlack},          {0x01123456, Color{0x123456}},
      {0x40000000, WindowColor()}, {0x50000000, Color::kNoBackground},
      {0x80000000, std::nullopt},  {0xFF000000, Color::kNoBackground}};
  for (const auto& [given, expected] : cases) {
    QV_Parameters block{};
    block.background = given;
    EXPECT_EQ(ReadExportParameters(&block).background, expected);
  }
}

TEST(HostParameters, FieldNamesAreReadOnlyWhenFieldsAreWanted) {
  QV_Parameters block{};
  // The literal's own NUL is the second one, which ends the list.
  block.fieldNames = u"PAGE\0REF\0";
  EXPECT_FALSE(ReadImportParameters(&block).fieldNames);
  block.options = QV_OPTION_FIELDS;
  EXPECT_THAT(*ReadImportParameters(&block).fieldNames, testing::ElementsAre(u"PAGE", u"REF"));
}

TEST(DocProperties, MalformedPropertyEndsTheList) {
  // In turn: a bad date, an empty number, a Boolean other than True or False, and missing parts.
  // The empty string of A is valid, and C is not reached although it is well formed.
  for (const auto second :
       {u"B\1Date\1\1x\0"sv, u"B\1Double\1\1\0"sv, u"B\1Boolean\1\1yes\0"sv, u"B\1Int32\0"sv}) {
    const auto block = Utf16(u"A\1String\1\1\0"s + std::u16string(second) + u"C\1String\1\1x\0\0"s);
    EXPECT_EQ(ParsePropertiesBlock(block).size(), 1u);
  }
}

TEST(DocProperties, EscapedSeparatorsCannotForgeAProperty) {
  DocProperty property{u"A", {}, {}};
  // Unescaped in full, this would hold a NUL and then a whole property B. Only _x0041_ becomes a
  // character; the escapes of the separators U+0000 and U+0001 stay as text.
  property.SetString(u"_x0041__x0000_B_x0001_String_x0001__x0001_x");
  EXPECT_EQ(property.value, u"A_x0000_B_x0001_String_x0001__x0001_x");
  EXPECT_EQ(ParsePropertiesBlock(BuildPropertiesBlock({&property, 1})).size(), 1u);
}

}  // namespace
}  // namespace nq
