// Containers for what is derived from a password: they wipe all storage that they give up.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/memory.h"

namespace nq {

template <class T>
struct WipingAllocator {
  using value_type = T;

  WipingAllocator() = default;
  template <class Other>
  WipingAllocator(const WipingAllocator<Other>&) {}
  bool operator==(const WipingAllocator&) const = default;

  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* storage, size_t count) {
    platform::WipeMemory(storage, count * sizeof(T));
    std::allocator<T>().deallocate(storage, count);
  }
};

using SecretBytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;

/// Not a std::basic_string, which would keep short texts inside itself, out of the allocator's reach.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::u16string_view text) : units_(text.begin(), text.end()) {}

  std::u16string_view View() const { return {units_.data(), units_.size()}; }
  bool Empty() const { return units_.empty(); }
  void Append(std::u16string_view text) { units_.insert(units_.end(), text.begin(), text.end()); }

 private:
  std::vector<char16_t, WipingAllocator<char16_t>> units_;
};

/// The number's decimal digits, for key material: no ordinary string holds them on the way.
inline SecretText SecretDecimal(uint32_t number) {
  char16_t digits[10];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + number % 10);
  } while ((number /= 10) != 0);
  SecretText text;
  while (count > 0) text.Append({&digits[--count], 1});
  platform::WipeMemory(digits, sizeof(digits));
  return text;
}

}  // namespace nq
