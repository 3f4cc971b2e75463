// Recognising documents that this filter wrote, and which version of it did.
#pragma once

#include <optional>
#include <string_view>

#include "core/version.h"

namespace nq {

/// The mark that this filter leaves in its documents.
struct WriterMark {
  std::optional<FileVersion> version;  // nothing when it is malformed
};

enum class WriterMarkSource { kApplicationName, kSettings };

/// Nothing when the text is no such mark, or claims a version that never wrote one into the settings.
std::optional<WriterMark> ParseWriterVersion(std::u16string_view text, WriterMarkSource source);

}  // namespace nq
