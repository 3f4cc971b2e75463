/*
 * Decides which form fields can become content controls and builds the w:sdtPr for them.
 * IsConvertibleFormControl is the gate, and WriteFormControlProperties then writes the id, lock
 * and placeholder flag, followed by one type element chosen by the kind of field. That order is
 * the one the property rules keep for stored controls too.
 */
#include "export/controls/form_control.h"

#include "core/date_time.h"
#include "core/numbers.h"
#include "core/word_values.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

// Undeletable protects the control, read-only its content: both give sdtContentLocked, one alone
// sdtLocked or contentLocked, neither no lock. A drop-down that has both flags gets sdtLocked.
std::optional<ControlLock> LockOf(const HostRunField& field) {
  const bool staysPut = field.flags.Has(HostFieldFlag::kUndeletable);
  // For a list, read-only only means that nothing can be typed into it.
  if (field.flags.Has(HostFieldFlag::kReadOnly) && field.kind != HostFieldKind::kDropDown) {
    return staysPut ? ControlLock::sdtContentLocked : ControlLock::contentLocked;
  }
  return staysPut ? std::optional(ControlLock::sdtLocked) : std::nullopt;
}

void WriteCheckBoxContentControl(const StoryBlock& block, const FieldSpan& span, xml::Node properties) {
  const CheckBoxGlyphs glyphs = span.record ? CheckBoxGlyphs::Unpack(span.record->value) : CheckBoxGlyphs();
  // The font of the field's first run stands for both states, so firstRun must be a valid index
  // and that run must have a record.
  const std::u16string_view font = block.view.FontOf(*block.runs[span.firstRun].record).FaceName();
  const xml::Node checkBox = properties.AddElement(Ns::w14, El::checkbox);
  // The state is read from the text: the box is checked when the field's first character is the
  // checked glyph.
  checkBox.AddElement(El::checked).Set(Ns::w14, At::val, block.view.CharAt(span.first) == glyphs.checked);

  const auto writeState = [&](El name, char16_t glyph) {
    // With neither glyph nor font the state element would have no attributes, so it is left out.
    if (glyph == 0 && font.empty()) return;
    const xml::Node state = checkBox.AddElement(name);
    if (glyph != 0) state.Set(Ns::w14, At::val, FormatHex4(glyph));
    if (!font.empty()) state.Set(Ns::w14, At::font, font);
  };
  writeState(El::checkedState, glyphs.checked);
  writeState(El::uncheckedState, glyphs.unchecked);
}

void WriteDropDownContentControl(const FieldSpan& span, xml::Node properties) {
  // Read-only forbids typing, which is what sets a dropDownList apart from a comboBox.
  const xml::Node list =
      properties.AddWord(span.field.flags.Has(HostFieldFlag::kReadOnly) ? El::dropDownList : El::comboBox);
  for (const std::u16string& entry : ReadListEntries(span.Payload())) {
    list.AddWord(El::listItem).SetWord(At::displayText, entry).SetWord(At::value, entry);
  }
}

void WriteDateContentControl(const FieldSpan& span, xml::Node properties) {
  const DateFieldPayload payload = DateFieldPayload::Read(span.Payload());
  const xml::Node date = properties.AddWord(El::date);
  const auto value =
      DateTimeValue::FromFileTime(payload.fileTime, Clock::kUtc, DateTimeValue::Precision::kSecond);
  // A zero or unconvertible time only costs the fullDate attribute; the w:date element is still
  // written and keeps the control's type.
  if (const auto text = payload.fileTime != 0 && value ? FormatW3cDateTime(*value) : std::nullopt)
    date.SetWord(At::fullDate, *text);
  if (!payload.format.empty()) date.AddWordVal(El::dateFormat, payload.format);
}

}  // namespace

bool IsConvertibleFormControl(const StoryBlock& block, const FieldSpan& span) {
  // One element cannot reach across blocks, so a field that is split between them stays a field.
  if (span.continuesInNextBlock || span.continuesFromPreviousBlock) return false;
  switch (span.field.kind) {
    case HostFieldKind::kTextInput: return true;
    case HostFieldKind::kCheckBox:
    case HostFieldKind::kDropDown:
    case HostFieldKind::kDate:
      // An object character in the text rules out these three kinds; a text input may have one, as
      // it becomes rich text.
      return GetFieldText(block.story, block.view, span).find(host_char::kObject) == std::u16string::npos;
    default: return false;
  }
}

void WriteFormControlProperties(const StoryBlock& block, const FieldSpan& span, uint32_t id, xml::Node sdt) {
  const xml::Node properties = sdt.AddWord(El::sdtPr);
  properties.AddWordVal(El::id, id);
  if (const std::optional<ControlLock> lock = LockOf(span.field)) properties.AddWordVal(El::lock, *lock);
  if (span.showsPlaceholder) properties.AddWord(El::showingPlcHdr);
  switch (span.field.kind) {
    case HostFieldKind::kCheckBox: WriteCheckBoxContentControl(block, span, properties); break;
    case HostFieldKind::kDropDown: WriteDropDownContentControl(span, properties); break;
    case HostFieldKind::kDate: WriteDateContentControl(span, properties); break;
    default: properties.AddWord(El::richText); break;
  }
}

}  // namespace nq::exp
