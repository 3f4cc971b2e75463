#include <gmock/gmock.h>

#include "export/objects/host_objects.h"
#include "media/metafile.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> Targets(const Exported& exported, const std::string& part = "document") {
  std::vector<std::string> targets =
      Values(exported.Root("word/_rels/" + part + ".xml.rels"), "Relationship", "Target");
  std::erase_if(targets, [](const std::string& target) { return target.find('/') == std::string::npos; });
  return targets;
}

TEST(PictureExport, AnInlinePictureKeepsItsBytesNameAndScaledSize) {
  HostDocument document = InLine({Picture(), Picture()});
  for (HostObject& picture : document.Block().objects)
    picture.header.name = document.Block().strings.Add(u"Logo");
  document.Block().objects[1].header.scaleX = 50;

  const Exported exported = Export(document);
  EXPECT_EQ(AsChars(exported.Data("word/media/image0001.png")), "pixels");
  EXPECT_THAT(Values(exported.Body(), "inline/extent", "cx"), ElementsAre("914400", "457200"));
  EXPECT_THAT(Values(exported.Body(), "docPr", "id"), ElementsAre("1", "2"));
  EXPECT_THAT(Values(exported.Body(), "docPr", "name"), ElementsAre("Logo", "_qv_id_1_Logo"));
  EXPECT_THAT(Values(exported.Body(), "cNvPr", "name"), ElementsAre("Image 1", "Image 2"));
}

TEST(PictureExport, OnlyASafeFormatNameBecomesTheExtension) {
  const Exported exported = Export(
      InLine({Picture("JPG"), Picture("hei"), Picture("web"), Picture("xml"), Picture("../"), Picture("")}));
  EXPECT_THAT(Targets(exported),
              ElementsAre("media/image0001.jpg", "media/image0002.heic", "media/image0003.web",
                          "media/image0004.png", "media/image0005.png", "media/image0006.png"));
  EXPECT_THAT(Values(exported.Root("[Content_Types].xml"), "Default", "Extension"),
              ::testing::Contains("web"));
}

TEST(PictureExport, AMissingOrDamagedImageBecomesAPlaceholder) {
  Bytes allReserved = ToBytes(Picture().payload.View());
  constexpr size_t kReservedLengthOffset = 18;
  ByteWriter(allReserved).Patch<int16_t>(kReservedLengthOffset, 6);
  const Exported exported =
      Export(InLine({Picture("png", ""), MakeObject(HostObjectKind::kPicture, allReserved),
                     MakeObject(HostObjectKind::kChart, {1, 2, 3})}));
  for (const std::string number : {"1", "2", "3"}) {
    EXPECT_EQ(exported.Data("word/media/image000" + number + ".wmf"), MakePlaceholderMetafile(2540, 1270));
  }
}

TEST(PictureExport, ALinkedPictureHasNoPart) {
  const Exported exported = Export(
      InLine({MakeObject(HostObjectKind::kPicture, PicturePart({.link = u"C:\\pics\\a.png"})), Picture()}));
  EXPECT_THAT(Targets(exported), ElementsAre("file:///C:/pics/a.png", "media/image0001.png"));
  const xml::Node blip = Find(exported.Body(), "blip");
  EXPECT_EQ(ValueOf(blip, "embed"), "");
  std::vector<std::string> externalIds;
  for (const xml::Node relationship :
       FindAll(exported.Root("word/_rels/document.xml.rels"), "Relationship")) {
    if (ValueOf(relationship, "TargetMode") == "External") externalIds.push_back(ValueOf(relationship, "Id"));
  }
  EXPECT_THAT(externalIds, ElementsAre(ValueOf(blip, "link")));
  EXPECT_EQ(ValueOf(Find(exported.Body(), "cNvPr"), "name"), "a.png");
  EXPECT_EQ(ValueOf(Find(exported.Body(), "docPr"), "descr"), "C:\\pics\\a.png");
}

TEST(PictureExport, AChartKeepsItsXmlBesideItsPreview) {
  const Exported exported = Export(InLine({Control(HostObjectKind::kChart, "<chart/>")}));
  EXPECT_THAT(Targets(exported), ElementsAre("/customXML/chart0001.xml", "media/chart0001.png"));
  EXPECT_EQ(AsChars(exported.Data("customXML/chart0001.xml")), "<chart/>");
  EXPECT_THAT(Outline(Find(exported.Body(), "cNvPicPr/extLst/ext")),
              HasSubstr("NetControl[val=chart id=rId"));
}

TEST(PictureExport, OffsetsAreSignedAndSizesStayInRange) {
  HostDocument document(u"text");
  HostObjectHeader& header = document.Block().anchoredObjects.emplace_back(Anchored(Picture())).header;
  header.x = -1020;
  header.y = 2'000'000'000;
  header.height = -5;
  header.distances = {.left = 20, .right = -1};

  const Exported exported = Export(document);
  const xml::Node anchor = Find(exported.Body(), "anchor");
  EXPECT_THAT(Texts(anchor, "posOffset"), ElementsAre("-635000", "2147483647"));
  EXPECT_EQ(ValueOf(Find(anchor, "extent"), "cy"), "0");
  EXPECT_EQ(ValueOf(anchor, "distL") + " " + ValueOf(anchor, "distR"), "12700 0");
  EXPECT_EQ(ValueOf(Find(anchor, "wrapSquare"), "wrapText"), "bothSides");
}

TEST(PictureExport, EachObjectLandsInTheParagraphThatHoldsItsAnchor) {
  HostDocument document(u"one\ntwo\n");
  document.Block().anchoredObjects = {Anchored(Picture(), 6), Anchored(Picture(), 1)};
  document.AddBlock(u"six\nten").anchoredObjects = {Anchored(Picture(), 1), Anchored(Picture(), 8)};

  const Exported exported = Export(document);
  std::string paragraphs;
  for (const xml::Node paragraph : FindAll(exported.Body(), "p")) {
    for (const std::string& id : Values(paragraph, "docPr", "id")) paragraphs += id;
    paragraphs += Texts(paragraph, "t").at(0) + " ";
  }
  EXPECT_EQ(paragraphs, "2one 1two 3six 4ten ");
}

TEST(PictureExport, AnObjectAnchoredAtTheFinalNulStaysInTheLastParagraph) {
  HostDocument document(u"one\n");
  document.Block().anchoredObjects = {Anchored(Picture(), 5)};

  const Exported exported = Export(document);
  const std::vector<xml::Node> paragraphs = FindAll(exported.Body(), "p");
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(FindAll(paragraphs[0], "drawing").size(), 0u);
  EXPECT_EQ(FindAll(paragraphs[1], "drawing").size(), 1u);
}

TEST(PictureExport, ObjectsStackAsTheHostSaysOrElseInTextOrder) {
  HostDocument document(u"text");
  document.Block().anchoredObjects = {Anchored(Picture()), Anchored(Picture())};
  document.Block().anchoredObjects[0].header.flags = HostObjectFlag::kBehindText;
  const Exported unordered = Export(document);
  EXPECT_THAT(Values(unordered.Body(), "anchor", "relativeHeight"), ElementsAre("1000000", "1000001"));
  EXPECT_THAT(Values(unordered.Body(), "anchor", "behindDoc"), ElementsAre("1", "0"));

  for (const int32_t zOrder : {2, -3, 1})
    document.Block().anchoredObjects.push_back(Anchored(Picture(), 1, zOrder));
  const Exported ordered = Export(document);
  EXPECT_THAT(Values(ordered.Body(), "anchor", "relativeHeight"),
              ElementsAre("0", "0", "251660287", "251661311", "251659263"));
  EXPECT_THAT(Values(ordered.Body(), "anchor", "behindDoc"), ElementsAre("0", "0", "0", "1", "0"));
}

TEST(PictureExport, APageObjectOfAHeaderIsPlacedFromTheTopOfThePage) {
  HostDocument document(u"text");
  HostSection& section = document.AddSection();
  section.headerDistance = 700;
  section.blocks[HeaderSlot::kHeader] = MakeBlock(u"header");
  HostObjectHeader& header =
      section.slots[HeaderSlot::kHeader].pageObjects.emplace_back(Anchored(Picture(), 1, 5)).header;
  header.x = 100;
  header.y = 300;
  header.distances = Sides<int16_t>::All(20);

  const Exported exported = Export(document);
  const xml::Node anchor = Find(exported.Root("word/header0001.xml"), "anchor");
  EXPECT_THAT(Outline(anchor), HasSubstr("positionH[relativeFrom=margin](posOffset'63500') "
                                         "positionV[relativeFrom=page](posOffset'635000')"));
  EXPECT_EQ(ValueOf(anchor, "relativeHeight"), "251659264");
  EXPECT_THAT(Targets(exported, "header0001"), ElementsAre("media/image0001.png"));
}

}  // namespace
}  // namespace nq::test
