/*
 * Builds runs with VML shapes and OLE embeddings, imports them and checks the objects that the
 * stories then hold. Small helpers each produce one piece of XML, and WithRun wraps the result in
 * a document that already has the picture part "img". The first half covers shapes: in line or
 * floating, size, what a type passes on, groups and text boxes. The second half pairs a preview
 * picture with its embedding through the shape id and reads the stored item back.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>

#include "core/text.h"
#include "hostdoc/format/object_payloads.h"
#include "media/metafile.h"
#include "media/ole_item.h"
#include "package/compound_file_writer.h"
#include "support/drawings.h"
#include "support/import.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In twips this is 1440 by 720, from which the expected scales below follow.
const std::string kSize = "width:72pt;height:36pt";

Docx WithRun(const std::string& content) {
  return Body("<w:p><w:r>" + content + "</w:r></w:p>").Image("img", "wmf", MakePlaceholderMetafile(10, 10));
}

Imported ImportPict(const std::string& content) {
  return Import(WithRun("<w:pict>" + content + "</w:pict>"));
}

std::string VmlPicture(const std::string& style = kSize, const std::string& id = "s1",
                       const std::string& more = "") {
  // The default id s1 is the one that OleObject names, so the two pair up when they are used
  // together.
  return "<v:shape id='" + id + "' style='" + style + "'><v:imagedata r:id='img'/>" + more + "</v:shape>";
}

std::string VmlText(const std::string& text, const std::string& attributes = "") {
  return "<v:textbox " + attributes + "><w:txbxContent>" + TextParagraph(text) +
         "</w:txbxContent></v:textbox>";
}

TEST(Vml, StyleDecidesWhetherAPictureIsInlineFloatingOrGone) {
  const std::string onCharacter =
      ";mso-position-horizontal-relative:char;mso-position-vertical-relative:line";
  // Each case gives a shape, then the number of objects in line and of floating ones. An absolute
  // position floats a picture unless it is relative to character and line; a margin or a wrap
  // element floats it even without a position. Nothing is made when a length lacks its unit, as in
  // height:36, when the id is _qv_ignore1, or when a rectangle has neither image nor text.
  const std::tuple<std::string, size_t, size_t> cases[] = {
      {VmlPicture(), 1, 0},
      {VmlPicture(kSize + ";position:absolute" + onCharacter), 1, 0},
      {VmlPicture(kSize + ";position:absolute"), 0, 1},
      {VmlPicture(kSize + ";margin-left:1pt"), 0, 1},
      {VmlPicture(kSize, "s1", "<w10:wrap type='square'/>"), 0, 1},
      {VmlPicture("width:72pt;height:36"), 0, 0},
      {VmlPicture(kSize, "_qv_ignore1"), 0, 0},
      {"<v:rect style='" + kSize + "'/>", 0, 0},
  };
  for (const auto& [shape, inLine, floating] : cases) {
    const Imported document = ImportPict(shape);
    EXPECT_EQ(document.MainStory().objects.size(), inLine) << shape;
    EXPECT_EQ(document.MainStory().anchoredObjects.size(), floating) << shape;
  }
}

TEST(Vml, PictureIsScaledFromItsOriginalSize) {
  const Imported document = Import(WithRun("<w:object w:dxaOrig='720' w:dyaOrig='720'>" +
                                           VmlPicture(kSize, "_qv_id_3_Map") + "</w:object>"));
  const HostObjectHeader header = document.MainStory().objects.at(0).header;
  // The header keeps the original size and a scale beside it: 72pt is 1440 twips, twice 720, hence
  // 200 per cent, while 36pt is exactly 720. Of the id only the last part becomes the name.
  EXPECT_EQ(header.width, 720);
  EXPECT_EQ(header.scaleX, 200);
  EXPECT_EQ(header.scaleY, 100);
  EXPECT_EQ(document.MainStory().strings.Get(header.name), u"Map");
}

TEST(Vml, ObjectShowsAtItsFrameWhereNoWholePerCentOfItsOriginalSizeGivesIt) {
  using Size = std::array<int64_t, 2>;
  const auto shown = [](const std::string& original, const std::string& style) {
    const Imported document =
        Import(WithRun("<w:object " + original + ">" + VmlPicture(style) + "</w:object>"));
    const HostObjectHeader header = document.MainStory().objects.at(0).header;
    // The size shown is the header's size times a whole per cent, rounded to the nearest twip.
    const auto scaled = [](int64_t length, int64_t percent) { return (length * percent + 50) / 100; };
    return Size{scaled(header.width, header.scaleX), scaled(header.height, header.scaleY)};
  };
  // The width 348.75pt is 6975 twips. From an original of 6976, 100 per cent gives 6976 and 99
  // gives 6906, so no whole per cent reaches it and the header must hold another width. The test
  // therefore checks only what size and scale give together.
  EXPECT_EQ(shown("w:dxaOrig='6976' w:dyaOrig='2708'", "width:348.75pt;height:135.75pt"), (Size{6975, 2715}));
  // Below half a per cent the host would show the object unscaled.
  EXPECT_EQ(shown("w:dxaOrig='10000' w:dyaOrig='10000'", "width:152pt;height:1pt"), (Size{3040, 20}));
}

TEST(Vml, PictureWithoutItsPartBecomesALinkOrAStandIn) {
  const auto picture = [](const std::string& attributes, const std::string& imageData) {
    const Imported document = Import(WithRun("<w:object " + attributes + "><v:shape style='" + kSize +
                                             "'><v:imagedata " + imageData + "/></v:shape></w:object>")
                                         .Without("word/media/img.wmf"));
    const auto part = HostPicturePart::Read(document.MainStory().objects.at(0).payload.View());
    return std::pair(part.link, part.image.size());
  };
  // An address in o:href becomes the link. A relationship whose part is missing gives the link
  // "Unknown Format" instead, and once the object states an original size, an image of 22 + 58 =
  // 80 bytes is stored.
  EXPECT_EQ(picture("", "o:href='far.png'").first, u"far.png");
  EXPECT_EQ(picture("", "r:id='img'").first, u"Unknown Format");
  EXPECT_EQ(picture("w:dxaOrig='1' w:dyaOrig='1'", "r:id='img'").second, 22u + 58u);
}

TEST(Vml, TextBoxTakesItsLookFromShapeAndType) {
  const Imported document = ImportPict(
      "<v:shapetype id='t' o:spt='202' fillcolor='blue' strokeweight='2pt'/>"
      "<v:shape fillcolor='red' type='#t' style='" +
      kSize + "'><v:fill opacity='.5'/>" + VmlText("boxed", "inset='1pt,,0'") + "</v:shape>");
  EXPECT_EQ(document.Text(), u"\1\n");
  const HostObject object = document.MainStory().objects.at(0);
  EXPECT_EQ(FrameText(object), u"boxed");
  EXPECT_EQ(object.header.transparency, 128);
  const CDocData frame = *HostDocumentView::ReadFrame(object.payload.View()).docData;
  EXPECT_EQ(frame.background, Rgb(0, 0, 0xFF));
  EXPECT_EQ(frame.borderWidth, 40);
  // The inset "1pt,,0" gives 20 twips on the left and 0 on the right. The empty second value and
  // the absent fourth both fall back to 72.
  EXPECT_EQ(frame.margins, (Sides<int16_t>{20, 72, 0, 72}));
}

/// A shape that names the type "t" and has `content` of its own.
std::string TypedShape(const std::string& typeAttributes, const std::string& typeContent,
                       const std::string& content) {
  // The first two arguments go to the type and the last to the shape, so a case can put the same
  // element on either side and see which one counts.
  return "<v:shapetype id='t' " + typeAttributes + ">" + typeContent +
         "</v:shapetype><v:shape type='#t' style='" + kSize + "'>" + content + "</v:shape>";
}

// Turns sizes, colours and enum values into text, so that measures of different types fit the one
// expected string of a case.
template <typename Value>
std::string Number(Value value) {
  return std::to_string(static_cast<int64_t>(value));
}

TEST(Vml, ShapeTakesFromItsTypeWhatTheTypeGives) {
  using Measure = std::function<std::string(const Imported&)>;
  // Each measure reads one property from an import and returns it as text. This one also works
  // when nothing was made; the others take the first object with at(0), which throws if there is
  // none.
  const Measure count = [](const Imported& document) {
    const ImportedBlock story = document.MainStory();
    return Number(story.objects.size()) + " in line, " + Number(story.anchoredObjects.size()) + " floating";
  };
  const auto first = [](const Imported& document) { return document.MainStory().objects.at(0); };
  const auto frame = [&](const Imported& document) {
    return *HostDocumentView::ReadFrame(first(document).payload.View()).docData;
  };
  const Measure distance = [](const Imported& document) {
    return Number(document.MainStory().anchoredObjects.at(0).header.distances.left);
  };
  // From here on the measures hold first and frame by reference, so they may be called only while
  // this test's own variables exist, as in the loop below.
  const Measure background = [&](const Imported& document) { return Number(frame(document).background); };
  const Measure border = [&](const Imported& document) { return Number(frame(document).borderWidth); };
  const Measure text = [&](const Imported& document) { return ToUtf8(FrameText(first(document))); };
  const Measure kind = [&](const Imported& document) { return Number(first(document).header.kind); };

  const std::string picture = "<v:imagedata r:id='img'/>";
  const std::string emptyText = VmlText("");
  // An empty text box counts only when the type has o:spt 202. A wrap element on the type floats
  // the picture, and a wrap distance there counts too, 10pt making 200 twips. The shape's own text
  // goes before the type's, and so does its image, which is why the last case is a picture and not
  // a frame.
  const struct {
    std::string typeAttributes, typeContent, content;
    Measure measure;
    std::string expected;
  } cases[] = {
      {"", "", emptyText, count, "0 in line, 0 floating"},
      {"o:spt='202'", "", emptyText, count, "1 in line, 0 floating"},
      {"", "", picture, count, "1 in line, 0 floating"},
      {"", "<w10:wrap type='square'/>", picture, count, "0 in line, 1 floating"},
      {"style='mso-wrap-distance-left:10pt'", "", picture + "<w10:wrap/>", distance, "200"},
      {"fillcolor='blue'", "", VmlText("x"), background, Number(Rgb(0, 0, 0xFF))},
      {"", "<v:fill color='red'/>", VmlText("x"), background, Number(Rgb(0xFF, 0, 0))},
      {"strokeweight='2pt'", "", VmlText("x"), border, "40"},
      {"", VmlText("typed"), "", text, "typed"},
      {"", VmlText("typed"), VmlText("own"), text, "own"},
      {"", VmlText("typed"), picture, kind, Number(HostObjectKind::kPicture)},
  };
  for (const auto& [typeAttributes, typeContent, content, measure, expected] : cases) {
    const std::string shapes = TypedShape(typeAttributes, typeContent, content);
    EXPECT_EQ(measure(ImportPict(shapes)), expected) << shapes;
  }
}

TEST(Vml, TypeGivesItsTextBoxToTheShapesOfLaterParts) {
  const std::string type = "<v:shapetype id='t'>" + VmlText("typed") + "</v:shapetype>";
  const std::string shape = "<v:shape type='#t' style='" + kSize + "'/>";
  const auto pict = [](const std::string& content) {
    return "<w:p><w:r><w:pict>" + content + "</w:pict></w:r></w:p>";
  };
  // The type stands in the body and the shape in the header, so what is known of types has to
  // outlast the part that declares them.
  const Imported document =
      Import(Body(pict(type) + "<w:sectPr><w:headerReference r:id='H' w:type='default'/></w:sectPr>")
                 .Header("H", pict(shape)));
  EXPECT_EQ(FrameText(document.Header().objects.at(0)), u"typed");
}

TEST(Vml, GroupScalesItsMembersAndAnImageIsOneOfThem) {
  // The group is 100pt wide for 100 units, so a unit is 1pt or 20 twips, and positions count from
  // the origin 10. The image starts at 50pt + (20 - 10) = 60pt, or 1200, and its 30 units make it
  // 600 wide. The rectangle starts at 50pt + (60 - 10) = 100pt, or 2000.
  const Imported document = ImportPict(
      "<v:group style='position:absolute;left:50pt;width:100pt;height:100pt' coordorigin='10,0' "
      "coordsize='100,100'>"
      "<v:image style='left:20;width:30;height:5'><v:imagedata r:id='img'/></v:image>"
      "<v:rect stroked='f' style='left:60;width:40;height:50'>" +
      VmlText("member") + "</v:rect></v:group>");
  const auto objects = document.MainStory().anchoredObjects;
  ASSERT_EQ(objects.size(), 2u);
  // The wrap distance is added because x alone is not the shape's own left edge; the sum is.
  EXPECT_EQ(objects[0].header.x + objects[0].header.distances.left, 1200);
  EXPECT_EQ(objects[0].header.width, 600);
  EXPECT_EQ(objects[1].header.x + objects[1].header.distances.left, 2000);
  EXPECT_EQ(FrameText(objects[1]), u"member");
}

TEST(Vml, FloatingPictureKeepsItsTextInATextBoxOverIt) {
  const std::string floating = VmlPicture(kSize + ";position:absolute", "s1", VmlText("caption"));
  // A unit is one point here, so the member is as large as the floating picture and the same
  // checks hold for both.
  const std::string group = "<v:group style='position:absolute;width:72pt;height:36pt' coordsize='72,36'>" +
                            VmlPicture("width:72;height:36", "s1", VmlText("caption")) + "</v:group>";
  for (const std::string& shape : {floating, group}) {
    const Imported document = ImportPict(shape);
    const auto objects = document.MainStory().anchoredObjects;
    // The order matters: the picture comes first and its text follows as a frame at the same x.
    ASSERT_EQ(objects.size(), 2u) << shape;
    EXPECT_EQ(objects[0].header.kind, HostObjectKind::kPicture);
    EXPECT_EQ(FrameText(objects[1]), u"caption");
    EXPECT_EQ(objects[1].header.x, objects[0].header.x);
  }
}

TEST(Vml, DeeplyNestedGroupsAreSurvived) {
  std::string shapes = VmlPicture();
  // A length of 2e9pt is 4e10 twips, more than 32 bits hold, and it recurs at each of the 490
  // levels. The picture would be in line on its own; inside groups it floats, and it must still
  // come out exactly once.
  for (int depth = 0; depth < 490; ++depth) {
    shapes = "<v:group style='left:2e9pt;width:2e9pt;height:1pt' coordsize='1,1'>" + shapes + "</v:group>";
  }
  EXPECT_EQ(ImportPict(shapes).MainStory().anchoredObjects.size(), 1u);
}

Bytes Embedding() {
  // A compound file with a root entry and nothing in it is enough to pass as an embedding in these
  // tests.
  const StorageItem root[] = {{.entry = {.name = u"Root Entry"}}};
  return WriteCompoundFile(root);
}

Imported ImportOle(const std::string& objects, ByteView embedding, uint32_t options = kUsualOptions) {
  // The embedding gets a content type and a relationship with the id "ole", which OleObject and
  // the w:objectEmbed elements refer to. Its target is relative to the folder word.
  return Import(WithRun(objects)
                    .Entry("word/ole.bin", AsChars(embedding))
                    .Override("word/ole.bin", "application/vnd.openxmlformats-officedocument.oleObject")
                    .Relationship("ole", "oleObject", "ole.bin"),
                options);
}

std::string OleObject(const std::string& aspect = "Content") {
  return "<o:OLEObject Type='Embed' ShapeID='s1' DrawAspect='" + aspect + "' r:id='ole'/>";
}

TEST(Ole, EmbeddingBecomesAnItemWithItsPreviewInside) {
  const std::string drawing = InlineRun(Picture());
  // Drops the 5 characters of the opening w:r tag and the 6 of the closing one, 11 in all, so that
  // the drawing stands directly in w:object.
  const std::string picture = drawing.substr(5, drawing.size() - 11);  // without its run
  const std::string embed = "<w:objectEmbed w:drawAspect='content' w:shapeId='1' r:id='ole'/>";
  std::string objects;
  // A VML picture and a drawing are each tried before and after their embedding, so pairing must
  // not depend on the order.
  for (const std::string& content :
       {VmlPicture() + OleObject(), OleObject() + VmlPicture(), picture + embed, embed + picture}) {
    objects += "<w:object>" + content + "</w:object>";
  }
  const Imported document = ImportOle(objects, Embedding());
  ASSERT_EQ(document.Text(), u"\1\1\1\1\n");
  uint32_t number = 0;
  for (const HostObject& object : document.blocks.At(0)->objects) {
    EXPECT_EQ(object.header.kind, HostObjectKind::kOle);
    EXPECT_EQ(object.header.flags, HostObjectFlag::kHidden);
    const HostOleItem item = HostOleItem::Read(object.payload.View()).value();
    EXPECT_EQ(item.number, ++number);
    // The payload is the item's storage and 58 bytes more. The preview adds nothing to that sum,
    // because it lies in the storage itself, as the next check shows.
    EXPECT_EQ(object.PayloadSize(), item.storage.size() + 58);
    EXPECT_TRUE(ReadOleItem(item.storage).value().preview);
  }
}

TEST(Ole, PairingKeepsToItsKindOfIdAndALostPreviewLeavesTheItemWhole) {
  // The first name in the pool has id 1, the same number as the drawing's shape id.
  const Imported unpaired =
      ImportOle("<w:object>" + VmlPicture() +
                    "<w:objectEmbed w:drawAspect='content' w:shapeId='1' r:id='ole'/></w:object>",
                Embedding());
  // The embedding looks for a drawing with the id 1 and there is none, so the VML picture stays as
  // it is.
  EXPECT_EQ(unpaired.MainStory().objects.at(0).header.kind, HostObjectKind::kPicture);

  const std::string lostPreview =
      "<v:shape id='s1' style='" + kSize + "'><v:imagedata r:id='lost'/></v:shape>";
  // The relationship "lost" points to a part that is not in the package. The object still becomes
  // an item, and the size check shows that its payload is complete without the preview.
  const Imported document =
      Import(WithRun("<w:object>" + lostPreview + OleObject() + "</w:object>")
                 .Entry("word/ole.bin", AsChars(Embedding()))
                 .Override("word/ole.bin", "application/vnd.openxmlformats-officedocument.oleObject")
                 .Relationship("ole", "oleObject", "ole.bin")
                 .Relationship("lost", "image", "media/lost.wmf"));
  const HostObject object = document.MainStory().objects.at(0);
  EXPECT_EQ(object.header.kind, HostObjectKind::kOle);
  EXPECT_EQ(object.PayloadSize(), HostOleItem::Read(object.payload.View()).value().storage.size() + 58);
}

TEST(Ole, OfObjectsThatShareAnIdTheFirstTakesTheEmbedding) {
  // Three pictures carry the id s1 and two embeddings name it. The first picture has no embedding
  // beside it and still becomes an item, while the second, which has one, is left a picture.
  const Imported document =
      ImportOle("<w:object>" + VmlPicture() + "</w:object><w:object>" + VmlPicture() + OleObject() +
                    "</w:object><w:object>" + VmlPicture() + OleObject() + "</w:object>",
                Embedding());
  std::vector<HostObjectKind> kinds;
  for (const HostObject& object : document.MainStory().objects) kinds.push_back(object.header.kind);
  EXPECT_THAT(kinds, ElementsAre(HostObjectKind::kOle, HostObjectKind::kPicture, HostObjectKind::kOle));
}

TEST(Ole, AnIconAndAStorageOfAnotherFileTypeAreItemsToo) {
  // Returns whether the item shows as an icon, and checks on the way that the object is an item at
  // all.
  const auto iconOf = [](const Imported& document) {
    const HostObject object = document.MainStory().objects.at(0);
    EXPECT_EQ(object.header.kind, HostObjectKind::kOle);
    const HostOleItem item = HostOleItem::Read(object.payload.View()).value();
    return ReadOleItem(item.storage).value().showsIcon;
  };
  // The two forms spell the aspect differently, "icon" here and "Icon" on o:OLEObject, and both
  // must be understood.
  const std::string embed = "<w:objectEmbed w:drawAspect='icon' w:shapeId='1' r:id='ole'/>";
  const std::string drawing = InlineRun(Picture());
  EXPECT_TRUE(
      iconOf(ImportOle("<w:object>" + VmlPicture() + OleObject("Icon") + "</w:object>", Embedding())));
  EXPECT_TRUE(iconOf(
      ImportOle("<w:object>" + drawing.substr(5, drawing.size() - 11) + embed + "</w:object>", Embedding())));

  // A workbook as Word embeds it: the file itself, under its own content type.
  const Imported workbook = Import(WithRun("<w:object>" + VmlPicture() + OleObject() + "</w:object>")
                                       .Entry("word/embeddings/Sheet1.xls", AsChars(Embedding()))
                                       .Override("word/embeddings/Sheet1.xls", "application/vnd.ms-excel")
                                       .Relationship("ole", "oleObject", "embeddings/Sheet1.xls"));
  EXPECT_FALSE(iconOf(workbook));
}

TEST(Ole, UnusableEmbeddingLeavesThePreview) {
  const std::string object = "<w:object>" + VmlPicture() + OleObject() + "</w:object>";
  const Bytes embedding = Embedding();
  // The embedding is ruled out in two ways: by the option that leaves OLE objects out, and by
  // cutting the file to its first 512 bytes, which is the header of a compound file with no
  // sectors after it. In both cases the preview must stay in line as an ordinary picture.
  for (const Imported& document : {ImportOle(object, embedding, kUsualOptions | QV_OPTION_NO_OLE_OBJECTS),
                                   ImportOle(object, ByteView(embedding).first(512))}) {
    const HostObject preview = document.MainStory().objects.at(0);
    EXPECT_EQ(preview.header.kind, HostObjectKind::kPicture);
    EXPECT_EQ(HostPicturePart::Read(preview.payload.View()).format, "wmf");
    EXPECT_THAT(document.MainStory().anchoredObjects, IsEmpty());
  }
}

}  // namespace
}  // namespace nq::test
