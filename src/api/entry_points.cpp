// The five functions that a host calls.

#include <algorithm>
#include <cstring>

#include "api/call_frame.h"
#include "core/caller_memory.h"
#include "core/version.h"
#include "export/exporter.h"
#include "import/importer.h"
#include "protection/password.h"
#include "protection/permission_string.h"
#include "qvdocx/qvdocx.h"

// The build stops here if the interface version the host sees and the one the library uses drift
// apart.
static_assert(QV_INTERFACE_VERSION == nq::kHostInterfaceVersion);
// Both structs cross the border to the host as raw memory, so a changed field or packing that
// alters their size must fail the build.
static_assert(sizeof(QV_Parameters) == 374 && sizeof(QV_FilterInfo) == 56);

// The unnamed last parameter belongs to the signature alone; its value is not passed on.
uint16_t QV_Import(QV_Block package, QV_File file, const void* address, uint64_t* slot,
                   QV_Parameters* parameters, uint64_t) {
  return nq::RunConversion(nq::ImportArguments{package, file, address, slot, parameters},
                           &nq::CImport::RunImport);
}

uint16_t QV_Export(QV_Block document, QV_File file, QV_Block* package, const QV_Parameters* parameters,
                   uint32_t* size) {
  return nq::RunConversion(nq::exp::ExportArguments{document, file, package, parameters, size},
                           &nq::exp::CExport::RunExport);
}

void GetFilterInfo(QV_FilterInfo* info) {
  QV_FilterInfo full = {0, QV_INTERFACE_VERSION, QV_INTERFACE_VERSION, {1, 4, 0x0020007F}, {0x2C, 0x01}, {}};
  // Just the size field has to be readable at this point, as it tells how much more there is.
  if (nq::IsBadReadMemory(info, sizeof(full.size))) return;
  std::memcpy(&full.size, info, sizeof(full.size));
  // A host that gives 100 gets 56 bytes, and one that gives 20 gets the first 20; the size written
  // back is the number of bytes copied.
  full.size = std::min<uint32_t>(full.size, sizeof(full));
  // A size too small to hold the size field itself leaves the host's memory untouched.
  if (full.size < sizeof(full.size) || nq::IsBadWriteMemory(info, full.size)) return;
  std::memcpy(info, &full, full.size);
}

QV_Block EncryptPassword(const QV_Char* password) {
  // Exceptions must not reach the host, so every failure becomes a null block.
  try {
    // Text that cannot be read must not pass for the empty password.
    const std::optional<std::u16string_view> given = nq::ReadCallerText(password);
    if (password && !given) return nullptr;
    return nq::PermissionStringToGlobal(nq::ProtectionFromPassword(given.value_or(u""))).HandOver();
  } catch (...) {
    return nullptr;
  }
}

int32_t VerifyPassword(const QV_Char* password, const QV_Char* permissionString) {
  const std::u16string_view given = nq::ReadCallerText(password).value_or(u"");
  const std::u16string_view stored = nq::ReadCallerText(permissionString).value_or(u"");
  // A null pointer counts as empty text here. Two empty texts match and give 1; a single empty one
  // gives 0 before anything is parsed.
  if (given.empty() || stored.empty()) return given.empty() && stored.empty();
  try {
    const std::optional<nq::CDocProtection> record = nq::ParsePermissionString(stored);
    // A permission string that does not parse gives 0, and the password is then not tested.
    return record && nq::VerifyProtectionPassword(*record, given);
  } catch (...) {
    return 0;
  }
}
