// Languages as packages name them and as the host numbers them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/locale.h"

namespace nq {

using platform::LanguageTagToLcid;
using platform::LcidToLanguageTag;

/// Four hexadecimal digits, else a decimal number other than 0.
std::optional<uint32_t> ParseLangNumber(std::u16string_view text);
/// ST_Lang: such a number, or a language tag that the system knows.
std::optional<uint32_t> ParseLanguageId(std::u16string_view text);

}  // namespace nq
