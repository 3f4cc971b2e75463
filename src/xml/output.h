// The bytes of an XML document being written, and the one place where text is escaped.
#pragma once

#include <cstring>
#include <string_view>
#include <utility>

#include "core/bytes.h"

namespace nq::xml {

class Output {
 public:
  Output() = default;
  /// Passes the bytes on whenever the buffer fills, so that a large document never lies whole in memory.
  explicit Output(ByteSink sink) : sink_(std::move(sink)) {}

  void Put(char c) { *Extend(1) = c; }
  void Put(std::string_view markup) { markup.copy(Extend(markup.size()), markup.size()); }
  /// A line break and `depth` tabs.
  void NewLine(size_t depth);

  // Characters that XML 1.0 cannot carry are dropped, and a lone surrogate becomes a space.
  void PutText(std::u16string_view text) { PutEscaped(text, false); }
  void PutAttributeValue(std::u16string_view value) { PutEscaped(value, true); }

  /// What was written; with a sink, it has everything and nothing is left.
  Bytes Finish();

 private:
  /// Makes room for `count` more bytes and says where they go.
  char* Extend(size_t count) {
    if (count > bytes_.size() - size_) Grow(count);
    size_ += count;
    return reinterpret_cast<char*>(bytes_.data()) + size_ - count;
  }
  void Grow(size_t count);
  void PutEscaped(std::u16string_view text, bool inAttribute);

  ByteSink sink_;
  Bytes bytes_;
  size_t size_ = 0;
};

}  // namespace nq::xml
