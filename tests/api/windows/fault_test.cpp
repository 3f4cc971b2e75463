/*
 * Provokes access faults inside a conversion and expects a failure result, destructors that have
 * run and a process that goes on. It also checks that a fault the system handles itself stays with
 * the system, and that a conversion leaves the thread's COM state as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/windows/win32.h"
#include "qvdocx/qvdocx.h"
#include "support/scripted_converter.h"

namespace nq {
namespace {

// Volatile, so that the compiler cannot see the null and drop the write.
char* volatile nowhere = nullptr;
volatile size_t manyBytes = 4096;

TEST(Faults, EndTheConversionButNotTheProcess) {
  const auto owned = std::make_shared<int>();
  EXPECT_EQ(test::ResultOfDriver([owned] { *nowhere = 1; }), QV_FAILURE);
  EXPECT_EQ(owned.use_count(), 1);
  EXPECT_EQ(test::ResultOfDriver([]() noexcept { std::memset(nowhere, 0, manyBytes); }), QV_FAILURE);
  EXPECT_EQ(test::ResultOfDriver([] {}), QV_OK);
}

TEST(Faults, RunTheDestructorsOfTheFramesTheyLeaveAThousandTimesOver) {
  const auto owned = std::make_shared<int>();
  for (int call = 0; call < 1000; ++call) {
    ASSERT_EQ(test::ResultOfDriver([&owned] {
                const std::shared_ptr<int> held = owned;
                const std::vector<char> taken(4096);
                *nowhere = taken[0];
              }),
              QV_FAILURE);
  }
  // One count left over per call would make this 1001.
  EXPECT_EQ(owned.use_count(), 1);
}

// An exception may not leave a function that promises none; such a fault still ends only the conversion.
TEST(Faults, InAFunctionThatMayNotThrowEndTheConversionAlone) {
  EXPECT_EQ(test::ResultOfDriver([]() noexcept {
              const std::vector<char> taken(4096);
              *nowhere = taken[0];
            }),
            QV_FAILURE);
}

TEST(Faults, ThatTheSystemExpectsAreLeftToIt) {
  EXPECT_EQ(test::ResultOfDriver([] { EXPECT_TRUE(IsBadReadPtr(nowhere + 256, 1)); }), QV_OK);
}

TEST(CallFrame, LeavesTheThreadInTheApartmentItCameIn) {
  test::ResultOfDriver([] { ThrowError(ErrorCode::kFailure); });
  // S_OK means that COM was not yet initialized here; S_FALSE below, that the second conversion
  // did not undo it.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_EQ(test::ResultOfDriver([] {}), QV_OK);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
  // S_FALSE counts as a success too, so both calls need their counterpart.
  CoUninitialize();
  CoUninitialize();
}

}  // namespace
}  // namespace nq
