#include "media/ole_item.h"

#include <gtest/gtest.h>

#include "media/bitmap.h"
#include "media/metafile.h"
#include "media/ole_streams.h"
#include "package/compound_file_writer.h"
#include "package/zip_writer.h"

namespace nq {
namespace {

Bytes Embedding(std::initializer_list<std::pair<std::u16string_view, Bytes>> streams) {
  std::vector<StorageItem> items(1);
  for (const auto& [name, content] : streams)
    items.push_back({{.name = std::u16string(name), .isStream = true}, content});
  return WriteCompoundFile(items);
}

TEST(OleItem, ThePreviewReplacesTheCachedPictureAndTheOtherStreamsStay) {
  const Bytes metafile = MakePlaceholderMetafile(10, 20);
  Bytes placeable;
  ByteWriter out(placeable);
  MakePlaceableHeader(10, 20).Write(out);
  out.Raw(metafile);
  const Bytes contents(70'000, 7);

  const Bytes item = MakeOleItem(Embedding({{u"Contents", contents}, {u"\2OlePres000", {1}}}),
                                 {placeable, ContentType::kWmf, 1440, 720})
                         .value();

  const CompoundFile file = CompoundFile::Open(item).value();
  EXPECT_EQ(file.Entries().size(), 3u);
  EXPECT_TRUE(file.ReadStream(u"Contents") == contents);
  EXPECT_EQ(OlePresentation::Read(file.ReadStream(u"\2OlePres000").value())->width, 2540);
  EXPECT_EQ(ReadOleItem(item)->preview, metafile);
  EXPECT_FALSE(ReadOleItem(item)->showsIcon);
}

TEST(OleItem, AnIconIsCachedAsOneAndReadBackAsOne) {
  const Bytes icon = MakePlaceholderMetafile(10, 20);
  const Bytes item =
      MakeOleItem(Embedding({{u"Contents", {1}}}), {icon, ContentType::kWmf, 1440, 720, true}).value();
  const CompoundFile file = CompoundFile::Open(item).value();
  EXPECT_EQ(OlePresentation::Read(file.ReadStream(u"\2OlePres000").value())->aspect,
            OlePresentation::kIconAspect);
  const OleItemInfo info = ReadOleItem(item).value();
  EXPECT_EQ(info.preview, icon);
  EXPECT_TRUE(info.showsIcon);
}

TEST(OleItem, WithoutAUsablePreviewTheEmbeddingIsUnchanged) {
  const Bytes embedding = Embedding({{u"Contents", {1}}});
  for (const ContentType type :
       {ContentType::kWmf, ContentType::kEmf, ContentType::kPng, ContentType::kJpeg}) {
    EXPECT_EQ(MakeOleItem(embedding, {AsBytes("These bytes are no picture of any kind."), type}), embedding);
  }
  EXPECT_FALSE(ReadOleItem(embedding)->preview);
}

TEST(OleItem, AnEmbeddingThatNamesNoClassTakesTheProgIdOfItsPackage) {
  const Bytes named = MakeOleItem(Embedding({{u"Equation Native", {1}}}), {}, u"Equation.3").value();
  EXPECT_EQ(ReadOleItem(named)->progId, u"Equation.3");
  EXPECT_TRUE(CompoundFile::Open(named)->ReadStream(u"Equation Native") == Bytes{1});

  const Bytes own = MakeOleItem(named, {}, u"Other.1").value();
  EXPECT_EQ(own, named);
  for (const std::u16string_view unusable :
       {u"", u"Gleichung\u00E9.3", u"A.ProgID.far.longer.than.thirty.nine.chars"}) {
    const Bytes embedding = Embedding({{u"Contents", {1}}});
    EXPECT_EQ(MakeOleItem(embedding, {}, unusable), embedding);
  }
}

TEST(OleItem, OnlyAReadableCompoundFileIsAnItem) {
  for (const size_t size : {512, 600}) {
    Bytes cut = Embedding({{u"Contents", {1}}});
    cut.resize(size);
    EXPECT_FALSE(MakeOleItem(cut, {}));
    EXPECT_FALSE(ReadOleItem(cut));
  }
}

TEST(OleItem, ACachedBitmapStandsInForAMetafileOfTheContent) {
  Bytes dib;
  ByteWriter out(dib);
  BitmapHeader{.width = 1, .height = 1, .bitCount = 24}.Write(out);
  out.Zeros(4);
  const Bytes icon = MakePlaceholderMetafile(1, 1);
  const Bytes item = Embedding({
      {u"\2OlePres000",
       OlePresentation{.format = ClipboardFormat::kMetafile, .aspect = 4, .data = icon}.Write()},
      {u"\2OlePres001", OlePresentation{.format = ClipboardFormat::kDib, .data = dib}.Write()},
  });
  EXPECT_EQ(ReadOleItem(item)->preview, ConvertDibToMetafile(dib).value());
}

TEST(OleItem, AnUnregisteredClassIsNamedByItsOwnStorage) {
  Bytes compObj(28);
  ByteWriter out(compObj);
  for (const std::string_view text : {"An equation", "Equation format", "Equation.3"}) {
    out.U32(static_cast<uint32_t>(text.size() + 1));
    out.Raw(AsBytes(text));
    out.U8(0);
  }
  EXPECT_EQ(ReadOleItem(Embedding({{kCompObjStream, compObj}}))->progId, u"Equation.3");
  compObj.pop_back();
  EXPECT_EQ(ReadOleItem(Embedding({{kCompObjStream, compObj}}))->progId, u"");
}

Bytes Archive() {
  ZipWriter zip;
  zip.AddPart(u"xl/workbook.xml", AsBytes("<workbook/>"));
  return zip.Save();
}

TEST(OleItem, AWrappedPackageComesBackWholeUnderItsKindWithTheCachedPreview) {
  const Bytes package = Archive();
  const Bytes icon = MakePlaceholderMetafile(10, 20);
  const Bytes item = MakeOleItem(WrapEmbeddedPackage(package, u"excel.sheet.12").value(),
                                 {icon, ContentType::kWmf, 1440, 720, true})
                         .value();

  const OleItemInfo info = ReadOleItem(item).value();
  ASSERT_TRUE(info.package);
  EXPECT_EQ(info.package->bytes, package);
  EXPECT_EQ(info.package->kind->extension, u"xlsx");
  EXPECT_EQ(info.progId, u"Excel.Sheet.12");
  EXPECT_EQ(info.preview, icon);
  const CompoundFile file = CompoundFile::Open(item).value();
  EXPECT_EQ(ReadCompObjProgId(file.ReadStream(kCompObjStream).value()), u"Excel.Sheet.12");
}

TEST(OleItem, OnlyAReadableArchiveOfAKnownKindIsWrapped) {
  Bytes cut = Archive();
  cut.resize(cut.size() - 10);
  EXPECT_FALSE(WrapEmbeddedPackage(Archive(), u"Package"));
  EXPECT_FALSE(WrapEmbeddedPackage(Archive(), u""));
  EXPECT_FALSE(WrapEmbeddedPackage(cut, u"Word.Document.12"));
  EXPECT_FALSE(WrapEmbeddedPackage(AsBytes("no archive"), u"Word.Document.12"));
}

TEST(OleItem, AStorageOfAPackageKindThatHoldsNoArchiveStaysAnItem) {
  std::vector<StorageItem> items = {{{.classId = kWordDocumentClass}, {}},
                                    {{.name = u"Package", .isStream = true}, ToBytes(AsBytes("no archive"))}};
  const std::optional<OleItemInfo> info = ReadOleItem(WriteCompoundFile(items));
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->package);
}

}  // namespace
}  // namespace nq
