#include "platform/locale.h"

#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <array>
#include <string>

namespace nq::platform {
namespace {

constexpr uint32_t kEnglishLcid = 0x409;

using IcuLocale = std::array<char, ULOC_FULLNAME_CAPACITY>;

/// A sort order other than the language's first, which has a locale identifier of its own: "es-ES_tradnl" to
/// Windows, "es-ES-u-co-trad" to ICU.
struct SortOrder {
  std::string_view windows;
  std::string_view icu;
};
constexpr std::array<SortOrder, 2> kSortOrders = {{{"_tradnl", "-u-co-trad"}, {"_phoneb", "-u-co-phonebk"}}};

bool ReplaceEnding(std::string& text, std::string_view ending, std::string_view replacement) {
  if (!text.ends_with(ending)) return false;
  text.replace(text.size() - ending.size(), ending.size(), replacement);
  return true;
}

/// Whole seconds from 1601 to a day that the calendar holds.
FileTime SecondsOf(const CalendarTime& day) { return *ToFileTime(day) / kFileTimeUnitsPerSecond; }

/// Empty for a number that ICU does not know.
IcuLocale LocaleOfLcid(uint32_t lcid) {
  IcuLocale locale{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(lcid == kSystemDefaultLcid ? UserDefaultLcid() : lcid, locale.data(),
                        locale.size() - 1, &status);
  return U_SUCCESS(status) ? locale : IcuLocale{};
}

/// ICU's pattern for a run of `count` equal letters of a Windows date picture; empty for any other character.
std::u16string PatternOfField(char16_t letter, size_t count) {
  switch (letter) {
    case u'd':
      return count <= 2 ? std::u16string(count, u'd') : std::u16string(std::min<size_t>(count, 4), u'E');
    case u'M': return std::u16string(std::min<size_t>(count, 4), u'M');
    case u'y': return count <= 2 ? u"yy" : u"yyyy";
    case u'g': return u"G";
    default: return {};
  }
}

/// Windows copies letters that are no field, where ICU would want them quoted.
std::u16string PatternOfPicture(std::u16string_view picture) {
  std::u16string pattern;
  std::u16string literal;
  const auto flushLiteral = [&] {
    if (!literal.empty())
      pattern += literal.find_first_not_of(u'\'') == literal.npos ? literal : u'\'' + literal + u'\'';
    literal.clear();
  };
  bool quoted = false;
  while (!picture.empty()) {
    const char16_t c = picture.front();
    size_t count = 1;
    if (picture.starts_with(u"''")) {
      literal += u"''";
      count = 2;
    } else if (c == u'\'') {
      quoted = !quoted;
    } else if (quoted || PatternOfField(c, 1).empty()) {
      literal += c;
    } else {
      count = std::min(picture.find_first_not_of(c), picture.size());
      flushLiteral();
      pattern += PatternOfField(c, count);
    }
    picture.remove_prefix(count);
  }
  flushLiteral();
  return pattern;
}

icu::LocalUDateFormatPointer OpenDateFormat(const IcuLocale& locale, std::u16string_view picture,
                                            UErrorCode& status) {
  icu::LocalUDateFormatPointer format(
      udat_open(UDAT_NONE, UDAT_SHORT, locale.data(), u"UTC", -1, nullptr, 0, &status));
  if (U_FAILURE(status)) return format;
  std::u16string pattern = PatternOfPicture(picture);
  if (picture.empty()) {
    // Windows' short dates spell out the century.
    pattern.resize(64);
    pattern.resize(udat_toPattern(format.getAlias(), false, pattern.data(),
                                  static_cast<int32_t>(pattern.size()), &status));
    if (const size_t year = pattern.find(u"yy"); year != pattern.npos) pattern.insert(year, u"yy");
  }
  udat_applyPattern(format.getAlias(), false, pattern.data(), static_cast<int32_t>(pattern.size()));
  return format;
}

}  // namespace

uint32_t UserDefaultLcid() {
  static const uint32_t lcid = uloc_getLCID(uloc_getDefault());
  return lcid != 0 ? lcid : kEnglishLcid;
}

uint32_t LanguageTagToLcid(std::u16string_view tag) {
  if (tag.size() >= ULOC_FULLNAME_CAPACITY ||
      std::any_of(tag.begin(), tag.end(), [](char16_t c) { return c >= 0x80; }))
    return 0;
  std::string ascii(tag.begin(), tag.end());
  for (const SortOrder& sort : kSortOrders) {
    if (ReplaceEnding(ascii, sort.windows, sort.icu)) break;
  }

  IcuLocale locale{};
  UErrorCode status = U_ZERO_ERROR;
  int32_t parsed = 0;
  uloc_forLanguageTag(ascii.c_str(), locale.data(), locale.size() - 1, &parsed, &status);
  return U_SUCCESS(status) && parsed == static_cast<int32_t>(ascii.size()) ? uloc_getLCID(locale.data()) : 0;
}

std::optional<std::u16string> LcidToLanguageTag(uint32_t lcid) {
  const IcuLocale locale = LocaleOfLcid(lcid);
  IcuLocale tag{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_toLanguageTag(locale.data(), tag.data(), tag.size() - 1, false, &status);
  // ICU appends a sort order as an extension; Windows names the few it numbers after the region, and no
  // other is part of the language.
  std::string language(tag.data());
  if (std::none_of(kSortOrders.begin(), kSortOrders.end(),
                   [&](const SortOrder& sort) { return ReplaceEnding(language, sort.icu, sort.windows); })) {
    language.resize(std::min(language.find("-u-"), language.size()));
  }
  // Windows and Word let the region of Chinese imply its script.
  if (language.starts_with("zh-Hans-") || language.starts_with("zh-Hant-")) language.erase(2, 5);
  if (locale.front() == '\0' || U_FAILURE(status) || language == "und") return std::nullopt;
  return std::u16string(language.begin(), language.end());
}

RtlScript RtlScriptOfLanguage(uint32_t lcid) {
  IcuLocale completed{};
  IcuLocale script{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(LocaleOfLcid(lcid).data(), completed.data(), completed.size() - 1, &status);
  uloc_getScript(completed.data(), script.data(), script.size() - 1, &status);
  if (std::string_view(script.data()) == "Hebr") return RtlScript::kHebrew;
  return std::string_view(script.data()) == "Arab" ? RtlScript::kArabic : RtlScript::kNone;
}

NumberSeparators UserNumberSeparators() {
  NumberSeparators separators;
  // Loading a number format takes longer than converting a page, and the defaults are those of English.
  if (UserDefaultLcid() == kEnglishLcid) return separators;

  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUNumberFormatPointer format(unum_open(UNUM_DECIMAL, nullptr, 0, nullptr, nullptr, &status));
  const auto read = [&](UNumberFormatSymbol symbol, char16_t& separator) {
    std::array<char16_t, 8> text{};
    if (unum_getSymbol(format.getAlias(), symbol, text.data(), text.size(), &status) > 0)
      separator = text.front();
  };
  read(UNUM_DECIMAL_SEPARATOR_SYMBOL, separators.decimal);
  read(UNUM_GROUPING_SEPARATOR_SYMBOL, separators.thousands);
  separators.list = separators.decimal == u',' ? u';' : u',';
  return separators;
}

std::optional<std::u16string> FormatDate(uint32_t lcid, const CalendarTime& date,
                                         std::u16string_view picture) {
  constexpr size_t kLongestDate = 255;
  const IcuLocale locale = LocaleOfLcid(lcid);
  const std::optional<FileTime> time = ToFileTime(date);
  if (locale.front() == '\0' || !time) return std::nullopt;

  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUDateFormatPointer format = OpenDateFormat(locale, picture, status);
  const auto sinceEpoch = static_cast<int64_t>(*time - *ToFileTime({.year = 1970}));
  const UDate milliseconds = static_cast<double>(sinceEpoch) / kFileTimeUnitsPerSecond * 1000;
  std::u16string text(kLongestDate, u'\0');
  const int32_t length =
      udat_format(format.getAlias(), milliseconds, text.data(), kLongestDate, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  text.resize(length);
  return text;
}

std::optional<FileTime> ParseDate(uint32_t lcid, std::u16string_view text) {
  constexpr std::u16string_view kIsoPattern = u"yyyy-MM-dd";
  const IcuLocale locale = LocaleOfLcid(lcid);
  const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
  if (length == 0) return std::nullopt;
  for (const UDateFormatStyle style : {UDAT_PATTERN, UDAT_SHORT, UDAT_MEDIUM, UDAT_LONG, UDAT_FULL}) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUDateFormatPointer format(udat_open(style == UDAT_PATTERN ? style : UDAT_NONE, style,
                                                        locale.data(), u"UTC", -1, kIsoPattern.data(), -1,
                                                        &status));
    if (U_FAILURE(status)) continue;
    udat_setLenient(format.getAlias(), false);
    int32_t parsed = 0;
    const UDate milliseconds = udat_parse(format.getAlias(), text.data(), length, &parsed, &status);
    const double seconds = milliseconds / 1000 + static_cast<double>(SecondsOf({.year = 1970}));
    const auto lastSecond = static_cast<double>(SecondsOf({.year = 9999, .month = 12, .day = 31}));
    if (U_SUCCESS(status) && parsed == length && seconds >= 0 && seconds <= lastSecond) {
      return static_cast<FileTime>(seconds) * kFileTimeUnitsPerSecond;
    }
  }
  return std::nullopt;
}

}  // namespace nq::platform
