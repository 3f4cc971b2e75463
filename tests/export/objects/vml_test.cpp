#include <gmock/gmock.h>

#include "export/objects/host_objects.h"
#include "media/metafile.h"
#include "package/compound_file_writer.h"

namespace nq::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

Bytes Storage() {
  return WriteCompoundFile(
      std::vector<StorageItem>{{}, {{.name = u"Contents", .isStream = true}, Bytes(70'000, 1)}});
}

HostObject OleObject(const Bytes& storage = Storage()) {
  Bytes payload;
  ByteWriter out(payload);
  HostOleItem{.number = 1, .storage = storage}.Write(out);
  return MakeObject(HostObjectKind::kOle, std::move(payload));
}

HostObject Frame(const HostDocument& content, HostObjectKind kind = HostObjectKind::kTextFrame) {
  return MakeObject(kind, content.Save());
}

/// The document with one object that belongs to no block.
Bytes WithDocumentObject(const HostDocument& document, const HostObject& object) {
  Bytes image = document.Save();
  ByteReader in(image);
  HostDocumentHeader header = HostDocumentHeader::Read(in);
  const ByteView rest = in.TakeRest();
  Bytes record;
  ByteWriter recordOut(record);
  object.WritePageObject(recordOut);

  // The objects stand between the blocks and the document data.
  const size_t blocksSize = HostDocumentView::Read(image).blocks.At(0)->bytes.size();
  header.objectCount = 1;
  header.objectOffset = static_cast<uint32_t>(HostDocumentHeader::kSize + blocksSize);
  Bytes result;
  ByteWriter out(result);
  header.Write(out);
  for (const ByteView piece : {rest.first(blocksSize), ByteView(record), rest.subspan(blocksSize)})
    out.Raw(piece);
  return result;
}

TEST(TextBoxExport, ABoxKeepsItsTextInsetsFillAndBorder) {
  HostDocument content(u"one\ntwo");
  content.data.margins = {144, 72, 144, 72};
  content.data.borderWidth = 15;
  content.data.background = Rgb(0x12, 0x34, 0x56);
  HostDocument document(u"text");
  HostObjectHeader& header =
      document.Block().anchoredObjects.emplace_back(Anchored(Frame(content), 1, -1)).header;
  header.distances.left = 20;
  header.transparency = 51;

  const Exported exported = Export(document);
  const xml::Node shape = Find(exported.Body(), "pict/shape");
  EXPECT_EQ(ValueOf(shape, "style"),
            "width:71.25pt;height:35.25pt;position:absolute;margin-left:1.35pt;margin-top:0.35pt;"
            "z-index:-251657217;mso-wrap-distance-right:0;mso-wrap-distance-left:12700;");
  // A border of VML's own default width need not be given; the shape's type makes it a text box.
  EXPECT_EQ(ValueOf(shape, "fillcolor") + " " + ValueOf(shape, "strokeweight"), "#123456 ");
  EXPECT_EQ(ValueOf(shape, "type"), "#_x0000_t202");
  EXPECT_EQ(ValueOf(Find(exported.Body(), "pict/shapetype"), "spt"), "202");
  EXPECT_EQ(ValueOf(Find(shape, "fill"), "opacity"), "0.8");
  EXPECT_EQ(ValueOf(Find(shape, "textbox"), "inset"), "7.2pt,3.6pt,7.2pt,3.6pt");
  EXPECT_EQ(Content(Find(shape, "txbxContent")), "p(r(t'one')) p(r(t'two'))");
}

TEST(TextBoxExport, ABoxHoldsPicturesButNoFurtherBoxAndNothingThatFloats) {
  HostDocument content = InLine({Frame(HostDocument(u"inner")), Picture()});
  content.Block().anchoredObjects = {Anchored(Picture())};
  const Exported exported = Export(InLine({Frame(content), Picture("gif")}));
  EXPECT_EQ(FindAll(exported.Body(), "txbxContent").size(), 1u);
  EXPECT_EQ(FindAll(Find(exported.Body(), "txbxContent"), "drawing").size(), 1u);
  EXPECT_TRUE(exported.Has("word/media/image0002.gif"));
}

TEST(TextBoxExport, ABoxWhoseTextIsNoSoundHostDocumentFailsLikeOne) {
  const auto exportWithPatchedBox = [](size_t offset, auto value) {
    HostObject frame = Frame(HostDocument(u"inner"));
    Bytes image = ToBytes(frame.payload.View());
    ByteWriter(image).Patch(offset, value);
    frame.payload = SharedBytes(std::move(image));
    return TryExport(InLine({frame}).Save()).result;
  };
  EXPECT_EQ(exportWithPatchedBox(0, uint16_t{1700}), QV_VERSION_MISMATCH);
  EXPECT_EQ(exportWithPatchedBox(0, uint16_t{1900}), QV_VERSION_MISMATCH);
  EXPECT_EQ(exportWithPatchedBox(2, uint16_t{0}), QV_INVALID_INPUT);
  EXPECT_EQ(exportWithPatchedBox(4, uint32_t{4}), QV_INVALID_INPUT);
}

TEST(TextBoxExport, TheDocumentFrameIsBroughtOntoThePageWithItsPictures) {
  HostObject frame = Frame(InLine({Picture()}), HostObjectKind::kDocumentFrame);
  frame.header.x = -1;
  frame.header.y = 1000;
  frame.header.width = 30000;
  const Exported exported = TryExport(WithDocumentObject(HostDocument(u"one\ntwo"), frame));
  const xml::Node shape = Find(Find(exported.Body(), "p"), "pict/shape");
  EXPECT_EQ(ValueOf(shape, "id"), "_qv_ignore");
  EXPECT_THAT(ValueOf(shape, "style"),
              HasSubstr("width:432pt;height:36pt;position:absolute;margin-left:90pt;margin-top:21.65pt;"));
  EXPECT_EQ(FindAll(shape, "drawing").size(), 1u);

  frame.payload = SharedBytes(ToBytes(frame.payload.View().first(40)));
  EXPECT_TRUE(FindAll(TryExport(WithDocumentObject(HostDocument(u"one"), frame)).Body(), "pict").empty());
}

TEST(OleExport, TheItemIsEmbeddedUnchangedAndTheShapeTypeWrittenOnce) {
  const Exported exported = Export(InLine({Frame(InLine({OleObject()})), OleObject()}));
  EXPECT_TRUE(exported.Data("word/embeddings/OLEObject0002.bin") == Storage());
  EXPECT_EQ(exported.Data("word/media/OLEImage0002.wmf"), MakePlaceholderMetafile(2540, 1270));
  EXPECT_THAT(Values(exported.Body(), "shapetype", "id"), ElementsAre("_x0000_t202", "_x0000_t75"));
  EXPECT_THAT(Values(exported.Body(), "object/shape", "style"),
              ElementsAre("width:72pt;height:36pt;", "width:72pt;height:36pt;"));
  EXPECT_EQ(Values(exported.Body(), "OLEObject", "ShapeID"), Values(exported.Body(), "object/shape", "id"));
}

TEST(OleExport, EachPartThatShowsAnObjectDefinesTheShapeTypeItself) {
  const std::u16string object(1, host_char::kObject);
  HostDocument document(object);
  document.Block().objects = {OleObject()};
  HostSection& section = document.AddSection();
  section.blocks[HeaderSlot::kHeader] = MakeBlock(object);
  section.blocks[HeaderSlot::kHeader]->objects = {OleObject()};

  const Exported exported = Export(document);
  for (const char* part : {"word/header0001.xml", Docx::kMainPart}) {
    EXPECT_THAT(Values(exported.Root(part), "shapetype", "id"), ElementsAre("_x0000_t75")) << part;
    EXPECT_THAT(Values(exported.Root(part), "object/shape", "type"), ElementsAre("#_x0000_t75")) << part;
  }
}

TEST(OleExport, ARecordWithoutItemLeavesANoticeButAnUnreadableItemFails) {
  const Exported exported = Export(InLine({MakeObject(HostObjectKind::kOle, Bytes(100))}));
  EXPECT_THAT(Texts(exported.Body(), "txbxContent/p/r/t"), ElementsAre("Problem with OLE-object"));
  EXPECT_EQ(ExportResult(InLine({OleObject(Bytes(600))})), QV_UNWRITABLE);
}

}  // namespace
}  // namespace nq::test
