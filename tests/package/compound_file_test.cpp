#include "package/compound_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text.h"
#include "package/compound_file_format.h"
#include "package/compound_file_writer.h"
#include "support/compound_files.h"

namespace nq {
namespace {

StorageItem Stream(std::u16string name, size_t size, size_t parent = StorageEntry::kRoot) {
  StorageItem item{{.name = std::move(name), .parent = parent, .isStream = true}, Bytes(size)};
  for (size_t i = 0; i < size; ++i) item.content[i] = static_cast<uint8_t>((i + size) % 251);
  return item;
}

using test::HeaderOf;
using test::SectorOffset;

TEST(CompoundFile, StoragesAndStreamsOfEverySizeSurviveWriting) {
  std::vector<StorageItem> items(2);
  items[0].entry.classId = {1, 2, 3};
  items[1].entry = {.name = u"Inner", .classId = {4}, .stateBits = 5, .created = 6, .modified = 7};
  items.push_back(Stream(u"Nested", 10, 1));
  // The last one needs more table sectors than the header and one further sector can list.
  for (const uint32_t size : {0, 1, 64, 4095, 4096, 4097, 16'000'000})
    items.push_back(Stream(MakeUniqueName(u"s", size), size));
  const Bytes bytes = WriteCompoundFile(items);

  const CompoundFile file = CompoundFile::Open(bytes).value();
  ASSERT_EQ(file.Entries().size(), items.size());
  EXPECT_EQ(file.RootClassId(), items[0].entry.classId);
  for (size_t i = 3; i < items.size(); ++i)
    EXPECT_TRUE(file.ReadStream(ToUpperAscii(items[i].entry.name)) == items[i].content) << i;

  EXPECT_FALSE(file.FindStream(u"Nested"));
  const auto nested = std::ranges::find(file.Entries(), u"Nested", &StorageEntry::name);
  EXPECT_EQ(file.ReadStream(nested - file.Entries().begin()), items[2].content);
  EXPECT_EQ(file.Entries()[nested->parent].classId, items[1].entry.classId);
  EXPECT_EQ(file.Entries()[nested->parent].modified, 7u);
}

TEST(CompoundFile, BrokenChainsFailOnlyTheirStream) {
  const std::vector items = {StorageItem(), Stream(u"long", 5000), Stream(u"short", 100)};
  const Bytes sound = WriteCompoundFile(items);
  const size_t linkOfSecondSector = SectorOffset(HeaderOf(sound).fatSectors[0]) + sizeof(uint32_t);
  for (const uint32_t next : {0u, 100u, 0x7FFFFFFFu, cfb::kEndOfChain}) {
    Bytes bytes = sound;
    ByteWriter(bytes).Patch(linkOfSecondSector, next);
    const CompoundFile file = CompoundFile::Open(bytes).value();
    EXPECT_FALSE(file.ReadStream(u"long")) << next;
    EXPECT_EQ(file.ReadStream(u"short"), items[2].content);
  }
}

TEST(CompoundFile, TheDirectoryIsNotTakenAtItsWord) {
  const StorageItem stream = Stream(u"a", 5000);
  const Bytes sound = WriteCompoundFile(std::vector{StorageItem(), stream});
  const auto withRecord = [&](const std::function<void(cfb::DirectoryRecord&)>& change) {
    return test::WithDirectoryRecord(sound, 1, change);
  };
  EXPECT_FALSE(CompoundFile::Open(withRecord([](auto& record) { record.left = 1; })));
  EXPECT_FALSE(CompoundFile::Open(withRecord([](auto& record) { record.right = 99; })));
  EXPECT_FALSE(
      CompoundFile::Open(withRecord([](auto& record) { record.size = 0xFFFFFFF0; }))->ReadStream(u"a"));
  // A file of the older version keeps garbage in the upper half of a stream's size.
  EXPECT_TRUE(CompoundFile::Open(withRecord([](auto& record) {
                record.size += uint64_t{7} << 32;
              }))->ReadStream(u"a") == stream.content);
}

}  // namespace
}  // namespace nq
