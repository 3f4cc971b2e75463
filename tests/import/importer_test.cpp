#include <gmock/gmock.h>

#include "package/compound_file_writer.h"
#include "package/zip_format.h"
#include "support/import.h"
#include "support/temp_file.h"

namespace nq::test {
namespace {

struct Outcome {
  uint16_t result = 0;
  Bytes document;
};

struct Call {
  QV_Block block = nullptr;
  QV_File file = QV_NO_FILE;
  const void* address = nullptr;
  uint64_t slot = QV_INTERFACE_VERSION;
  QV_Parameters* parameters = nullptr;

  Outcome Make() {
    const uint16_t result = QV_Import(block, file, address, &slot, parameters, 0);
    EXPECT_EQ(slot == 0, result != QV_OK);
    const CGlobalBlock document(reinterpret_cast<QV_Block>(slot));
    return {result, ToBytes(LockedBlock(document.Handle()).View())};
  }
};

Bytes SmallPackage() { return Body(TextParagraph("Hi")).Save(); }

Bytes Joined(ByteView first, ByteView second) {
  Bytes joined = ToBytes(first);
  ByteWriter(joined).Raw(second);
  return joined;
}

TEST(Import, TheHostMustSpeakTheInterfaceVersion) {
  const CGlobalBlock package(SmallPackage());
  EXPECT_EQ((Call{.block = package.Handle(), .slot = 1799}.Make().result), QV_VERSION_MISMATCH);
  const Outcome newer = Call{.block = package.Handle(), .slot = 1900}.Make();
  const Bytes header = {0x08, 0x07, 1, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ToBytes(ByteView(newer.document).first(header.size())), header);

  QV_Parameters parameters = ImportParametersWith(0);
  EXPECT_EQ((Call{.block = package.Handle(), .slot = 1799, .parameters = &parameters}.Make().result), QV_OK);
  parameters.version = 1799;
  EXPECT_EQ((Call{.block = package.Handle(), .parameters = &parameters}.Make().result), QV_VERSION_MISMATCH);
}

TEST(Import, ArgumentsThatGiveNoPackageAreRefused) {
  EXPECT_EQ(Call().Make().result, QV_UNREADABLE);
  EXPECT_EQ(TryImport(Bytes(9)).result, QV_INVALID_INPUT);
  EXPECT_EQ(TryImport(Bytes(1000)).result, QV_INVALID_INPUT);
  EXPECT_EQ(QV_Import(CGlobalBlock(SmallPackage()).Handle(), QV_NO_FILE, nullptr, nullptr, nullptr, 0),
            QV_FAILURE);

  QV_File closed = QV_NO_FILE;
  {
    const TempFile file(SmallPackage(), 0);
    closed = file.Handle();
  }
  EXPECT_EQ(Call{.file = closed}.Make().result, QV_UNREADABLE);
  EXPECT_EQ(Call{.file = TempFile(Bytes(9), 0).Handle()}.Make().result, QV_INVALID_INPUT);
}

TEST(Import, EverySourceGivesTheSameDocument) {
  const Bytes package = SmallPackage();
  const Outcome byBlock = Call{.block = CGlobalBlock(package).Handle()}.Make();
  ASSERT_EQ(byBlock.result, QV_OK);

  const TempFile file(Joined(Bytes(7, 'x'), package), 7);
  EXPECT_EQ(Call{.file = file.Handle()}.Make().document, byBlock.document);

  const Bytes padded = Joined(package, Bytes(70000, 'x'));
  QV_Parameters parameters = ImportParametersWith(0);
  parameters.packageSize = static_cast<uint32_t>(padded.size());
  EXPECT_EQ((Call{.address = padded.data(), .parameters = &parameters}.Make().document), byBlock.document);
}

TEST(Import, AMainPartThatCannotBeUnpackedIsUnreadable) {
  const auto result = [](auto change) {
    return TryImport(WithEntryChanged(SmallPackage(), Docx::kMainPart, change)).result;
  };
  EXPECT_EQ(result([](zip::EntryFields&) {}), QV_OK);
  EXPECT_EQ(result([](zip::EntryFields& entry) { ++entry.crc; }), QV_UNREADABLE);
  EXPECT_EQ(result([](zip::EntryFields& entry) { entry.method = zip::Method{12}; }), QV_UNREADABLE);
  EXPECT_EQ(result([](zip::EntryFields& entry) { entry.versionNeeded = 45; }), QV_UNREADABLE);

  // The part is parsed as it is unpacked, and its XML may give out before the damage shows.
  const Bytes malformed = Body("<w:p>").Save();
  EXPECT_EQ(TryImport(malformed).result, QV_CORRUPT);
  EXPECT_EQ(
      TryImport(WithEntryChanged(malformed, Docx::kMainPart, [](zip::EntryFields& entry) { ++entry.crc; }))
          .result,
      QV_UNREADABLE);
}

TEST(Import, PartsAreReadInTheirOrderAndTheFirstFailureCounts) {
  const Bytes fontsThenTheme =
      WithEntryChanged(Body("").FontTable("<w:font").Theme("").Save(), "word/theme.xml",
                       [](zip::EntryFields& entry) { ++entry.crc; });
  EXPECT_EQ(TryImport(fontsThenTheme).result, QV_CORRUPT);
  // The sections are looked for in the text before the lists and styles are read.
  EXPECT_EQ(ImportResult(Docx(XmlPart("w:document", "")).Numbering("<w:num>")), QV_INVALID_INPUT);
}

TEST(Import, ADocumentThatIsEmbeddedInACompoundFileIsUnwrapped) {
  std::vector<StorageItem> items(2);
  items[0].entry.name = u"Root Entry";
  items[1] = {{.name = u"Package", .isStream = true}, SmallPackage()};
  EXPECT_EQ(TryImport(WriteCompoundFile(items)).result, QV_INVALID_INPUT);

  items[0].entry.classId = {0x9B, 0x4C, 0x75, 0xF4, 0xF5, 0x64, 0x40, 0x4B,
                            0x8A, 0xF4, 0x67, 0x97, 0x32, 0xAC, 0x06, 0x07};
  EXPECT_EQ(TryImport(WriteCompoundFile(items)).Text(), u"Hi\n");
}

TEST(Import, NestingIsBounded) {
  const auto nested = [](int depth) {
    std::string opening;
    std::string closing;
    for (int i = 0; i < depth; ++i) {
      opening += "<w:customXml>";
      closing += "</w:customXml>";
    }
    return Body(opening + TextParagraph("a") + closing);
  };
  EXPECT_EQ(Import(nested(500)).Text(), u"a\n");
  EXPECT_EQ(ImportResult(nested(600)), QV_CORRUPT);
}

}  // namespace
}  // namespace nq::test
