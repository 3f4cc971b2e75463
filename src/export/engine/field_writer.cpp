/*
 * Puts the begin, instruction, separate and end characters around the text of a field. WriteField
 * and WriteFieldEnd bracket one host field and keep its state in hostField_, while OpenField and
 * CloseField serve the markers of a table of contents. Both pairs use openFields_ as a stack, so
 * fields must close in the reverse order of opening. A bookmark field gets a bookmark start and
 * end instead of field characters.
 */
#include "export/engine/field_writer.h"

#include "core/text.h"
#include "export/engine/form_field_data.h"
#include "export/model/field_instructions.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

// These types show no result, so no separate character is written for them.
bool HasResult(FieldType type) {
  return type != FieldType::kXe && type != FieldType::kTc && type != FieldType::kPrivate;
}

}  // namespace

void WriteBookmarkStart(xml::Node parent, uint32_t id, std::u16string_view name) {
  parent.AddWord(El::bookmarkStart).SetWord(At::id, id).SetWord(At::name, name);
}

void WriteBookmarkEnd(xml::Node parent, uint32_t id) { parent.AddWord(El::bookmarkEnd).SetWord(At::id, id); }

void FieldWriter::WriteField(const StoryBlock& block, const FieldSpan& span) {
  // A form control that is written as a content control must not become a legacy field as well.
  if (span.isConverted) return;
  // A field that fits none of these branches writes nothing, and isOpen stays false so that
  // WriteFieldEnd adds no stray end.
  if (span.field.kind == HostFieldKind::kBookmark) {
    WriteFieldBookmarkStart(span);
  } else if (const auto formField = MakeFormField(block, span, context_.emptyDropDownCount)) {
    WriteFormField(*formField);
    hostField_.isOpen = true;
  } else if (const auto instruction = BuildFieldInstruction(span, context_.setup.location, tocTargets_)) {
    WriteBeginAndInstruction(*instruction);
    if (HasResult(span.type)) WriteFieldSeparate();
    hostField_.isOpen = true;
  }
}

void FieldWriter::WriteFieldEnd() {
  // An id of 0 means that no bookmark was started, as happens when its name is empty.
  if (hostField_.bookmarkId != 0) WriteBookmarkEnd(runs_.RunContainer(), hostField_.bookmarkId);
  if (hostField_.isOpen) CloseField();
  hostField_ = {};
}

void FieldWriter::OpenField(std::u16string_view instruction) {
  WriteBeginAndInstruction(instruction);
  WriteFieldSeparate();
}

void FieldWriter::CloseField() {
  // At least one field must be open, since back() needs an element.
  WriteFieldChar(FieldCharType::end, openFields_.back());
  openFields_.pop_back();
}

void FieldWriter::WriteFieldBookmarkStart(const FieldSpan& span) {
  const std::u16string name = span.record ? ReadFieldText(span.record->payload).value_or(u"") : u"";
  if (name.empty()) return;
  runs_.BeginRun();
  hostField_.bookmarkId = context_.ids.Next();
  WriteBookmarkStart(runs_.RunContainer(), hostField_.bookmarkId, context_.ids.UniqueBookmarkName(name));
}

void FieldWriter::WriteFormField(const FormField& field) {
  WriteFormFieldData(field.data, field.type, WriteBeginAndInstruction(FieldTypeName(field.type)));
  // Only a text input keeps its result, so only that gets a separate character. The placeholder is
  // part of the result and has to follow it.
  hostField_.hidesShownText = field.type != FieldType::kFormText;
  if (!hostField_.hidesShownText) WriteFieldSeparate();
  if (field.needsPlaceholder) WriteFormTextPlaceholder();
}

void FieldWriter::WriteFormTextPlaceholder() {
  constexpr int kEnSpaceCount = 5;
  for (int count = 0; count < kEnSpaceCount; ++count) {
    const xml::Node run = runs_.RunContainer().AddWord(El::r);
    run.AddWord(El::rPr).AddWord(El::noProof);
    WritePreservedText(run, Ns::w, El::t, u"\u2002");
  }
}

xml::Node FieldWriter::WriteBeginAndInstruction(std::u16string_view instruction) {
  // The reference points into openFields_, so nothing may be pushed while it is in use.
  const Revision& revision = openFields_.emplace_back(runs_.CurrentRevision());
  const xml::Node begin = WriteFieldChar(FieldCharType::begin, revision);
  // A space is added only at an end that lacks one: "DATE" and " DATE" both become " DATE ".
  const std::u16string padded = Concat(instruction.starts_with(u' ') ? u"" : u" ", instruction,
                                       instruction.ends_with(u' ') ? u"" : u" ");
  WriteInstructionText(padded, revision);
  return begin;
}

void FieldWriter::WriteInstructionText(std::u16string_view text, const Revision& revision) {
  // A field inside the instruction is written as Word writes it: its characters among the instruction's text.
  WalkInnerFields(
      text,
      [&](std::u16string_view piece, bool) {
        WritePreservedText(runs_.BeginRun(runs_.RunContainer(), revision), Ns::w,
                           revision.deletion ? El::delInstrText : El::instrText, piece);
      },
      [&](InnerFieldMark mark) {
        // The values of InnerFieldMark index this table, so its order must match theirs.
        constexpr FieldCharType kTypes[] = {FieldCharType::begin, FieldCharType::separate,
                                            FieldCharType::end};
        WriteFieldChar(kTypes[static_cast<size_t>(mark)], revision);
      });
}

xml::Node FieldWriter::WriteFieldChar(FieldCharType type, const Revision& revision) {
  return runs_.BeginRun(runs_.RunContainer(), revision).AddWord(El::fldChar).SetWord(At::fldCharType, type);
}

}  // namespace nq::exp
