/*
 * Runs the same import and export on eight threads, ten rounds each, and compares the results with
 * those of a single conversion made beforehand.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/export.h"
#include "support/rich_document.h"

namespace nq::test {
namespace {

TEST(Threads, EightConvertAtOnceAsOneAlone) {
  const Bytes package = RichDocument().Save();
  const Imported alone = TryImport(package);
  ASSERT_EQ(alone.result, QV_OK);
  const auto exportedAlone = PartsWithoutRelationshipNumbers(Export(alone).package);

  std::vector<std::jthread> threads;
  std::vector<int> differences(8);
  for (int& different : differences) {
    threads.emplace_back([&] {
      for (int i = 0; i < 10; ++i) {
        const Imported imported = TryImport(package);
        // The result is tested first, since a failed import may have no image.
        different += imported.result != QV_OK || *imported.image != *alone.image;
        different += imported.result != QV_OK ||
                     PartsWithoutRelationshipNumbers(Export(imported).package) != exportedAlone;
      }
    });
  }
  // Joins the threads, so that no count is still changing when it is read.
  threads.clear();
  EXPECT_THAT(differences, testing::Each(0));
}

}  // namespace
}  // namespace nq::test
