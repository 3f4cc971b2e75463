// All of QV_Import, on a flat package. Whatever imports must also export.

#include "core/global_block.h"
#include "flat_package.h"
#include "round_trip.h"
#include "xml_mutator.h"

namespace {

// What the import can keep, except host form fields, which OptionsFor adds for some inputs.
constexpr uint32_t kKeepAll = QV_OPTION_TITLE | QV_OPTION_HYPERLINK_FIELDS | QV_OPTION_FIELDS |
                              QV_OPTION_CORE_PROPERTIES | QV_OPTION_BOOKMARK_RANGES |
                              QV_OPTION_CUSTOM_PROPERTIES | QV_OPTION_PROTECTION;

/// The first byte chooses, so that a finding replays alike.
uint32_t OptionsFor(std::string_view text) {
  // ZipFlatPackage drops what stands before the first "@@ ", so a choosing byte there changes the
  // options and not the package. A text that begins with its first part line gets kKeepAll.
  if (text.starts_with('0')) return 0;
  return text.starts_with('F') ? kKeepAll | QV_OPTION_HOST_FORM_FIELDS : kKeepAll;
}

// A text that has outgrown the room is not cut, which would break its XML, but dropped whole: with
// 5000 bytes for a room of 4096, `out` stays as it was. The mutator then returns the old size, as
// its input is still in place, and the crossover 0.
size_t Deliver(const std::string& text, uint8_t* out, size_t room, size_t otherwise) {
  return text.size() <= room ? text.copy(reinterpret_cast<char*>(out), room) : otherwise;
}

}  // namespace

extern "C" {

// libFuzzer defines this. Being weak, it may also stay undefined, so that the target links with
// replay.cpp, which never calls the mutator.
[[gnu::weak]] size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
  std::minstd_rand random(seed);
  // One time in six the bytes change without regard to XML, which also brings malformed parts to
  // the import.
  if (random() % 6 == 0) return LLVMFuzzerMutate(data, size, room);
  std::string text(data, data + size);
  for (size_t changes = 1 + random() % 4; changes > 0; --changes) nq::fuzz::MutateXml(text, random);
  return Deliver(text, data, room, size);
}

size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                 uint8_t* out, size_t room, unsigned seed) {
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  nq::fuzz::GraftXml(text, nq::AsChars({donor, donorSize}), random);
  return Deliver(text, out, room, 0);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using nq::CGlobalBlock;
  const std::string_view text = nq::AsChars({data, size});
  const CGlobalBlock package(nq::fuzz::ZipFlatPackage(text));
  QV_Parameters parameters{.version = QV_INTERFACE_VERSION, .options = OptionsFor(text)};
  uint64_t slot = 0;
  const uint16_t result = QV_Import(package.Handle(), QV_NO_FILE, nullptr, &slot, &parameters, 0);

  // These hold the returned blocks until the function ends, also when it leaves early after a
  // failed import.
  const CGlobalBlock document(reinterpret_cast<QV_Block>(slot));
  const CGlobalBlock returned[] = {CGlobalBlock(parameters.title), CGlobalBlock(parameters.coreProperties),
                                   CGlobalBlock(parameters.customProperties),
                                   CGlobalBlock(parameters.permissionString)};
  nq::fuzz::Require((result == QV_OK) == (slot != 0), "there is a document exactly when the import succeeds");
  if (result != QV_OK) return 0;

  // The password points into the block of the permission string, which `returned` keeps alive
  // during the export.
  parameters.password = static_cast<const QV_Char*>(QV_BlockData(parameters.permissionString));
  // An embedding that is no storage passes the import when it has no preview, and only the export reads it.
  const uint16_t exported = nq::fuzz::ExportAndCheck(document.Handle(), &parameters);
  nq::fuzz::Require(exported == QV_OK || exported == QV_UNWRITABLE, "what was imported can be exported");
  return 0;
}

}  // extern "C"
