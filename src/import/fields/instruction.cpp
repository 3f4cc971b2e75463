/*
 * Parses an instruction by moving the front of one string view forward: first past the keyword,
 * then past a separator, a switch name or an argument at a time until nothing is left. Arguments
 * go to the latest switch, or to the instruction while there is none. Their text keeps its
 * escapes, and Unescaped and Quote convert between that spelling and the meaning. Inner fields
 * stay in the text with their marks.
 */
#include "import/fields/instruction.h"

#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq {
namespace {

constexpr bool IsEscapable(char16_t c) { return c == u'\\' || c == u'"'; }

// A backslash at the very end, or before any other character, is no escape and stands for itself.
constexpr bool IsEscapeAt(std::u16string_view text, size_t index) {
  return index + 1 < text.size() && text[index] == u'\\' && IsEscapable(text[index + 1]);
}

/// The length of the name of the switch that the text starts with; 0 when it starts with none.
size_t SwitchNameLength(std::u16string_view text) {
  if (text.size() < 2 || text[0] != u'\\') return 0;
  // At most two letters make a name, so "\abc" gives the switch "ab" and leaves "c" as its
  // argument.
  if (IsAsciiLetter(text[1])) return text.size() > 2 && IsAsciiLetter(text[2]) ? 2 : 1;
  return std::u16string_view(u"*#@!").find(text[1]) == std::u16string_view::npos ? 0 : 1;
}

/// The length of the field inside an instruction that the text starts with, up to its end mark.
size_t InnerFieldLength(std::u16string_view text) {
  // The text starts with a begin mark, so depth is at least 1 at the first end mark and cannot
  // wrap below 0. A nested pair counts 1, 2, 1, 0.
  size_t depth = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    if (text[index] == kInnerFieldBegin) ++depth;
    if (text[index] == kInnerFieldEnd && --depth == 0) return index + 1;
  }
  // A field that is never closed takes the rest of the text.
  return text.size();
}

/// Takes characters off `text` up to `end`, which stays. In a word a backslash that escapes nothing begins
/// the next token.
std::u16string TakeArgumentText(std::u16string_view& text, char16_t end) {
  std::u16string taken;
  size_t index = 0;
  for (; index < text.size() && text[index] != end; ++index) {
    if (text[index] == kInnerFieldBegin) {
      // Copied whole, so that a space, quote or backslash inside the inner field does not end the
      // argument.
      const size_t length = InnerFieldLength(text.substr(index));
      taken += text.substr(index, length);
      index += length - 1;
    } else if (IsEscapeAt(text, index)) {
      taken += text[index++];
    } else if (text[index] == u'\\' && end == u' ' && index > 0) {
      // Needs index > 0: an argument may itself start with a backslash that names no switch, as in
      // "\1". Stopping there would take nothing, and the loop in ParseFieldInstruction would never
      // end.
      break;
    }
    if (text[index] >= u' ' || text[index] == u'\t') taken += text[index];
  }
  text.remove_prefix(index);
  return taken;
}

FieldArgument TakeArgument(std::u16string_view& text, FieldType type) {
  const char16_t first = text.front();
  // An apostrophe opens a quotation in a HYPERLINK only; elsewhere it is an ordinary character.
  const bool quoted = first == u'"' || (first == u'\'' && type == FieldType::kHyperlink);
  if (!quoted) return {TakeArgumentText(text, u' '), false};

  text.remove_prefix(1);
  FieldArgument argument{TakeArgumentText(text, first), true};
  // Drops the closing quote. Without one the argument has already taken all the text that was
  // left.
  if (!text.empty()) text.remove_prefix(1);
  // Text from apostrophes is escaped anew, so that it can later stand between double quotes: 'a"b'
  // becomes a\"b.
  return first == u'"' ? argument : FieldArgument::Quote(argument.Unescaped());
}

/// Leaves the arguments in `text`.
FieldType TakeKeyword(std::u16string_view& text) {
  text = TrimSpaces(text);
  if (text.starts_with(u'\\')) text = TrimSpaces(text.substr(1));
  // "=" is a keyword by itself, so "=1+2" leaves "1+2". Others also end at a quote or backslash,
  // so "TOC\o" gives TOC.
  const std::u16string_view keyword =
      text.substr(0, text.starts_with(u'=') ? 1 : text.find_first_of(u" \"\\"));
  if (keyword.empty()) return FieldType::kNone;
  const FieldType type = FieldTypeFromName(keyword);
  // An unknown keyword stays in the text, where the caller's loop then picks it up as an argument.
  if (type != FieldType::kUnknown) text.remove_prefix(keyword.size());
  return type;
}

}  // namespace

std::u16string FieldArgument::Unescaped() const {
  std::u16string meaning;
  for (size_t index = 0; index < text.size(); ++index) {
    // Skips the backslash so that the next character is taken literally, even when that is a
    // backslash too.
    if (IsEscapeAt(text, index)) ++index;
    meaning += text[index];
  }
  return meaning;
}

// The reverse of Unescaped, except that control characters other than the tab are lost.
FieldArgument FieldArgument::Quote(std::u16string_view meaning) {
  FieldArgument argument{{}, true};
  for (const char16_t c : meaning) {
    if (IsEscapable(c)) argument.text += u'\\';
    if (c >= u' ' || c == u'\t') argument.text += c;
  }
  return argument;
}

// Needs a name that is not empty, which the parser ensures by adding a switch only for a length
// above 0.
char16_t FieldSwitch::Letter() const { return ToLowerAscii(name.front()); }

std::u16string_view FieldSwitch::FirstArgument() const {
  return arguments.empty() ? std::u16string_view() : arguments.front().text;
}

FieldInstruction ParseFieldInstruction(std::u16string_view text) {
  FieldInstruction instruction;
  instruction.type = TakeKeyword(text);
  while (!text.empty()) {
    if (text.front() <= u' ' && text.front() != kInnerFieldBegin) {
      text.remove_prefix(1);
    } else if (const size_t length = SwitchNameLength(text)) {
      instruction.switches.emplace_back().name = text.substr(1, length);
      text.remove_prefix(1 + length);
    } else {
      auto& arguments =
          instruction.switches.empty() ? instruction.arguments : instruction.switches.back().arguments;
      arguments.push_back(TakeArgument(text, instruction.type));
    }
  }
  return instruction;
}

std::u16string ShowInnerFields(std::u16string_view text) {
  std::u16string shown;
  WalkInnerFields(
      text,
      [&shown](std::u16string_view piece, bool inInstruction) {
        if (!inInstruction) shown += piece;
      },
      [](InnerFieldMark) {});
  return shown;
}

}  // namespace nq
