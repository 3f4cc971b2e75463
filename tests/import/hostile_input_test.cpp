// Packages made to exhaust the filter. Each must end in a result code within seconds, also in a process
// that has 2 GiB of address space, where tests/CMakeLists.txt runs them a second time.

#include <gmock/gmock.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>

#include "hostdoc/fields/field_payloads.h"
#include "package/compound_file_format.h"
#include "package/compound_file_writer.h"
#include "package/deflate.h"
#include "package/zip_format.h"
#include "package/zip_package.h"
#include "support/compound_files.h"
#include "support/drawings.h"
#include "support/export.h"
#include "support/import.h"

namespace nq::test {
namespace {

std::string Repeated(std::string_view piece, size_t count) {
  std::string repeated;
  repeated.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) repeated += piece;
  return repeated;
}

/// A raw deflate stream of `size` bytes and their checksum.
struct DeflatedEntry {
  Bytes compressed;
  uint32_t crc = 0;
  uint64_t size = 0;
};

/// `package` with `name` replaced by the entry; its other entries are stored.
Bytes WithDeflatedEntry(const Docx& package, std::string_view name, const DeflatedEntry& deflated) {
  const Bytes small = package.Save();
  const ZipPackage parts = ZipPackage::Open(small).value();
  std::vector<std::pair<std::string, Bytes>> stored;
  for (const auto& [entryName, part] : parts.Entries())
    if (entryName != name) stored.emplace_back(entryName, part.GetData());

  Bytes archive;
  ByteWriter out(archive);
  std::vector<zip::CentralRecord> directory;
  const auto entry = [&](std::string_view entryName, zip::Method method, uint32_t crc, ByteView data,
                         uint64_t size) {
    zip::LocalHeader local;
    local.method = method;
    local.crc = crc;
    local.compressedSize = static_cast<uint32_t>(data.size());
    local.size = static_cast<uint32_t>(size);
    local.nameLength = static_cast<uint16_t>(entryName.size());
    zip::CentralRecord& central = directory.emplace_back(zip::CentralRecord{local});
    central.localHeaderOffset = static_cast<uint32_t>(out.Position());
    local.Write(out);
    out.Raw(AsBytes(entryName));
    out.Raw(data);
  };
  for (const auto& [entryName, data] : stored)
    entry(entryName, zip::Method::kStored, Crc32(data), data, data.size());
  entry(name, zip::Method::kDeflated, deflated.crc, deflated.compressed, deflated.size);

  zip::EndRecord end{.entryCount = static_cast<uint16_t>(directory.size()),
                     .directoryOffset = static_cast<uint32_t>(out.Position())};
  for (size_t i = 0; i < directory.size(); ++i) {
    directory[i].Write(out);
    out.Raw(AsBytes(i < stored.size() ? std::string_view(stored[i].first) : name));
  }
  end.directorySize = static_cast<uint32_t>(out.Position()) - end.directoryOffset;
  end.Write(out);
  return archive;
}

/// A package whose main part has this much white space between two paragraphs. The part is deflated piece by
/// piece, so that not even the test holds it whole.
Bytes Bomb(size_t spaces) {
  const std::string document =
      XmlPart("w:document", "<w:body>" + TextParagraph("a") + "|" + TextParagraph("b") + "</w:body>");
  const std::string_view head = std::string_view(document).substr(0, document.find('|'));
  const std::string_view tail = std::string_view(document).substr(head.size() + 1);

  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
  DeflatedEntry entry;
  const auto add = [&](std::string_view piece, int flush) {
    entry.crc = Crc32(AsBytes(piece), entry.crc);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    stream.avail_in = static_cast<uInt>(piece.size());
    do {
      uint8_t out[1 << 16];
      stream.next_out = out;
      stream.avail_out = sizeof out;
      deflate(&stream, flush);
      entry.compressed.insert(entry.compressed.end(), out, stream.next_out);
    } while (stream.avail_out == 0);
  };
  const std::string blanks(1 << 20, ' ');
  add(head, Z_NO_FLUSH);
  for (size_t left = spaces; left > 0; left -= std::min(left, blanks.size()))
    add(std::string_view(blanks).substr(0, std::min(left, blanks.size())), Z_NO_FLUSH);
  add(tail, Z_FINISH);
  entry.size = stream.total_in;
  deflateEnd(&stream);
  return WithDeflatedEntry(Body(""), Docx::kMainPart, entry);
}

/// An inline picture of a PNG signature and then zeros, `size` bytes in all. After a full flush a mebibyte of
/// zeros deflates to the same bytes each time, so that those are repeated: gibibytes take milliseconds.
Bytes WithHugePicture(uint64_t size) {
  const std::string_view signature = std::string_view(kPngBytes).substr(0, 8);
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
  DeflatedEntry entry{.size = size};
  const auto deflated = [&](ByteView piece, int flush) {
    Bytes out(deflateBound(&stream, static_cast<uLong>(piece.size())) + 64);
    stream.next_in = const_cast<Bytef*>(piece.data());
    stream.avail_in = static_cast<uInt>(piece.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    out.resize(out.size() - stream.avail_out);
    return out;
  };
  const auto append = [&](ByteView piece, ByteView compressed) {
    entry.crc = Crc32(piece, entry.crc);
    entry.compressed.insert(entry.compressed.end(), compressed.begin(), compressed.end());
  };
  const auto appendAgain = [&](uint32_t pieceCrc, size_t pieceSize, ByteView compressed) {
    entry.crc = static_cast<uint32_t>(crc32_combine(entry.crc, pieceCrc, static_cast<z_off_t>(pieceSize)));
    entry.compressed.insert(entry.compressed.end(), compressed.begin(), compressed.end());
  };
  append(AsBytes(signature), deflated(AsBytes(signature), Z_FULL_FLUSH));
  const Bytes zeros(1 << 20);
  const Bytes unit = deflated(zeros, Z_FULL_FLUSH);
  uint64_t left = size - signature.size();
  const uint32_t zerosCrc = Crc32(zeros);
  for (; left > zeros.size(); left -= zeros.size()) appendAgain(zerosCrc, zeros.size(), unit);
  append(ByteView(zeros).first(left), deflated(ByteView(zeros).first(left), Z_FINISH));
  deflateEnd(&stream);
  return WithDeflatedEntry(
      Body("<w:p>" + InlineRun(Picture()) + "</w:p>").Image("img", "png", AsBytes(kPngBytes)),
      "word/media/img.png", entry);
}

TEST(HostileInput, AZipBombIsUnpackedOnlyAsFarAsItsRecordsAllow) {
  // A gibibyte of white space deflates to a megabyte.
  const Bytes bomb = Bomb(size_t{1} << 30);
  ASSERT_LT(bomb.size(), 1100u << 10);
  EXPECT_EQ(TryImport(bomb).Text(), u"a\nb\n");

  // A size that claims more than deflate can give: the part is refused before anything is unpacked.
  Bytes claimed = bomb;
  const size_t central = AsChars(claimed).rfind(Docx::kMainPart) - zip::CentralRecord::kSize;
  ByteReader in = ByteReader(claimed).At(central);
  zip::CentralRecord record = zip::CentralRecord::Read(in);
  record.size = 0xFFFFFFFF;
  Bytes patched;
  ByteWriter out(patched);
  record.Write(out);
  std::ranges::copy(patched, claimed.begin() + static_cast<ptrdiff_t>(central));
  EXPECT_EQ(TryImport(claimed).result, QV_UNREADABLE);
}

/// The package with an entry's name, of the same length, changed in its local header, its central record or
/// both.
Bytes Renamed(Bytes package, std::string_view name, std::string_view newName, bool inHeader,
              bool inDirectory) {
  if (inHeader) std::ranges::copy(newName, package.begin() + AsChars(package).find(name));
  if (inDirectory) std::ranges::copy(newName, package.begin() + AsChars(package).rfind(name));
  return package;
}

TEST(HostileInput, AnEntryIsReadOnlyUnderTheOneNameThatBothItsRecordsGiveIt) {
  // A reader that goes by the directory would see a picture where the filter would read the document.
  const Bytes hidden =
      Renamed(Body(TextParagraph("hidden")).Save(), Docx::kMainPart, "word/media/a1.png", false, true);
  EXPECT_EQ(TryImport(hidden).result, QV_UNREADABLE);

  const Bytes twice = Renamed(Body(TextParagraph("shown")).Entry("word/hidden00.xml", "hidden").Save(),
                              "word/hidden00.xml", Docx::kMainPart, true, true);
  EXPECT_EQ(TryImport(twice).result, QV_UNREADABLE);
}

TEST(HostileInput, EntitiesAreNeverExpanded) {
  std::string entities = "<!ENTITY e0 'lol'>";
  for (int i = 1; i < 10; ++i)
    entities +=
        "<!ENTITY e" + std::to_string(i) + " '" + Repeated("&e" + std::to_string(i - 1) + ";", 10) + "'>";
  const std::string document = R"(<?xml version="1.0"?><!DOCTYPE w:document [)" + entities + "]>" +
                               XmlPart("w:document", "<w:body>" + TextParagraph("&e9;") + "</w:body>");
  EXPECT_EQ(ImportResult(Docx(document)), QV_CORRUPT);
  // A part beside the main one that cannot be read is passed over.
  const Docx styles =
      Body(TextParagraph("a"))
          .Styles("")
          .Entry("word/styles.xml", R"(<!DOCTYPE w:styles [)" + entities + "]><w:styles>&e9;</w:styles>");
  EXPECT_EQ(Import(styles).Text(), u"a\n");
}

TEST(HostileInput, AHundredThousandNestedElementsAreCorrupt) {
  for (const std::string_view element : {"w:customXml", "w:tbl", "w:sdtContent", "w:r"})
    EXPECT_EQ(ImportResult(Body(Repeated("<" + std::string(element) + ">", 100'000))), QV_CORRUPT) << element;
}

TEST(HostileInput, FieldsNestedAHundredThousandDeepInInstructionsKeepTwentyLevels) {
  const std::string begin = "<w:r><w:fldChar w:fldCharType='begin'/><w:instrText>IF </w:instrText></w:r>";
  const std::string end = "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  const Imported imported =
      Import(Body("<w:p>" + Repeated(begin, 100'000) + Repeated(end, 100'000) + "</w:p>"));
  const std::u16string text = ReadFieldTokens(imported.MainStory().records.at(0).payload).at(1);
  EXPECT_EQ(std::ranges::count(text, kInnerFieldBegin), 20);
  EXPECT_EQ(Export(imported).result, QV_OK);
}

TEST(HostileInput, TheWidestSpanEndsAtTheGrid) {
  const std::string cell =
      "<w:tc><w:tcPr><w:gridSpan w:val='2147483647'/></w:tcPr>" + TextParagraph("a") + "</w:tc>";
  const Imported imported = Import(Body("<w:tbl><w:tr>" + cell + cell + "</w:tr></w:tbl><w:p/>"));
  EXPECT_EQ(imported.Text(), u"a\na\n");
  EXPECT_EQ(Export(imported).result, QV_OK);
}

TEST(HostileInput, AChainOfAHundredThousandStylesResolves) {
  constexpr int kLength = 100'000;
  std::string styles;
  for (int i = 0; i < kLength; ++i) {
    styles += "<w:style w:type='paragraph' w:styleId='s" + std::to_string(i) + "'><w:basedOn w:val='s" +
              std::to_string(i + 1) + "'/></w:style>";
  }
  styles += "<w:style w:type='paragraph' w:styleId='s" + std::to_string(kLength) +
            "'><w:rPr><w:b/></w:rPr></w:style>";
  const Imported imported = Import(Body(TextParagraph("a", "<w:pStyle w:val='s0'/>")).Styles(styles));
  EXPECT_EQ(imported.MainStory().FontOfText(u"a").weight, 700);
  EXPECT_EQ(imported.docData->styles.size(), 32767u);
}

/// A package inside a compound file, as the host's own format embeds one.
std::vector<StorageItem> WrappedPackage() {
  std::vector<StorageItem> items(2);
  items[0].entry = {.name = u"Root Entry",
                    .classId = {0x9B, 0x4C, 0x75, 0xF4, 0xF5, 0x64, 0x40, 0x4B, 0x8A, 0xF4, 0x67, 0x97, 0x32,
                                0xAC, 0x06, 0x07}};
  // Long enough to leave the mini stream, so that its chain runs through the file's own table.
  std::string noise;
  for (uint32_t i = 0, state = 1; i < 20'000; ++i)
    noise += static_cast<char>((state = state * 1103515245 + 12345) >> 24);
  items[1] = {{.name = u"Package", .isStream = true},
              Body(TextParagraph("Hi")).Entry("word/noise.bin", noise).Save()};
  return items;
}

TEST(HostileInput, CyclesInACompoundFileEndTheRead) {
  const Bytes sound = WriteCompoundFile(WrappedPackage());
  ASSERT_EQ(TryImport(sound).Text(), u"Hi\n");
  const cfb::Header header = HeaderOf(sound);
  const size_t directory = SectorOffset(header.firstDirectorySector);
  const auto linkOf = [&](uint32_t sector) {
    return SectorOffset(header.fatSectors[0]) + sector * sizeof(uint32_t);
  };

  const auto linked = [&](size_t link, uint32_t next) {
    Bytes bytes = sound;
    ByteWriter(bytes).Patch(link, next);
    return bytes;
  };
  const auto withRecord = [&](uint32_t entry, const std::function<void(cfb::DirectoryRecord&)>& change) {
    return WithDirectoryRecord(sound, entry, change);
  };
  ByteReader packageIn = ByteReader(sound).At(directory + cfb::DirectoryRecord::kSize);
  const uint32_t start = cfb::DirectoryRecord::Read(packageIn).firstSector;

  // A package stream that loops cannot be read; a directory that loops finds no package.
  const struct {
    const char* what;
    Bytes file;
    uint16_t result;
  } cases[] = {
      {"stream's chain", linked(linkOf(start), start), QV_UNREADABLE},
      {"stream's chain further on", linked(linkOf(start + 8), start), QV_UNREADABLE},
      {"directory's chain", linked(linkOf(header.firstDirectorySector), header.firstDirectorySector),
       QV_INVALID_INPUT},
      {"siblings", withRecord(1, [](auto& record) { record.left = 1; }), QV_INVALID_INPUT},
      {"root as its own child", withRecord(0, [](auto& record) { record.child = 0; }), QV_INVALID_INPUT},
  };
  for (const auto& [what, file, result] : cases) EXPECT_EQ(TryImport(file).result, result) << what;
}

/// The size of the one picture of the document that the import leaves in the slot; the blocks that it hands
/// over are freed. The document is looked at where it lies: a copy would not fit beside it.
std::optional<uint64_t> ImportedPictureSize(ByteView package, uint16_t& result) {
  QV_Parameters parameters = ImportParametersWith();
  uint64_t slot = QV_INTERFACE_VERSION;
  result = QV_Import(CGlobalBlock(package).Handle(), QV_NO_FILE, nullptr, &slot, &parameters, 0);
  const CGlobalBlock document(reinterpret_cast<BlockHandle>(slot));
  const CGlobalBlock properties[] = {CGlobalBlock(parameters.title), CGlobalBlock(parameters.coreProperties),
                                     CGlobalBlock(parameters.customProperties),
                                     CGlobalBlock(parameters.permissionString)};
  if (!document) return std::nullopt;
  const HostDocumentView view = HostDocumentView::Read(LockedBlock(document.Handle()).View());
  return view.blocks.At(0)->objects.at(0).payload.Size();
}

constexpr uint64_t kGibibyte = uint64_t{1} << 30;

TEST(HostileInput, AGibibytePictureLiesInMemoryOnce) {
  const Bytes package = WithHugePicture(kGibibyte);
  ASSERT_LT(package.size(), 1100u << 10);
  uint16_t result = 0;
  const std::optional<uint64_t> payload = ImportedPictureSize(package, result);
  EXPECT_EQ(result, QV_OK);
  EXPECT_GT(payload.value_or(0), kGibibyte);
}

TEST(HostileInput, APictureThatTheAddressSpaceCannotHoldFailsAtOnce) {
  if (!std::getenv("QV_LIMITED_ADDRESS_SPACE"))
    GTEST_SKIP() << "it would be held: the format has room for it, a process of 2 GiB has not";
  const Bytes package = WithHugePicture(39 * kGibibyte / 10);
  const auto start = std::chrono::steady_clock::now();
  uint16_t result = 0;
  EXPECT_EQ(ImportedPictureSize(package, result), std::nullopt);
  EXPECT_EQ(result, QV_OUT_OF_MEMORY);
  // Before a byte of it is inflated, which would take seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(HostileInput, APictureReferencedTenThousandTimesIsRefusedBeforeItIsCopied) {
  std::string picture = kPngBytes;
  picture.resize(4 << 20, 'x');
  const Docx document =
      Body("<w:p>" + Repeated(InlineRun(Picture()), 10'000) + "</w:p>").Image("img", "png", AsBytes(picture));
  EXPECT_EQ(ImportResult(document), QV_OUT_OF_MEMORY);
}

}  // namespace
}  // namespace nq::test
