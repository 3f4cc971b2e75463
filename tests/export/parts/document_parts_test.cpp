/*
 * Exports small documents and checks the parts that hold properties and settings. ExportWith
 * imports a one-paragraph body, swaps in property blocks and exports the result, while the
 * settings tests use RoundTrip or build a HostDocument directly. Most expectations compare a
 * compact text form of the XML, so the order of elements counts as well as their values.
 */
#include <gmock/gmock.h>

#include "hostdoc/params/doc_properties.h"
#include "support/export.h"

namespace nq::test {
namespace {

Exported ExportWith(const CoreProperties& core, const std::vector<DocProperty>& custom = {}) {
  Imported imported = Import(Body(TextParagraph("text")));
  imported.coreProperties = BuildCorePropertiesBlock(core);
  // An empty list leaves customProperties as the import gave it, instead of replacing it with a
  // block that has no entries.
  if (!custom.empty()) imported.customProperties = BuildPropertiesBlock(custom);
  return Export(imported);
}

TEST(PropertyParts, APartIsWrittenOnlyForItsOwnProperties) {
  // The text in created is not a date and yields no element. As nothing else belongs to the core
  // part, the whole part is left out.
  const Exported exported = ExportWith({.created = u"no date", .application = u"Host"});
  EXPECT_FALSE(exported.Has("docProps/core.xml"));
  EXPECT_FALSE(exported.Has("docProps/custom.xml"));
  EXPECT_EQ(Outline(exported.Root("docProps/app.xml")), "Application'Host'");
}

TEST(PropertyParts, ATimeOfDayAlwaysHasItsSeconds) {
  const Exported exported =
      ExportWith({.created = u"2020-01-02T03:04", .modified = u"2021-05-06", .creator = u"Me"});
  EXPECT_EQ(Content(exported.Root("docProps/core.xml")),
            "creator'Me' created[dcterms:W3CDTF]'2020-01-02T03:04:00Z' modified[dcterms:W3CDTF]'2021-05-06'");
}

TEST(PropertyParts, ANumberThatIsNoneIsLeftOut) {
  using enum DocPropertyType;
  // b is above the largest int32, 2147483647, and c has a decimal comma, so both are dropped. The
  // pids count the properties that are written, from 2, so d gets 3 and leaves no gap.
  const Exported exported = ExportWith({}, {{u"a", kBoolean, u"False"},
                                            {u"b", kInt32, u"3000000000"},
                                            {u"c", kDouble, u"1,5"},
                                            {u"d", kDouble, u"-1.5E3"},
                                            {u"e", kInt32, u"7"}});
  const xml::Node root = exported.Root("docProps/custom.xml");
  EXPECT_THAT(Values(root, "property", "name"), testing::ElementsAre("a", "d", "e"));
  EXPECT_THAT(Values(root, "property", "pid"), testing::ElementsAre("2", "3", "4"));
  EXPECT_EQ(Outline(Find(root, "property")), "bool'false'");
}

TEST(SettingsPart, ProtectionKeepsItsHashAndSaltOverARoundTrip) {
  const Exported exported =
      RoundTrip(Body(TextParagraph("text")).Settings(R"(<w:documentProtection w:edit="forms"
      w:enforcement="1" w:algorithmName="SHA-1" w:spinCount="50" w:hashValue="AAECAwQFBgcICQoLDA0ODxAREhM="
      w:saltValue="c2FsdA=="/>)"));
  EXPECT_THAT(Outline(exported.Root("word/settings.xml")),
              testing::HasSubstr(
                  "documentProtection[edit=forms enforcement=1 cryptProviderType=rsaFull "
                  "cryptAlgorithmClass=hash cryptAlgorithmType=typeAny cryptAlgorithmSid=4 "
                  "cryptSpinCount=50 hash=AAECAwQFBgcICQoLDA0ODxAREhM= salt=c2FsdA==] defaultTabStop"));
  EXPECT_EQ(Values(exported.Root("word/settings.xml"), "qvProtect", "perm").size(), 1u);
}

TEST(SettingsPart, AnEditableRangeAloneGivesAProtectionThatIsNotEnforced) {
  HostDocument document(u"text");
  EXPECT_THAT(Outline(Export(document).Root("word/settings.xml")),
              testing::StartsWith("defaultTabStop[val=1134] compat("));

  // The same document is exported a second time, so the permission range is the one difference
  // that can bring in the protection element.
  document.Block().permissions.push_back({.start = 0, .end = 2, .kind = HostRangeKind::kPermission});
  EXPECT_THAT(Outline(Export(document).Root("word/settings.xml")),
              testing::StartsWith("documentProtection[edit=readOnly enforcement=0] defaultTabStop"));
}

}  // namespace
}  // namespace nq::test
