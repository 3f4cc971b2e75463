#include <climits>

#include "platform/locale.h"
#include "platform/windows/win32.h"

namespace nq::platform {
namespace {

/// Asks for the length, then for the text.
template <class Text, class Conversion>
std::optional<Text> ConvertInTwoSteps(size_t inputLength, Conversion convert) {
  const int length = inputLength <= INT_MAX ? convert(nullptr, 0) : 0;
  if (length <= 0) return std::nullopt;
  Text text(length, 0);
  convert(text.data(), length);
  return text;
}

}  // namespace

char16_t UpperCase(char16_t c) {
  CharUpperBuffW(AsWide(&c), 1);
  return c;
}

uint32_t AnsiCodePage() { return GetACP(); }
bool IsValidCodePage(uint32_t codePage) { return ::IsValidCodePage(codePage); }

std::optional<std::u16string> DecodeCodePage(std::string_view bytes, uint32_t codePage) {
  return ConvertInTwoSteps<std::u16string>(bytes.size(), [&](char16_t* out, int room) {
    return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), AsWide(out), room);
  });
}

std::optional<std::string> EncodeCodePage(std::u16string_view text, uint32_t codePage) {
  return ConvertInTwoSteps<std::string>(text.size(), [&](char* out, int room) {
    return WideCharToMultiByte(codePage, 0, AsWide(text.data()), static_cast<int>(text.size()), out, room,
                               nullptr, nullptr);
  });
}

}  // namespace nq::platform
