// Conversions when memory or disk gives out. Movable blocks come from operator new on this system, and this
// program replaces it: failing its n-th call and counting the blocks left over covers them too.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <new>

#include "core/numbers.h"
#include "protection/permission_string.h"
#include "support/export.h"
#include "support/rich_document.h"
#include "support/temp_file.h"

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> liveAllocations{0};
std::atomic<uint64_t> failingAllocation{0};  // the number of the call that fails; 0 for none

void* Allocate(size_t size) noexcept {
  if (++allocations == failingAllocation) return nullptr;
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory) ++liveAllocations;
  return memory;
}

/// While set, every block is searched for these bytes before it is freed: they should have been wiped.
std::atomic<const std::u16string*> secret{nullptr};
std::atomic<bool> secretFreed{false};

void Release(void* memory) noexcept {
  if (!memory) return;
  if (const std::u16string* text = secret.load()) {
    const std::string_view block(static_cast<const char*>(memory), malloc_usable_size(memory));
    if (block.find({reinterpret_cast<const char*>(text->data()), text->size() * sizeof(char16_t)}) !=
        std::string_view::npos)
      secretFreed = true;
  }
  --liveAllocations;
  std::free(memory);
}

}  // namespace

void* operator new(size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, size_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }

namespace nq::test {
namespace {

/// From its construction on, the n-th allocation fails; the 0th is none.
class FailingAllocation {
 public:
  explicit FailingAllocation(uint64_t n) { failingAllocation = n == 0 ? 0 : allocations + n; }
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  ~FailingAllocation() { failingAllocation = 0; }
};

struct Outcome {
  uint16_t result = QV_OK;
  bool gaveOutput = false;
  Bytes document;  // the first block of the output
  uint64_t allocations = 0;
  int64_t leftOver = 0;  // allocations that the conversion did not free
};

/// Enough for the rich document either way, so that keeping a copy takes no memory while counting.
constexpr size_t kRoomForTheDocument = 1 << 20;

/// The conversion gives its output to `keep` and frees all of it.
template <class Conversion>
Outcome Measure(uint64_t failing, Conversion conversion) {
  Outcome outcome;
  outcome.document.reserve(kRoomForTheDocument);
  std::vector<QV_Block> output;
  output.reserve(8);
  const uint64_t before = allocations;
  const int64_t liveBefore = liveAllocations;
  {
    const FailingAllocation failure(failing);
    outcome.result = conversion(output);
  }
  outcome.allocations = allocations - before;
  if (!output.empty() && output[0]) {
    const ByteView document = LockedBlock(output[0]).View();
    if (document.size() <= kRoomForTheDocument) outcome.document.assign(document.begin(), document.end());
  }
  for (QV_Block block : output) {
    outcome.gaveOutput |= block != nullptr;
    if (block) QV_FreeBlock(block);
  }
  outcome.leftOver = liveAllocations - liveBefore;
  return outcome;
}

uint16_t ImportInto(const CGlobalBlock& package, std::vector<QV_Block>& output) {
  QV_Parameters parameters = ImportParametersWith(kUsualOptions | QV_OPTION_HOST_FORM_FIELDS);
  uint64_t slot = QV_INTERFACE_VERSION;
  const uint16_t result = QV_Import(package.Handle(), QV_NO_FILE, nullptr, &slot, &parameters, 0);
  output = {reinterpret_cast<QV_Block>(slot), parameters.title, parameters.coreProperties,
            parameters.customProperties, parameters.permissionString};
  return result;
}

uint16_t ExportInto(const CGlobalBlock& document, std::vector<QV_Block>& output) {
  const QV_Parameters parameters = ExportParametersWith(kUsualOptions | QV_OPTION_HOST_FORM_FIELDS);
  output = {nullptr};
  return QV_Export(document.Handle(), QV_NO_FILE, output.data(), &parameters, nullptr);
}

/// The first calls one by one, where setting up goes wrong, and then a hundred spread over the rest.
std::vector<uint64_t> SpreadOver(uint64_t count) {
  std::vector<uint64_t> spread;
  for (uint64_t n = 1; n <= std::min<uint64_t>(count, 40); ++n) spread.push_back(n);
  for (uint64_t n = 41; n <= count; n += std::max<uint64_t>(count / 100, 1)) spread.push_back(n);
  spread.push_back(count);
  return spread;
}

/// `comparable` takes out of an output what may differ between two conversions alike.
void ExpectEveryFailureGivesOutOfMemory(const auto& conversion, const auto& comparable) {
  Measure(0, conversion);  // fills what the process keeps for all conversions
  const Outcome sound = Measure(0, conversion);
  ASSERT_EQ(sound.result, QV_OK);
  ASSERT_EQ(sound.leftOver, 0);
  ASSERT_FALSE(sound.document.empty());
  testing::Test::RecordProperty("allocations", std::to_string(sound.allocations));
  for (const uint64_t n : SpreadOver(sound.allocations)) {
    const Outcome failed = Measure(n, conversion);
    EXPECT_EQ(failed.leftOver, 0) << "failing allocation " << n << " of " << sound.allocations;
    // A stable sort that gets no buffer sorts in place, to the same order.
    if (failed.result == QV_OK) {
      EXPECT_EQ(comparable(failed.document), comparable(sound.document)) << n;
      continue;
    }
    EXPECT_EQ(failed.result, QV_OUT_OF_MEMORY) << n;
    EXPECT_FALSE(failed.gaveOutput) << n;
  }
}

TEST(Exhaustion, EveryFailedAllocationOfAnImportGivesOutOfMemoryAndLeaksNothing) {
  const CGlobalBlock package(RichDocument().Save());
  ExpectEveryFailureGivesOutOfMemory(
      [&](std::vector<QV_Block>& output) { return ImportInto(package, output); },
      [](const Bytes& document) { return document; });
}

TEST(Exhaustion, EveryFailedAllocationOfAnExportGivesOutOfMemoryAndLeaksNothing) {
  const CGlobalBlock document(*Import(RichDocument(), kUsualOptions | QV_OPTION_HOST_FORM_FIELDS).image);
  ExpectEveryFailureGivesOutOfMemory(
      [&](std::vector<QV_Block>& output) { return ExportInto(document, output); },
      PartsWithoutRelationshipNumbers);
}

TEST(Exhaustion, AFullDiskIsUnwritable) {
  const Imported imported = Import(RichDocument());
  const CGlobalBlock document(*imported.image);
  const QV_Parameters parameters = ExportParametersWith();
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(QV_Export(document.Handle(), full, nullptr, &parameters, nullptr), QV_UNWRITABLE);
  close(full);

  // A disk that fills up halfway through the package.
  const TempFile file(Bytes(1), 0);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{.rlim_cur = 2000, .rlim_max = limit.rlim_max};
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const uint16_t result = QV_Export(document.Handle(), file.Handle(), nullptr, &parameters, nullptr);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(result, QV_UNWRITABLE);
}

TEST(Exhaustion, TheLegacyKeyIsWipedBeforeItsMemoryIsFreed) {
  const auto permissionString = [] {
    const QV_Block block = EncryptPassword(u"Example");
    const std::u16string text(static_cast<const char16_t*>(QV_BlockData(block)));
    QV_FreeBlock(block);
    return text;
  };
  const std::optional<CDocProtection> record = ParsePermissionString(permissionString());
  ASSERT_TRUE(record);
  ASSERT_GT(record->legacyKey, 9'999'999u) << "short enough for a string to keep inside itself";
  const std::u16string key = FormatDecimal(record->legacyKey);
  secret = &key;
  const QV_Block block = EncryptPassword(u"Example");
  secret = nullptr;
  QV_FreeBlock(block);
  EXPECT_FALSE(secretFreed);
}

// QV_SMALL_DISK names a folder on a small file system of its own, such as a tmpfs of 64 KiB, which the test
// fills.
TEST(Exhaustion, AnExportThatDoesNotFitKeepsTheCallersFile) {
  const char* folder = std::getenv("QV_SMALL_DISK");
  if (!folder) GTEST_SKIP() << "QV_SMALL_DISK names no folder on a small file system that the test may fill";
  const std::string kept = std::string(folder) + "/kept.docx";
  const std::string filler = std::string(folder) + "/filler";
  const Bytes before(4000, 'k');
  const int file = open(kept.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  ASSERT_EQ(write(file, before.data(), before.size()), ssize_t(before.size()));
  lseek(file, 0, SEEK_SET);
  const int rest = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(rest, 0);
  const Bytes block(4096, 0);
  while (write(rest, block.data(), block.size()) > 0) {
  }
  close(rest);

  const Imported imported = Import(RichDocument());
  const CGlobalBlock document(*imported.image);
  const QV_Parameters parameters = ExportParametersWith();
  EXPECT_EQ(QV_Export(document.Handle(), file, nullptr, &parameters, nullptr), QV_UNWRITABLE);
  Bytes after(before.size() + 1);
  after.resize(static_cast<size_t>(pread(file, after.data(), after.size(), 0)));
  EXPECT_TRUE(after == before) << "the caller's document was overwritten";
  close(file);
  unlink(kept.c_str());
  unlink(filler.c_str());
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // their allocators hold freed memory back for a while
#else
constexpr bool kSanitized = false;
#endif

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  statm >> pages >> pages;
  return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Exhaustion, AThousandConversionsInOneProcessDoNotGrowIt) {
  const CGlobalBlock package(RichDocument().Save());
  const auto roundTrip = [&](std::vector<QV_Block>& output) {
    if (const uint16_t result = ImportInto(package, output); result != QV_OK) return result;
    const CGlobalBlock document(output[0]);
    output[0] = nullptr;
    std::vector<QV_Block> exported;
    const uint16_t result = ExportInto(document, exported);
    for (QV_Block block : exported) QV_FreeBlock(block);
    return result;
  };
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Measure(0, roundTrip).leftOver, 0);
  const size_t resident = ResidentBytes();
  const int64_t live = liveAllocations;
  for (int i = 100; i < 1000; ++i) ASSERT_EQ(Measure(0, roundTrip).result, QV_OK);
  EXPECT_EQ(liveAllocations - live, 0);
  const int64_t growth = static_cast<int64_t>(ResidentBytes()) - static_cast<int64_t>(resident);
  RecordProperty("growth", std::to_string(growth));
  if (!kSanitized) {
    EXPECT_LT(growth, 1 << 20);
  }
}

}  // namespace
}  // namespace nq::test
