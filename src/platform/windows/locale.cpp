#include "platform/locale.h"

#include "platform/windows/win32.h"

namespace nq::platform {
namespace {

char16_t UserSeparator(LCTYPE which) {
  char16_t text[8] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, which, AsWide(text), std::size(text));
  return text[0];
}

/// Empty when the system does not know it.
std::u16string LocaleText(uint32_t lcid, LCTYPE which) {
  char16_t text[LOCALE_NAME_MAX_LENGTH] = {};
  return GetLocaleInfoW(lcid, which, AsWide(text), std::size(text)) > 0 ? text : u"";
}

}  // namespace

uint32_t UserDefaultLcid() { return GetUserDefaultLCID(); }

// A language without a region, such as "en", keeps a number of its own, as ICU gives it, rather than become
// the language of its first region.
uint32_t LanguageTagToLcid(std::u16string_view tag) {
  return tag.empty() ? 0 : LocaleNameToLCID(AsWide(std::u16string(tag).c_str()), LOCALE_ALLOW_NEUTRAL_NAMES);
}

std::optional<std::u16string> LcidToLanguageTag(uint32_t lcid) {
  char16_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(lcid, AsWide(name), std::size(name), LOCALE_ALLOW_NEUTRAL_NAMES) > 0) return name;

  const std::u16string language = LocaleText(lcid, LOCALE_SISO639LANGNAME);
  if (language.empty()) return std::nullopt;
  const std::u16string country = LocaleText(lcid, LOCALE_SISO3166CTRYNAME);
  return country.empty() ? language : language + u'-' + country;
}

RtlScript RtlScriptOfLanguage(uint32_t lcid) {
  const std::u16string codePage = LocaleText(lcid, LOCALE_IDEFAULTANSICODEPAGE);
  if (codePage == u"1255") return RtlScript::kHebrew;
  return codePage == u"1256" ? RtlScript::kArabic : RtlScript::kNone;
}

NumberSeparators UserNumberSeparators() {
  return {UserSeparator(LOCALE_SDECIMAL), UserSeparator(LOCALE_STHOUSAND), UserSeparator(LOCALE_SLIST)};
}

std::optional<std::u16string> FormatDate(uint32_t lcid, const CalendarTime& date,
                                         std::u16string_view picture) {
  const SYSTEMTIME day{.wYear = static_cast<WORD>(date.year),
                       .wMonth = static_cast<WORD>(date.month),
                       .wDay = static_cast<WORD>(date.day)};
  const std::u16string terminated(picture);
  char16_t text[256] = {};
  if (GetDateFormatW(lcid, 0, &day, picture.empty() ? nullptr : AsWide(terminated.c_str()), AsWide(text),
                     std::size(text)) == 0) {
    return std::nullopt;
  }
  return text;
}

}  // namespace nq::platform
