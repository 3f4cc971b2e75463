#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/windows/win32.h"
#include "qvdocx/qvdocx.h"
#include "support/scripted_converter.h"

namespace nq {
namespace {

char* volatile nowhere = nullptr;
volatile size_t manyBytes = 4096;

TEST(Faults, EndTheConversionButNotTheProcess) {
  const auto owned = std::make_shared<int>();
  EXPECT_EQ(test::ResultOfDriver([owned] { *nowhere = 1; }), QV_FAILURE);
  EXPECT_EQ(owned.use_count(), 1);
  EXPECT_EQ(test::ResultOfDriver([]() noexcept { std::memset(nowhere, 0, manyBytes); }), QV_FAILURE);
  EXPECT_EQ(test::ResultOfDriver([] {}), QV_OK);
}

TEST(Faults, ThatTheSystemExpectsAreLeftToIt) {
  EXPECT_EQ(test::ResultOfDriver([] { EXPECT_TRUE(IsBadReadPtr(nowhere + 256, 1)); }), QV_OK);
}

TEST(CallFrame, LeavesTheThreadInTheApartmentItCameIn) {
  test::ResultOfDriver([] { ThrowError(ErrorCode::kFailure); });
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_EQ(test::ResultOfDriver([] {}), QV_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
  CoUninitialize();
  CoUninitialize();
}

}  // namespace
}  // namespace nq
