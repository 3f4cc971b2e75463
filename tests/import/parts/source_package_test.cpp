#include <gmock/gmock.h>

#include "core/namespaces.h"
#include "support/import.h"

namespace nq::test {
namespace {

const std::string kWordTypes = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
const std::string kBody = "<w:body>" + TextParagraph("a") + "</w:body>";

std::string Types(const std::string& content) {
  return "<Types xmlns='" + std::string(UriOf(Ns::contentTypes)) + "'>" + content + "</Types>";
}

std::string RelationshipTo(const std::string& target, const std::string& type) {
  return "<Relationships xmlns='" + std::string(UriOf(Ns::relationships)) + "'><Relationship Id='1' Type='" +
         type + "' Target='" + target + "'/></Relationships>";
}

Docx WithMainType(const std::string& contentType) {
  return Body(TextParagraph("a"))
      .Entry("[Content_Types].xml",
             Types("<Override PartName='/word/document.xml' ContentType='" + contentType + "'/>"));
}

TEST(MainDocument, ItMustBeADocumentWithABody) {
  EXPECT_EQ(ImportResult(Docx("<w:document")), QV_CORRUPT);
  EXPECT_EQ(ImportResult(Docx("<!DOCTYPE d []>" + XmlPart("w:document", kBody))), QV_CORRUPT);
  EXPECT_EQ(ImportResult(Docx(XmlPart("w:body", ""))), QV_INVALID_INPUT);
  EXPECT_EQ(ImportResult(Docx(XmlPart("w:document", ""))), QV_INVALID_INPUT);
  EXPECT_EQ(Import(Docx(XmlPart("w:document", kBody + kBody))).Text(), u"a\n");
}

TEST(MainDocument, ItIsFoundByRelationshipOrByContentType) {
  EXPECT_EQ(ImportResult(Body("").Entry("[Content_Types].xml", Types(""))), QV_OK);
  EXPECT_EQ(ImportResult(WithMainType(kWordTypes + "template.main+xml").Without("_rels/.rels")), QV_OK);
  EXPECT_EQ(ImportResult(WithMainType(kWordTypes + "styles+xml")), QV_INVALID_INPUT);
  EXPECT_EQ(ImportResult(Body("").Entry("[Content_Types].xml", Types("")).Without("_rels/.rels")),
            QV_INVALID_INPUT);
  EXPECT_EQ(ImportResult(Body("").Without("[Content_Types].xml")), QV_INVALID_INPUT);
  EXPECT_EQ(ImportResult(Body("").Without(Docx::kMainPart)), QV_INVALID_INPUT);
}

TEST(MainDocument, PartNamesCompareAfterDecodingAndWithoutRegardToCase) {
  const std::string document = XmlPart("w:document", kBody);
  EXPECT_EQ(Import(Docx(document).Entry("WORD/DOCUMENT.XML", document).Without(Docx::kMainPart)).Text(),
            u"a\n");

  const std::string types = std::string(UriOf(Ns::r)) + "/";
  const Docx escaped = Docx(document)
                           .Entry("_rels/.rels", RelationshipTo("word/d%C3%A9.xml", types + "officeDocument"))
                           .Entry("word/d\u00E9.xml", document)
                           .Without(Docx::kMainPart);
  EXPECT_EQ(Import(escaped).Text(), u"a\n");
}

TEST(MainDocument, ItMayComeInASingleByteCodePage) {
  const auto declared = [](const std::string& encoding, const std::string& text) {
    return Docx("<?xml version='1.0' encoding='" + encoding + "'?>" +
                XmlPart("w:document", "<w:body>" + TextParagraph(text) + "</w:body>"));
  };
  EXPECT_EQ(Import(declared("windows-1252", "\x80\xE9")).Text(), u"\u20AC\u00E9\n");
  EXPECT_EQ(Import(declared("CP1251", "\xC0")).Text(), u"\u0410\n");
  EXPECT_EQ(Import(declared("iso-8859-7", "\xE1")).Text(), u"\u03B1\n");
  EXPECT_EQ(ImportResult(declared("shift_jis", "a")), QV_CORRUPT);
}

TEST(MainDocument, AStrictPackageReadsLikeATransitionalOne) {
  const std::string strict = "http://purl.oclc.org/ooxml/";
  const std::string w = " xmlns:w='" + strict + "wordprocessingml/main'>";
  Docx package("<w:document" + w + kBody + "</w:document>");
  package.Entry("[Content_Types].xml", Types(""))
      .Entry("_rels/.rels",
             RelationshipTo("word/document.xml", strict + "officeDocument/relationships/officeDocument"))
      .Entry("word/_rels/document.xml.rels",
             RelationshipTo("../s.xml", strict + "officeDocument/relationships/settings"))
      .Entry("s.xml", "<w:settings" + w + "<w:defaultTabStop w:val='25pt'/></w:settings>");
  EXPECT_EQ(Import(package).MainStory().FormatOfText(u"a").tabs[0].position, 500);
}

TEST(MainDocument, RelationshipPartsMayHaveAnotherExtension) {
  const std::string types = std::string(UriOf(Ns::r)) + "/";
  Docx package = Body(TextParagraph("a")).Without("_rels/.rels");
  package
      .Entry("[Content_Types].xml",
             Types("<Default Extension='xml' "
                   "ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"))
      .Entry("_rels/.xml", RelationshipTo("word/document.xml", types + "officeDocument"))
      .Entry("word/_rels/document.xml.xml", RelationshipTo("s.xml", types + "settings"))
      .Entry("word/s.xml", XmlPart("w:settings", "<w:defaultTabStop w:val='500'/>"));
  EXPECT_EQ(Import(package).MainStory().FormatOfText(u"a").tabs[0].position, 500);
}

TEST(OptionalParts, OnlyTheStylesMayBeMalformed) {
  const Imported imported = Import(Body(TextParagraph("a")).Styles("<w:style w:styleId='a'><w:rPr>"));
  EXPECT_EQ(imported.Text(), u"a\n");
  EXPECT_TRUE(imported.docData->styles.empty());
  EXPECT_EQ(ImportResult(Body("").Numbering("<w:num>")), QV_CORRUPT);
  EXPECT_EQ(ImportResult(Body("").Numbering("").Without("word/numbering.xml")), QV_OK);

  // A document type declaration is malformed XML like any other.
  const std::string doctype = "<!DOCTYPE x []>";
  EXPECT_EQ(ImportResult(Body("").Styles("").Entry("word/styles.xml", doctype + XmlPart("w:styles", ""))),
            QV_OK);
  EXPECT_EQ(
      ImportResult(Body("").Settings("").Entry("word/settings.xml", doctype + XmlPart("w:settings", ""))),
      QV_CORRUPT);
  EXPECT_EQ(ImportResult(Body("").Theme("").Entry("word/theme.xml", doctype + XmlPart("a:theme", ""))),
            QV_CORRUPT);
}

}  // namespace
}  // namespace nq::test
