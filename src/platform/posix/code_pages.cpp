#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <new>

#include "platform/locale.h"

namespace nq::platform {
namespace {

std::string ConverterName(uint32_t codePage) {
  constexpr uint32_t kJohab = 1361;
  // ICU knows nearly every Windows code page under this one spelling.
  return codePage == kJohab ? "johab" : "windows-" + std::to_string(codePage);
}

icu::LocalUConverterPointer OpenConverter(uint32_t codePage) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUConverterPointer converter(ucnv_open(ConverterName(codePage).c_str(), &status));
  if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
  return converter;
}

/// Beyond this, ICU's 32-bit lengths could not hold the result.
constexpr size_t kLongestConvertibleText = INT32_MAX / 4;

}  // namespace

char16_t UpperCase(char16_t c) {
  const UChar32 upper = u_toupper(c);
  return U_IS_BMP(upper) ? static_cast<char16_t>(upper) : c;
}

uint32_t AnsiCodePage() { return 1252; }

bool IsValidCodePage(uint32_t codePage) {
  UErrorCode status = U_ZERO_ERROR;
  return ucnv_countAliases(ConverterName(codePage).c_str(), &status) > 0;
}

std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage) {
  const icu::LocalUConverterPointer converter = OpenConverter(codePage);
  if (converter.isNull() || bytes.size() > kLongestConvertibleText) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::u16string text(2 * bytes.size(), u'\0');
  const int32_t length = ucnv_toUChars(converter.getAlias(), text.data(), static_cast<int32_t>(text.size()),
                                       bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status) || length == 0) return std::nullopt;
  text.resize(length);
  return text;
}

std::optional<std::string> EncodeCodePage(std::u16string_view text, uint32_t codePage) {
  const icu::LocalUConverterPointer converter = OpenConverter(codePage);
  if (converter.isNull() || text.size() > kLongestConvertibleText) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setSubstChars(converter.getAlias(), "?", 1, &status);
  // Windows spells a character that the code page lacks by a look-alike where it knows one, as "MS" for the
  // full-width letters of a Japanese face name; ICU keeps such look-alikes as fallbacks.
  ucnv_setFallback(converter.getAlias(), true);
  std::string bytes(4 * text.size(), '\0');
  const int32_t length =
      ucnv_fromUChars(converter.getAlias(), bytes.data(), static_cast<int32_t>(bytes.size()), text.data(),
                      static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  bytes.resize(length);
  return bytes;
}

}  // namespace nq::platform
