// A set of named bits, for flag words that travel in host records.
#pragma once

#include <type_traits>

namespace nq {

/// The value that an enumerator has in a record.
template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

/// A flag word whose bits are the enumerators of `Flag`. Bits without a name are carried along.
template <class Flag>
class Flags {
 public:
  using Word = std::underlying_type_t<Flag>;

  constexpr Flags() = default;
  template <class... More>
  constexpr Flags(Flag first, More... more) : bits_((ToUnderlying(first) | ... | ToUnderlying<Flag>(more))) {}

  static constexpr Flags FromBits(Word bits) {
    Flags flags;
    flags.bits_ = bits;
    return flags;
  }
  constexpr Word Bits() const { return bits_; }

  constexpr bool Empty() const { return bits_ == 0; }
  /// Whether all of `flags` are set.
  constexpr bool Has(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
  constexpr bool HasAny(Flags flags) const { return (bits_ & flags.bits_) != 0; }

  constexpr void Set(Flags flags, bool on = true) { bits_ = on ? bits_ | flags.bits_ : bits_ & ~flags.bits_; }
  constexpr void Clear(Flags flags) { Set(flags, false); }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr Flags operator^(Flags a, Flags b) { return FromBits(a.bits_ ^ b.bits_); }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  Word bits_ = 0;
};

}  // namespace nq
