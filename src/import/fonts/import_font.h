// One font of the import's font list: how the font table describes it, and the corrections for well-known
// faces.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "hostdoc/format/font_record.h"

namespace nq {

class Element;

namespace platform {
class FontSource;
}

struct ImportFontRecord {
  /// A regular 10-point font. The face is cut to 31 characters.
  explicit ImportFontRecord(std::u16string_view face);

  HostFontRecord host;
  std::u16string_view alternateName;  // the other spelling of a Japanese face
  uint32_t codePageBits = 0;          // of the font's signature; 0 when it has none
  bool probed = false;
  bool hasCheckBoxGlyphs = false;
};

/// Reads a `w:font`. Nothing for one without a name.
std::optional<ImportFontRecord> ReadFont(const Element& element);

/// Drops a character set that the host does not know, and gives well-known faces the set and pitch they
/// really have.
void FixFontCharset(ImportFontRecord& font);

/// Asks the system about the installed font of that name. Slow, so it is left until an answer is needed.
void ProbeFontGlyphs(ImportFontRecord& font, platform::FontSource& installed);

}  // namespace nq
