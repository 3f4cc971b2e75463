/*
 * Holds the text functions of the reader and the storage logic of the writer. Reads go through
 * Take, which checks the bounds and moves the position. Appends go through Extend, which picks the
 * array, the fixed memory or mere counting, so that one writing routine can first measure and then
 * write.
 */
#include "core/bytes.h"

#include <algorithm>

namespace nq {

std::u16string ByteReader::Text(uint64_t length) {
  // Dividing avoids overflow: a length of 2^63 doubled would wrap to 0 and pass the check in Take.
  if (length > Remaining() / sizeof(char16_t)) ThrowError(onOverrun_);
  const ByteView bytes = Take(length * sizeof(char16_t));
  std::u16string text(length, u'\0');
  if (length > 0) std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

std::u16string ByteReader::FixedText(uint64_t length) {
  std::u16string text = Text(length);
  // The reader has already moved past the whole field, whatever the length of the text kept.
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  return text;
}

std::u16string ByteReader::TerminatedText() {
  size_t length = 0;
  // The copy looks ahead, so this reader's position stays put until the length is known.
  for (ByteReader ahead = *this; ahead.U16() != 0;) ++length;
  std::u16string text = Text(length);
  Skip(sizeof(char16_t));
  return text;
}

void ByteWriter::Raw(ByteView bytes) {
  const std::span<uint8_t> to = Extend(bytes.size());
  if (!to.empty()) std::memcpy(to.data(), bytes.data(), to.size());
}

void ByteWriter::Zeros(size_t count) {
  const std::span<uint8_t> to = Extend(count);
  std::fill(to.begin(), to.end(), uint8_t{0});
}

void ByteWriter::Fill(size_t count, const std::function<void(std::span<uint8_t>)>& fill) {
  const std::span<uint8_t> to = Extend(count);
  if (!counting_) fill(to);
}

std::span<uint8_t> ByteWriter::Extend(size_t count) {
  if (array_) {
    const size_t start = array_->size();
    array_->resize(start + count);
    // The span is valid only until the array grows again.
    return std::span(*array_).subspan(start);
  }
  const size_t start = position_;
  if (counting_) {
    position_ += count;
    return {};
  }
  if (count > memory_.size() - start) ThrowError(ErrorCode::kFailure);
  position_ += count;
  return memory_.subspan(start, count);
}

uint8_t* ByteWriter::WrittenAt(size_t position, size_t count) {
  if (position > Position() || count > Position() - position) ThrowError(ErrorCode::kFailure);
  return (array_ ? array_->data() : memory_.data()) + position;
}

void ByteWriter::TerminatedText(std::u16string_view text) {
  Text(text);
  U16(0);
}

void ByteWriter::FixedText(std::u16string_view text, size_t length) {
  // The length must be at least 1. Ten units in a field of 8 become 7 units and one zero.
  text = text.substr(0, length - 1);
  Text(text);
  Zeros((length - text.size()) * sizeof(char16_t));
}

}  // namespace nq
