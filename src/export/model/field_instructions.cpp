/*
 * Turns a collected FieldSpan into the instruction text that Word keeps for a field.
 * BuildFieldInstruction chooses a builder by the host's field kind; links are built from the
 * field's text, page fields from the packed record value, and stored fields from the tokens that
 * CollectFieldRecords has split. An empty optional means that no field is written, which differs
 * from the error for an instruction that is present but empty.
 */
#include "export/model/field_instructions.h"

#include "core/error.h"
#include "core/text.h"
#include "export/model/relative_link.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

std::optional<std::u16string> FieldTextOf(const FieldSpan& span) {
  return span.record ? ReadFieldText(span.record->payload) : std::nullopt;
}

// Backslashes and quotes are escaped because both have a meaning in field instructions: C:\a
// becomes "C:\\a".
std::u16string QuoteArgument(std::u16string_view text) {
  std::u16string quoted = u"\"";
  for (const char16_t c : text) {
    if (c == u'\\' || c == u'"') quoted += u'\\';
    quoted += c;
  }
  return quoted + u'"';
}

std::optional<std::u16string> BuildHyperlinkInstruction(const FieldSpan& span, const Uri& folder,
                                                        const TocTargets& tocTargets) {
  std::u16string target = FieldTextOf(span).value_or(u"");
  std::u16string anchor;
  // A leading # makes even an external link internal. The lookup takes the name without that sign,
  // and no file target remains.
  if (span.field.kind == HostFieldKind::kInternalLink || target.starts_with(u'#')) {
    anchor = tocTargets.AnchorOf(target.starts_with(u'#') ? target.substr(1) : target);
    target.clear();
  } else {
    target = MakeRelativeLinkTarget(target, folder);
    // The split comes after the target is made relative, at the first #. A relative target
    // a.htm#top gives a.htm as the argument and top after \l.
    if (const size_t hash = target.find(u'#'); hash != target.npos) {
      anchor = target.substr(hash + 1);
      target.resize(hash);
    }
  }
  if (target.empty() && anchor.empty()) return std::nullopt;

  std::u16string instruction(FieldTypeName(FieldType::kHyperlink));
  if (!target.empty()) instruction += u" " + QuoteArgument(target);
  if (!anchor.empty()) instruction += u" \\l " + QuoteArgument(anchor);
  return instruction;
}

std::u16string_view NumberFormatSwitchName(HostNumberingKind style) {
  switch (style) {
    case HostNumberingKind::kLowerLetter: return u"alphabetic";
    case HostNumberingKind::kUpperLetter: return u"ALPHABETIC";
    case HostNumberingKind::kUpperRoman: return u"ROMAN";
    case HostNumberingKind::kLowerRoman: return u"roman";
    default: return u"Arabic";
  }
}

std::u16string BuildPageInstruction(const FieldSpan& span, FieldType type) {
  // Without a record the default value decides the number style.
  const PageFieldValue value = span.record ? PageFieldValue::Unpack(span.record->value) : PageFieldValue{};
  return Concat(FieldTypeName(type), u" \\* ", NumberFormatSwitchName(value.style), u" \\* MERGEFORMAT");
}

std::optional<std::u16string> BuildStoredInstruction(const FieldSpan& span) {
  if (span.type == FieldType::kNone || IsContentControlType(span.type) || IsFormFieldType(span.type)) {
    return std::nullopt;
  }
  // An unknown keyword is written as the document has it, only trimmed. Reading the first token is
  // sound because ClassifyFieldText sets a type only after finding a keyword there; Arguments
  // relies on the same rule.
  std::u16string instruction(span.type == FieldType::kUnknown ? TrimSpaces(span.tokens.front())
                                                              : FieldTypeName(span.type));
  // Arguments are added as they stand, without QuoteArgument.
  for (const std::u16string& argument : span.Arguments()) instruction.append(u" ").append(argument);
  return instruction;
}

std::optional<std::u16string> ReadPlainInstruction(const FieldSpan& span) {
  std::optional<std::u16string> instruction = FieldTextOf(span);
  // No record or no readable text merely means no field, but text that is there and empty is an
  // error.
  if (instruction && instruction->empty()) ThrowError(ErrorCode::kFailure);
  return instruction;
}

}  // namespace

std::u16string BuildFormulaInstruction(std::u16string_view formula, std::u16string_view numberFormat) {
  std::u16string instruction = Concat(FieldTypeName(FieldType::kFormula), formula);
  if (!numberFormat.empty()) instruction += u" \\# " + QuoteArgument(numberFormat);
  return instruction;
}

std::optional<std::u16string> BuildFieldInstruction(const FieldSpan& span, const Uri& folder,
                                                    const TocTargets& tocTargets) {
  switch (span.field.kind) {
    case HostFieldKind::kExternalLink:
    case HostFieldKind::kInternalLink: return BuildHyperlinkInstruction(span, folder, tocTargets);
    case HostFieldKind::kPageNumber: return BuildPageInstruction(span, FieldType::kPage);
    case HostFieldKind::kPageCount: return BuildPageInstruction(span, FieldType::kNumPages);
    case HostFieldKind::kStored: return BuildStoredInstruction(span);
    case HostFieldKind::kInstruction: return ReadPlainInstruction(span);
    default: return std::nullopt;
  }
}

}  // namespace nq::exp
