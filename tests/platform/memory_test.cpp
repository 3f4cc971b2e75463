#include "platform/memory.h"

#include <gtest/gtest.h>

#include "support/pages.h"

namespace nq::platform {
namespace {

TEST(CallerMemory, EveryRegionThatARangeTouchesCounts) {
  const test::Pages pages;
  const size_t page = test::Pages::Size();
  const char* const writable = pages.Writable();

  EXPECT_FALSE(IsBadReadMemory(writable, 2 * page));
  EXPECT_TRUE(IsBadReadMemory(writable, 2 * page + 1));
  EXPECT_TRUE(IsBadReadMemory(pages.Untouchable(), 1));
  EXPECT_FALSE(IsBadWriteMemory(writable, page));
  EXPECT_TRUE(IsBadWriteMemory(writable + page - 1, 2));
  EXPECT_TRUE(IsBadWriteMemory(pages.ReadOnly(), 1));

  EXPECT_EQ(GetReadableRegionSize(pages.ReadOnly() - 8), 8u);
  EXPECT_EQ(GetReadableRegionSize(pages.Untouchable()), 0u);
  EXPECT_FALSE(IsBadReadMemory(nullptr, 0));
  EXPECT_TRUE(IsBadReadMemory(nullptr, 1));
}

}  // namespace
}  // namespace nq::platform
