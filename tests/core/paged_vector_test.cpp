/*
 * Drives a vector through growth, copying, shrinking and the release of its front, at a size large
 * enough for pages and at one that stays on the heap. Elements hold their own index, so a
 * misplaced or lost one shows up as a wrong number. On Linux a foreign mapping is put where the
 * front was, to prove that later releases leave it alone.
 */
#include "core/paged_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nq {
namespace {

// Enough to pass onto pages of their own, several times over.
constexpr uint32_t kMany = 20'000'000;

TEST(PagedVector, KeepsItsElementsAsItGrowsOntoPagesAndMovesThem) {
  PagedVector<uint32_t> values;
  for (uint32_t i = 0; i < kMany; ++i) values.PushBack(i);
  ASSERT_EQ(values.Size(), kMany);
  EXPECT_GE(values.Capacity(), kMany);
  EXPECT_TRUE(values[0] == 0 && values[kMany / 2] == kMany / 2 && values.Back() == kMany - 1);

  const PagedVector<uint32_t> copy = values;
  // Growing again after the cut must give zeros at 3 and 4, not the old elements, and the copy
  // must notice neither step.
  values.Resize(3);
  values.Resize(5);
  EXPECT_EQ(copy.Size(), kMany);
  EXPECT_EQ(copy.Back(), kMany - 1);
  EXPECT_TRUE(values[2] == 2 && values[3] == 0 && values[4] == 0);
}

TEST(PagedVector, ReadsOnBehindTheFrontThatItGaveBack) {
  PagedVector<uint32_t> values;
  for (uint32_t i = 0; i < kMany; ++i) values.PushBack(i);
  // The argument counts from the original start, not from the last release. The second step adds a
  // single element, far less than a page.
  for (const uint32_t released : {kMany / 4, kMany / 4 + 1, kMany / 2}) {
    values.ReleaseFront(released);
    EXPECT_EQ(values[released], released);
  }
  values.Resize(kMany - 1);
  EXPECT_EQ(values.Back(), kMany - 2);
}

TEST(PagedVector, SmallOnesLiveOnTheHeapAndGiveNothingBack) {
  PagedVector<char16_t> text;
  text.Append(u"abc", 3);
  text.ReleaseFront(3);
  text.PushBack(u'd');
  EXPECT_EQ(std::u16string_view(text.Data(), text.Size()), u"abcd");
}

#ifdef __linux__
// Where the front went back, the system may map something else; freeing the rest must leave that alone.
TEST(PagedVector, FreesNothingThatWasPlacedWhereItsFrontWent) {
  auto values = std::make_unique<PagedVector<uint32_t>>();
  for (uint32_t i = 0; i < kMany; ++i) values->PushBack(i);
  values->ReleaseFront(kMany / 2);
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // Data still gives the address of element 0 although its page was returned; it is used only as
  // an address.
  void* const front = values->Data();
  void* const other =
      mmap(front, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
  // The mapping is refused if anything is still there, so getting this address proves that the
  // front was really unmapped.
  ASSERT_EQ(other, front);

  values->ReleaseFront(kMany / 2 + 10'000);
  values.reset();
  // msync fails on an unmapped range, which tests the page without the crash that reading it could
  // cause.
  EXPECT_EQ(msync(other, page, MS_ASYNC), 0) << "the other mapping is gone";
  munmap(other, page);
}
#endif

}  // namespace
}  // namespace nq
