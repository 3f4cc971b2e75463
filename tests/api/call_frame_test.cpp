/*
 * Calls the API with failing conversions and with memory that cannot be read, written or taken for
 * a block, and expects a result code in place of a crash. The failures are thrown inside a
 * scripted driver, while the bad pointers go straight into the public calls. Outputs are checked
 * as well as codes, since a refused call must not leave the caller something that looks like a
 * handle.
 */
#include "api/call_frame.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "core/global_block.h"
#include "qvdocx/qvdocx.h"
#include "support/export.h"
#include "support/import.h"
#include "support/pages.h"
#include "support/rich_document.h"
#include "support/scripted_converter.h"

namespace nq {
namespace {

TEST(CallFrame, EveryFailureBecomesAResultCode) {
  EXPECT_EQ(test::ResultOfDriver([] {}), QV_OK);
  EXPECT_EQ(test::ResultOfDriver([] { ThrowError(ErrorCode::kUnreadable); }), QV_UNREADABLE);
  EXPECT_EQ(test::ResultOfDriver([] { ThrowError(ErrorCode::kFault); }), QV_FAILURE);
  EXPECT_EQ(test::ResultOfDriver([] { throw std::bad_alloc(); }), QV_OUT_OF_MEMORY);
  // An exception without a result of its own, even one that is not a std::exception, ends as the
  // general failure.
  EXPECT_EQ(test::ResultOfDriver([] { throw std::length_error(""); }), QV_FAILURE);
  EXPECT_EQ(test::ResultOfDriver([] { throw 1; }), QV_FAILURE);
}

TEST(FilterInfo, WritesNoMoreThanThereIsRoomFor) {
  constexpr uint32_t kUntouched = 0xAAAAAAAA;
  const auto filled = [&](uint32_t size) {
    // Sixteen words leave a marker after the longest answer, so cutting at the first marker shows
    // how far the call wrote.
    std::vector<uint32_t> words(16, kUntouched);
    words[0] = size;
    GetFilterInfo(reinterpret_cast<QV_FilterInfo*>(words.data()));
    words.erase(std::find(words.begin(), words.end(), kUntouched), words.end());
    return words;
  };
  // The size is corrected to what was filled: 14 words of 4 bytes make 56.
  EXPECT_THAT(filled(100),
              testing::ElementsAre(56, 1800, 1800, 1, 4, 0x0020007F, 0x012C, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(filled(8), testing::ElementsAre(8, 1800));
  // No room even for the size itself, which therefore stays 3.
  EXPECT_THAT(filled(3), testing::ElementsAre(3));
}

TEST(CallerMemory, BadPointersAreNeverFollowed) {
  static const QV_FilterInfo readOnly{.size = sizeof(QV_FilterInfo)};
  auto* const unmapped = reinterpret_cast<char16_t*>(0x100);
  // These three give no result to check: they pass by returning at all.
  GetFilterInfo(nullptr);
  GetFilterInfo(reinterpret_cast<QV_FilterInfo*>(unmapped));
  GetFilterInfo(const_cast<QV_FilterInfo*>(&readOnly));
  EXPECT_EQ(VerifyPassword(unmapped, unmapped), 1);
  EXPECT_EQ(QV_Import(nullptr, QV_NO_FILE, nullptr, nullptr, nullptr, 0), QV_FAILURE);
}

TEST(CallerMemory, AParameterBlockThatCannotBeReadIsRefused) {
  const test::Pages pages;
  const auto* const untouchable = reinterpret_cast<const QV_Parameters*>(pages.Untouchable());
  auto* const readOnly = reinterpret_cast<QV_Parameters*>(const_cast<char*>(pages.ReadOnly()));
  const CGlobalBlock package(test::RichDocument().Save());
  // Import hands results back in this block, so one that is readable but not writable is refused
  // too.
  for (QV_Parameters* parameters : {const_cast<QV_Parameters*>(untouchable), readOnly}) {
    uint64_t slot = QV_INTERFACE_VERSION;
    EXPECT_EQ(QV_Import(package.Handle(), QV_NO_FILE, nullptr, &slot, parameters, 0), QV_INVALID_INPUT);
  }
  const test::Imported imported = test::Import(test::RichDocument());
  const CGlobalBlock document(*imported.image);
  QV_Block exported = nullptr;
  EXPECT_EQ(QV_Export(document.Handle(), QV_NO_FILE, &exported, untouchable, nullptr), QV_INVALID_INPUT);
  EXPECT_EQ(exported, nullptr);
}

TEST(CallerMemory, AHandleThatNamesNoBlockHoldsNothing) {
  const auto notABlock = reinterpret_cast<QV_Block>(0x10);
  uint64_t slot = QV_INTERFACE_VERSION;
  EXPECT_EQ(QV_Import(notABlock, QV_NO_FILE, nullptr, &slot, nullptr, 0), QV_INVALID_INPUT);
  // The slot took the version in and would give the document out; zero keeps the version from
  // passing for a handle.
  EXPECT_EQ(slot, 0u);
  QV_Block package = nullptr;
  EXPECT_EQ(QV_Export(notABlock, QV_NO_FILE, &package, nullptr, nullptr), QV_INVALID_INPUT);

  // Nor are such properties given.
  QV_Parameters parameters = test::ExportParametersWith();
  parameters.title = parameters.coreProperties = parameters.customProperties = notABlock;
  const test::Exported exported = test::TryExport(test::HostDocument(u"text").Save(), parameters);
  ASSERT_EQ(exported.result, QV_OK);
  EXPECT_FALSE(exported.Has("docProps/core.xml"));
}

TEST(CallerMemory, APasswordThatCannotBeReadProtectsNothing) {
  const test::Pages pages;
  const auto* const unmapped = reinterpret_cast<const char16_t*>(0x10);
  // Two characters, 4 bytes, ahead of the untouchable memory: a search for the end runs into it
  // unless a zero comes first.
  const auto* const runsOut = reinterpret_cast<const char16_t*>(pages.Untouchable()) - 2;
  const Bytes image = test::HostDocument(u"text").Save();
  for (const char16_t* password : {unmapped, runsOut}) {
    EXPECT_EQ(EncryptPassword(password), nullptr);
    QV_Parameters parameters = test::ExportParametersWith();
    parameters.password = password;
    const test::Exported exported = test::TryExport(image, parameters);
    EXPECT_EQ(exported.result, QV_FAILURE);
    EXPECT_TRUE(exported.package.empty());
    parameters.protectionFlags = 0x800;  // the text is not to be used
    EXPECT_EQ(test::TryExport(image, parameters).result, QV_OK);
  }
}

}  // namespace
}  // namespace nq
