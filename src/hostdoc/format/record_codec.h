// Lets one list of fields describe a record for both directions:
//
//   constexpr auto kLayout = [](auto codec, auto& run) { codec(As<uint16_t>(run.first), Unused{2},
//   run.color); }; kLayout(FieldReader{in}, run); kLayout(FieldWriter{out}, run);
//
// A plain field takes as many bytes as its type has.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/bytes.h"
#include "core/numbers.h"

namespace nq {

/// Bytes that are written as zeros and not read.
struct Unused {
  size_t count;
};

/// A value that the host expects; it is not read.
template <class Wire>
struct Constant {
  Wire value;
};

template <class Wire, class Field>
struct StoredAs {
  Field& field;
};

/// A field that is stored in another width. Writing a value that does not fit fails.
template <class Wire, class Field>
StoredAs<Wire, Field> As(Field& field) {
  return {field};
}

template <class Wire, class Field>
struct CappedTo {
  Field& field;
};

/// A length that is stored as the nearest value that fits.
template <class Wire, class Field>
CappedTo<Wire, Field> Capped(Field& field) {
  return {field};
}

template <int lowBits, class Low, class High>
struct SharedWord {
  static constexpr uint16_t kLowMask = (1 << lowBits) - 1;
  Low& low;
  High& high;
};

/// Two fields in one 16-bit word.
template <int lowBits, class Low, class High>
SharedWord<lowBits, Low, High> Packed(Low& low, High& high) {
  return {low, high};
}

struct FieldReader {
  ByteReader& in;

  template <class... Fields>
  void operator()(Fields&&... fields) const {
    (Get(std::forward<Fields>(fields)), ...);
  }

 private:
  template <class Field>
  void Get(Field& field) const {
    field = in.Read<Field>();
  }
  void Get(Unused&& unused) const { in.Skip(unused.count); }
  template <class Wire>
  void Get(Constant<Wire>&&) const {
    in.Skip(sizeof(Wire));
  }
  template <class Wire, class Field>
  void Get(StoredAs<Wire, Field>&& stored) const {
    stored.field = static_cast<Field>(in.Read<Wire>());
  }
  template <class Wire, class Field>
  void Get(CappedTo<Wire, Field>&& capped) const {
    capped.field = in.Read<Wire>();
  }
  template <int lowBits, class Low, class High>
  void Get(SharedWord<lowBits, Low, High>&& shared) const {
    const uint16_t word = in.U16();
    shared.low = std::bit_cast<Low>(static_cast<uint16_t>(word & shared.kLowMask));
    shared.high = static_cast<High>(word >> lowBits);
  }
};

struct FieldWriter {
  ByteWriter& out;

  template <class... Fields>
  void operator()(const Fields&... fields) const {
    (Put(fields), ...);
  }

 private:
  template <class Field>
  void Put(const Field& field) const {
    out.Write(field);
  }
  void Put(const Unused& unused) const { out.Zeros(unused.count); }
  template <class Wire>
  void Put(const Constant<Wire>& constant) const {
    out.Write(constant.value);
  }
  template <class Wire, class Field>
  void Put(const StoredAs<Wire, Field>& stored) const {
    out.Write(Narrow<Wire>(+stored.field));  // the plus makes a number of a bool
  }
  template <class Wire, class Field>
  void Put(const CappedTo<Wire, Field>& capped) const {
    out.Write(Saturate<Wire>(capped.field));
  }
  template <int lowBits, class Low, class High>
  void Put(const SharedWord<lowBits, Low, High>& shared) const {
    const int low = std::bit_cast<uint16_t>(shared.low) & shared.kLowMask;
    out.U16(static_cast<uint16_t>(low | static_cast<int>(shared.high) << lowBits));
  }
};

template <class Record, class Layout>
Record ReadRecord(ByteReader& in, const Layout& layout) {
  Record record;
  layout(FieldReader{in}, record);
  return record;
}

/// Writes a 32-bit field that is filled in later, and returns its position.
inline size_t ReserveSizeField(ByteWriter& out) {
  out.U32(0);
  return out.Position() - sizeof(uint32_t);
}

/// Fills such a field with the number of bytes that were written from `start` on.
inline void PatchSizeField(ByteWriter& out, size_t field, size_t start) {
  out.Patch(field, Narrow<uint32_t>(out.Position() - start));
}

}  // namespace nq
