/*
 * Builds a package in memory, saves it, and reads the saved bytes back to check the content types
 * and relationships written for its parts. The fixture starts out with one main part and the
 * relationship that leads to it; the tests add to these and then call Listed, which saves on its
 * first call and reuses the bytes afterwards. Additions therefore have to come before the first
 * Listed of a test.
 */
#include "package/package_writer.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "package/package_reader.h"
#include "support/errors.h"

namespace nq {
namespace {

class PackageWriter : public ::testing::Test {
 protected:
  PackageWriter() { package_.AddRelation(main_.Uri(), RelationshipType::kOfficeDocument); }

  /// One attribute of every child of a saved part's root, joined by blanks.
  std::string Listed(std::u16string_view partName, At attribute) {
    if (archive_.empty()) archive_ = package_.Save().Save();
    const CDoxDomTree tree = CDoxDomTree::Parse(PackageReader(archive_).OpenPartByName(partName)->GetData());
    std::string list;
    for (const xml::Node child : tree.Root().Children()) {
      // Children without the attribute are skipped, which is how one list of content types splits
      // into defaults (Extension) and overrides (PartName).
      if (const auto value = child.Get(attribute)) list += (list.empty() ? "" : " ") + ToUtf8(*value);
    }
    return list;
  }

  // Must stay above main_, which is initialised from it and refers to a part it holds.
  CDoxPackage package_;
  CDoxPackagePart& main_ =
      package_.AddPart(u"/word/document.xml", ContentType::kDocument, Ns::w, El::document);
  Bytes archive_;
};

TEST_F(PackageWriter, EveryPartIsDeclaredOnce) {
  package_.AddDataPart(u"/word/media/a.png", ContentType::kPng, AsBytes("a"));
  // A .pct file has no default to fall back on, so it is listed by name below, while a.png is
  // covered by its extension.
  package_.AddDataPart(u"/word/media/b.pct", ContentType::kPict, AsBytes("b"));
  package_.AddDataPart(u"/c.xml", ContentType::kTextXml, AsBytes("<c/>"));
  EXPECT_TRUE(package_.AddImageExtension(u"web"));
  EXPECT_TRUE(package_.AddImageExtension(u"web"));
  for (const auto unsafe : {u"", u"xml", u"bin", u"rels", u"..", u"a/b", u"muchtoolong"})
    EXPECT_FALSE(package_.AddImageExtension(unsafe));

  EXPECT_EQ(Listed(u"[Content_Types].xml", At::Extension),
            "rels xml jpeg jpg bmp gif png tiff tif wmf emf wdp jxr dds heic web bin");
  EXPECT_EQ(Listed(u"[Content_Types].xml", At::PartName), "/word/document.xml /word/media/b.pct /c.xml");
}

TEST_F(PackageWriter, TargetsAreNamedFromTheirSource) {
  main_.Finish();
  const uint32_t number =
      main_.AddRelation(PackageUri(u"/word/media/my image.png"), RelationshipType::kImage);
  // The number is already taken by the first image, so this adds nothing: again.png is missing
  // from the targets below.
  main_.AddRelation(PackageUri(u"/word/again.png"), RelationshipType::kImage, number);
  main_.AddRelation(PackageUri(u"/customXML/a.xml"), RelationshipType::kCustomXml);
  for (const auto link : {u"server/page.htm", u"C:\\docs\\a b.docx", u"\\\\srv\\s\\caf\u00E9.png",
                          u"a\\b.png", u"https://h/a?b=%41&c=50%"}) {
    main_.AddRelation(PackageUri::External(link), RelationshipType::kImage);
  }

  EXPECT_EQ(Listed(u"_rels/.rels", At::Target), "word/document.xml");
  EXPECT_EQ(Listed(u"word/_rels/document.xml.rels", At::Target),
            "media/my%20image.png /customXML/a.xml http://server/page.htm file:///C:/docs/a%20b.docx "
            "file://srv/s/caf%C3%A9.png a/b.png https://h/a?b=%41&c=50%25");
  EXPECT_EQ(Listed(u"word/_rels/document.xml.rels", At::TargetMode),
            "External External External External External");
  EXPECT_EQ(FormatRelationshipId(1), u"rId00001");
  EXPECT_EQ(FormatRelationshipId(123456), u"rId123456");
}

TEST_F(PackageWriter, APackageThatWouldBeInvalidFailsInsteadOfComingOutEmpty) {
  EXPECT_EQ(test::ErrorOf([&] { package_.AddDataPart(u"/a.png", ContentType::kPng, {}); }),
            ErrorCode::kFailure);
  EXPECT_EQ(test::ErrorOf([] { CDoxPackage().Save(); }), ErrorCode::kFailure);
  // The repeated name is accepted here; the failure comes at Save.
  package_.AddPart(u"/word/document.xml", ContentType::kStyles, Ns::w, El::styles);
  EXPECT_EQ(test::ErrorOf([&] { package_.Save(); }), ErrorCode::kFailure);
}

}  // namespace
}  // namespace nq
