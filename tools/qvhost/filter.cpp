/*
 * Wraps the filter's import and export calls for the commands and turns their result codes into
 * Failure exceptions with a readable message. Blocks returned by the filter pass into owning
 * handles. When the filter rejects input as foreign, the bytes are examined here to name a likely
 * format. Parameters carries what an import returned into a later export, so the same object must
 * live through both.
 */
#include "filter.h"

#include <optional>
#include <string_view>

#include "package/compound_file.h"

namespace qvhost {
namespace {

// QV_INVALID_INPUT has no case, because both callers handle it before they come here.
std::string DescribeResult(uint16_t result) {
  switch (result) {
    case QV_CORRUPT: return "its content is damaged";
    case QV_OUT_OF_MEMORY: return "there is not enough memory to convert it";
    case QV_UNREADABLE: return "a part of it is damaged, or packed in a way that the filter cannot read";
    case QV_UNWRITABLE: return "the result cannot be written";
    case QV_VERSION_MISMATCH: return "it is not a host document of interface version 1800";
    default: return "the filter cannot convert it";
  }
}

/// A compound file that the filter refuses is told by its streams.
std::string DescribeCompoundFile(std::span<const uint8_t> bytes) {
  // Opening may give nothing even though the signature matched; the general sentence at the end
  // then serves.
  const std::optional<nq::CompoundFile> file = nq::CompoundFile::Open(bytes);
  if (file && file->FindStream(u"EncryptedPackage"))
    return "this document is encrypted, and the filter reads no encrypted documents";
  if (file && file->FindStream(u"WordDocument"))
    return "this is a document in the old binary .doc format, which the filter does not read";
  return "this is an encrypted document or an old binary one; neither can be read";
}

/// The filter only says that this is no package; the first bytes usually tell what it is.
std::string DescribeForeignFile(std::span<const uint8_t> bytes) {
  // The view has an explicit length, so content shorter than a signature simply does not match.
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (content.starts_with("%PDF")) return "this is a PDF file, not a DOCX document";
  if (nq::IsOleCompoundFile(bytes)) return DescribeCompoundFile(bytes);
  if (content.starts_with("PK"))
    return "this ZIP archive is incomplete, or holds no word-processing document";
  return "this is not a DOCX document";
}

}  // namespace

void* RequireFilterFunction(const char* name) {
  void* function = FindFilterFunction(name);
  // Thrown here so that FILTER_FUNCTION never yields a null pointer to call.
  if (!function) throw Failure(QV_FAILURE, std::string("the filter has no function ") + name);
  return function;
}

// The block starts zeroed; margins and background are then set to the interface's own markers for
// values not given.
Parameters::Parameters(uint32_t options) {
  block_.version = QV_INTERFACE_VERSION;
  block_.options = options;
  block_.leftMargin = block_.topMargin = block_.rightMargin = block_.bottomMargin = QV_MARGIN_NOT_GIVEN;
  block_.background = QV_NO_BACKGROUND;
}

Parameters::~Parameters() {
  // An import may leave these four blocks with the host, which has to free them. An export only
  // borrows them.
  for (QV_Block returned :
       {block_.title, block_.coreProperties, block_.customProperties, block_.permissionString}) {
    if (returned) FreeBlock(returned);
  }
}

Block Import(const Block& package, const std::string& name, Parameters& parameters) {
  // The slot works both ways: it goes in holding the interface version and comes back holding the
  // document's block. Its 64 bits leave room for a pointer.
  uint64_t slot = QV_INTERFACE_VERSION;
  const uint16_t result =
      FILTER_FUNCTION(QV_Import)(package.get(), QV_NO_FILE, nullptr, &slot, parameters.Get(), 0);
  if (result == QV_INVALID_INPUT)
    throw Failure(result, name + ": " + DescribeForeignFile(BlockBytes(package.get())));
  if (result != QV_OK) throw Failure(result, name + ": " + DescribeResult(result));
  return Block(reinterpret_cast<QV_Block>(slot));
}

Block Export(const Block& document, const std::string& name, Parameters& parameters, uint32_t& size) {
  QV_Parameters* given = parameters.Get();
  // A permission string left by an import is passed on as the password field. The pointer leads
  // into the block that `parameters` owns, so it stays good for the call below.
  if (given->permissionString)
    given->password = reinterpret_cast<const QV_Char*>(BlockBytes(given->permissionString).data());

  QV_Block package = nullptr;
  const uint16_t result = FILTER_FUNCTION(QV_Export)(document.get(), QV_NO_FILE, &package, given, &size);
  if (result == QV_INVALID_INPUT) throw Failure(result, name + ": this is not a host document");
  if (result != QV_OK) throw Failure(result, name + ": " + DescribeResult(result));
  // Ownership is taken only after the result has been checked; on failure no block is adopted.
  return Block(package);
}

}  // namespace qvhost
