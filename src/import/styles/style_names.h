// The names under which the host shows the imported styles.
// its name.
#pragma once

#include <string>
#include <string_view>

#include "core/string_pool.h"
#include "core/text.h"
#include "import/styles/imported_style.h"

namespace nq {

class StyleNames {
 public:
  /// The name, with a number after it when an earlier style has it.
  std::u16string Claim(std::u16string_view name);

  /// Marks a built-in style and gives it the host's name for it; keeps any other style off the reserved
  /// names. Answers the built-in row that the style is named after, even when that row is of another type.
  std::optional<uint16_t> MatchBuiltinStyle(ImportedStyle& style, std::u16string_view id);

 private:
  std::u16string MakeUniqueStyleName(std::u16string_view base);

  CStringPool taken_;
  TextMap<uint32_t> lastNumbers_;
};

}  // namespace nq
