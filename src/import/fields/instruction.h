// The syntax of a field instruction: a keyword, then arguments and switches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/fields/field_type.h"

namespace nq {

struct FieldArgument {
  std::u16string text;  // without its quotes, but with its escapes
  bool quoted = false;

  /// What the argument means: `\\` and `\"` stand for their second character.
  std::u16string Unescaped() const;
  static FieldArgument Quote(std::u16string_view meaning);
};

struct FieldSwitch {
  std::u16string name;  // without the backslash: one or two letters, or one of * # @ !
  std::vector<FieldArgument> arguments;

  /// In lower case, without a second letter.
  char16_t Letter() const;
  /// Empty when there is none.
  std::u16string_view FirstArgument() const;
  /// The three switches that say how the result is formatted.
  bool IsFormatting() const { return name == u"*" || name == u"#" || name == u"@"; }
};

struct FieldInstruction {
  FieldType type = FieldType::kNone;
  std::vector<FieldArgument> arguments;  // those before the first switch
  std::vector<FieldSwitch> switches;
};

/// The type is kNone without a keyword. An unknown keyword is the name of a bookmark, so it counts as the
/// first argument. A field inside the instruction belongs whole to the argument in which it stands.
FieldInstruction ParseFieldInstruction(std::u16string_view text);

/// The instruction with each field inside it replaced by its result.
std::u16string ShowInnerFields(std::u16string_view text);

}  // namespace nq
