// Whatever can be written as an attribute value or as an element's text.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

#include "core/vocabulary.h"

namespace nq::xml {

/// Lives only as an argument. Numbers are written the same in every locale, and booleans as "1" and "0".
class Value {
 public:
  Value(std::u16string_view text) : wide_(text) {}
  Value(const std::u16string& text) : wide_(text) {}
  Value(const char16_t* text) : wide_(text) {}
  Value(std::string_view utf8) : utf8_(utf8) {}
  Value(const std::string& utf8) : utf8_(utf8) {}
  Value(const char* utf8) : utf8_(utf8) {}
  template <std::same_as<bool> Bool>
  Value(Bool on) : utf8_(on ? "1" : "0") {}
  template <Vocabulary Enum>
  Value(Enum value) : wide_(NameOf(value)) {}
  template <class Number>
  requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> && !std::same_as<Number, char16_t>)
      Value(Number number) {
    const char* end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr;
    utf8_ = {digits_.data(), static_cast<size_t>(end - digits_.data())};
  }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;

  // At most one of the two is not empty.
  std::u16string_view Wide() const { return wide_; }
  std::string_view Utf8() const { return utf8_; }

 private:
  std::u16string_view wide_;
  std::string_view utf8_;
  std::array<char, 32> digits_;
};

}  // namespace nq::xml
