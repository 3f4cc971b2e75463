/*
 * Probes pages of known protection with the memory checks, and hands the block functions handles
 * that are not theirs. The page checks are a plain function because they run twice: in this
 * process, and in a forked child that has covered /proc and reports through its exit code.
 */
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <initializer_list>

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "support/pages.h"

namespace nq::platform {
namespace {

void ExpectEveryRegionThatARangeTouchesCounts() {
  const test::Pages pages;
  const size_t page = test::Pages::Size();
  const char* const writable = pages.Writable();

  // The writable page is followed by a read-only one, so two pages can be read and the next byte
  // cannot.
  EXPECT_FALSE(IsBadReadMemory(writable, 2 * page));
  EXPECT_TRUE(IsBadReadMemory(writable, 2 * page + 1));
  EXPECT_TRUE(IsBadReadMemory(pages.Untouchable(), 1));
  EXPECT_FALSE(IsBadWriteMemory(writable, page));
  EXPECT_TRUE(IsBadWriteMemory(writable + page - 1, 2));
  EXPECT_TRUE(IsBadWriteMemory(pages.ReadOnly(), 1));

  // The region ends where the protection changes, even though the read-only page after it is
  // readable too.
  EXPECT_EQ(GetReadableRegionSize(pages.ReadOnly() - 8), 8u);
  EXPECT_EQ(GetReadableRegionSize(pages.Untouchable()), 0u);
  EXPECT_FALSE(IsBadReadMemory(nullptr, 0));
  EXPECT_TRUE(IsBadReadMemory(nullptr, 1));
}

TEST(CallerMemory, EveryRegionThatARangeTouchesCounts) { ExpectEveryRegionThatARangeTouchesCounts(); }

#ifndef _WIN32
// A sandbox may hide the process's memory map; an empty file system over /proc, in a namespace of the test's
// own, does the same.
TEST(CallerMemory, IsTestedAlsoWhereTheMemoryMapIsHidden) {
  constexpr int kNoNamespace = 2;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Without the right to a mount namespace, a user namespace created along with it may grant
    // that right.
    const bool hidden = (unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) &&
                        mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
    if (hidden) ExpectEveryRegionThatARangeTouchesCounts();
    // Ends the child at once, without exit handlers or the rest of the test program, which belong
    // to the parent.
    std::_Exit(!hidden ? kNoNamespace : testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "this system lets no test hide /proc from itself";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks above failed without the memory map";
}

// As GlobalLock and GlobalSize refuse a handle that GlobalAlloc did not make.
TEST(Blocks, OnlyAHandleOfABlockNamesOne) {
  const BlockHandle block = AllocateBlock(5);
  EXPECT_EQ(BlockSize(block), 5u);
  EXPECT_NE(LockBlock(block), nullptr);
  FreeBlock(block);

  const test::Pages pages;
  // Stack memory made to resemble a block of 5 bytes; FreeBlock has to leave it alone, as it came
  // from no allocator.
  alignas(std::max_align_t) uint64_t likeABlock[4] = {5, 0, 0, 0};
  char* const writable = pages.Writable();
  char* const untouchable = const_cast<char*>(pages.Untouchable());
  const auto unmapped = reinterpret_cast<void*>(0x10);
  for (void* handle :
       std::initializer_list<void*>{likeABlock, writable + 16, writable + 8, untouchable, unmapped}) {
    EXPECT_EQ(BlockSize(handle), 0u);
    EXPECT_EQ(LockBlock(handle), nullptr);
    FreeBlock(handle);
  }
}
#endif

}  // namespace
}  // namespace nq::platform
