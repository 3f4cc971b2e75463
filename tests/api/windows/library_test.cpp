// The DLL as a host loads it, converts with it and unloads it.

#include <gmock/gmock.h>

#include "core/global_block.h"
#include "platform/windows/win32.h"
#include "qvdocx/qvdocx.h"
#include "support/export.h"
#include "support/rich_document.h"

namespace nq {
namespace {

// The last argument is never read. It lets the compiler deduce the signature from the header's
// declaration, so the pointer found by name is called with its real types.
template <class Function>
Function* Find(HMODULE library, const char* name, Function*) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

std::vector<std::string> VersionMarks(const test::Exported& exported) {
  return test::Values(exported.Root("word/settings.xml"), "qvVer");
}

TEST(Library, CarriesTheVersionOfItsResourceEachTimeItIsLoaded) {
  const CGlobalBlock package(test::RichDocument().Save());
  // Each round unloads what it loaded, so the next starts from a fresh module and not from a
  // raised reference count.
  for (int load = 0; load < 20; ++load) {
    HMODULE library = LoadLibraryW(L"qvdocx.dll");
    ASSERT_NE(library, nullptr);
    const auto import = Find(library, "QV_Import", &QV_Import);
    const auto exportTo = Find(library, "QV_Export", &QV_Export);

    // The slot works both ways: it carries the interface version in and comes back holding the
    // handle of the imported document.
    uint64_t slot = QV_INTERFACE_VERSION;
    QV_Parameters parameters = test::ImportParametersWith(0);
    ASSERT_EQ(import(package.Handle(), QV_NO_FILE, nullptr, &slot, &parameters, 0), QV_OK);
    const CGlobalBlock document(reinterpret_cast<QV_Block>(slot));
    QV_Block exported = nullptr;
    uint32_t size = 0;
    const QV_Parameters exportParameters = test::ExportParametersWith(0);
    ASSERT_EQ(exportTo(document.Handle(), QV_NO_FILE, &exported, &exportParameters, &size), QV_OK);
    const CGlobalBlock archive(exported);
    const LockedBlock locked(archive.Handle());
    const ByteView bytes = locked.View();
    // Only the first size bytes are the archive, since a global block can be larger than what was
    // asked for.
    EXPECT_THAT(VersionMarks(test::Exported(Bytes(bytes.begin(), bytes.begin() + size))),
                testing::ElementsAre(QV_VERSION));

    // The document and the archive are destroyed at the end of the round, after the unload, so
    // releasing them must not need the DLL.
    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetModuleHandleW(L"qvdocx.dll"), nullptr);
  }
}

// The same code in a program of its own has no resource to read the version from.
TEST(Library, InAProgramWithoutAVersionResourceMarksNoVersion) {
  EXPECT_THAT(VersionMarks(test::RoundTrip(test::RichDocument())), testing::IsEmpty());
}

}  // namespace
}  // namespace nq
