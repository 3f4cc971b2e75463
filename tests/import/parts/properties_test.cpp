#include <gmock/gmock.h>

#include "support/import.h"

namespace nq::test {
namespace {

using namespace std::literals;

std::string Custom(const std::string& name, const std::string& type, const std::string& value,
                   const std::string& set = "{d5cdd505-2e9c-101b-9397-08002b2cf9ae}") {
  return "<property fmtid='" + set + "' name='" + name + "'><vt:" + type + ">" + value + "</vt:" + type +
         "></property>";
}

TEST(Properties, APackageWithoutAnyGivesEmptySlots) {
  const Imported imported = Import(Body(""));
  EXPECT_EQ(imported.coreProperties, Bytes(14));
  EXPECT_FALSE(imported.title || imported.customProperties || imported.permissionString);
}

TEST(Properties, CorePropertiesReachTheHostInItsOrderWithTheTimeInUtcAndKeywordsByTabs) {
  const Imported imported =
      Import(Body("")
                 .CoreProperties(
                     "<dc:title>T</dc:title><dc:creator>Ann</dc:creator><dc:subject>S</dc:subject>"
                     "<cp:keywords>a,b</cp:keywords><dcterms:modified>2021-01-01T00:00:00Z</dcterms:modified>"
                     "<dcterms:created xsi:type='dcterms:W3CDTF'>2020-01-02T04:04:05+01:00</dcterms:created>")
                 .ExtendedProperties("<Application>App</Application>"));
  EXPECT_EQ(imported.title, ToBytes(AsBytes(u"T\0"sv)));
  EXPECT_EQ(imported.coreProperties, ToBytes(AsBytes(u"2020-01-02T03:04:05\0\0Ann\0S\0App\0a\tb\0\0"sv)));
}

TEST(Properties, CustomValuesAreTakenByType) {
  const Docx package = Body("").CustomProperties(
      Custom(" A ", "bool", "true") + Custom("B", "r8", "1,5") + Custom("C", "i4", "-12x") +
      Custom("D", "lpwstr", "a_x0009_b_x0001_") + Custom("E", "filetime", "2020-01-02T03:04:05Z") +
      Custom("F", "i4", "-") + Custom("G", "bool", "on") + Custom("H", "i4", "1", "{other}") +
      Custom("", "i4", "1"));
  EXPECT_EQ(Import(package).customProperties,
            ToBytes(AsBytes(
                u"A\1Boolean\1\1True\0B\1Double\1\0011.5\0C\1Int32\1\1-12\0D\1String\1\1a\tb_x0001_\0\0"sv)));
}

TEST(Properties, CustomOnesAreNotEvenReadUnlessTheHostAsks) {
  const Docx package = Body("").CustomProperties("<unclosed>");
  EXPECT_FALSE(Import(package, 0).customProperties);
  EXPECT_EQ(ImportResult(package), QV_CORRUPT);

  // The host's own block stays in the slot, neither freed nor replaced.
  QV_Parameters parameters = ImportParametersWith(kUsualOptions & ~QV_OPTION_CUSTOM_PROPERTIES);
  const Bytes hosts = ToBytes(AsBytes(u"A\1String\1\1kept\0\0"sv));
  parameters.customProperties = CGlobalBlock(hosts).HandOver();
  EXPECT_EQ(Import(Body("").CustomProperties(Custom("B", "i4", "1")), parameters).customProperties, hosts);
}

TEST(Properties, TheLocationIsTheFirstThatCanBeUsed) {
  QV_Parameters parameters = ImportParametersWith();
  parameters.documentFile = u"C:\\files\\a.docx";
  Docx package = Body("");
  EXPECT_EQ(Import(package, parameters).docData->path, u"C:\\files\\");

  parameters.documentLocation = u"relative";
  package.ExtendedProperties("<HyperlinkBase>http://example.org/base</HyperlinkBase>");
  EXPECT_EQ(Import(package, parameters).docData->path, u"http://example.org/base/");

  parameters.documentLocation = u"file:///C:/My%20Docs";
  EXPECT_EQ(Import(package, parameters).docData->path, u"C:\\My Docs\\");
  // The location names a folder, even where its last segment looks like a file.
  parameters.documentLocation = u"file:///C:/My%20Docs/a.docx";
  EXPECT_EQ(Import(package, parameters).docData->path, u"C:\\My Docs\\a.docx\\");
}

}  // namespace
}  // namespace nq::test
