#include "xml/output.h"

#include <algorithm>

#include "core/text.h"

namespace nq::xml {
namespace {

constexpr size_t kMaxIndentTabs = 254;
constexpr size_t kLongestEscape = std::string_view("&quot;").size();

constexpr bool IsPlainAscii(char16_t c) {
  return c >= u' ' && c < 0x80 && c != u'&' && c != u'<' && c != u'>' && c != u'"';
}

/// A reader turns raw line ends into line feeds, and in an attribute all three kinds of white space into
/// blanks.
std::string_view EscapeAscii(char16_t c, bool inAttribute) {
  switch (c) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return inAttribute ? "&quot;" : "\"";
    case u'\t': return inAttribute ? "&#9;" : "\t";
    case u'\n': return inAttribute ? "&#10;" : "\n";
    case u'\r': return "&#13;";
    default: return "";
  }
}

}  // namespace

void Output::NewLine(size_t depth) {
  const size_t tabs = std::min(depth, kMaxIndentTabs);
  char* line = Extend(1 + tabs);
  line[0] = '\n';
  std::memset(line + 1, '\t', tabs);
}

void Output::PutEscaped(std::u16string_view text, bool inAttribute) {
  const size_t room = text.size() * kLongestEscape;
  char* const start = Extend(room);
  char* out = start;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsPlainAscii(c)) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x80) {
      out += EscapeAscii(c, inAttribute).copy(out, kLongestEscape);
    } else if (IsSurrogatePairAt(text, i)) {
      out += EncodeUtf8(CombineSurrogates(c, text[++i]), out);
    } else if (c < 0xFFFE) {
      out += EncodeUtf8(IsSurrogate(c) ? u' ' : c, out);
    }
  }
  size_ -= room - (out - start);
}

/// The vector's capacity doubles by itself; its size only runs a little ahead, so spare pages stay untouched.
/// With a sink the buffer is emptied instead, and stays as small as the largest piece of text.
void Output::Grow(size_t count) {
  constexpr size_t kStep = 16 << 10;
  if (sink_ && size_ != 0) {
    sink_(ByteView(bytes_).first(size_));
    size_ = 0;
    if (count <= bytes_.size()) return;
  }
  bytes_.resize(size_ + count + kStep);
}

Bytes Output::Finish() {
  if (sink_) {
    if (size_ != 0) sink_(ByteView(bytes_).first(size_));
    return {};
  }
  bytes_.resize(size_);
  return std::move(bytes_);
}

}  // namespace nq::xml
