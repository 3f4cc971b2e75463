/*
 * Turns a host control or a stored form field into a FormField, and gives nothing for other
 * fields, so that WriteField can go on to an ordinary instruction. MakeFormField picks the
 * builder, and the builders draw on the span, its payload and the text that the block shows. The
 * only state that lasts between calls is the caller's counter of empty lists.
 */
#include "export/engine/form_fields.h"

#include "core/text.h"
#include "export/format/property_values.h"
#include "hostdoc/fields/field_payloads.h"
#include "platform/locale.h"

namespace nq::exp {
namespace {

// A span whose last position lies before its first holds no characters, so none may be read.
bool StartsWithPlaceholder(const StoryBlock& block, const FieldSpan& span) {
  return span.first <= span.last && block.view.CharAt(span.first) == host_char::kEmptyFormField;
}

FormField MakeFormControl(FieldType type, const FieldSpan& span) {
  FormField field{type, {}};
  field.data.enabled = !span.field.flags.Has(HostFieldFlag::kReadOnly);
  return field;
}

FormField MakeCheckBoxField(const StoryBlock& block, const FieldSpan& span) {
  FormField field = MakeFormControl(FieldType::kFormCheckBox, span);
  const std::u16string shown = GetFieldText(block.story, block.view, span);
  // Without a record there is no glyph to compare with, and the box counts as unchecked.
  const bool checked = span.record && shown.starts_with(CheckBoxGlyphs::Unpack(span.record->value).checked);
  field.data.defaultValue = checked ? 1 : 0;

  const auto sizeOfRun = [&](size_t run) {
    return static_cast<uint32_t>(FontSizeOfHeight(block.view.FontOf(*block.runs[run].record).height));
  };
  field.data.size = sizeOfRun(span.firstRun);
  // A box as large as the run before it, such as 24 after 24, is sized with the text; 24 after 20
  // keeps its own size. Run 0 has no run before it, so that test must come first.
  field.data.sizeAuto =
      field.data.size == 0 || (span.firstRun > 0 && sizeOfRun(span.firstRun - 1) == field.data.size);
  return field;
}

// The host marks every drop-down list as read-only, since its text cannot be typed over.
FormField MakeDropDownField(const StoryBlock& block, const FieldSpan& span, uint32_t& emptyDropDownCount) {
  FormFieldData data;
  data.defaultValue = FormFieldData::kUnset;
  const std::u16string shown = GetFieldText(block.story, block.view, span);
  for (const std::u16string& entry : ReadListEntries(span.Payload())) {
    // The index is the number of entries stored so far, so it is taken before this one is added.
    // The first match wins: A, B, B showing B gives 1.
    if (data.result == FormFieldData::kUnset && entry == shown) {
      data.result = static_cast<uint32_t>(data.listEntries.size());
    }
    data.AddListEntry(entry);
  }
  // The count goes up first, so the names are numbered from 1. All stories share the counter,
  // which keeps the names apart between them.
  if (data.listEntries.empty()) data.name = MakeUniqueName(u"QVDDEmpty", ++emptyDropDownCount);
  return {FieldType::kFormDropDown, std::move(data)};
}

FormField MakeTextFormField(const StoryBlock& block, const FieldSpan& span) {
  FormField field = MakeFormControl(FieldType::kFormText, span);
  field.needsPlaceholder = StartsWithPlaceholder(block, span);
  return field;
}

FormField MakeDateFormField(const StoryBlock& block, const FieldSpan& span) {
  constexpr size_t kMaxFormatLength = 64;
  FormField field = MakeTextFormField(block, span);
  const DateFieldPayload payload = DateFieldPayload::Read(span.Payload());
  field.data.textType = TextInputType::date;
  // The default text below is made with the shortened format, so the two agree.
  field.data.format = Truncate(payload.format, kMaxFormatLength);
  if (field.needsPlaceholder || payload.fileTime == 0) return field;

  const uint16_t language = block.runs[span.firstRun].record->language;
  if (const std::optional<platform::CalendarTime> date = platform::ToCalendarTime(payload.fileTime)) {
    const uint32_t locale = language != 0 ? language : platform::kSystemDefaultLcid;
    // When formatting fails the text stays empty, and WriteTextInputData then leaves it out.
    field.data.defaultText = platform::FormatDate(locale, *date, field.data.format).value_or(u"");
  }
  return field;
}

}  // namespace

std::optional<FormField> MakeFormField(const StoryBlock& block, const FieldSpan& span,
                                       uint32_t& emptyDropDownCount) {
  // A stored form field carries its data in its arguments, so the host's kind is not looked at.
  if (IsFormFieldType(span.type)) {
    return FormField{span.type, ParseFormFieldText(span.Arguments(), span.type)};
  }
  switch (span.field.kind) {
    case HostFieldKind::kCheckBox: return MakeCheckBoxField(block, span);
    case HostFieldKind::kDropDown: return MakeDropDownField(block, span, emptyDropDownCount);
    case HostFieldKind::kTextInput: return MakeTextFormField(block, span);
    case HostFieldKind::kDate: return MakeDateFormField(block, span);
    default: return std::nullopt;
  }
}

}  // namespace nq::exp
