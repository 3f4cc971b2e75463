/*
 * Edits XML as plain text, without a parser. A random position leads to the next whole element or
 * quoted value, given as a Span, and the edit removes, copies or replaces just that stretch.
 * Insertions go directly before a '<', never into a tag. When the search finds nothing, the text
 * stays as it is, so a call may change nothing.
 */
#include "xml_mutator.h"

#include <cctype>
#include <optional>

namespace nq::fuzz {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// clang-format off
constexpr std::string_view kEdgeValues[] = {
    "", "0", "1", "2", "-1", "9", "63", "255", "256", "32767", "32768", "-32768", "65535", "65536", "2147483647",
    "-2147483648", "4294967295", "27273042316900", "-27273042329600", "9223372036854775807", "1e999pt", "0%",
    "5000%", "-50%", "0.0000000001in", "99999in", "auto", "none", "nil", "true", "begin", "separate", "end",
    "restart", "continue", "pct", "page", "margin", "%1.%9", "&#xFDD0;", "&quot;\\"};
// clang-format on

struct Span {
  // Offsets into the text that was searched; they no longer fit once it has changed.
  size_t start;
  size_t length;
};

/// The element whose start tag is the first at or after `from`.
std::optional<Span> ElementFrom(std::string_view text, size_t from) {
  size_t start = text.find('<', from);
  while (start != kNowhere && start + 1 < text.size() &&
         !std::isalpha(static_cast<unsigned char>(text[start + 1]))) {
    start = text.find('<', start + 1);
  }
  // The depth rises at a start tag, falls at an end tag and stays at a self-closing one.
  // "<a><b/></a>" gives 1, 1, 0, so the span covers all 11 characters; a self-closing first
  // element ends at once with 0. An element that is never closed gives nothing.
  int depth = 0;
  for (size_t tag = start; tag != kNowhere; tag = text.find('<', tag + 1)) {
    const size_t end = text.find('>', tag);
    if (end == kNowhere) break;
    if (text[end - 1] != '/') depth += text[tag + 1] == '/' ? -1 : 1;
    if (depth == 0) return Span{start, end + 1 - start};
  }
  return std::nullopt;
}

std::optional<Span> AnyElement(std::string_view text, std::minstd_rand& random) {
  // The + 1 keeps the divisor from being 0 for an empty text.
  return ElementFrom(text, random() % (text.size() + 1));
}

// The span leaves out the quotes: in <w a="12"/> the equals sign is at 4 and the closing quote at
// 8, which gives start 6 and length 2.
std::optional<Span> AnyValue(std::string_view text, std::minstd_rand& random) {
  const size_t equals = text.find("=\"", random() % (text.size() + 1));
  const size_t end = equals == kNowhere ? kNowhere : text.find('"', equals + 2);
  if (end == kNowhere) return std::nullopt;
  return Span{equals + 2, end - equals - 2};
}

/// Half the time beside an element of the same name, where a reader will take notice of it.
void InsertElement(std::string& text, const std::string& element, std::minstd_rand& random) {
  // The delimiter after the name is part of the search, so that "<p " does not find "<pPr".
  const std::string opening = random() % 2 == 0 ? element.substr(0, element.find_first_of(" />") + 1) : "<";
  size_t place = text.find(opening, random() % (text.size() + 1));
  // Nothing follows the random place, so the search starts over from the front.
  if (place == kNowhere) place = text.find(opening);
  if (place != kNowhere) text.insert(place, element);
}

void ChangeValue(std::string& text, std::minstd_rand& random) {
  const std::optional<Span> value = AnyValue(text, random);
  const std::optional<Span> other = AnyValue(text, random);
  if (!value || !other) return;
  const std::string replacement = random() % 3 == 0
                                      ? text.substr(other->start, other->length)
                                      : std::string(kEdgeValues[random() % std::size(kEdgeValues)]);
  text.replace(value->start, value->length, replacement);
}

void ChangeElement(std::string& text, std::minstd_rand& random) {
  const std::optional<Span> span = AnyElement(text, random);
  if (!span) return;
  const std::string element = text.substr(span->start, span->length);
  const size_t contentStart = element.find('>') + 1;
  // A self-closing element has its only '<' at 0, before contentStart. The maximum makes its
  // content empty, and puts the copy of case 3 behind it instead of inside.
  const size_t contentEnd = std::max(element.rfind('<'), contentStart);
  switch (random() % 6) {
    case 0: text.erase(span->start, span->length); break;
    case 1: text.insert(span->start, element); break;
    case 2:
      text.replace(span->start, span->length, element.substr(contentStart, contentEnd - contentStart));
      break;
    case 3: text.insert(span->start + contentEnd, element); break;
    // `element` is a copy, so it outlives the erasure; inserting it again elsewhere makes this a
    // move, and the default alone a copy.
    case 4: text.erase(span->start, span->length); [[fallthrough]];
    default: InsertElement(text, element, random); break;
  }
}

}  // namespace

void MutateXml(std::string& text, std::minstd_rand& random) {
  if (random() % 2 == 0) {
    ChangeValue(text, random);
  } else {
    ChangeElement(text, random);
  }
}

void GraftXml(std::string& text, std::string_view donor, std::minstd_rand& random) {
  // The span counts in the donor, so the element is cut from there before `text` changes.
  if (const std::optional<Span> span = AnyElement(donor, random)) {
    InsertElement(text, std::string(donor.substr(span->start, span->length)), random);
  }
}

}  // namespace nq::fuzz
