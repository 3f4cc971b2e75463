/*
 * Imports runs with shapes, text boxes, groups and canvases and checks which objects they become.
 * A shape without text is stored as completed XML, while a text box becomes a frame that holds a
 * small document of its own. A floating shape with text gives both, the drawing and a transparent
 * frame over it; in the line there is room for one object, so the frame alone stands for it.
 * Members of groups are scaled and moved through the transforms of the groups around them. Box
 * values are in twips, of which each has 635 EMU.
 */
#include <gmock/gmock.h>

#include "core/namespaces.h"
#include "hostdoc/format/object_payloads.h"
#include "support/drawings.h"
#include "support/import.h"

namespace nq::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The theme's light colour is FEFEFE and not FFFFFF, so an expected FEFEFE shows that a colour
// came from the theme. Its one line style is what a shape gets through `lnRef idx='1'`.
Imported ImportRuns(const std::string& runs) {
  return Import(Body("<w:p>" + runs + "</w:p>")
                    .Image("img", "png", AsBytes(kPngBytes))
                    .Theme(R"(<a:clrScheme><a:lt1><a:srgbClr val='FEFEFE'/></a:lt1></a:clrScheme>
                      <a:fmtScheme><a:lnStyleLst><a:ln w='25400' cap='sq'>
                        <a:solidFill><a:schemeClr val='phClr'><a:shade val='50000'/></a:schemeClr></a:solidFill><a:miter/>
                      </a:ln></a:lnStyleLst></a:fmtScheme>)"));
}

/// With single quotes, as the expectations have them.
std::string XmlOf(const std::string& graphic) {
  // Takes the first object in the line, so the graphic must yield one there and must have stored
  // XML.
  std::string xml = StoredXml(ImportRuns(InlineRun(graphic)).MainStory().objects.at(0));
  std::replace(xml.begin(), xml.end(), '"', '\'');
  return xml;
}

// The name is "wgp" for an outermost group and "grpSp" for one nested in another; it is needed for
// both the opening and the closing tag.
std::string Group(const std::string& name, const std::string& transform, const std::string& members) {
  return "<wpg:" + name + "><wpg:grpSpPr>" + transform + "</wpg:grpSpPr>" + members + "</wpg:" + name + ">";
}

TEST(Shapes, ShapeIsStoredAtTheOriginWithItsGradientComplete) {
  // The shape lies off the origin, has an unknown preset and lists its gradient stops from last to
  // first, so each of these has to be put right on the way.
  const std::string shape = Shape(Transform({.x = 1440, .y = 1440}) + R"(
      <a:prstGeom prst='noSuchShape'><a:avLst><a:gd name='adj' fmla='val 1'/></a:avLst></a:prstGeom>
      <a:gradFill><a:gsLst>
        <a:gs pos='100000'><a:srgbClr val='FFFFFF'/></a:gs><a:gs pos='0'><a:schemeClr val='lt1'/></a:gs>
      </a:gsLst><a:lin ang='5400000'/></a:gradFill>)");
  const Imported document = ImportRuns(InlineRun(shape));
  const HostObject object = document.MainStory().objects.at(0);
  EXPECT_EQ(object.header.kind, HostObjectKind::kDrawing);
  ByteReader block(object.payload.View());
  // The braces matter: a braced list is evaluated from left to right, so the four reads happen in
  // the order of the fields. The third is the length of the stored XML.
  EXPECT_THAT((std::array{block.U32(), block.U32(), block.U32(), block.U32()}),
              ElementsAre(100, 16, StoredXml(object).size(), 0));

  // The stored XML binds `wp` to the Strict namespace, and the elements read as `wps` are written
  // with that prefix.
  EXPECT_THAT(XmlOf(shape),
              HasSubstr("xmlns:wp='http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing'"));
  // The offset is 0, 0, and the size is the default 1440 by 720 twips: 1440 * 635 = 914400. The
  // unknown preset becomes a rectangle and loses its adjustments, the stops are sorted by
  // position, and `lt1` is resolved to FEFEFE. The body properties are written out in full
  // although the shape had none.
  EXPECT_THAT(
      XmlOf(shape),
      HasSubstr("<wp:wsp><wp:cNvSpPr/><wp:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='914400' cy='457200'/>"
                "</a:xfrm><a:prstGeom prst='rect'/><a:gradFill flip='none'><a:gsLst><a:gs pos='0'><a:srgbClr "
                "val='FEFEFE'/></a:gs><a:gs pos='100000'><a:srgbClr val='FFFFFF'/></a:gs></a:gsLst>"
                "<a:lin ang='5400000'/></a:gradFill></wp:spPr>"
                "<wp:bodyPr rot='0' spcFirstLastPara='0' vertOverflow='overflow' horzOverflow='overflow' "
                "vert='horz' wrap='square' lIns='91440' tIns='45720' rIns='91440' bIns='45720' numCol='1' "
                "spcCol='0' rtlCol='0' fromWordArt='0' anchor='t' anchorCtr='0' forceAA='0' compatLnSpc='0'/>"
                "</wp:wsp>"));
}

TEST(Shapes, FillAndLineAreCompleted) {
  // Black makes the result easy to state: the theme's line darkens the colour given here to half,
  // and half of black is black.
  const std::string blackStyle =
      "<wps:style><a:lnRef idx='1'><a:srgbClr val='000000'/></a:lnRef></wps:style>";
  // A pattern without colours becomes a solid fill in the theme's light colour, and `alphaMod` on
  // an opaque colour becomes `alpha`. A line without a width gets 9525, loses a head end of type
  // none and has the missing length of its arrow filled in. The styled line keeps its own width of
  // 635 but takes cap and join from the theme. A negative inset becomes 0 and an unknown text
  // direction becomes horizontal.
  const std::pair<std::string, std::string> cases[] = {
      {Shape("<a:pattFill prst='cross'/>"), "<a:solidFill><a:srgbClr val='FEFEFE'/></a:solidFill>"},
      {Shape("<a:solidFill><a:srgbClr val='010203'><a:alphaMod "
             "val='50000'/></a:srgbClr></a:solidFill><a:effectLst/>"),
       "<a:srgbClr val='010203'><a:alpha val='50000'/></a:srgbClr>"},
      {Shape("<a:ln><a:noFill/><a:headEnd type='none'/><a:tailEnd type='arrow' w='lg'/></a:ln>"),
       "<a:ln w='9525'><a:noFill/><a:prstDash val='solid'/><a:round/><a:tailEnd type='arrow' w='lg' "
       "len='med'/></a:ln>"},
      {Shape("<a:ln w='635'><a:custDash><a:ds d='1'/></a:custDash></a:ln>", blackStyle),
       "<a:ln w='635' cap='sq' cmpd='sng' algn='ctr'><a:solidFill><a:srgbClr val='000000'/></a:solidFill>"
       "<a:custDash><a:ds d='1' sp='0'/></a:custDash><a:miter lim='800000'/></a:ln>"},
      {Shape("", "<wps:bodyPr lIns='-5' numCol='0' vert='?' upright='on'/>"),
       "vert='horz' wrap='square' lIns='0'"},
  };
  // Only a part of the XML is compared, so each case can show the one detail it is about.
  for (const auto& [shape, expected] : cases) EXPECT_THAT(XmlOf(shape), HasSubstr(expected));
}

TEST(Shapes, IncompleteGeometryIsLeftOut) {
  // An element that lacks a required part is dropped, not guessed: the empty formula, the handle
  // without a position, the connection site without an angle, the rectangle without a bottom, the
  // line whose point has no x and the arc without a sweep. Of the two points in `moveTo` the last
  // one counts. The missing path height becomes 0, and 1pt becomes 12700 EMU.
  EXPECT_THAT(
      XmlOf(Shape(R"(<a:custGeom>
      <a:gdLst><a:gd name='g' fmla='val 1'/><a:gd name='empty' fmla=''/></a:gdLst>
      <a:ahLst><a:ahXY/><a:ahPolar gdRefAng='g' minAng='5'><a:pos x='g' y='1pt'/></a:ahPolar></a:ahLst>
      <a:cxnLst><a:cxn><a:pos x='1' y='1'/></a:cxn></a:cxnLst><a:rect l='0' t='0' r='r'/>
      <a:pathLst><a:path w='9'>
        <a:moveTo><a:pt x='0' y='0'/><a:pt x='1' y='2'/></a:moveTo><a:lnTo><a:pt y='1'/></a:lnTo><a:quadBezTo/>
        <a:arcTo wR='1' hR='1' stAng='0'/><a:arcTo wR='1' hR='g' stAng='0' swAng='cd4'/><a:close/>
      </a:path></a:pathLst></a:custGeom>)")),
      HasSubstr("<a:custGeom><a:gdLst><a:gd name='g' fmla='val 1'/></a:gdLst>"
                "<a:ahLst><a:ahPolar gdRefAng='g' minAng='5'><a:pos x='g' y='12700'/></a:ahPolar></a:ahLst>"
                "<a:cxnLst/><a:pathLst><a:path w='9' h='0' fill='norm' stroke='1' extrusionOk='1'>"
                "<a:moveTo><a:pt x='1' y='2'/></a:moveTo><a:arcTo wR='1' hR='g' stAng='0' swAng='cd4'/>"
                "<a:close/></a:path></a:pathLst></a:custGeom>"));
}

TEST(Shapes, AShapeHasNonVisualPropertiesOfExactlyOneKind) {
  // With neither kind given, or with both, the shape gets `cNvSpPr`; it is written as a connector
  // only if `cNvCnPr` stands alone.
  const std::pair<std::string, std::string> cases[] = {
      {"<wps:wsp><wps:spPr/><wps:bodyPr/></wps:wsp>", "<wp:wsp><wp:cNvSpPr/><wp:spPr/>"},
      {"<wps:wsp><wps:cNvSpPr/><wps:cNvCnPr/><wps:spPr/></wps:wsp>", "<wp:wsp><wp:cNvSpPr/><wp:spPr/>"},
      {"<wps:wsp><wps:cNvCnPr/><wps:spPr/></wps:wsp>", "<wp:wsp><wp:cNvCnPr/><wp:spPr/>"},
  };
  for (const auto& [shape, expected] : cases) EXPECT_THAT(XmlOf(shape), HasSubstr(expected));
}

TEST(Shapes, TheHostsDrawingIsKnownByItsMarkBeforeTheBodyOrAfterIt) {
  // The schema's place, and the one where earlier versions wrote it.
  const std::string mark =
      "<a:ext uri='{A2A0BA46-8DB7-4952-BFCE-B747086F0524}'><qv19:NetControl qv23:val='drawing' "
      "qv23:pict='img'/></a:ext>";
  for (const std::string& shape : {Shape("", "<wps:extLst>" + mark + "</wps:extLst><wps:bodyPr/>"),
                                   Shape("", "<wps:bodyPr/><a:extLst>" + mark + "</a:extLst>")}) {
    const Imported document = ImportRuns(InlineRun(shape));
    const HostObject object = document.MainStory().objects.at(0);
    // The same mark on a picture leaves a picture, as the table of the controls test shows; on a
    // shape the object is a drawing.
    EXPECT_EQ(object.header.kind, HostObjectKind::kDrawing);
    EXPECT_THAT(StoredXml(object), HasSubstr("<wp:wsp><wp:cNvSpPr/>"));
    // `qv23:pict` names the relationship of the image that is stored as the preview, next to the
    // shape's XML.
    EXPECT_EQ(HostPicturePart::Read(HostControlBlock::Read(object.payload.View()).picturePart).format, "png")
        << shape;
  }
}

TEST(TextBoxes, KeepTheirTextFillAndBorder) {
  const std::string look =
      "<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill><a:ln w='12700'><a:solidFill/></a:ln>";
  // The empty `docPr` also shows that a frame is read without that element.
  const Imported document =
      ImportRuns(TextRun("a") + InlineRun(TextBox(TextParagraph("in"), look), {.docPr = ""}) + TextRun("b") +
                 AnchorRun(TextBox(TextParagraph("afloat"))));
  const ImportedBlock story = document.MainStory();
  // The floating text box leaves no character between "b" and the paragraph mark.
  EXPECT_EQ(story.Text(), u"a\1b\n");
  EXPECT_EQ(FrameText(story.objects.at(0)), u"in");
  EXPECT_EQ(FrameText(story.anchoredObjects.at(0)), u"afloat");
  const CDocData frame = *HostDocumentView::ReadFrame(story.objects[0].payload.View()).docData;
  EXPECT_EQ(frame.background, Rgb(0xFF, 0, 0));
  // 12700 / 635 = 20 twips.
  EXPECT_EQ(frame.borderWidth, 20);
  // The default insets of a text body, 91440 and 45720 EMU, make 144 and 72 twips.
  EXPECT_EQ(frame.margins, (Sides<int16_t>{144, 72, 144, 72}));
}

TEST(TextBoxes, HoldInTheirLineWhatFloatsInThemAndTheTextOfTextBoxesInThem) {
  const std::string content = "<w:p>" + InlineRun(TextBox(TextParagraph("inner"))) + InlineRun(Picture()) +
                              TextRun("a") + AnchorRun(Picture()) + TextRun("b") + "</w:p>";
  const Imported document = ImportRuns(AnchorRun(TextBox(content)));
  const HostObject frame = document.MainStory().anchoredObjects.at(0);
  // The first \1 is the picture in the line and the second is the floating one, which now stands
  // where its anchor was. The inner text box has no object of its own; its text is added at the
  // end of the paragraph.
  EXPECT_EQ(FrameText(frame), u"\1a\1binner");
  const HostDocumentView text = HostDocumentView::ReadFrame(frame.payload.View());
  ASSERT_EQ(text.blocks.At(0)->objects.size(), 2u);
  EXPECT_EQ(text.blocks.At(0)->objects[1].header.kind, HostObjectKind::kPicture);
  // What floated is now among the objects in the line, so it must not be listed here a second
  // time.
  EXPECT_THAT(text.blocks.At(0)->anchoredObjects, IsEmpty());
}

TEST(ShapesWithText, FloatingOnesKeepTheirLookAndLayTheirTextOverIt) {
  const std::string look =
      "<a:prstGeom prst='wedgeRectCallout'/><a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>";
  const std::string text = "<wps:txbx><w:txbxContent>" + TextParagraph("said") +
                           "</w:txbxContent></wps:txbx><wps:bodyPr lIns='0'/>";
  const std::string callout = Shape(look, text);
  const std::string canvas = "<wpc:wpc>" + Shape(Transform({}) + look, text) + "</wpc:wpc>";
  // The same callout on its own, in a group and in a canvas must give the same pair of objects.
  for (const std::string& graphic : {callout, Group("wgp", Transform({}, {}), callout), canvas}) {
    const Imported document = ImportRuns(AnchorRun(graphic));
    const auto objects = document.MainStory().anchoredObjects;
    ASSERT_EQ(objects.size(), 2u) << graphic;
    EXPECT_EQ(objects[0].header.kind, HostObjectKind::kDrawing);
    // The text is taken out of the drawing; left in, it would be there twice, since the frame over
    // it shows it too.
    EXPECT_THAT(StoredXml(objects[0]), AllOf(HasSubstr("wedgeRectCallout"), Not(HasSubstr("said"))));
    EXPECT_EQ(FrameText(objects[1]), u"said");
    EXPECT_EQ(objects[1].header.x, objects[0].header.x);
    // The frame needs the higher order, or the filled shape would cover its text.
    EXPECT_GT(objects[1].header.zOrder, objects[0].header.zOrder);
    const CDocData frame = *HostDocumentView::ReadFrame(objects[1].payload.View()).docData;
    // The frame has neither background nor border, so the look of the shape beneath shows through.
    // The left margin follows the shape's own `lIns='0'`.
    EXPECT_EQ(frame.background, Color::kNoBackground);
    EXPECT_EQ(frame.borderWidth, 0);
    EXPECT_EQ(frame.margins.left, 0);
  }
}

TEST(ShapesWithText, InTheLineTheyBecomeTextFramesUnlessTheTextIsEmpty) {
  const auto shape = [](const std::string& text) {
    return Shape("<a:prstGeom prst='ellipse'/>",
                 "<wps:txbx><w:txbxContent>" + text + "</w:txbxContent></wps:txbx>");
  };
  // Three shapes with the same outline: one in the line with text, one in the line with an empty
  // paragraph and one floating with an empty paragraph.
  const Imported document = ImportRuns(InlineRun(shape(TextParagraph("round"))) + InlineRun(shape("<w:p/>")) +
                                       AnchorRun(shape("<w:p/>")));
  const ImportedBlock story = document.MainStory();
  ASSERT_EQ(story.objects.size(), 2u);
  // A frame has no outline of its own kind, so the ellipse is given up for the text. Without text
  // there is nothing to lose, and the shape stays a drawing.
  EXPECT_EQ(story.objects[0].header.kind, HostObjectKind::kTextFrame);
  EXPECT_EQ(FrameText(story.objects[0]), u"round");
  EXPECT_EQ(story.objects[1].header.kind, HostObjectKind::kDrawing);
  // An empty text gets no frame over the shape, so one object is expected here and not two.
  ASSERT_EQ(story.anchoredObjects.size(), 1u);
  EXPECT_EQ(story.anchoredObjects[0].header.kind, HostObjectKind::kDrawing);
}

TEST(ShapesWithText, InAHeaderTheirTextIsKept) {
  const std::string shape =
      Shape("", "<wps:txbx><w:txbxContent>" + TextParagraph("top") + "</w:txbxContent></wps:txbx>");
  // The body has no paragraph of its own, just the section that refers to the header.
  Docx package = Body("<w:sectPr><w:headerReference r:id='H' w:type='default'/></w:sectPr>");
  package.Header("H", "<w:p>" + AnchorRun(shape) + "</w:p>");
  const Imported document = Import(package);
  const auto& objects = document.Header().anchoredObjects;
  ASSERT_EQ(objects.size(), 2u);
  // The drawing comes first and the frame with its text second, as in the body.
  EXPECT_EQ(FrameText(objects[1]), u"top");
}

TEST(TextBoxes, AreReadInAStrictDocument) {
  // The elements are in the Strict namespaces while the `uri` of the graphic data is the usual
  // one. The box also lacks shape and body properties, so reading its text must not depend on
  // them.
  const Imported document = Import(Docx(R"(
    <w:document xmlns:w='http://purl.oclc.org/ooxml/wordprocessingml/main'
        xmlns:a='http://purl.oclc.org/ooxml/drawingml/main'
        xmlns:wp='http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing'><w:body><w:p><w:r><w:drawing>
      <wp:inline><wp:extent cx='914400' cy='914400'/><a:graphic>
        <a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'>
          <wp:wsp><wp:cNvSpPr txBox='1'/>
            <wp:txbx><w:txbxContent><w:p><w:r><w:t>strict</w:t></w:r></w:p></w:txbxContent></wp:txbx>
    </wp:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p></w:body></w:document>)"));
  EXPECT_EQ(FrameText(document.MainStory().objects.at(0)), u"strict");
}

TEST(Groups, InlineGroupBecomesARowOfScaledObjects) {
  const std::string members = Picture({.width = 100, .height = 50}) + Picture({.width = 30, .height = 20}) +
                              TextBox(TextParagraph("text"), Transform({}));
  // The group is 200 wide and its inner space 100, so members double in size: 100 by 50 becomes
  // 200 by 100, and the width 30 becomes 60.
  const Imported document = ImportRuns(
      InlineRun(Group("wgp", Transform({0, 0, 200, 200}, {0, 0, 100, 100}), members), {.docPr = ""}));
  const ImportedBlock story = document.MainStory();
  // One character for each member, in the order of the group.
  EXPECT_EQ(story.Text(), u"\1\1\1\n");
  EXPECT_THAT(story.anchoredObjects, IsEmpty());
  EXPECT_THAT((std::array{story.objects[0].header.width, story.objects[0].header.height,
                          story.objects[1].header.width}),
              ElementsAre(200, 100, 60));
  EXPECT_EQ(FrameText(story.objects[2]), u"text");
}

TEST(Groups, MembersOfAFloatingGroupArePlacedThroughEveryLevel) {
  // This group shows an inner space of 50 on a width of 100, so it doubles, and its inner space
  // starts at 10.
  const std::string inner =
      Group("grpSp", Transform({300, 0, 100, 100}, {10, 0, 50, 50}), Shape(Transform({20, 0, 5, 5})));
  const std::string members = Picture({.x = 200}, "r:embed='unknown'") + inner;
  const Imported document =
      ImportRuns(AnchorRun(Group("wgp", Transform({}, {}), members), {.box = {.x = 1000}}));
  const auto objects = document.MainStory().anchoredObjects;
  ASSERT_EQ(objects.size(), 2u);
  // The header's position includes the distance to the text, so the left distance is added to get
  // the picture's own edge: 1000 of the anchor + 200.
  EXPECT_EQ(objects[0].header.x + objects[0].header.distances.left, 1200);
  // Inside a group a picture with an unknown image keeps its place, with the 26 bytes of a payload
  // without an image. Alone in a run it would leave no trace.
  EXPECT_EQ(objects[0].PayloadSize(), 26u);
  // 1000 + 300 + (20 - 10) * 2 = 1320; the width is 5 * 2 = 10.
  EXPECT_EQ(objects[1].header.x + objects[1].header.distances.left, 1320);
  EXPECT_EQ(objects[1].header.width, 10);
  EXPECT_EQ(objects[1].header.kind, HostObjectKind::kDrawing);
}

TEST(Groups, DeepNestingWithHugeCoordinatesIsSurvived) {
  // Beyond 32 bits already. Each level multiplies by this number again, and two levels make
  // 1.6e21, which no longer fits 64 bits.
  constexpr int64_t kHuge = 40'000'000'000;
  std::string members = Picture({kHuge, -kHuge, kHuge, kHuge});
  for (int depth = 0; depth < 480; ++depth) {
    members = Group("grpSp", Transform({kHuge, -kHuge, kHuge, kHuge}, {-kHuge, kHuge, 1, 1}), members);
  }
  // Only the survival of the picture is checked; no position could be expected of such numbers.
  EXPECT_EQ(ImportRuns(AnchorRun(Group("wgp", "", members))).MainStory().anchoredObjects.size(), 1u);
}

TEST(Canvases, ShapesStayInTheDrawingAndPicturesStandBesideIt) {
  const std::string canvas = "<wpc:wpc><wpc:bg><a:noFill/></wpc:bg>" + Picture({.x = 200}) +
                             Group("wgp", Transform({.x = 1}, {}), Shape(Transform({.x = 1}))) + "</wpc:wpc>";
  // The group inside the canvas is dissolved and its offset added to that of the shape: 1 + 1
  // twips are 2 * 635 = 1270 EMU.
  EXPECT_THAT(XmlOf(canvas),
              HasSubstr("<wp:wpc><wp:bg><a:noFill/></wp:bg><wp:wsp><wp:cNvSpPr/><wp:spPr><a:xfrm>"
                        "<a:off x='1270' y='0'/>"));
  // The picture must not stay in the stored XML, because it becomes an object of its own beside
  // the drawing.
  EXPECT_THAT(XmlOf(canvas), Not(HasSubstr("pic")));

  const Imported document = ImportRuns(InlineRun(canvas) + AnchorRun(canvas, {.box = {.x = 1000}}));
  const ImportedBlock story = document.MainStory();
  // Both placements give the drawing first and then the picture.
  for (const auto& objects : {story.objects, story.anchoredObjects}) {
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].header.kind, HostObjectKind::kDrawing);
    EXPECT_EQ(objects[1].header.kind, HostObjectKind::kPicture);
  }
  // The picture keeps its offset of 200 within the canvas, since both objects start from the same
  // anchor.
  EXPECT_EQ(story.anchoredObjects[1].header.x - story.anchoredObjects[0].header.x, 200);
}

/// A DrawingML shape of a locked canvas; `text` is the content of its `a:txBody`.
std::string CanvasShape(const Box& box, const std::string& text,
                        const std::string& nonVisual = "<a:cNvSpPr/>") {
  // The text sits in `a:txSp`, unlike in a Word shape, and its body has a left inset of 0.
  // `nonVisual` is where a caller marks the shape as a text box.
  return "<a:sp><a:nvSpPr><a:cNvPr id='9' name='member'/>" + nonVisual + "</a:nvSpPr><a:spPr>" +
         Transform(box) +
         "<a:prstGeom prst='roundRect'/><a:solidFill><a:srgbClr val='00FF00'/></a:solidFill></a:spPr>"
         "<a:txSp><a:txBody><a:bodyPr lIns='0'/>" +
         text + "</a:txBody><a:useSpRect/></a:txSp></a:sp>";
}

/// Two shapes with text, one inside a group that doubles it, and one shape and one picture without. The
/// members' coordinates start at 1000, 1000.
std::string LockedCanvas() {
  // The defaults underline twice; level 1 is centred, bold, blue, 18 points and Arial; level 2 is
  // right-aligned and italic. The three differ in what they set, so a test can tell which one a
  // property came from.
  const std::string levels =
      "<a:lstStyle><a:defPPr><a:defRPr u='dbl'/></a:defPPr>"
      "<a:lvl1pPr algn='ctr'><a:defRPr sz='1800' b='1'><a:solidFill><a:srgbClr val='1F497D'/></a:solidFill>"
      "<a:latin typeface='Arial'/></a:defRPr></a:lvl1pPr><a:lvl2pPr algn='r'><a:defRPr i='1'/></a:lvl2pPr>"
      "</a:lstStyle>";
  // The first run turns off bold and replaces the underline, and the second says nothing and so
  // shows the level as it is. `lvl` counts from 0, so `lvl='1'` selects `lvl2pPr`.
  const std::string said = levels +
                           "<a:p><a:r><a:rPr lang='en-US' b='0' u='sng'/><a:t>plain</a:t></a:r><a:br/>"
                           "<a:r><a:t>styled</a:t></a:r></a:p><a:p><a:pPr lvl='1'/><a:fld type='slidenum'>"
                           "<a:t>7</a:t></a:fld><a:r><a:rPr sz='1000'/><a:t> second</a:t></a:r></a:p>";
  const std::string boxed =
      CanvasShape({0, 0, 100, 50}, "<a:p><a:r><a:t>boxed</a:t></a:r></a:p>", "<a:cNvSpPr txBox='1'/>");
  // The outer transform has equal sizes, so it only moves its members by -1000. The inner group
  // shows a space of 100 on 200 and so doubles the text box.
  return "<lc:lockedCanvas xmlns:lc='" + std::string(UriOf(Ns::lockedCanvas)) +
         "'><a:nvGrpSpPr><a:cNvPr id='0' name=''/><a:cNvGrpSpPr/></a:nvGrpSpPr><a:grpSpPr>" +
         Transform({0, 0, 5000, 5000}, {1000, 1000, 5000, 5000}) + "</a:grpSpPr>" +
         CanvasShape({1100, 1000}, said) + CanvasShape({1100, 2000}, "<a:p><a:endParaRPr/></a:p>") +
         "<a:grpSp><a:nvGrpSpPr><a:cNvPr id='1' name=''/><a:cNvGrpSpPr/></a:nvGrpSpPr><a:grpSpPr>" +
         Transform({3000, 1000, 200, 200}, {0, 0, 100, 100}) + "</a:grpSpPr>" + boxed +
         "</a:grpSp><a:pic><a:nvPicPr><a:cNvPr id='2' name=''/><a:cNvPicPr/></a:nvPicPr><a:blipFill>"
         "<a:blip r:embed='img'/></a:blipFill><a:spPr>" +
         Transform({1000, 3000, 300, 300}) + "</a:spPr></a:pic></lc:lockedCanvas>";
}

TEST(LockedCanvases, FloatingOnesAreGroupsThatLayTheTextOfTheirShapesOverThem) {
  const Imported document = ImportRuns(AnchorRun(LockedCanvas(), {.box = {.x = 500}}));
  const auto objects = document.MainStory().anchoredObjects;
  // Four members give five objects: the shape with text has a frame over it. The text box is a
  // frame alone, and the shape whose paragraph is empty is a drawing alone.
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects[0].header.kind, HostObjectKind::kDrawing);
  EXPECT_THAT(StoredXml(objects[0]), AllOf(HasSubstr("roundRect"), Not(HasSubstr("plain"))));
  // The break becomes \v, the paragraphs are joined by \n, and the slide number field leaves the
  // text it was saved with, "7".
  EXPECT_EQ(FrameText(objects[1]), u"plain\vstyled\n7 second");
  EXPECT_EQ(objects[1].header.x, objects[0].header.x);
  EXPECT_EQ(objects[1].header.width, 1440);
  EXPECT_EQ(objects[2].header.kind, HostObjectKind::kDrawing);
  EXPECT_EQ(FrameText(objects[3]), u"boxed");
  // 3000 - 1100 = 1900. The anchor's 500 and the canvas origin are the same for both and cancel
  // out.
  EXPECT_EQ(objects[3].header.x - objects[0].header.x, 1900);
  EXPECT_EQ(objects[3].header.width, 200);
  EXPECT_EQ(objects[4].header.kind, HostObjectKind::kPicture);
}

TEST(LockedCanvases, InTheLineTheyBecomeARowOfObjectsWithTheirText) {
  const Imported document = ImportRuns(InlineRun(LockedCanvas()));
  const ImportedBlock story = document.MainStory();
  // One character for each member. The shape with text is now a frame alone, so there is no
  // drawing before it.
  EXPECT_EQ(story.Text(), u"\1\1\1\1\n");
  EXPECT_THAT(story.anchoredObjects, IsEmpty());
  EXPECT_EQ(FrameText(story.objects.at(0)), u"plain\vstyled\n7 second");
  EXPECT_EQ(story.objects[1].header.kind, HostObjectKind::kDrawing);
  EXPECT_EQ(FrameText(story.objects[2]), u"boxed");
  EXPECT_EQ(story.objects[3].header.kind, HostObjectKind::kPicture);
}

TEST(LockedCanvases, ShapeTextHasTheLookOfItsLevelUnlessItsRunsSayOtherwise) {
  // The body's paragraphs are spaced; DrawingML's are not unless they say so.
  const Imported document =
      Import(Body("<w:p>" + AnchorRun(LockedCanvas()) + "</w:p>")
                 .Image("img", "png", AsBytes(kPngBytes))
                 .Styles("<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after='200'/>"
                         "</w:pPr></w:pPrDefault></w:docDefaults>"));
  const auto objects = document.MainStory().anchoredObjects;
  // Object 1 is the frame over the first shape; object 0 is the drawing itself.
  const ImportedBlock text(*HostDocumentView::ReadFrame(objects.at(1).payload.View()).blocks.At(0));
  const HostFontRecord& plain = text.FontOfText(u"plain");
  const HostFontRecord& styled = text.FontOfText(u"styled");
  EXPECT_EQ(text.FormatOfText(u"plain").alignment, HostAlignment::kCenter);
  // Level 1 is bold and doubly underlined by default, but this run says `b='0'` and `u='sng'`.
  EXPECT_EQ(plain.weight, HostFontRecord::kNormalWeight);
  EXPECT_EQ(plain.underline, HostUnderline::kSingle);
  EXPECT_EQ(styled.weight, HostFontRecord::kBoldWeight);
  EXPECT_EQ(styled.underline, HostUnderline::kDouble);
  // Sizes come in hundredths of a point and are stored as negative twips: 1800 is 18 points, 18 *
  // 20 = 360.
  EXPECT_EQ(styled.height, -360);
  EXPECT_EQ(styled.FaceName(), u"Arial");
  EXPECT_EQ(text.RunOf(u"styled").text, Rgb(0x1F, 0x49, 0x7D));

  const HostFontRecord& second = text.FontOfText(u"second");
  EXPECT_EQ(text.FormatOfText(u"second").alignment, HostAlignment::kRight);
  EXPECT_TRUE(second.italic);
  // Bold belongs to level 1 and does not carry over to level 2.
  EXPECT_EQ(second.weight, HostFontRecord::kNormalWeight);
  // The run's own `sz='1000'` is 10 points, 10 * 20 = 200.
  EXPECT_EQ(second.height, -200);
  // The document defaults set 200 after each paragraph, and that must not reach the text of the
  // shape.
  EXPECT_EQ(text.FormatOfText(u"second").spaceAfter, 0);
}

}  // namespace
}  // namespace nq::test
