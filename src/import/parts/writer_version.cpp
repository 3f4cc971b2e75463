#include "import/parts/writer_version.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

constexpr std::u16string_view kApplicationSignature = u"RO_DED ";
constexpr uint32_t kFirstMajorMarkingSettings = 24;
constexpr uint32_t kFirstBuildMarkingSettings = 310;

/// Takes the leading digits off the text. False when there are none.
bool TakeVersionNumber(std::u16string_view& text, uint32_t& number) {
  const size_t digits = std::find_if_not(text.begin(), text.end(), IsAsciiDigit) - text.begin();
  if (digits == 0) return false;
  number = ParseUInt32(text.substr(0, digits)).value_or(UINT32_MAX);
  text.remove_prefix(digits);
  return true;
}

/// The text may stop after any dot. When it is malformed, the numbers before the fault are still stored.
bool ReadVersionNumbers(std::u16string_view text, FileVersion& version) {
  for (uint32_t* number : {&version.major, &version.minor, &version.build}) {
    if (!TakeVersionNumber(text, *number) || !text.starts_with(u'.')) return false;
    text.remove_prefix(1);
    if (text.empty()) return true;
  }
  return TakeVersionNumber(text, version.revision);
}

}  // namespace

std::optional<WriterMark> ParseWriterVersion(std::u16string_view text, WriterMarkSource source) {
  text = TrimSpaces(text);
  if (source == WriterMarkSource::kApplicationName) {
    if (!text.starts_with(kApplicationSignature)) return std::nullopt;
    text.remove_prefix(kApplicationSignature.size());
  }

  FileVersion version;
  const bool wellFormed = ReadVersionNumbers(text, version);
  if (source == WriterMarkSource::kSettings &&
      (version.major < kFirstMajorMarkingSettings || version.build < kFirstBuildMarkingSettings)) {
    return std::nullopt;
  }
  return wellFormed ? WriterMark{version} : WriterMark{};
}

}  // namespace nq
