/*
 * Imports small packages with one picture and checks the object that comes out: its header, its
 * payload, its link and its place in the text or beside it. Some tests also export the result, to
 * see that links and positions survive the way back. A picture in the line appears as the
 * character \1 in the text and in `objects`; a floating one leaves no character and is listed in
 * `anchoredObjects`.
 */
#include <gmock/gmock.h>

#include "core/namespaces.h"
#include "hostdoc/fields/field_payloads.h"
#include "hostdoc/format/object_payloads.h"
#include "media/metafile.h"
#include "package/zip_format.h"
#include "support/drawings.h"
#include "support/export.h"
#include "support/import.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The package has a PNG under the relationship id "img", so a run can embed it by that id. Runs
// that name another id or only a link leave it unused.
Docx WithPicture(const std::string& runs) {
  return Body("<w:p>" + runs + "</w:p>").Image("img", "png", AsBytes(kPngBytes));
}

Frame Named(const std::string& name) { return {.docPr = "<wp:docPr id='7' name='" + name + "'/>"}; }

// Reads the first object in the line of the first block, so it does not suit floating pictures or
// pictures wrapped in a control block.
HostPicturePart PictureOf(const Imported& document) {
  return HostPicturePart::Read(document.blocks.At(0)->objects.at(0).payload.View());
}

TEST(Pictures, InlinePictureKeepsItsBytesSizeAndName) {
  const Imported document = Import(WithPicture(InlineRun(Picture(), Named("_qv_id_7_Logo"))));
  const ImportedBlock story = document.MainStory();
  EXPECT_EQ(story.Text(), u"\1\n");
  const HostObject& object = story.objects.at(0);
  // The expected header borrows the name from the actual one, which takes the name out of this
  // comparison; the next line looks it up. The fields not listed must have their defaults.
  EXPECT_EQ(object.header, (HostObjectHeader{.width = 1440, .height = 720, .name = object.header.name}));
  // The prefix with the id is cut off and only the rest is kept as the name.
  EXPECT_EQ(story.strings.Get(object.header.name), u"Logo");
  // Without a link, 26 bytes are stored besides the image. The same 26 remain when a picture has
  // no image at all.
  EXPECT_EQ(object.PayloadSize(), 26 + kPngBytes.size());
  EXPECT_THAT(object.payload.View().first(4), ElementsAre(0, 0, 220, 0));
  EXPECT_EQ(PictureOf(document).format, "png");
  EXPECT_EQ(AsChars(PictureOf(document).image), kPngBytes);
}

TEST(Pictures, IgnoredOnesAndThoseWithoutAnImageLeaveNoTrace) {
  // Two are ignored by the start of their name, one in the line and one floating. The others name
  // an unknown relationship, name one whose part is not in the package, or hold no picture.
  const std::string runs[] = {
      InlineRun(Picture(), Named("_qv_ignoreX")),
      AnchorRun(Picture(), Named("_qv_ignore")),
      InlineRun(Picture({}, "r:embed='unknown'")),
      InlineRun(Picture({}, "r:embed='lost'")),
      InlineRun("<a:chart/>"),
  };
  for (const std::string& run : runs) {
    const Imported document = Import(WithPicture(run).Relationship("lost", "image", "media/lost.png"));
    EXPECT_EQ(document.Text(), u"") << run;
    EXPECT_THAT(document.MainStory().objects, IsEmpty());
    EXPECT_THAT(document.MainStory().anchoredObjects, IsEmpty());
  }
}

TEST(Pictures, ADamagedPictureShowsAsOneThatCouldNotBeLoadedAndTheRestConverts) {
  // A chart whose preview is damaged keeps its data.
  const std::string chart =
      "<a:extLst><a:ext uri='{85D670A6-A591-439A-A43B-84359350AC5E}'><qv19:NetControl qv19:val='chart' "
      "r:id='data'/></a:ext></a:extLst>";
  for (const std::string extension : {"png", "wmf"}) {
    for (const std::string& control : {std::string(), chart}) {
      const Docx package =
          Body("<w:p>" + TextRun("before") + InlineRun(Picture({}, "r:embed='img'", control)) +
               TextRun("after") + "</w:p>")
              .Image("img", extension, AsBytes(kPngBytes))
              .Entry("customXml/item1.xml", "<data/>")
              .Relationship("data", "customXml", "../customXml/item1.xml");
      // Only the checksum in the zip entry is changed, so the image fails when it is read while
      // the other parts of the package stay readable. TryImport is used because the result code
      // itself is checked.
      const Imported document = TryImport(WithEntryChanged(package.Save(), "word/media/img." + extension,
                                                           [](zip::EntryFields& entry) { ++entry.crc; }));
      ASSERT_EQ(document.result, QV_OK) << extension << control;
      EXPECT_EQ(document.Text(), u"before\1after\n");

      const HostObject object = document.MainStory().objects.at(0);
      const ByteView payload = object.payload.View();
      // A chart stores its picture inside a control block, so that has to be opened first; a plain
      // picture is the payload itself.
      const HostPicturePart picture =
          HostPicturePart::Read(control.empty() ? payload : HostControlBlock::Read(payload).picturePart);
      // The placeholder is a metafile, so the format is "wmf" even where the damaged file was a
      // PNG.
      EXPECT_EQ(picture.format, "wmf");
      // Compares the last 58 bytes, the length of the placeholder, so a header put in front of the
      // metafile does not matter.
      EXPECT_TRUE(std::ranges::equal(picture.image.last(58), MakePlaceholderMetafile(1440, 720)));
      if (!control.empty()) {
        EXPECT_EQ(StoredXml(object), "<data/>");
      }
    }
  }
}

TEST(Pictures, TheBytesDecideTheFormatAndOnlyTheHeadCapsTheSize) {
  // No image is added here: each pass adds it to a copy under another extension, although the
  // bytes are PNG both times.
  const Docx package = Body("<w:p>" + InlineRun(Picture(), {.box = {.width = 40000}}) + "</w:p>");
  for (const std::string extension : {"jpeg", "wmf"}) {
    const Imported document = Import(Docx(package).Image("img", extension, AsBytes(kPngBytes)));
    EXPECT_EQ(PictureOf(document).format, "png");
    EXPECT_EQ(AsChars(PictureOf(document).image), kPngBytes);
    EXPECT_EQ(document.MainStory().objects.at(0).header.width, 40000);

    // The head holds scale 100 and 100, then the size in 16 bits.
    const uint8_t head[] = {100, 0, 100, 0, 0xFF, 0x7F, 0xD0, 0x02};
    // 0xFF, 0x7F is 32767, the largest signed 16-bit value, in place of the width 40000; 0xD0,
    // 0x02 is the height 720. The object header above still has the full width.
    EXPECT_NE(AsChars(*document.image).find(AsChars(head)), std::string_view::npos);
  }
}

TEST(Pictures, MetafileGetsAPlaceableHeaderOnceAndItsChecksumMended) {
  const auto imported = [](ByteView metafile) {
    const Imported document =
        Import(Body("<w:p>" + InlineRun(Picture()) + "</w:p>").Image("img", "wmf", metafile));
    const ByteView image = PictureOf(document).image;
    // Copies the bytes, because the view must not outlive the document, which ends with this call.
    return Bytes(image.begin(), image.end());
  };
  const Bytes placeable = imported(Bytes{1, 2});
  // The 22-byte header comes before the two bytes of the metafile. In little-endian words it holds
  // the key, a zero handle, the bounds 0, 0, 1440, 720, the units per inch 1440, a reserved zero
  // and the checksum. That is the XOR of the ten words before it: 0xCDD7 ^ 0x9AC6 ^ 0x05A0 ^
  // 0x02D0 ^ 0x05A0 = 0x55C1.
  EXPECT_THAT(placeable, ElementsAre(0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xA0, 5, 0xD0, 2, 0xA0, 5, 0,
                                     0, 0, 0, 0xC1, 0x55, 1, 2));
  // Input that already has the header comes back unchanged, without a second one.
  EXPECT_EQ(imported(placeable), placeable);
  Bytes wrongChecksum = placeable;
  // Byte 20 is the low byte of the checksum. The import computes it anew, so the result equals the
  // correct file.
  wrongChecksum[20] ^= 1;
  EXPECT_EQ(imported(wrongChecksum), placeable);
}

TEST(Pictures, UnknownFormatKeepsItsPlaceWithoutAnImage) {
  const Imported document =
      Import(Body("<w:p>" + InlineRun(Picture()) + "</w:p>").Image("img", "svg", AsBytes("<svg/>")));
  EXPECT_EQ(document.MainStory().objects.at(0).PayloadSize(), 26u);
}

TEST(Pictures, AMediaTypeInAnotherCaseIsTheSameType) {
  // The hand-written content types spell both the extension and the media type in another case
  // than the part "img.png" does.
  const Docx docx =
      WithPicture(InlineRun(Picture()))
          .Entry("[Content_Types].xml", "<Types xmlns='" + std::string(UriOf(Ns::contentTypes)) +
                                            "'><Default Extension='PNG' ContentType='Image/PNG'/>"
                                            "<Default Extension='xml' ContentType='text/xml'/></Types>");
  EXPECT_EQ(PictureOf(Import(docx)).format, "png");
}

TEST(Pictures, LinkedPictureCarriesItsTarget) {
  const Imported document =
      Import(WithPicture(InlineRun(Picture({}, "r:link='far'"))).ExternalLink("far", "image", "abc"));
  EXPECT_EQ(PictureOf(document).link, u"abc");
  // 35 bytes more than a picture with neither link nor image.
  EXPECT_EQ(document.MainStory().objects.at(0).PayloadSize(), 61u);
}

// The head of a picture counts the 8-bit form of the link in 15 bits; the wide form after it holds it whole.
TEST(Pictures, ALinkedPictureKeepsATargetLongerThanTheHeadCanCount) {
  // 40004 characters, more than the 32767 that 15 bits can count.
  const std::string target = std::string(40000, 'a') + ".png";
  const Imported document =
      Import(WithPicture(InlineRun(Picture({}, "r:link='far'"))).ExternalLink("far", "image", target));
  EXPECT_EQ(ToUtf8(PictureOf(document).link), target);
  EXPECT_THAT(Values(Export(document).Root("word/_rels/document.xml.rels"), "Relationship", "Target"),
              testing::Contains(target));
}

TEST(Pictures, ALinkedPictureComesBackAsAUriOfTheSameFile) {
  // Each case gives the target as read, the link as stored and the target as written. In the link,
  // %20 becomes a blank and %C3%A9 becomes one letter, but %23 stays escaped. Writing escapes
  // blanks and letters again and turns backslashes into slashes.
  const std::tuple<const char*, std::u16string, const char*> cases[] = {
      {"file:///C:/pics/a%20b%23c.png", u"C:\\pics\\a b%23c.png", "file:///C:/pics/a%20b%23c.png"},
      {"\\\\srv\\s\\caf%C3%A9.png", u"\\\\srv\\s\\caf\u00E9.png", "file://srv/s/caf%C3%A9.png"},
      {"pics\\a.png", u"pics\\a.png", "pics/a.png"},
  };
  for (const auto& [target, link, written] : cases) {
    SCOPED_TRACE(target);
    const Docx docx =
        WithPicture(InlineRun(Picture({}, "r:link='far'"))).ExternalLink("far", "image", target);
    const Imported document = Import(docx);
    EXPECT_EQ(PictureOf(document).link, link);
    Exported exported = Export(document);
    // The step runs after the check, so trip 1 sees the first export and the later trips see it
    // imported and exported again. An escape that was escaped once more, such as %2523 for %23,
    // would show up there.
    for (int trip = 1; trip <= 3; ++trip, exported = RoundTrip(exported)) {
      EXPECT_THAT(Values(exported.Root("word/_rels/document.xml.rels"), "Relationship", "Target"),
                  testing::Contains(written))
          << "trip " << trip;
    }
  }
}

TEST(Pictures, ClickableInlinePictureIsALink) {
  const Frame frame{.docPr = "<wp:docPr id='1' name=''><a:hlinkClick r:id='to'/></wp:docPr>"};
  const Imported document = Import(WithPicture(InlineRun(Picture(), frame) + TextRun("x"))
                                       .ExternalLink("to", "hyperlink", "https://example.org/"));
  const ImportedBlock story = document.MainStory();
  ASSERT_EQ(story.records.size(), 1u);
  EXPECT_EQ(story.records[0].group, HostFieldKind::kExternalLink);
  EXPECT_EQ(ReadFieldText(story.records[0].payload), u"https://example.org/");
  // The link field covers the object character alone; the text after it has field 0.
  EXPECT_EQ(story.RunOf(u"\1").field.id, story.records[0].id);
  EXPECT_EQ(story.RunOf(u"x").field.id, 0u);
}

TEST(Pictures, AnchorGivesPositionWrapAndLocks) {
  // The vertical position has both an alignment and an offset, and the offset counts. Likewise the
  // `distR` of the wrap element replaces the one of the anchor.
  const Frame frame{.box = {.width = 2880},
                    .attributes = "distL='114300' distR='635' distT='1270'",
                    .position = Position("page", "<wp:align>center</wp:align>", "paragraph",
                                         "<wp:align>top</wp:align><wp:posOffset>63500</wp:posOffset>"),
                    .wrap = "<wp:wrapSquare distR='0'/>"};
  const Imported document =
      Import(WithPicture(AnchorRun(Picture({}, "r:embed='img'", "<a:picLocks noMove='on'/>"), frame)));
  const HostObjectHeader header = document.MainStory().anchoredObjects.at(0).header;
  EXPECT_EQ(document.Text(), u"");
  EXPECT_EQ(header.x, 3060);
  // 63500 EMU at 635 to the twip are 100, less the top distance of 2. The header's position is
  // that of the outer edge, with the distances included.
  EXPECT_EQ(header.y, 98);
  EXPECT_EQ(header.width, 2880);
  EXPECT_EQ(header.wrap, HostWrap::kSquare);
  // 114300 / 635 = 180 and 1270 / 635 = 2. The right side is 0 from the wrap element, and the
  // bottom side was not given.
  EXPECT_EQ(header.distances, (Sides<int16_t>{180, 2, 0, 0}));
  EXPECT_EQ(header.flags, HostObjectFlag::kNoMove);

  const Exported exported = Export(document);
  const xml::Node position = Find(exported.Body(), "positionH");
  EXPECT_EQ(position.Get(At::relativeFrom), u"column");
  // The export adds the left distance again: (3060 + 180) * 635 = 2057400. The centring on the
  // page has become a fixed offset from the column.
  EXPECT_EQ(position.FirstChild().Text(), u"2057400");
}

TEST(Pictures, TallHeaderPictureStandsOutsideTheHeadersTextWhereverItIsPlaced) {
  const auto imported = [](const std::string& from) {
    // Only the vertical origin changes between the calls; both must end up among the page objects
    // of the header slot.
    const Frame frame{.box = {.height = 8000}, .position = Position("page", "", from, "")};
    // The image is related to the header part, not to the main document, since that is where the
    // picture refers to it.
    return Import(Body("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                      .Header("h", "<w:p>" + TextRun("top") + AnchorRun(Picture(), frame) + "</w:p>")
                      .Image("img", "png", AsBytes(kPngBytes), "word/h.xml"));
  };
  const auto pageObjects = [](const Imported& document) {
    return document.sections.at(0).slots[HeaderSlot::kHeader].pageObjects.size();
  };
  const Imported inText = imported("paragraph");
  EXPECT_THAT(inText.Header().anchoredObjects, IsEmpty());
  EXPECT_EQ(pageObjects(inText), 1u);
  EXPECT_EQ(pageObjects(imported("page")), 1u);
}

TEST(Controls, NetControlTurnsAPictureIntoAControl) {
  // The mark makes a control only with a known name and a relationship to its data. Version 100 is
  // still accepted and 101 is not, and the attributes may come from either of the two namespaces.
  // In the other cases the picture stays a plain picture instead of being lost.
  const std::pair<std::string, HostObjectKind> cases[] = {
      {"qv19:val='chart' r:id='data'", HostObjectKind::kChart},
      {"qv23:val='barcode' r:id='data' qv19:version='100'", HostObjectKind::kBarcode},
      {"qv19:val='chart' r:id='data' qv19:version='101'", HostObjectKind::kPicture},
      {"qv19:val='drawing' qv23:pict='img'", HostObjectKind::kPicture},
      {"qv19:val='1' r:id='data'", HostObjectKind::kPicture},
      {"qv19:val='chart'", HostObjectKind::kPicture},
  };
  for (const auto& [attributes, kind] : cases) {
    const std::string extension =
        "<a:extLst><a:ext uri='{85d670a6-a591-439a-a43b-84359350ac5e}'><qv19:NetControl " + attributes +
        "/></a:ext></a:extLst>";
    const Imported document = Import(WithPicture(InlineRun(Picture({}, "r:embed='img'", extension)))
                                         .Entry("customXml/item1.xml", "<data/>")
                                         .Relationship("data", "customXml", "../customXml/item1.xml"));
    const HostObject object = document.MainStory().objects.at(0);
    EXPECT_EQ(object.header.kind, kind) << attributes;
    // Objects that stayed pictures have no control block and no stored data to read.
    if (!IsHostControl(kind)) continue;
    EXPECT_EQ(StoredXml(object), "<data/>");
    // The picture remains inside the control as its preview.
    EXPECT_EQ(HostPicturePart::Read(HostControlBlock::Read(object.payload.View()).picturePart).format, "png");
  }
}

}  // namespace
}  // namespace nq::test
