/*
 * Runs whole exports through QV_Export and its wrappers and checks what a caller sees: result
 * codes, where the package goes, the layout of the archive and the parts that hold settings and
 * properties. A host document is built, saved to bytes and handed over in a global block; the
 * package comes back in a new block or in a file, and Exported gives access to its parts. Round
 * trips start from Word XML instead and export what was imported. Relationship ids are state that
 * lasts from one export to the next, so no fixed id is expected.
 */
#include <gmock/gmock.h>

#include "support/export.h"
#include "support/temp_file.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

TEST(Export, AnUnusableDocumentIsRefusedWithItsCode) {
  const Bytes image = HostDocument(u"text").Save();
  // Works on a copy, so each patch is the sole change to an otherwise good image.
  const auto patched = [&](size_t offset, uint16_t value) {
    Bytes changed = image;
    ByteWriter(changed).Patch(offset, value);
    return changed;
  };
  EXPECT_EQ(TryExport({}).result, QV_INVALID_INPUT);
  // Fourteen bytes are too few to be taken for a document at all, while the 100 bytes below get
  // far enough to count as a damaged one.
  EXPECT_EQ(TryExport(ByteView(image).first(14)).result, QV_INVALID_INPUT);
  EXPECT_EQ(TryExport(patched(0, 1700)).result, QV_VERSION_MISMATCH);
  EXPECT_EQ(TryExport(patched(2, 0)).result, QV_INVALID_INPUT);
  EXPECT_EQ(TryExport(ByteView(image).first(100)).result, QV_CORRUPT);
  // With neither a file nor a place for a block there is nowhere to put the package, even though
  // the document is good.
  EXPECT_EQ(QV_Export(CGlobalBlock(image).Handle(), QV_NO_FILE, nullptr, nullptr, nullptr), QV_UNWRITABLE);
}

TEST(Export, ThePackageGoesToANewBlockWithoutAnyParameters) {
  QV_Block package = nullptr;
  uint32_t size = 0;
  // The temporary input block lives until the end of the whole call expression, so its handle
  // stays valid during the export. The assertion stops the test before a null package could be
  // locked.
  ASSERT_EQ(
      QV_Export(CGlobalBlock(HostDocument(u"text").Save()).Handle(), QV_NO_FILE, &package, nullptr, &size),
      QV_OK);
  // The new block belongs to the caller; this owner releases it after its bytes have been copied.
  const CGlobalBlock owner(package);
  const Exported exported(ToBytes(LockedBlock(package).View()));
  EXPECT_EQ(exported.package.size(), size);
  EXPECT_EQ(Content(exported.Root("word/document.xml")), "body(p(r(t'text')))");
}

TEST(Export, ThePackageReplacesTheRestOfAFileUnlessItFails) {
  const std::string before = "head" + std::string(100'000, 'x');
  // Both files start at position 4, behind "head", which the export must leave alone.
  TempFile spared(AsBytes(before), 4);
  TempFile file(AsBytes(before), 4);
  // A marker that is no real block: if either export wrote to this pointer although it has a file,
  // the last check would see it.
  QV_Block untouched = &file;
  // Starts at 1 so that the failed export has to set it to 0 for the check to hold.
  uint32_t size = 1;

  HostDocument document(u"text");
  // An instruction field over the whole text with the range {0, 0} makes the export fail after the
  // arguments have been accepted, which shows that the file is not touched before the package is
  // complete.
  document.Block().AddField(u"text", HostFieldKind::kInstruction, {0, 0});
  EXPECT_EQ(QV_Export(CGlobalBlock(document.Save()).Handle(), spared.Handle(), &untouched, nullptr, &size),
            QV_FAILURE);
  EXPECT_EQ(AsChars(spared.Content()), before);
  EXPECT_EQ(size, 0u);

  EXPECT_EQ(QV_Export(CGlobalBlock(HostDocument(u"text").Save()).Handle(), file.Handle(), &untouched, nullptr,
                      &size),
            QV_OK);
  const Bytes after = file.Content();
  // The old content is longer than the package, so this holds only if the rest of the file is cut
  // off.
  EXPECT_EQ(after.size(), 4 + size);
  EXPECT_EQ(AsChars(after).substr(0, 6), "headPK");
  EXPECT_EQ(untouched, &file);
}

TEST(Export, AFileThatIsWrittenOnlyAtItsEndIsLeftAsItWas) {
  const std::string before = "head" + std::string(1'000, 'x');
  TempFile file(AsBytes(before), 4);
  const QV_File appending = file.AppendingHandle();
  // Without this check the test could pass for the wrong reason, as no file and no block also give
  // QV_UNWRITABLE.
  ASSERT_NE(appending, QV_NO_FILE);
  EXPECT_EQ(
      QV_Export(CGlobalBlock(HostDocument(u"text").Save()).Handle(), appending, nullptr, nullptr, nullptr),
      QV_UNWRITABLE);
  EXPECT_EQ(AsChars(file.Content()), before);
}

// The number depends on how many exports the process has already run, so two results are compared
// with each other. The pattern wants five characters after "rId".
TEST(Export, RelationshipIdsGoOnFromOneExportToTheNext) {
  const auto mainPartNumber = [] {
    const Exported exported = Export(HostDocument(u""));
    const xml::Node relationship = Find(exported.Root("_rels/.rels"), "Relationship");
    EXPECT_EQ(ValueOf(relationship, "Target"), "word/document.xml");
    EXPECT_THAT(ValueOf(relationship, "Id"), testing::MatchesRegex("rId....."));
    return std::stoi(ValueOf(relationship, "Id").substr(3));
  };
  const int first = mainPartNumber();
  EXPECT_GT(mainPartNumber(), first);
}

TEST(Export, TheArchiveIsPlainAndItsEntriesAreSorted) {
  const Exported exported = Export(HostDocument(u"text"));
  ByteReader in(exported.package);
  std::vector<std::string> names;
  // Flags of 0 mean that the sizes stand in the header itself, so the packed data can be skipped
  // by packedSize. Zero time and date keep the moment of the export out of the archive.
  while (AsChars(in.Take(4)) == "PK\3\4") {
    // Version, flags, method, time and date.
    EXPECT_THAT((in.Read<std::array<uint16_t, 5>>()), ElementsAre(20, 0, 8, 0, 0));
    const auto [crc, packedSize, size] = in.Read<std::array<uint32_t, 3>>();
    const auto [nameLength, extraLength] = in.Read<std::array<uint16_t, 2>>();
    EXPECT_EQ(extraLength, 0);
    names.emplace_back(AsChars(in.Take(nameLength)));
    in.Skip(packedSize);
  }
  // The loop above has already taken the four signature bytes of the first central entry, so the
  // reader goes back by 4.
  for (in = in.At(in.Position() - 4); AsChars(in.Take(4)) == "PK\1\2";) {
    // Made by, version, flags, method, time and date.
    EXPECT_THAT((in.Read<std::array<uint16_t, 6>>()), ElementsAre(20, 20, 0, 8, 0, 0));
    in.Skip(3 * sizeof(uint32_t));
    // Name, extra field, comment, disk and internal attributes, then the external ones.
    const auto [nameLength, extraLength, commentLength, disk, internal] = in.Read<std::array<uint16_t, 5>>();
    EXPECT_EQ(extraLength + commentLength + disk + internal, 0);
    EXPECT_EQ(in.U32(), 0x20u);
    in.Skip(sizeof(uint32_t) + nameLength);
  }
  // The order is that of the bytes: "[" comes before "_", and "_" before the small letters, so
  // "word/_rels" precedes "word/document.xml".
  EXPECT_THAT(names, ElementsAre("[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                                 "word/document.xml", "word/fontTable.xml", "word/settings.xml"));
  EXPECT_EQ(FindAll(exported.Root("[Content_Types].xml"), "Default").size(), 16u);
}

TEST(Export, AReadOnlyDocumentStaysReadOnlyAndInForceOrNotOverRoundTrips) {
  for (const std::string enforcement : {"1", "0"}) {
    const Exported first =
        RoundTrip(Body(TextParagraph("text"))
                      .Settings(R"(<w:documentProtection w:edit="readOnly" w:enforcement=")" + enforcement +
                                R"(" w:cryptAlgorithmSid="14" w:hash="aGFzaA=="
         w:salt="c2FsdA=="/>)"));
    // The second trip reads what the exporter itself wrote, so a value that was merely written but
    // not read back would be lost here.
    const Exported second = RoundTrip(first);
    for (const Exported* exported : {&first, &second}) {
      const xml::Node protection = Find(exported->Root("word/settings.xml"), "documentProtection");
      EXPECT_EQ(ValueOf(protection, "edit"), "readOnly");
      EXPECT_EQ(ValueOf(protection, "enforcement"), enforcement);
      EXPECT_EQ(ValueOf(protection, "hash"), "aGFzaA==");
      EXPECT_EQ(ValueOf(protection, "salt"), "c2FsdA==");
      EXPECT_THAT(Values(exported->Root("word/settings.xml"), "qvProtect", "perm"), ElementsAre("976"));
    }
  }
}

TEST(Setup, ParametersOverrideTheDocumentAndDefaultsFillTheRest) {
  HostDocument document(u"text");
  document.AddSection();
  document.data.pageWidth = 0;
  document.data.pageHeight = 9000;
  // The order is left, top, right, bottom. A left margin of -1 is unset and becomes 1800. Top and
  // bottom add up to 9000, the whole page height, so both come out as 0; with the height of 20000
  // given below they fit and are kept.
  document.data.margins = {-1, 5000, 700, 4000};
  document.data.background = Color::kWhite;
  const Exported plain = Export(document);
  const Exported withoutParameters = TryExport(document.Save(), nullptr);
  for (const Exported* exported : {&plain, &withoutParameters}) {
    EXPECT_EQ(Content(Find(exported->Body(), "sectPr")), "pgSz[12240 9000] pgMar[0 700 0 1800 567 567 0]");
    EXPECT_THAT(Values(exported->Root("word/document.xml"), "background", "color"), ElementsAre("FFFFFF"));
  }

  QV_Parameters parameters = ExportParametersWith();
  parameters.pageHeight = 20000;
  // Zero is a given value, unlike a negative one, so it replaces the default of 1800.
  parameters.leftMargin = 0;
  // Red is in the lowest byte, while the XML has it first: 0x004080FF becomes FF8040.
  parameters.background = 0x004080FF;
  const Exported given = Export(document, parameters);
  EXPECT_EQ(Content(Find(given.Body(), "sectPr")), "pgSz[12240 20000] pgMar[5000 700 4000 0 567 567 0]");
  EXPECT_THAT(Values(given.Root("word/document.xml"), "background", "color"), ElementsAre("FF8040"));
}

TEST(Setup, TitleAndLocationComeFromTheDocumentUnlessTheHostGivesThem) {
  HostDocument document(u"text");
  document.data.title = u"Stored";
  document.data.path = u"file:///C:/my%20docs/";
  const Exported stored = Export(document);
  EXPECT_THAT(Texts(stored.Root("docProps/core.xml"), "title"), ElementsAre("Stored"));
  EXPECT_THAT(Texts(stored.Root("docProps/app.xml"), "HyperlinkBase"), ElementsAre("file:///C:/my%20docs/"));

  // The parameters hold just the handle, so this block has to outlive the export.
  const CGlobalBlock title = CopyStringToGlobal(u"Given");
  QV_Parameters parameters = ExportParametersWith();
  parameters.title = title.Handle();
  // The location is a folder, so a missing slash at its end is added.
  parameters.documentLocation = u"http://site/folder";
  const Exported given = Export(document, parameters);
  EXPECT_THAT(Texts(given.Root("docProps/core.xml"), "title"), ElementsAre("Given"));
  EXPECT_THAT(Texts(given.Root("docProps/app.xml"), "HyperlinkBase"), ElementsAre("http://site/folder/"));
}

TEST(Setup, AFormatWithoutTabStopsTurnsTheDefaultOnesOff) {
  HostDocument document(u"a\nb");
  EXPECT_THAT(Values(Export(document).Root("word/settings.xml"), "defaultTabStop"), ElementsAre("1134"));
  // The setting covers the whole document, so one paragraph with a format of its own and no tab
  // stops is enough to set it to 0.
  document.Block().OwnFormat(u"b");
  EXPECT_THAT(Values(Export(document).Root("word/settings.xml"), "defaultTabStop"), ElementsAre("0"));
}

TEST(Export, NamesLoseWhatXmlCannotCarry) {
  HostDocument document(u"text");
  document.AddStyle(u"Sty\x01le\xFFFF");
  // In a name a vertical tab is dropped, whereas in text it is a line break; the lone surrogate
  // becomes a blank in both.
  document.Block().AddRevision(u"text", HostRevisionKind::kInsertion, u"A\x0Bnn\xD800");
  const Exported exported = Export(document);
  EXPECT_THAT(Values(exported.Body(), "pStyle"), ElementsAre("Style"));
  EXPECT_THAT(Values(exported.Body(), "ins", "author"), ElementsAre("Ann "));
}

}  // namespace
}  // namespace nq::test
