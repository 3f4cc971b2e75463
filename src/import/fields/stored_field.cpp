/*
 * Spells a parsed instruction as a list of strings, arguments before switches, and writes that
 * list as field tokens. Both entry points end in BuildStoredField, which puts the keyword in
 * front. Argument text still has its escapes from parsing, so adding the quotes is enough to
 * restore it.
 */
#include "import/fields/stored_field.h"

#include <utility>

#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"
#include "import/fields/format_switch.h"

namespace nq {
namespace {

std::u16string SpellArgument(std::u16string_view text, bool quoted) {
  return quoted ? Concat(u'"', text, u'"') : std::u16string(text);
}

std::u16string SpellSwitch(const FieldSwitch& given) {
  std::u16string token = u'\\' + given.name;
  for (const FieldArgument& argument : given.arguments) {
    // Known format keywords are stored in the table's spelling, so "FormatVerbinden" becomes
    // "MERGEFORMAT". An unknown one keeps its own spelling.
    const FieldFormatKeyword* keyword =
        given.name == u"*" ? LookupFieldFormatKeyword(argument.text) : nullptr;
    token += u' ';
    token += SpellArgument(keyword ? keyword->name : argument.text, argument.quoted);
  }
  return token;
}

}  // namespace

Bytes BuildStoredInstruction(const FieldInstruction& instruction) {
  std::vector<std::u16string> items;
  for (const FieldArgument& argument : instruction.arguments) {
    items.push_back(SpellArgument(argument.text, argument.quoted));
  }
  for (const FieldSwitch& given : instruction.switches) {
    // A formatting switch says nothing without its argument and is left out; others, such as "\h",
    // count even when bare.
    if (!given.IsFormatting() || !given.arguments.empty()) items.push_back(SpellSwitch(given));
  }
  return BuildStoredField(instruction.type, std::move(items));
}

Bytes BuildStoredField(FieldType type, std::vector<std::u16string> items) {
  // An unknown keyword is the first argument of its instruction.
  if (type != FieldType::kUnknown) items.emplace(items.begin(), FieldTypeName(type));
  return WriteFieldTokens(items);
}

}  // namespace nq
