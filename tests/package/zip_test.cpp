/*
 * Checks ZipWriter and Deflater by reading their archives back, and ZipPackage with archives put
 * together by hand. RawEntry starts with a local header and a central record that agree; a test
 * changes one or both, Archive writes headers, data, directory and end record in the order of the
 * format, and ContentOf opens the result and fetches a part. Since Archive gives its entries the
 * same one-letter name, two sound ones in an archive count as a duplicate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "package/deflate.h"
#include "package/zip_package.h"
#include "package/zip_writer.h"
#include "support/errors.h"

namespace nq {
namespace {

constexpr std::string_view kContent = "one two one two one two";

/// An entry whose two headers a test may bend apart.
struct RawEntry {
  explicit RawEntry(std::string_view content = kContent) : data(Deflate(AsBytes(content))) {
    local.method = zip::Method::kDeflated;
    local.crc = Crc32(AsBytes(content));
    local.size = static_cast<uint32_t>(content.size());
    local.compressedSize = static_cast<uint32_t>(data.size());
    local.nameLength = 1;
    // Copied last, when the shared fields are filled, so both headers start out equal.
    central = {local};
  }

  // Leaves the local header saying deflated, with the deflated size, so a reader gets kContent
  // only by taking method and compressed size from the central record.
  void Store() {
    data = ToBytes(AsBytes(kContent));
    central.method = zip::Method::kStored;
    central.compressedSize = central.size;
  }

  zip::LocalHeader local;
  zip::CentralRecord central;
  Bytes data;
};

/// Every entry is called "a".
Bytes Archive(std::vector<RawEntry> entries) {
  Bytes archive;
  ByteWriter out(archive);
  for (RawEntry& entry : entries) {
    // Overwrites whatever offset the test had set, because the true one is known only now.
    entry.central.localHeaderOffset = static_cast<uint32_t>(out.Position());
    entry.local.Write(out);
    out.U8('a');
    out.Raw(entry.data);
  }
  zip::EndRecord end{.entryCount = static_cast<uint16_t>(entries.size()),
                     .directoryOffset = static_cast<uint32_t>(out.Position())};
  for (const RawEntry& entry : entries) {
    entry.central.Write(out);
    out.U8('a');
  }
  end.directorySize = static_cast<uint32_t>(out.Position()) - end.directoryOffset;
  end.Write(out);
  return archive;
}

std::string ContentOf(const Bytes& archive, std::u16string_view name = u"a") {
  const ZipPackage zip = ZipPackage::Open(archive).value();
  const Part* part = zip.GetPart(name);
  return part ? std::string(AsChars(part->GetData())) : "(missing)";
}

TEST(Zip, WrittenEntriesAreSortedAndReadBack) {
  ZipWriter writer;
  writer.AddPart(u"/word/\u00E9.xml", AsBytes(kContent));
  writer.AddPart(u"_rels/.rels", {});
  writer.AddPart(u"[Content_Types].xml", AsBytes("types"));
  EXPECT_EQ(test::ErrorOf([&] { writer.AddPart(u"/_rels/.rels", {}); }), ErrorCode::kFailure);
  const Bytes archive = writer.Save();

  // The length is passed because the text holds zero bytes. Time and date are among them, so the
  // moment of saving leaves no trace in the header.
  constexpr std::string_view kFirstHeader("PK\3\4\x14\0\0\0\x08\0\0\0\0\0", 14);
  EXPECT_TRUE(AsChars(archive).starts_with(kFirstHeader));
  // The part added last comes first, since [ (0x5B) sorts before _ (0x5F) and w.
  EXPECT_EQ(AsChars(archive).find("[Content_Types].xml"), zip::LocalHeader::kSize);
  EXPECT_LT(AsChars(archive).find("_rels/.rels"), AsChars(archive).find("word/"));
  EXPECT_EQ(ContentOf(archive, u"word/\u00E9.xml"), kContent);
  EXPECT_EQ(ContentOf(archive, u"/_rels/.rels"), "");
  EXPECT_EQ(ContentOf(archive, u"//_rels/.rels"), "(missing)");
  EXPECT_EQ(ContentOf(archive, u"_RELS/.rels"), "(missing)");
}

TEST(Zip, ContentDeflatedInPiecesIsTheContentDeflatedWhole) {
  Bytes content;
  uint32_t noise = 1;
  for (int i = 0; i < 300'000; ++i) {
    noise = noise * 1'103'515'245 + 12'345;
    content.push_back(i % 3 == 0 ? static_cast<uint8_t>(noise >> 24) : static_cast<uint8_t>('a' + i % 7));
  }
  for (const size_t pieceSize : {1u, 1'000u, 70'000u}) {
    Deflater deflater;
    // The last piece may be short: 300,000 bytes make four pieces of 70,000 and one of 20,000.
    for (size_t at = 0; at < content.size(); at += pieceSize)
      deflater.Add(ByteView(content).subspan(at, std::min(pieceSize, content.size() - at)));
    EXPECT_EQ(deflater.InputSize(), content.size());
    EXPECT_EQ(deflater.InputCrc(), Crc32(content));
    EXPECT_EQ(deflater.Finish(), Deflate(content)) << pieceSize;
  }

  ZipWriter writer;
  Deflater pieces;
  pieces.Add(AsBytes(kContent.substr(0, 5)));
  pieces.Add(AsBytes(kContent.substr(5)));
  writer.AddDeflatedPart(u"a", std::move(pieces));
  writer.AddDeflatedPart(u"b", Deflater());
  ZipWriter whole;
  whole.AddPart(u"a", AsBytes(kContent));
  whole.AddPart(u"b", {});
  EXPECT_EQ(writer.Save(), whole.Save());
}

TEST(Zip, AnArchiveOfNoneOrMoreEntriesThanTheEndRecordCanCountFails) {
  ZipWriter writer;
  // Counts to 65,536 entries, one more than 16 bits hold. The two characters are the high and low
  // byte of i, each moved up by '0', so no name repeats and AddPart accepts them.
  for (char32_t i = 0; i <= 0xFFFF; ++i) {
    writer.AddPart(
        std::u16string{static_cast<char16_t>(u'0' + i / 256), static_cast<char16_t>(u'0' + i % 256)}, {});
  }
  EXPECT_EQ(test::ErrorOf([&] { writer.Save(); }), ErrorCode::kFailure);
  EXPECT_EQ(test::ErrorOf([] { ZipWriter().Save(); }), ErrorCode::kFailure);
}

TEST(Zip, ReadsWhatOtherWritersMake) {
  RawEntry stored;
  stored.Store();
  EXPECT_EQ(ContentOf(Archive({stored})), kContent);

  RawEntry fromUnix;
  fromUnix.central.versionNeeded = 0x0314;
  EXPECT_EQ(ContentOf(Archive({fromUnix})), kContent);

  RawEntry streamed;
  // Zero checksum and sizes are allowed in a local header that has this flag; the central record
  // supplies them. Without the flag the same zeros are damage, as in "local size 0" below.
  streamed.local = {{.flags = zip::EntryFields::kDataDescriptorFlag, .nameLength = 1}};
  EXPECT_EQ(ContentOf(Archive({streamed})), kContent);

  // A signature record in place of the second central record ends the directory.
  Bytes withSignature = Archive({RawEntry("first"), RawEntry("second")});
  const size_t second = withSignature.size() - zip::EndRecord::kSize - zip::CentralRecord::kSize - 1;
  ByteWriter(withSignature).Patch(second, zip::kDigitalSignature);
  EXPECT_EQ(ContentOf(withSignature), "first");
  EXPECT_EQ(ContentOf(Archive({RawEntry("")})), "");

  Bytes padded = Archive({RawEntry()});
  ByteWriter out(padded);
  out.Zeros(100'000);
  // A false end record, since no directory starts at offset 1. The search has to go on past it and
  // 100,000 zeros to the real one.
  zip::EndRecord{.entryCount = 1, .directorySize = 50, .directoryOffset = 1}.Write(out);
  EXPECT_EQ(ContentOf(padded), kContent);
}

TEST(Zip, AnArchiveThatNamesAnEntryTwoWaysIsUnreadable) {
  Bytes renamed = Archive({RawEntry()});
  renamed[renamed.size() - zip::EndRecord::kSize - 1] = 'b';  // the central record's name
  EXPECT_EQ(test::ErrorOf([&] { ZipPackage::Open(renamed); }), ErrorCode::kUnreadable);

  EXPECT_EQ(test::ErrorOf([] {
              ZipPackage::Open(Archive({RawEntry("first"), RawEntry("second")}));
            }),
            ErrorCode::kUnreadable);
}

TEST(Zip, DamagedEntriesAreUnreadable) {
  // Where both sizes are moved by one alike, the headers agree and the inflated length, 23 bytes,
  // is what exposes them.
  const std::pair<const char*, std::function<void(RawEntry&)>> damages[] = {
      {"checksum", [](RawEntry& e) { ++e.local.crc; }},
      {"method", [](RawEntry& e) { e.central.method = zip::Method{12}; }},
      {"version", [](RawEntry& e) { e.central.versionNeeded = 45; }},
      {"local size 0", [](RawEntry& e) { e.local.size = e.local.crc = 0; }},
      {"stream too short", [](RawEntry& e) { e.local.size = ++e.central.size; }},
      {"stream too long", [](RawEntry& e) { e.local.size = --e.central.size; }},
      {"bomb", [](RawEntry& e) { e.local.size = e.central.size = 0xFFFFFFFF; }},
      {"data past the end", [](RawEntry& e) { e.central.compressedSize = 0xFFFFFFFF; }},
      {"stored sizes differ", [](RawEntry& e) { e.Store(), e.local.size = e.central.size = 5000; }},
  };
  for (const auto& [name, damage] : damages) {
    RawEntry entry;
    damage(entry);
    EXPECT_EQ(test::ErrorOf([&] { ContentOf(Archive({entry})); }), ErrorCode::kUnreadable) << name;
  }

  RawEntry overlong;
  // Puts the data past the end of the archive. That entry is passed over instead of failing the
  // archive, or the second entry of the same name would be a duplicate.
  overlong.local.extraLength = 0xFFFF;
  EXPECT_EQ(ContentOf(Archive({overlong, RawEntry("sound")})), "sound");
}

TEST(Zip, ManyFalseEndRecordsDoNotStallTheSearch) {
  constexpr uint16_t kCount = 30'000;
  Bytes archive = Archive(std::vector(kCount, RawEntry()));
  ByteReader in(ByteView(archive).last(zip::EndRecord::kSize));
  zip::EndRecord end = zip::EndRecord::Read(in);
  archive.resize(archive.size() - zip::EndRecord::kSize);
  // Claims one entry more than the directory holds, which makes the end record false. Reading the
  // directory through for each of the 30,000 copies would take 900 million records.
  ++end.entryCount;
  ByteWriter out(archive);
  for (int i = 0; i < kCount; ++i) end.Write(out);
  EXPECT_FALSE(ZipPackage::Open(archive));
  EXPECT_FALSE(ZipPackage::Open(Archive({})));
}

}  // namespace
}  // namespace nq
