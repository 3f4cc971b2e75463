/*
 * Tracks each field of a story on a stack from its begin mark or element to its end. A complex
 * field gathers its instruction until the separator or the end, while a simple field has it in an
 * attribute. ProcessFieldInstruction evaluates it once and either stores it in a host field or
 * converts it to what the host has of its own. Only one host field can be current, so a state
 * notes the id of the one it began, and CloseField ends the host field for that state alone.
 */
#include "import/fields/field_reader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/text.h"
#include "core/word_values.h"
#include "hostdoc/fields/field_payloads.h"
#include "hostdoc/format/generated_names.h"
#include "import/engine/story_outline.h"
#include "import/engine/story_writer.h"
#include "import/fields/form_field_data.h"
#include "import/fields/page_fields.h"
#include "import/fields/stored_field.h"
#include "import/fields/symbol_field.h"

namespace nq {
namespace {

// Created on first use, so a form field that has no ffData is handled with the default data.
FormFieldData& FormDataOf(FieldState& field) {
  if (!field.formData) field.formData = std::make_unique<FormFieldData>();
  return *field.formData;
}

/// These two set a bookmark, and Word does not show what stands in their result.
bool HasHiddenResult(FieldType type) { return type == FieldType::kSet || type == FieldType::kAsk; }

/// Nobody can follow a link without text, while a check box never has any.
EmptyField EmptyFieldRule(FieldType type) {
  if (type == FieldType::kHyperlink || type == FieldType::kGoToButton) return EmptyField::kDrop;
  return IsFormFieldType(type) ? EmptyField::kAlwaysKeep : EmptyField::kKeep;
}

}  // namespace

FieldReader::FieldReader(StoryWriter& writer, ContentReader& content, const FieldOptions& options,
                         const Element& story)
    : writer_(writer), content_(content), options_(options), unendedBegins_(FindUnendedFieldBegins(story)) {}

void FieldReader::ReadFldChar(const Element& fieldChar) {
  const auto type = ParseName<FieldCharType>(fieldChar.FindWordAttribute(At::fldCharType).value_or(u""));
  if (type == FieldCharType::begin) {
    // The ordinals come from a scan in the constructor, as a begin mark cannot tell whether an end
    // will follow. The search needs them in ascending order.
    stack_.PushComplexField()->hasNoEnd = std::ranges::binary_search(unendedBegins_, fieldChar.Ordinal());
  }
  // A separator or end with no complex field open is ignored. A begin mark goes on, since it may
  // carry form data for the field just pushed.
  if (!type || !stack_.HasComplexField()) return;

  const FieldStack::Entry entry = stack_.InnermostComplexField();
  if (const std::optional<Element> data = fieldChar.WordChild(El::ffData))
    FormDataOf(*entry) = ReadFormFieldData(*data);
  if (type == FieldCharType::separate) SeparateField(entry);
  if (type == FieldCharType::end) EndComplexField(entry);
}

void FieldReader::ReadInstrText(const Element& instruction) {
  FieldState* field = stack_.Innermost();
  // A merging field has been evaluated, which emptied its instruction, so from then on that string
  // collects the result instead. With a PAGEREF inside a GOTOBUTTON of a table of contents, it
  // holds just the page number when HandOverToParent appends it.
  const FieldPhase collecting =
      field && field->mergesIntoParent ? FieldPhase::kResult : FieldPhase::kInstruction;
  if (field && field->phase == collecting) {
    field->instruction += instruction.Text();
  } else if (field && field->insideInstruction && field->phase == FieldPhase::kResult) {
    // Word writes the result of a field inside an instruction as instruction text.
    field->innerField += instruction.Text();
  } else {
    writer_.InsertText(instruction.Text());
  }
}

void FieldReader::ReadFldSimple(const Element& field) {
  const FieldStack::Entry entry = stack_.PushElement();
  entry->instruction = field.FindWordAttribute(At::instr).value_or(u"");
  if (entry->insideInstruction) {
    entry->innerField = Concat(kInnerFieldBegin, entry->instruction, kInnerFieldSeparator);
  }
  // Evaluated before the children are read, so that a host field is current when the runs of the
  // result arrive.
  ProcessFieldInstruction(*entry);
  content_.ReadChildren(field, ContentLevel::kRun);
  HandOverToParent(entry);
  CloseField(entry);
}

void FieldReader::ReadHyperlink(const Element& link) {
  const bool canBegin = CanBeginField();
  const FieldStack::Entry entry = stack_.PushElement();
  entry->type = FieldType::kHyperlink;
  if (canBegin) BeginHyperlink(*entry, link);
  content_.ReadChildren(link, ContentLevel::kRun);
  CloseField(entry);
}

void FieldReader::ReadPageNumber() {
  if (stack_.AcceptsContent()) WritePlainPageNumber(writer_, current_);
}

bool FieldReader::AcceptsContent() {
  FieldState* field = stack_.Innermost();
  if (!field) return true;
  // The first content offered after a page field is refused as its result, but lends its format to
  // the run that the host fills. The exchange makes this happen once.
  if (std::exchange(field->awaitsResultFormat, false)) current_.ContinueFieldFromLastRun();
  return field->AcceptsContent();
}

void FieldReader::MarkRun(BlockRun& run, bool noProof) const {
  run.field = current_.Attributes();
  if (noProof) run.field.state.Set(HostFieldState::kNoProof);
}

// A field without an end would otherwise keep AcceptsContent() false for the paragraphs that
// follow, so one that is still in its instruction ends with its paragraph.
void FieldReader::EndUnendedInstructions() {
  const std::optional<FieldStack::Entry> unended = stack_.FindUnendedInstruction();
  if (!unended) return;
  // The fields inside it end with it.
  for (bool isLast = false; !isLast;) {
    const FieldStack::Entry innermost = stack_.InnermostComplexField();
    // Compared before EndComplexField erases the entry, which makes its iterator invalid.
    isLast = innermost == *unended;
    EndComplexField(innermost);
  }
}

void FieldReader::NoteParagraphEndInField() {
  controls_.InsertPendingFieldMarker();
  toc_.NoteParagraphEnd();
}

void FieldReader::EndOpenFields() {
  while (stack_.HasComplexField()) EndComplexField(stack_.InnermostComplexField());
}

// A caller that gets false must not call EndObjectLink, which ends whatever field is current.
bool FieldReader::BeginObjectLink(std::u16string_view target) {
  if (current_.Exists()) return false;
  current_.BeginFieldWithRecord(HostFieldKind::kExternalLink, WriteFieldText(target));
  return true;
}

void FieldReader::SeparateField(FieldStack::Entry entry) {
  if (entry->phase != FieldPhase::kInstruction) return;
  entry->phase = FieldPhase::kResult;
  if (entry->insideInstruction)
    entry->innerField = Concat(kInnerFieldBegin, entry->instruction, kInnerFieldSeparator);
  ProcessFieldInstruction(*entry);
}

void FieldReader::EndComplexField(FieldStack::Entry entry) {
  if (entry->insideInstruction && entry->phase == FieldPhase::kInstruction)
    entry->innerField = Concat(kInnerFieldBegin, entry->instruction);
  // The phase changes first so that AcceptsContent() holds for what the evaluation writes, unless
  // the field is skipped. The hand-over also precedes the evaluation: a field without a separator
  // is evaluated only here, and if that set mergesIntoParent first, the parent would get the
  // emptied instruction instead of innerField.
  entry->phase = FieldPhase::kEnded;
  HandOverToParent(entry);
  ProcessFieldInstruction(*entry);
  CloseField(entry);
}

// For a PAGE field with the result 3 in the instruction of an IF, the IF receives the begin mark,
// "PAGE", the separator, "3" and the end mark. A parent already in its result takes this into its
// own innerField and passes it on when it ends.
void FieldReader::HandOverToParent(FieldStack::Entry entry) {
  FieldState* parent = stack_.Parent(entry);
  if (!parent) return;
  if (entry->mergesIntoParent) {
    parent->instruction += entry->instruction;
  } else if (entry->insideInstruction) {
    parent->TakeInnerField(entry->innerField + kInnerFieldEnd);
  }
}

void FieldReader::CloseField(FieldStack::Entry entry) {
  if (entry->opensToc) toc_.EndToc();
  if (current_.Is(entry->hostField)) {
    if (controls_.IsOpen()) {
      controls_.EndFormField(FormDataOf(*entry));
    } else {
      // Word shows nothing of a keyword that it does not know until fields are updated, while a reference
      // without a result shows that its bookmark is missing.
      if (entry->keywordUnknown && !current_.HasRun()) current_.ReplaceRecord(std::move(entry->asWritten));
      current_.EndFieldResult(EmptyFieldRule(entry->type));
    }
  }
  stack_.Close(entry);
}

void FieldReader::ProcessFieldInstruction(FieldState& field) {
  if (!std::exchange(field.awaitsEvaluation, false)) return;
  const std::u16string text = std::exchange(field.instruction, {});
  FieldInstruction instruction = ParseFieldInstruction(text);
  field.keywordUnknown = instruction.type == FieldType::kUnknown;
  if (field.keywordUnknown) {
    // Kept before the type changes to kRef, so that CloseField can put the unknown keyword back if
    // no run came.
    field.asWritten = BuildStoredInstruction(instruction);
    instruction.type = FieldType::kRef;
  }
  // The types of content controls are the filter's own: no instruction may pass its text off as their XML.
  field.type = IsContentControlType(instruction.type) ? FieldType::kNone : instruction.type;

  // Old tables of contents have the page number as a field within the instruction of a GOTOBUTTON.
  if (field.type == FieldType::kPageRef && field.insideInstruction && IsTocOpen())
    field.mergesIntoParent = true;
  // A field inside an instruction gets this far for its type and for merging only. The field
  // around it is the one that acts on the text.
  if (field.skipped) return;

  if (!current_.Exists() && IsFieldTypeImported(field.type)) {
    StoreFieldInstruction(field, instruction);
  } else {
    // What the host makes of the field is what Word shows of the fields inside it.
    ConvertField(field, ParseFieldInstruction(ShowInnerFields(text)));
  }
  // Set last, so that a stored field is kept while its result is left out.
  if (HasHiddenResult(field.type)) field.skipped = true;
}

bool FieldReader::IsFieldTypeImported(FieldType type) const {
  using enum FieldType;
  if (IsTocOpen() && (type == kPageRef || type == kGoToButton || type == kHyperlink)) return false;
  // Outside headers and footers, the page count is stored if the host imports fields at all,
  // although the default types leave it out. Inside them the set decides.
  if (type == kNumPages && !writer_.Place().IsInHeaderFooter()) return options_.KeepsFields();
  return options_.Keeps(type);
}

void FieldReader::StoreFieldInstruction(FieldState& field, const FieldInstruction& instruction) {
  Bytes payload = IsFormFieldType(field.type)
                      ? BuildStoredField(field.type, BuildFormFieldXml(FormDataOf(field), field.type))
                      : BuildStoredInstruction(instruction);
  field.hostField = current_.BeginFieldWithRecord(HostFieldKind::kStored, std::move(payload),
                                                  field.type == FieldType::kFormula);
}

void FieldReader::ConvertField(FieldState& field, const FieldInstruction& instruction) {
  switch (field.type) {
    case FieldType::kToc:
      field.opensToc = writer_.Place().kind == StoryKind::kMain && stack_.Depth() == 1 &&
                       toc_.ProcessTocInstruction(instruction);
      break;
    case FieldType::kPage:
      // The flag is assigned after the call, so it does not refuse what the call itself inserts.
      field.skipped = field.awaitsResultFormat = BeginPageNumberField(instruction, writer_, current_);
      break;
    case FieldType::kNumPages:
      field.skipped = field.awaitsResultFormat = BeginPageCountField(instruction, writer_, current_);
      break;
    case FieldType::kSymbol: field.skipped = ProcessSymbolInstruction(instruction, writer_); break;
    case FieldType::kGoToButton:
      // For the instruction "GOTOBUTTON _Toc1 12", where 12 came from a merged PAGEREF, this
      // writes "12".
      if (IsTocOpen() && instruction.arguments.size() > 1) writer_.InsertText(instruction.arguments[1].text);
      break;
    case FieldType::kHyperlink:
      if (!current_.Exists() && options_.FollowsLinkInstructions() && field.phase == FieldPhase::kResult) {
        field.hostField = BeginLink(ReadLinkTarget(instruction));
      }
      break;
    default:
      if (IsFormFieldType(field.type) && !current_.Exists()) BeginFormField(field);
      break;
  }
}

void FieldReader::BeginFormField(FieldState& field) {
  const FormFieldData& data = FormDataOf(field);
  if (field.type == FieldType::kFormText) {
    field.hostField = controls_.BeginTextFormField(data);
  } else if (field.type == FieldType::kFormCheckBox) {
    field.hostField = controls_.BeginCheckBoxFormField(data);
  } else {
    // If the selected index is outside the list, nothing is inserted and the document's own result
    // is let in.
    field.hostField = controls_.BeginDropDownFormField(data);
    // A result in the document would repeat the entry.
    field.skipped = controls_.HasResult();
  }
}

void FieldReader::BeginHyperlink(FieldState& field, const Element& link) {
  const std::optional<LinkTarget> target = ReadLinkTarget(link, *writer_.Place().relationships);
  if (!target) return;
  if (IsFieldTypeImported(FieldType::kHyperlink))
    return StoreFieldInstruction(field, MakeLinkInstruction(link, *target));
  const ReservedBookmarkKind reserved = GetReservedBookmarkKind(target->anchor);
  // Of Word's own bookmarks, the import keeps only those that something refers to, as this link does.
  const bool targetIsKept = reserved == ReservedBookmarkKind::kNone || IsReferenceTarget(reserved);
  if (!target->address.empty() || targetIsKept || IsTocOpen()) field.hostField = BeginLink(*target);
}

uint32_t FieldReader::BeginLink(const LinkTarget& target) {
  const bool isInternal = target.address.empty();
  const std::u16string text =
      isInternal ? toc_.RenameTocBookmark(target.anchor) : ResolveLink(target, options_.Location());
  // Checked before BeginField, so an unusable target leaves no field current. The 0 makes
  // CloseField pass over the link.
  if (text.empty()) return 0;

  HostRunField attributes;
  attributes.kind = isInternal ? HostFieldKind::kInternalLink : HostFieldKind::kExternalLink;
  attributes.state.Set(HostFieldState::kTocLink, isInternal && IsTocOpen());
  const uint32_t id = current_.BeginField(attributes);
  current_.AddRecord(0, WriteFieldText(text));
  return id;
}

}  // namespace nq
