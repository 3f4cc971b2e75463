// Byte arrays, the bounded reader through which all outside bytes pass, and its writing twin.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/error.h"

namespace nq {

static_assert(std::endian::native == std::endian::little,
              "values are copied to and from records as they are");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
/// The text as UTF-16LE, without a terminator.
inline ByteView AsBytes(std::u16string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)};
}
inline std::string_view AsChars(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

/// Takes bytes as they are written, a piece at a time; a piece is valid only during the call.
using ByteSink = std::function<void(ByteView)>;

/// Reads little-endian values. Reading past the end throws the error code given at construction.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, ErrorCode onOverrun = ErrorCode::kCorrupt)
      : bytes_(bytes), onOverrun_(onOverrun) {}

  size_t Size() const { return bytes_.size(); }
  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return Remaining() == 0; }
  bool Has(uint64_t count) const { return count <= Remaining(); }

  ByteView Take(uint64_t count) {
    if (!Has(count)) ThrowError(onOverrun_);
    const ByteView taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }
  ByteView TakeRest() { return Take(Remaining()); }
  void Skip(uint64_t count) { Take(count); }
  void Seek(uint64_t position) {
    if (position > bytes_.size()) ThrowError(onOverrun_);
    position_ = position;
  }

  /// Takes the next `count` bytes as a reader of their own.
  ByteReader Sub(uint64_t count) { return ByteReader(Take(count), onOverrun_); }
  /// A reader of the same bytes that stands at `position`.
  ByteReader At(uint64_t position) const {
    ByteReader moved = *this;
    moved.Seek(position);
    return moved;
  }

  /// Reads an integer, an enum, a flag word or an array of those.
  template <class T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
    T value;
    std::memcpy(static_cast<void*>(&value), Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  int16_t I16() { return Read<int16_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  uint16_t U16BigEndian() { return __builtin_bswap16(U16()); }

  /// Exactly `length` UTF-16 units.
  std::u16string Text(uint64_t length);
  /// A field of `length` UTF-16 units, whose text ends at the first NUL if it has one.
  std::u16string FixedText(uint64_t length);
  /// UTF-16 text and its NUL; a missing NUL is an overrun.
  std::u16string TerminatedText();

 private:
  ByteView bytes_;
  size_t position_ = 0;
  ErrorCode onOverrun_;
};

/// Appends little-endian values to a byte array, to memory of a size known beforehand, or to nothing at all,
/// to learn how much would be written.
class ByteWriter {
 public:
  explicit ByteWriter(Bytes& out) : array_(&out) {}
  /// Writes from the start of `out`; running past its end is a fault of the writer, and fails with 9.
  explicit ByteWriter(std::span<uint8_t> out) : memory_(out) {}
  /// Keeps nothing but the position.
  static ByteWriter Counting() { return ByteWriter(); }

  size_t Position() const { return array_ ? array_->size() : position_; }

  void Raw(ByteView bytes);
  void Zeros(size_t count);
  /// Writes `count` bytes that `fill` makes in place, all of them; a counting writer does not call it.
  void Fill(size_t count, const std::function<void(std::span<uint8_t>)>& fill);

  /// Writes each value in turn, as many bytes as its type has.
  template <class... Values>
  void Write(const Values&... values) {
    static_assert((std::is_trivially_copyable_v<Values> && ...));
    (Raw({reinterpret_cast<const uint8_t*>(&values), sizeof(Values)}), ...);
  }

  void U8(uint8_t value) { Write(value); }
  void U16(uint16_t value) { Write(value); }
  void U32(uint32_t value) { Write(value); }
  void U64(uint64_t value) { Write(value); }
  void I16(int16_t value) { Write(value); }
  void I32(int32_t value) { Write(value); }

  void Text(std::u16string_view text) { Raw(AsBytes(text)); }
  void TerminatedText(std::u16string_view text);
  /// A field of `length` UTF-16 units: the text, cut so that a NUL still fits, then zeros.
  void FixedText(std::u16string_view text, size_t length);

  /// Overwrites a value written earlier, such as a size that was not known yet.
  template <class T>
  void Patch(size_t position, T value) {
    if (!counting_) std::memcpy(WrittenAt(position, sizeof(T)), &value, sizeof(T));
  }

 private:
  ByteWriter() : counting_(true) {}

  /// Where the next `count` bytes go; empty for a counting writer.
  std::span<uint8_t> Extend(size_t count);
  /// The first of `count` bytes that were written at `position`.
  uint8_t* WrittenAt(size_t position, size_t count);

  Bytes* array_ = nullptr;
  std::span<uint8_t> memory_;
  size_t position_ = 0;
  bool counting_ = false;
};

}  // namespace nq
