// What the system knows of languages and code pages. Languages go by their Windows locale identifier (LCID).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar.h"

namespace nq::platform {

char16_t UpperCase(char16_t c);

uint32_t AnsiCodePage();
bool IsValidCodePage(uint32_t codePage);
std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage);
/// Characters that the code page lacks become its default character.
std::optional<std::string> EncodeCodePage(std::u16string_view text, uint32_t codePage);

inline constexpr uint32_t kSystemDefaultLcid = 0x800;
uint32_t UserDefaultLcid();
/// 0 for a tag that the system does not know.
uint32_t LanguageTagToLcid(std::u16string_view tag);
std::optional<std::u16string> LcidToLanguageTag(uint32_t lcid);

enum class RtlScript { kNone, kHebrew, kArabic };
/// The right-to-left script, if any, that the language's ANSI code page serves.
RtlScript RtlScriptOfLanguage(uint32_t lcid);

struct NumberSeparators {
  char16_t decimal = u'.';
  char16_t thousands = u',';
  char16_t list = u',';
};
NumberSeparators UserNumberSeparators();

/// The date by a Windows date picture such as "d MMMM yyyy", or in the language's short form without one.
std::optional<std::u16string> FormatDate(uint32_t lcid, const CalendarTime& date,
                                         std::u16string_view picture);

/// A date as the language writes it, in a short or a long form.
std::optional<FileTime> ParseDate(uint32_t lcid, std::u16string_view text);

}  // namespace nq::platform
