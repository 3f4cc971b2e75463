#include "core/bytes.h"

namespace nq {

std::u16string ByteReader::Text(uint64_t length) {
  if (length > Remaining() / sizeof(char16_t)) ThrowError(onOverrun_);
  const ByteView bytes = Take(length * sizeof(char16_t));
  std::u16string text(length, u'\0');
  if (length > 0) std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

std::u16string ByteReader::FixedText(uint64_t length) {
  std::u16string text = Text(length);
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  return text;
}

std::u16string ByteReader::TerminatedText() {
  size_t length = 0;
  for (ByteReader ahead = *this; ahead.U16() != 0;) ++length;
  std::u16string text = Text(length);
  Skip(sizeof(char16_t));
  return text;
}

void ByteWriter::Raw(ByteView bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::TerminatedText(std::u16string_view text) {
  Text(text);
  U16(0);
}

void ByteWriter::FixedText(std::u16string_view text, size_t length) {
  text = text.substr(0, length - 1);
  Text(text);
  Zeros((length - text.size()) * sizeof(char16_t));
}

}  // namespace nq
