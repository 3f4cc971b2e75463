#include <gmock/gmock.h>

#include "media/metafile.h"
#include "package/compound_file_writer.h"
#include "support/export.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kPngBytes = "\x89PNG\r\n\x1A\n and pixels";
constexpr const char* kExtentAndName = "<wp:extent cx='914400' cy='457200'/><wp:docPr id='9' name='Logo'/>";

std::string Graphic(const std::string& uri, const std::string& content) {
  return "<a:graphic><a:graphicData uri='" + uri + "'>" + content + "</a:graphicData></a:graphic>";
}

std::string PictureGraphic(const std::string& blip = "r:embed='image'") {
  return Graphic(std::string(UriOf(Ns::pic)),
                 "<pic:pic><pic:nvPicPr><pic:cNvPr id='0' name=''/></pic:nvPicPr><pic:blipFill><a:blip " +
                     blip + "/></pic:blipFill><pic:spPr/></pic:pic>");
}

std::string InlineParagraph(const std::string& graphic) {
  return std::string("<w:p><w:r><w:drawing><wp:inline>") + kExtentAndName + graphic +
         "</wp:inline></w:drawing></w:r></w:p>";
}

std::string AnchoredRun(const std::string& attributes, int x = 0) {
  return "<w:r><w:drawing><wp:anchor " + attributes + "><wp:positionH relativeFrom='column'><wp:posOffset>" +
         std::to_string(x) +
         "</wp:posOffset></wp:positionH><wp:positionV "
         "relativeFrom='paragraph'><wp:posOffset>0</wp:posOffset></wp:positionV>" +
         kExtentAndName + "<wp:wrapTight wrapText='left'/>" + PictureGraphic() +
         "</wp:anchor></w:drawing></w:r>";
}

Exported RoundTripWithImage(const std::string& body) {
  return RoundTrip(Body(body).Image("image", "jpeg", AsBytes(kPngBytes)));
}

TEST(ObjectRoundTrip, APictureComesBackUnderItsTrueFormat) {
  const Exported exported = RoundTripWithImage(InlineParagraph(PictureGraphic()));
  EXPECT_EQ(AsChars(exported.Data("word/media/image0001.png")), kPngBytes);
  EXPECT_THAT(Outline(Find(exported.Body(), "inline")),
              ::testing::StartsWith("extent[cx=914400 cy=457200] docPr[id=1 name=Logo]"));
}

TEST(ObjectRoundTrip, ALinkedPictureStaysALink) {
  const Exported exported = RoundTrip(Body(InlineParagraph(PictureGraphic("r:link='link'")))
                                          .ExternalLink("link", "image", "C:\\pics\\a.png"));
  EXPECT_THAT(Values(exported.Root("word/_rels/document.xml.rels"), "Relationship", "Target"),
              ::testing::Contains("file:///C:/pics/a.png"));
  EXPECT_THAT(Values(exported.Root("word/_rels/document.xml.rels"), "Relationship", "TargetMode"),
              ::testing::Contains("External"));
  EXPECT_THAT(Values(exported.Body(), "pic/nvPicPr/cNvPr", "name"),
              ElementsAre(::testing::EndsWith("a.png")));
  EXPECT_FALSE(exported.Has("word/media/image0001.png"));
}

TEST(ObjectRoundTrip, FloatingPicturesKeepTheirSideOfTheTextAndTheirOrder) {
  const Exported exported =
      RoundTripWithImage("<w:p>" + AnchoredRun("behindDoc='1' relativeHeight='9'", -635000) +
                         AnchoredRun("relativeHeight='7'") + AnchoredRun("relativeHeight='5'") + "</w:p>");
  EXPECT_THAT(Values(exported.Body(), "anchor", "behindDoc"), ElementsAre("1", "0", "0"));
  EXPECT_THAT(Values(exported.Body(), "anchor", "relativeHeight"),
              ElementsAre("251661311", "251660287", "251659263"));
  EXPECT_NEAR(std::stoi(Texts(exported.Body(), "posOffset").at(0)), -635000, 635);
  EXPECT_THAT(Values(exported.Body(), "anchor/wrapSquare", "wrapText"),
              ElementsAre("bothSides", "bothSides", "bothSides"));
}

TEST(ObjectRoundTrip, OffsetsComeBackAtTheNearestTwipAndStayThere) {
  const Exported first = RoundTripWithImage("<w:p>" + AnchoredRun("", -1508125) + AnchoredRun("", -1507808) +
                                            AnchoredRun("", -1507807) + AnchoredRun("", 1507808) + "</w:p>");
  const std::vector<std::string> nearest = {"-1508125", "0", "-1508125", "0",
                                            "-1507490", "0", "1508125",  "0"};
  EXPECT_EQ(Texts(first.Body(), "posOffset"), nearest);
  const Exported second = RoundTrip(first);
  EXPECT_EQ(Texts(second.Body(), "posOffset"), nearest);
  EXPECT_EQ(Texts(RoundTrip(second).Body(), "posOffset"), nearest);
}

TEST(ObjectRoundTrip, APictureInALaterBlockReturnsToItsOwnParagraph) {
  std::string body;
  for (int i = 0; i < 500; ++i) body += TextParagraph(std::string(99, 'x'));
  const Exported exported = RoundTripWithImage(body + "<w:p>" + AnchoredRun("") + TextRun("here") + "</w:p>");
  EXPECT_THAT(Texts(Find(exported.Body(), "drawing").Parent().Parent(), "t"), ElementsAre("here"));
}

TEST(ObjectRoundTrip, AShapeWithAGradientReturnsWithIt) {
  const Exported exported = RoundTrip(Body(InlineParagraph(Graphic(std::string(UriOf(Ns::wps)), R"(
      <wps:wsp><wps:cNvSpPr/><wps:spPr>
        <a:xfrm><a:off x="0" y="0"/><a:ext cx="914400" cy="457200"/></a:xfrm> <a:prstGeom prst="ellipse"/>
        <a:gradFill rotWithShape="1"><a:gsLst>
          <a:gs pos="0"><a:srgbClr val="000000"/></a:gs><a:gs pos="100000"><a:srgbClr val="FFFFFF"/></a:gs>
        </a:gsLst><a:path path="circle"><a:fillToRect l="50000" t="50000" r="50000" b="50000"/></a:path>
        <a:tileRect/></a:gradFill>
      </wps:spPr><wps:bodyPr/></wps:wsp>)"))));
  EXPECT_THAT(Values(exported.Body(), "Choice", "Requires"), ElementsAre("wps"));
  EXPECT_EQ(Outline(Find(exported.Body(), "wsp/spPr/gradFill")),
            "gsLst(gs[pos=0](srgbClr[val=000000]) gs[pos=100000](srgbClr[val=FFFFFF])) "
            "path[path=circle](fillToRect[l=50000 t=50000 r=50000 b=50000]) tileRect[l=0 t=0 r=0 b=0]");
  EXPECT_THAT(Values(exported.Body(), "wsp/spPr/gradFill", "rotWithShape"), ElementsAre("1"));
  EXPECT_EQ(Outline(Find(RoundTrip(exported).Body(), "wsp/spPr")),
            Outline(Find(exported.Body(), "wsp/spPr")));
}

TEST(ObjectRoundTrip, AFloatingShapeReturnsWithItsOutlineAndItsTextOverIt) {
  const std::string anchor =
      "<w:p><w:r><w:drawing><wp:anchor><wp:positionH relativeFrom='column'><wp:posOffset>0</wp:posOffset>"
      "</wp:positionH><wp:positionV relativeFrom='paragraph'><wp:posOffset>0</wp:posOffset></wp:positionV>" +
      std::string(kExtentAndName) + "<wp:wrapNone/>";
  const Exported exported = RoundTrip(Body(anchor + Graphic(std::string(UriOf(Ns::wps)), R"(
      <wps:wsp><wps:cNvSpPr/><wps:spPr>
        <a:xfrm><a:off x="0" y="0"/><a:ext cx="914400" cy="457200"/></a:xfrm><a:prstGeom prst="ellipse"/>
      </wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>inside</w:t></w:r></w:p></w:txbxContent></wps:txbx>
      <wps:bodyPr/></wps:wsp>)") + "</wp:anchor></w:drawing></w:r></w:p>"));
  EXPECT_THAT(Values(exported.Body(), "wsp/spPr/prstGeom", "prst"), ElementsAre("ellipse"));
  EXPECT_THAT(Texts(exported.Body(), "txbxContent/p/r/t"), ElementsAre("inside"));
}

TEST(ObjectRoundTrip, APictureThatFloatsInATextBoxReturnsInItsLine) {
  const Exported exported = RoundTripWithImage(
      "<w:p><w:r><w:pict><v:shape style='position:absolute;width:72pt;height:36pt'><v:textbox><w:txbxContent>"
      "<w:p>" +
      AnchoredRun("") + TextRun("beside") +
      "</w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>");
  EXPECT_THAT(Values(exported.Body(), "txbxContent/p/r/drawing/inline/docPr", "name"), ElementsAre("Logo"));
  EXPECT_TRUE(exported.Has("word/media/image0001.png"));
}

TEST(ObjectRoundTrip, ATextBoxReturnsWithItsTextAndWordsInsets) {
  const Exported exported = RoundTrip(
      Body("<w:p><w:r><w:pict><v:shape "
           "style='position:absolute;width:72pt;height:36pt'><v:textbox><w:txbxContent>" +
           TextParagraph("inside") + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>"));
  EXPECT_THAT(Values(exported.Body(), "pict/shape/textbox", "inset"), ElementsAre("7.2pt,3.6pt,7.2pt,3.6pt"));
  EXPECT_THAT(Texts(exported.Body(), "txbxContent/p/r/t"), ElementsAre("inside"));
}

TEST(ObjectRoundTrip, ABorderedTextBoxKeepsItsPlaceOverRoundTrips) {
  const Exported once = RoundTrip(
      Body("<w:p><w:r><w:pict><v:shape strokeweight='9525' style='position:absolute;margin-left:80pt;"
           "margin-top:6pt;width:72pt;height:36pt'><v:textbox><w:txbxContent>" +
           TextParagraph("inside") + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>"));
  const std::vector<std::string> style = Values(once.Body(), "pict/shape", "style");
  EXPECT_THAT(style, ElementsAre(::testing::HasSubstr("width:72pt;height:36pt;position:absolute;"
                                                      "margin-left:80pt;margin-top:6pt;")));
  EXPECT_EQ(Values(RoundTrip(once).Body(), "pict/shape", "style"), style);
}

TEST(ObjectRoundTrip, ALargeEmbeddingReturnsWithItsStreamsAndItsPreview) {
  const Bytes contents(70'000, 1);
  const Bytes storage =
      WriteCompoundFile(std::vector<StorageItem>{{}, {{.name = u"Contents", .isStream = true}, contents}});
  const Bytes preview = MakePlaceholderMetafile(10, 20);
  const Exported exported =
      RoundTrip(Body(R"(
      <w:p><w:r><w:object>
        <v:shape id="s" style="width:72pt;height:36pt"><v:imagedata r:id="preview"/></v:shape>
        <o:OLEObject Type="Embed" ShapeID="s" DrawAspect="Content" r:id="ole"/>
      </w:object></w:r></w:p>)")
                    .Image("preview", "wmf", preview)
                    .Entry("word/ole.bin", AsChars(storage))
                    .Override("word/ole.bin", "application/vnd.openxmlformats-officedocument.oleObject")
                    .Relationship("ole", "oleObject", "ole.bin"));

  const Bytes embedding = exported.Data("word/embeddings/OLEObject0001.bin");
  EXPECT_TRUE(CompoundFile::Open(embedding)->ReadStream(u"Contents") == contents);
  EXPECT_EQ(exported.Data("word/media/OLEImage0001.wmf"), preview);
}

TEST(ObjectRoundTrip, AnObjectShownAsAnIconReturnsAsOne) {
  const Bytes storage = WriteCompoundFile(std::vector<StorageItem>{{}});
  for (const std::string aspect : {"Icon", "Content"}) {
    const Exported exported =
        RoundTrip(Body(R"(<w:p><w:r><w:object><v:shape id="s" style="width:72pt;height:36pt">
                            <v:imagedata r:id="preview"/></v:shape>
                          <o:OLEObject Type="Embed" ShapeID="s" DrawAspect=")" +
                       aspect + R"(" r:id="ole"/></w:object></w:r></w:p>)")
                      .Image("preview", "wmf", MakePlaceholderMetafile(10, 20))
                      .Entry("word/ole.bin", AsChars(storage))
                      .Override("word/ole.bin", "application/vnd.openxmlformats-officedocument.oleObject")
                      .Relationship("ole", "oleObject", "ole.bin"));
    EXPECT_THAT(Values(exported.Body(), "object/OLEObject", "DrawAspect"), ElementsAre(aspect));
  }
}

Docx EmbeddedPackage(const std::string& progId, const Bytes& package) {
  return Body(R"(<w:p><w:r><w:object><v:shape id="s" style="width:72pt;height:36pt">
                   <v:imagedata r:id="preview"/></v:shape>
                 <o:OLEObject Type="Embed" ProgID=")" +
              progId + R"(" ShapeID="s" DrawAspect="Content" r:id="book"/></w:object></w:r></w:p>)")
      .Image("preview", "wmf", MakePlaceholderMetafile(10, 20))
      .Entry("word/embeddings/Book.xlsx", AsChars(package))
      .Relationship("book", "package", "embeddings/Book.xlsx");
}

TEST(ObjectRoundTrip, AnEmbeddedWorkbookReturnsAsTheSameFileOfItsKind) {
  const Bytes workbook = Body(TextParagraph("a package of any kind")).Save();
  const Exported once = RoundTrip(EmbeddedPackage("Excel.Sheet.12", workbook));
  const Exported twice = RoundTrip(once);
  for (const Exported* exported : {&once, &twice}) {
    EXPECT_EQ(exported->Data("word/embeddings/OLEObject0001.xlsx"), workbook);
    EXPECT_THAT(Values(exported->Body(), "object/OLEObject", "ProgID"), ElementsAre("Excel.Sheet.12"));
    EXPECT_THAT(Values(exported->Root("[Content_Types].xml"), "Override", "ContentType"),
                ::testing::Contains("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
    EXPECT_THAT(Values(exported->Root("word/_rels/document.xml.rels"), "Relationship", "Type"),
                ::testing::Contains(::testing::EndsWith("/relationships/package")));
  }
}

TEST(ObjectRoundTrip, AnEmbeddedPackageOfAnUnknownKindOrNoArchiveIsItsPictureAlone) {
  const Bytes workbook = Body(TextParagraph("a package of any kind")).Save();
  for (const auto& [progId, package] : {std::pair{"Package", workbook}, {"Excel.Sheet.12", Bytes(600, 7)}}) {
    const Exported exported = RoundTrip(EmbeddedPackage(progId, package));
    EXPECT_THAT(Values(exported.Body(), "object/OLEObject", "ProgID"), ::testing::IsEmpty()) << progId;
    EXPECT_TRUE(exported.Has("word/media/image0001.wmf")) << progId;
  }
}

}  // namespace
}  // namespace nq::test
