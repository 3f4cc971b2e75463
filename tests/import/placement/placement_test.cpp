/*
 * Builds small WordprocessingML packages in memory, imports them and compares where their floating
 * objects end up in the host's records. Positions are in twips. In the body x counts from the
 * column's left edge, and in headers and footers y counts from the top of that story. The helper
 * functions write the XML of one anchor, and Anchored or PlaceOf then reads the resulting object
 * headers back. StandInHost takes the place of a host window, so that the cases where the import
 * asks for measured heights give fixed numbers. Two tests also export again, to show that what the
 * import took off or merged comes back.
 */
#include <gmock/gmock.h>

#include "core/measures.h"
#include "support/drawings.h"
#include "support/export.h"
#include "support/import.h"
#include "support/test_window.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;

// The page of a document without a section: 12240 x 15840, margins of 1440, header and footer 720 from the
// edge.
constexpr Box kBox{0, 0, 2880, 720};

std::string Align(const std::string& side) { return "<wp:align>" + side + "</wp:align>"; }
// The XML holds English Metric Units, 635 to a twip, so At(1000) writes 635000 and the
// expectations can stay in twips.
std::string At(int twips) {
  return "<wp:posOffset>" + std::to_string(twips * kEmuPerTwip) + "</wp:posOffset>";
}
// The share is written in thousandths of a per cent, so Across(50) writes 50000.
std::string Across(int percent) {
  return "<wp14:pctPosHOffset>" + std::to_string(percent * 1000) + "</wp14:pctPosHOffset>";
}

// With the default of distL='0' the expected x is the plain position, because the import subtracts
// the left wrap distance from it. A test that passes other attributes without distL has to allow
// for that.
std::string Floating(const std::string& position, const std::string& attributes = "distL='0'",
                     const std::string& wrap = "<wp:wrapNone/>") {
  return AnchorRun(Picture(kBox),
                   {.box = kBox, .attributes = attributes, .position = position, .wrap = wrap});
}

// The image is registered as 'img', the relationship id that the VML strings below name in their
// r:id.
Docx WithImage(const std::string& body) { return Body(body).Image("img", "png", AsBytes(kPngBytes)); }

// Reads just the first block, which holds the body's text. The headers are copied out because the
// imported document ends with this function.
std::vector<HostObjectHeader> Anchored(const std::string& body) {
  const Imported document = Import(WithImage(body));
  std::vector<HostObjectHeader> headers;
  for (const HostObject& object : document.blocks.At(0)->anchoredObjects) headers.push_back(object.header);
  return headers;
}

// The paragraph has indents of 300 and 200, which tell the references apart. 'character' starts at
// the left indent, 300 + 100 = 400, while 'column' with an offset ignores it and gives 100. Page
// references lose the margin: 1000 - 1440 = -440, and half of 12240 is 6120 - 1440 = 4680.
// 'rightMargin' starts at 10800, so 10800 + 100 - 1440 = 9460.
TEST(Placement, EveryReferenceBecomesADistanceFromTheColumn) {
  const struct {
    std::string from;
    std::string position;
    int32_t x;
    // Stays empty except where an object is aligned in the column. There the host gets a flag
    // beside the position: left is 300, on the indent, and right is 9360 - 200 - 2880 = 6280.
    Flags<HostObjectFlag> alignment = {};
  } cases[] = {
      {"page", At(1000), -440},
      {"page", Align("center"), 3240},
      {"page", Across(50), 4680},
      {"margin", Align("outside"), 6480},
      {"leftMargin", Align("right"), -2880},
      {"insideMargin", Align("center"), -2160},
      {"rightMargin", At(100), 9460},
      {"outsideMargin", Align("right"), 7920},
      {"character", At(100), 400},
      {"column", At(100), 100},
      {"column", Across(10), 936},
      {"column", Align("left"), 300, HostObjectFlag::kAlignLeft},
      {"column", Align("center"), 3040, HostObjectFlag::kAlignCenter},
      {"column", Align("right"), 6280, HostObjectFlag::kAlignRight},
  };
  for (const auto& [from, position, x, alignment] : cases) {
    // The paragraph offset of 50 is the same in all cases, so a y other than 50 means that the
    // horizontal reference leaked into the vertical one.
    const auto header = Anchored("<w:p><w:pPr><w:ind w:left='300' w:right='200'/></w:pPr>" +
                                 Floating(Position(from, position, "paragraph", At(50))) + "</w:p>")
                            .at(0);
    EXPECT_EQ(std::tuple(header.x, header.y, header.flags), std::tuple(x, 50, alignment)) << from << position;
  }
}

// A quarter turn swaps the sides of the 1000 by 500 member about its centre at 2000, 500. It then
// covers 1750 to 2250 across and 0 to 1000 down.
TEST(Placement, AGroupIsAlignedByWhatItsMembersCoverWithAMemberTurnedAcrossLyingAcross) {
  std::string turned = Shape(Transform({1500, 250, 1000, 500}) + "<a:prstGeom prst='rect'/>");
  // The 8 is the length of "<a:xfrm>". Angles are in 60000ths of a degree, which makes 5400000 a
  // turn of 90 degrees.
  turned.replace(turned.find("<a:xfrm>"), 8, "<a:xfrm rot='5400000'>");
  const std::string group = "<wpg:wgp><wpg:grpSpPr>" + Transform({0, 0, 2250, 1000}, {0, 0, 2250, 1000}) +
                            "</wpg:grpSpPr>" + Picture({0, 0, 1000, 1000}) + turned + "</wpg:wgp>";
  const auto objects =
      Anchored("<w:p>" +
               AnchorRun(group, {.box = {0, 0, 2250, 1000},
                                 .position = Position("page", Align("right"), "paragraph", At(0))}) +
               "</w:p>");
  // ASSERT rather than EXPECT, since indexing a shorter vector below would be undefined.
  ASSERT_EQ(objects.size(), 2u);
  // The turned member reaches 2250 across, where its own box reaches 2500: the group ends at the page's edge.
  // The host's place of the picture leaves room for its own distance from the text.
  EXPECT_EQ(objects[0].x, 12240 - 1440 - 2250 - 180);
}

// Word writes the offset that the share came to beside it.
TEST(Placement, AVmlShapeInPerCentIsPlacedByItsShareAlone) {
  // mso-left-percent counts in tenths of a per cent, so 100 is a tenth: 1224 of the page's 12240
  // and 936 of the text's 9360. The 61.2pt are 1224 twips as well. Adding them to the share would
  // give 2448 for the page.
  const auto x = [](const std::string& relation) {
    return Anchored(
               "<w:p><w:r><w:pict><v:shape style='position:absolute;margin-left:61.2pt;width:100pt;"
               "height:50pt;mso-wrap-distance-left:0;mso-left-percent:100;"
               "mso-position-horizontal-relative:" +
               relation + "'><v:imagedata r:id='img'/></v:shape></w:pict></w:r></w:p>")
        .at(0)
        .x;
  };
  EXPECT_EQ(x("page"), 1224 - 1440);
  EXPECT_EQ(x("margin"), 936);
}

// Centred on the page the picture starts at (12240 - 2880) / 2 = 4680, which is 3240 from the
// column. The distance of 114300 EMU is 180 twips, so the host's x is 3240 - 180 = 3060. The
// export has to arrive at 3240 again, and 3240 * 635 = 2057400.
TEST(Placement, WrapDistanceIsTakenOffAndTheExportAddsItAgain) {
  const std::string body = TextParagraph("one") + "<w:p>" + TextRun("two") +
                           Floating(Position("page", Align("center"), "paragraph", At(0)), "distL='114300'") +
                           "</w:p>";
  const HostObjectHeader header = Anchored(body).at(0);
  EXPECT_EQ(std::tuple(header.anchor, header.x, header.distances.left), std::tuple(5u, 3060, 180));
  const auto exported = RoundTrip(WithImage(body));
  EXPECT_THAT(Values(exported.Body(), "positionH", "relativeFrom"), ElementsAre("column"));
  EXPECT_THAT(Texts(exported.Body(), "positionH/posOffset"), ElementsAre("2057400"));
}

// A page offset has no direct counterpart here, so the first object of a paragraph becomes the
// zero that later ones count from: 2000 gives 0 and 3000 gives 1000. One that lies above that zero
// replaces it, so 500 gives 0 and 700 then gives 200. The next paragraph starts over, and its 9000
// gives 0.
TEST(Placement, ObjectsPlacedOnThePageKeepTheirDistanceWithinAParagraph) {
  const auto onPage = [](int y) { return Floating(Position("column", At(0), "page", At(y))); };
  std::vector<int32_t> ys;
  for (const auto& header : Anchored("<w:p>" + onPage(2000) + onPage(3000) + onPage(500) + onPage(700) +
                                     "</w:p><w:p>" + onPage(9000) + "</w:p>")) {
    ys.push_back(header.y);
  }
  EXPECT_THAT(ys, ElementsAre(0, 1000, 0, 200, 0));
}

// The object sits in the second cell, 4080 wide with margins of 100, which leaves 3880 for text.
// Centring gives (3880 - 2880) / 2 = 500.
TEST(Placement, ObjectThatTextWrapsAroundStaysInItsCell) {
  const auto xInCell = [](const std::string& position, const std::string& wrap) {
    return Anchored(
               "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w='100' w:type='dxa'/><w:right w:w='100' "
               "w:type='dxa'/>"
               "</w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w='1000'/><w:gridCol "
               "w:w='4080'/></w:tblGrid>"
               "<w:tr><w:tc><w:p/></w:tc><w:tc><w:p>" +
               Floating(Position("margin", position, "paragraph", At(0)), "distL='0' layoutInCell='1'",
                        wrap) +
               "</w:p></w:tc></w:tr></w:tbl><w:p/>")
        .at(0)
        .x;
  };
  EXPECT_EQ(xInCell(Align("center"), "<wp:wrapNone/>"), 500);
  // Without wrapping the offset stands, even far outside the cell. With wrapping it is limited on
  // both sides: to 3880 - 2880 = 1000 on the right, where the picture ends with the cell's text,
  // and to -100 on the left, where the cell's own margin begins.
  EXPECT_EQ(xInCell(At(5000), "<wp:wrapNone/>"), 5000);
  EXPECT_EQ(xInCell(At(5000), "<wp:wrapTopAndBottom/>"), 1000);
  EXPECT_EQ(xInCell(At(-5000), "<wp:wrapTopAndBottom/>"), -100);
}

// Ranks count outwards from the text, on either side of it. In front, height 2 comes to 1 and the
// two of height 9 to 2 and 3, in document order because they tie. Behind, the higher 8 is nearest
// to the text with -1 and 7 gets -2. Only the order of the heights matters, not their size.
TEST(Placement, RanksBehindTheTextAreNegative) {
  std::string runs;
  for (const char* attributes :
       {"relativeHeight='9'", "relativeHeight='8' behindDoc='1'", "relativeHeight='2'",
        "relativeHeight='7' behindDoc='1'", "relativeHeight='9'"}) {
    runs += Floating("", attributes);
  }
  std::vector<int32_t> ranks;
  for (const auto& header : Anchored("<w:p>" + runs + "</w:p>")) ranks.push_back(header.zOrder);
  EXPECT_THAT(ranks, ElementsAre(2, -1, 1, -2, 3));
}

// The border of 2pt is 40 twips, half of it on either side of the shape's edge. The box at 1000
// with a width of 2000 therefore becomes 980 and 2040. Widening it a second time, once for the
// group and once for the member, would give 960 and 2080.
TEST(Placement, TextBoxIsWidenedOnceByItsBorderInAGroupToo) {
  const auto box = [](const std::string& style) {
    return "<v:rect strokeweight='2pt' style='position:absolute;mso-wrap-distance-left:0;" + style +
           "'><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:rect>";
  };
  const std::string place = "margin-left:50pt;width:100pt;height:100pt";
  // The member fills the 10 by 10 units of the group, so it covers the same 100pt square as the
  // box on its own and both must give the same numbers.
  const std::string group = "<v:group coordsize='10,10' style='position:absolute;" + place + "'>" +
                            box("left:0;top:0;width:10;height:10") + "</v:group>";
  for (const std::string& shape : {box(place), group}) {
    const auto header = Anchored("<w:p><w:r><w:pict>" + shape + "</w:pict></w:r></w:p>").at(0);
    EXPECT_EQ(std::pair(header.x, header.width), std::pair(980, 2040)) << shape;
  }
}

// The host has no group to keep the text from, so its first piece does so for all of it.
TEST(Placement, TheFirstPieceOfAFloatingGroupWrapsTheTextAroundAllOfIt) {
  // The members have no line, so that no border enters the distances expected below.
  const std::string noLine = "<a:ln><a:noFill/></a:ln>";
  const std::string drawingMembers =
      TextBox(TextParagraph("in"), Transform({100, 100, 800, 400}) + noLine) +
      Shape(Transform({1000, 0, 1000, 1000}) + "<a:prstGeom prst='rect'/>" + noLine);
  const std::string drawingGroup =
      AnchorRun("<wpg:wgp><wpg:grpSpPr>" + Transform({0, 0, 2000, 1000}, {0, 0, 2000, 1000}) +
                    "</wpg:grpSpPr>" + drawingMembers + "</wpg:wgp>",
                {.box = {0, 0, 2000, 1000},
                 .attributes = "distT='6350' distB='12700' distL='19050' distR='25400'",
                 .wrap = "<wp:wrapSquare wrapText='bothSides'/>"});
  // The same group in VML. 100pt by 50pt are 2000 by 1000 twips, which makes one unit of coordsize
  // one twip, and the four wrap distances of 1.5, .5, 2 and 1pt are 30, 10, 40 and 20.
  const std::string vmlGroup =
      "<w:r><w:pict><v:group coordsize='2000,1000' style='position:absolute;width:100pt;height:50pt;"
      "mso-wrap-distance-left:1.5pt;mso-wrap-distance-top:.5pt;mso-wrap-distance-right:2pt;"
      "mso-wrap-distance-bottom:1pt'>"
      "<v:rect stroked='f' style='position:absolute;left:100;top:100;width:800;height:400'>"
      "<v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:rect>"
      "<v:shape style='position:absolute;left:1000;top:0;width:1000;height:1000'>"
      "<v:imagedata r:id='img'/></v:shape>"
      "<w10:wrap type='square'/></v:group></w:pict></w:r>";
  for (const std::string& group : {drawingGroup, vmlGroup}) {
    const auto objects = Anchored("<w:p>" + group + "</w:p>");
    ASSERT_EQ(objects.size(), 2u) << group;
    EXPECT_EQ(objects[0].kind, HostObjectKind::kTextFrame) << group;
    EXPECT_EQ(objects[0].wrap, HostWrap::kSquare) << group;
    // The group's own distances, 30, 10, 40 and 20, and the gaps between the box and the edges of the group.
    EXPECT_EQ(objects[0].distances, (Sides<int16_t>{30, 110, 1140, 520})) << group;
    // What counts is the area that the members cover, from 100 to 2000 across and 0 to 1000 down.
    // The box at 100 to 900 by 100 to 500 has no gap on the left and keeps 30. It has 100 + 10
    // above, 1100 + 40 on the right and 500 + 20 below. As the place includes the distances, x and
    // y step back by the left and top ones.
    EXPECT_EQ(std::pair(objects[0].x, objects[0].y), std::pair(100 - 30, 100 - 110)) << group;
    EXPECT_EQ(std::tuple(objects[1].wrap, objects[1].distances),
              std::tuple(HostWrap::kNone, Sides<int16_t>{}))
        << group;
    // After the round trip one shape wraps as a square and one does not wrap, so the split between
    // the pieces survives.
    const auto exported = RoundTrip(WithImage("<w:p>" + group + "</w:p>"));
    EXPECT_THAT(Values(exported.Body(), "shape/wrap", "type"), ElementsAre("square")) << group;
    EXPECT_EQ(FindAll(exported.Body(), "wrapNone").size(), 1u) << group;
  }

  // In the line a group has no wrap of its own, and each piece keeps the text off itself alone.
  std::string inLine = vmlGroup;
  inLine.replace(inLine.find("<w10:wrap type='square'/>"), 25, "");
  // find stops at the first match, which is the style of the group itself. The members further on
  // keep their absolute positions within the group.
  inLine.replace(inLine.find("position:absolute;"), 18,
                 "mso-position-horizontal-relative:char;"
                 "mso-position-vertical-relative:line;");
  const auto objects = Anchored("<w:p>" + inLine + "</w:p>");
  ASSERT_EQ(objects.size(), 2u);
  // The group's mso-wrap-distance values are still in its style, yet the piece reports zero
  // distances.
  EXPECT_EQ(std::tuple(objects[0].wrap, objects[0].distances),
            std::tuple(HostWrap::kSquare, Sides<int16_t>{}));
}

// A text box within a text box gets no frame, and its content "lost" is dropped. The bookmark
// starts right behind it, so a range that still counted the dropped marker would begin past 0
// instead of covering "word" from 0 to 4.
TEST(Placement, MarkerThatGetsNoFrameLeavesTheRangesOnTheirText) {
  const std::string inner = "<w:p>" + InlineRun(TextBox(TextParagraph("lost"))) +
                            "<w:bookmarkStart w:id='1' w:name='b'/>" + TextRun("word") +
                            "<w:bookmarkEnd w:id='1'/></w:p>";
  const Imported document = Import(Body("<w:p>" + InlineRun(TextBox(inner)) + "</w:p>"));
  const auto frame = HostDocumentView::ReadFrame(document.blocks.At(0)->objects.at(0).payload.View());
  EXPECT_EQ(ImportedBlock(*frame.blocks.At(0)).Text(), u"word");
  const HostRangeRecord& range = frame.docData->ranges.at(0);
  EXPECT_EQ(std::pair(range.start, range.end), std::pair(0u, 4u));
  EXPECT_EQ(frame.docData->strings.Get(range.name), u"b");
}

/// A host in which every story is 1000 twips tall and a frame takes at least 100 by 20 pixels.
class StandInHost {
 public:
  QV_Parameters Parameters() {
    QV_Parameters parameters = ImportParametersWith();
    parameters.window = window_.Handle();
    return parameters;
  }

  // Declared before window_, so it is built first and destroyed last, and a message that arrives
  // while the window is made or torn down finds a living vector.
  std::vector<uint32_t> messages;

 private:
  intptr_t Answer(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    messages.push_back(message);
    // lParam is read through this pointer only in the branches for 0x514 and 0x24. Other messages
    // are merely recorded, because their lParam need not point to anything.
    auto* values = reinterpret_cast<int32_t*>(lParam);
    // The block handed over in wParam must hold exactly one story. Its height goes back in slot 3,
    // and the lock is released at the end of the branch.
    if (message == 0x514) {
      const LockedBlock request(reinterpret_cast<BlockHandle>(wParam));
      EXPECT_EQ(HostDocumentView::Read(request.View()).blocks.Count(), 1u);
      values[3] = 1000;
    } else if (message == 0x24) {
      values[6] = 100;
      values[7] = 20;
    }
    // 0x24 has its slots filled but is not reported as answered, unlike 0x514 and 0x659.
    return message == 0x514 || message == 0x659;
  }

  // The callback keeps a plain pointer to this object, so a StandInHost must stay where it is and
  // outlive the import that uses its window.
  TestWindow window_{std::bind_front(&StandInHost::Answer, this)};
};

// The box of 500 by 100 is too small either way. Without a window only the insets are known, and
// the height grows to 174 while the width stays. With one, the host's least size and the measured
// story of 1000 are added to the insets, giving 1819 by 1174.
TEST(Placement, FrameGrowsToWhatTheHostNeeds) {
  const std::string frame =
      AnchorRun(TextBox(TextParagraph("a"), "<a:ln><a:noFill/></a:ln>"), {.box = {0, 0, 500, 100}});
  const Docx package = Body("<w:p>" + frame + frame + "</w:p>");
  const auto sizeIn = [](const Imported& document) {
    const HostObjectHeader& header = document.blocks.At(0)->anchoredObjects.at(0).header;
    return std::pair(header.width, header.height);
  };
  constexpr int32_t kInsetsAcross = 288 + 30;
  constexpr int32_t kInsetsDown = 144 + 30;
  EXPECT_EQ(sizeIn(Import(package)), std::pair(500, kInsetsDown));

  StandInHost host;
  EXPECT_EQ(sizeIn(Import(package, host.Parameters())), std::pair(1501 + kInsetsAcross, 1000 + kInsetsDown));
  // 0x491 is sent once, and the other four follow in the same order for each of the two equal
  // frames. A change that caches or reorders the questions shows up here.
  EXPECT_THAT(host.messages, ElementsAre(0x491, 0x659, 0x774, 0x24, 0x514, 0x659, 0x774, 0x24, 0x514));
}

// Fitting works in both directions: the stored heights of 3000 and 200 both become 1174 once a
// window can measure. Without a window the stored height is kept, even the 200 that is less than
// the insets would need alone. The last case does not ask for fitting, so its 3000 stands although
// the text needs less.
TEST(Placement, FrameThatFitsItsTextTakesTheHeightThatTheHostLaysItOutIn) {
  constexpr int32_t kInsetsDown = 144 + 30;
  std::string fitted = TextBox(TextParagraph("a"), "<a:ln><a:noFill/></a:ln>");
  // Inserted just before the closing tag, since the body properties have to be inside the shape.
  fitted.insert(fitted.size() - std::string_view("</wps:wsp>").size(),
                "<wps:bodyPr><a:spAutoFit/></wps:bodyPr>");
  const std::string vml =
      "<w:r><w:pict><v:shape style='position:absolute;width:150pt;height:150pt' "
      "stroked='f'><v:textbox style='mso-fit-shape-to-text:t'><w:txbxContent>" +
      TextParagraph("a") + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
  const struct {
    std::string run;
    int32_t stored;
    int32_t measured;  // with the host's window
  } cases[] = {
      {AnchorRun(fitted, {.box = {0, 0, 3000, 3000}}), 3000, 1000 + kInsetsDown},
      {AnchorRun(fitted, {.box = {0, 0, 3000, 200}}), 200, 1000 + kInsetsDown},
      {vml, 3000, 1000 + kInsetsDown},
      {AnchorRun(TextBox(TextParagraph("a"), "<a:ln><a:noFill/></a:ln>"), {.box = {0, 0, 3000, 3000}}), 3000,
       3000},
  };
  const auto heightOf = [](const Imported& document) {
    return document.blocks.At(0)->anchoredObjects.at(0).header.height;
  };
  for (const auto& c : cases) {
    const Docx package = Body("<w:p>" + c.run + "</w:p>");
    EXPECT_EQ(heightOf(Import(package)), c.stored);
    StandInHost host;
    EXPECT_EQ(heightOf(Import(package, host.Parameters())), c.measured);
  }
}

/// A section whose default header, even header and default footer all hold these runs.
Docx WithPageObjects(const std::string& runs) {
  Docx package = Body(
      "<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:headerReference w:type='even' "
      "r:id='e'/>"
      "<w:footerReference w:type='default' r:id='f'/></w:sectPr>");
  const std::string content = "<w:p>" + runs + "</w:p>";
  package.Settings("<w:evenAndOddHeaders/>").Header("h", content).Header("e", content).Footer("f", content);
  // Relationship ids belong to a single part, so each of the three stories needs an 'img' of its
  // own.
  for (const char* part : {"word/h.xml", "word/e.xml", "word/f.xml"}) {
    package.Image("img", "png", AsBytes(kPngBytes), part);
  }
  return package;
}

// Reads from the first section. at() throws if the import kept fewer objects, which fails the test
// instead of reading past the end.
std::pair<int32_t, int32_t> PlaceOf(const Imported& document, HeaderSlot slot, size_t index = 0) {
  const HostObjectHeader& header = document.sections.at(0).slots[slot].pageObjects.at(index).header;
  return {header.x, header.y};
}

// The header starts 720 below the page's edge, so a page offset of 200 gives -520. Even pages swap
// inside and outside: 'inside' of the margins is 0 on odd pages and 9360 - 2880 = 6480 on even
// ones. Down the page, 'insideMargin' is the top margin on odd pages, 0 - 720, and the bottom one
// on even pages, 14400 - 720 = 13680. References without a side give the same place on both.
TEST(HeaderObjects, AreMeasuredFromTheirHeaderAndMirroredOnEvenPages) {
  const struct {
    std::string position;
    std::pair<int32_t, int32_t> odd;
    std::pair<int32_t, int32_t> even;
  } cases[] = {
      {Position("page", At(100), "page", At(200)), {-1340, -520}, {-1340, -520}},
      {Position("margin", Align("inside"), "margin", Align("bottom")), {0, 12960}, {6480, 12960}},
      {Position("outsideMargin", Align("left"), "insideMargin", Align("top")), {9360, -720}, {-1440, 13680}},
      {Position("column", Across(50), "topMargin", Align("center")), {4680, -360}, {4680, -360}},
  };
  for (const auto& [position, odd, even] : cases) {
    const Imported document = Import(WithPageObjects(Floating(position)));
    EXPECT_EQ(PlaceOf(document, HeaderSlot::kHeader), odd) << position;
    EXPECT_EQ(PlaceOf(document, HeaderSlot::kEvenHeader), even) << position;
  }
}

// y is 300 for header and footer alike, because an offset from the paragraph is already relative
// to the story that holds it.
TEST(HeaderObjects, ATallOneAgainstItsParagraphStandsAsFarBelowTheTopOfItsHeaderOrFooter) {
  constexpr Box kTall{0, 0, 2880, 9000};
  const Imported document = Import(WithPageObjects(AnchorRun(
      Picture(kTall), {.box = kTall, .position = Position("column", At(0), "paragraph", At(300))})));
  for (const HeaderSlot slot : {HeaderSlot::kHeader, HeaderSlot::kFooter}) {
    const auto& placed = document.sections.at(0).slots[slot];
    ASSERT_EQ(placed.pageObjects.size(), 1u) << "too tall for the header's text, but kept";
    EXPECT_EQ(placed.pageObjects[0].header.y, 300);
    EXPECT_EQ(placed.pageObjects[0].header.height, 9000);
  }
}

// With a header of 1000 the body no longer starts at 1440 but at 720 + 1000 = 1720, and the offset
// of 100 leads to 1820. The footer starts at 15840 - 720 - 1000 = 14120, which puts the same
// object far above it, at -12300.
TEST(HeaderObjects, FollowTheHeightsThatTheHostMeasures) {
  StandInHost host;
  const std::string run = Floating(Position("margin", At(0), "margin", At(100)));
  const Imported document = Import(WithPageObjects(run + run), host.Parameters());
  // The body starts below the header, at 1720; the footer starts at 14120.
  EXPECT_EQ(PlaceOf(document, HeaderSlot::kHeader).second, 1820 - 720);
  EXPECT_EQ(PlaceOf(document, HeaderSlot::kFooter).second, 1820 - 14120);
  // Both runs of a story need its height, so six messages here would mean that it was measured per
  // object.
  EXPECT_EQ(host.messages.size(), 3u) << "each of the three stories once";
}

// The percentage is in tenths, so 500 is a half. It replaces the 50pt of the style, and the
// members are scaled along with the group: each is half of its 6480, and the second starts 3240
// below the first.
TEST(HeaderObjects, GroupWithARelativeHeightIsScaledAndPlacedAsOne) {
  const auto member = [](const std::string& top) {
    return "<v:shape style='position:absolute;left:0;top:" + top +
           ";width:100;height:50'><v:imagedata r:id='img'/></v:shape>";
  };
  const Imported document = Import(WithPageObjects(
      "<w:r><w:pict><v:group coordsize='100,100' style='position:absolute;width:50pt;height:50pt;"
      "mso-position-vertical:bottom;mso-position-vertical-relative:page;mso-height-percent:500;"
      "mso-height-relative:margin'>" +
      member("0") + member("50") + "</v:group></w:pict></w:r>"));
  // Half of the body's 12960, down to the page's edge.
  EXPECT_EQ(PlaceOf(document, HeaderSlot::kHeader, 0).second, 15840 - 6480 - 720);
  EXPECT_EQ(PlaceOf(document, HeaderSlot::kHeader, 1).second, 15840 - 3240 - 720);
}

// wp14 percentages are in thousandths, so 50000 is a half and 10000 a tenth. The size has to be
// settled before the alignment: with the 720 of kBox the bottom edge would be met at 15840 - 720 -
// 720, not at 13536.
TEST(HeaderObjects, TakeTheRelativeSizeThatWordWritesAfterTheGraphic) {
  const std::string relativeSize =
      "<wp14:sizeRelH relativeFrom='margin'><wp14:pctWidth>50000</wp14:pctWidth></wp14:sizeRelH>"
      "<wp14:sizeRelV relativeFrom='page'><wp14:pctHeight>10000</wp14:pctHeight></wp14:sizeRelV>";
  const Imported document = Import(
      WithPageObjects(AnchorRun(Picture(kBox), {.box = kBox,
                                                .position = Position("page", At(0), "page", Align("bottom")),
                                                .relativeSize = relativeSize})));
  const HostObjectHeader& header =
      document.sections.at(0).slots[HeaderSlot::kHeader].pageObjects.at(0).header;
  // Half of the text's 9360 across, a tenth of the page's 15840 down, and on the page's lower edge.
  EXPECT_EQ(std::tuple(header.width, header.height, header.y), std::tuple(4680, 1584, 15840 - 1584 - 720));
}

// The same geometry as in the body, but through the path for page objects, which has to reach the
// same distances: 30, 10 + 100, 40 + 1100 and 20 + 500. The picture behind the text box gets none.
TEST(HeaderObjects, TheFirstPieceOfAGroupWrapsTheTextAroundAllOfIt) {
  const std::string members =
      TextBox(TextParagraph("in"), Transform({100, 100, 800, 400})) + Picture({1000, 0, 1000, 1000});
  const std::string group = "<wpg:wgp><wpg:grpSpPr>" + Transform({0, 0, 2000, 1000}, {0, 0, 2000, 1000}) +
                            "</wpg:grpSpPr>" + members + "</wpg:wgp>";
  const Imported document = Import(WithPageObjects(
      AnchorRun(group, {.box = {0, 0, 2000, 1000},
                        .attributes = "distT='6350' distB='12700' distL='19050' distR='25400'",
                        .position = Position("page", At(0), "page", At(0)),
                        .wrap = "<wp:wrapSquare wrapText='bothSides'/>"})));
  const auto& objects = document.sections.at(0).slots[HeaderSlot::kHeader].pageObjects;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].header.kind, HostObjectKind::kTextFrame);
  EXPECT_EQ(objects[0].header.wrap, HostWrap::kSquare);
  EXPECT_EQ(objects[0].header.distances, (Sides<int16_t>{30, 110, 1140, 520}));
  EXPECT_EQ(objects[1].header.distances, (Sides<int16_t>{}));
}

}  // namespace
}  // namespace nq::test
