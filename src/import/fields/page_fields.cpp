/*
 * Writes page numbers and counts as fields that carry a packed number style and start value
 * instead of text. The three entry points differ in where they get these two values and share
 * WritePageField, which either writes a whole field or refuses before beginning one. For the two
 * that take an instruction, a format switch goes before any other source of the style.
 */
#include "import/fields/page_fields.h"

#include "hostdoc/fields/field_payloads.h"
#include "import/engine/story_writer.h"
#include "import/fields/format_switch.h"

namespace nq {
namespace {

// Formats without a counterpart here fall back to decimal.
HostNumberingKind PageNumberStyleFromFormat(NumberFormat format) {
  switch (format) {
    case NumberFormat::upperRoman: return HostNumberingKind::kUpperRoman;
    case NumberFormat::lowerRoman: return HostNumberingKind::kLowerRoman;
    case NumberFormat::upperLetter: return HostNumberingKind::kUpperLetter;
    case NumberFormat::lowerLetter: return HostNumberingKind::kLowerLetter;
    case NumberFormat::bullet: return HostNumberingKind::kBullet;
    default: return HostNumberingKind::kDecimal;
  }
}

bool WritePageField(HostFieldKind kind, PageFieldValue value, StoryWriter& writer, CurrentField& field) {
  // The place is tested first, so outside headers and footers the capture is not ended. Both tests
  // come before BeginField, so that a refusal leaves no field half begun.
  if (!writer.Place().IsInHeaderFooter() || !field.EndSdtCaptureFieldEarly()) return false;
  HostRunField attributes;
  attributes.kind = kind;
  field.BeginField(attributes);
  field.AddRecord(value.Pack(), {});
  // No text was written since BeginField, so the field must be kept although it is empty.
  return field.EndFieldResult(EmptyField::kKeep);
}

/// Word places a page number by a frame around its paragraph; the nearest the host has is the alignment.
void AlignLikeFrame(StoryWriter& writer) {
  const std::optional<FrameProperties>& frame = writer.CurrentFormats().paragraph.frame;
  if (!frame || !frame->xAlign) return;
  HostAlignment& alignment = writer.HostParagraphFormat().alignment;
  switch (*frame->xAlign) {
    case XAlign::center: alignment = HostAlignment::kCenter; break;
    case XAlign::inside: alignment = HostAlignment::kLeft; break;
    case XAlign::outside:
    case XAlign::right: alignment = HostAlignment::kRight; break;
    // Leaves the paragraph's alignment as it is; it does not set it to left.
    case XAlign::left: break;
  }
}

}  // namespace

bool BeginPageNumberField(const FieldInstruction& instruction, StoryWriter& writer, CurrentField& field) {
  const SectionRecord& section = writer.Section();
  const PageFieldValue value{
      GetFieldNumberFormat(instruction).value_or(PageNumberStyleFromFormat(section.pageNumberFormat)),
      static_cast<uint16_t>(section.pageNumberStart)};
  if (!WritePageField(HostFieldKind::kPageNumber, value, writer, field)) return false;
  // Done only after the field was made, so that a refused field does not change the alignment. A
  // paragraph that already has content keeps its own.
  if (writer.IsParagraphEmpty()) AlignLikeFrame(writer);
  return true;
}

bool BeginPageCountField(const FieldInstruction& instruction, StoryWriter& writer, CurrentField& field) {
  // The section has no say here: without a format switch the count is decimal even where the page
  // numbers are Roman.
  const PageFieldValue value{GetFieldNumberFormat(instruction).value_or(HostNumberingKind::kDecimal), 0};
  return WritePageField(HostFieldKind::kPageCount, value, writer, field);
}

void WritePlainPageNumber(StoryWriter& writer, CurrentField& field) {
  // Takes the style from the section but starts at 1, whatever the section's own start is. A
  // refusal is ignored, so outside headers and footers nothing is written.
  const PageFieldValue value{PageNumberStyleFromFormat(writer.Section().pageNumberFormat), 1};
  WritePageField(HostFieldKind::kPageNumber, value, writer, field);
}

}  // namespace nq
