/*
 * Begins the host's form controls, each as the one current field, and settles their text when they
 * end. EndFormField adds the record of a date and then goes on to EndControl, where a control
 * without text gets a marker and trailing paragraph marks are taken out of the field. After that a
 * check box is cut down to its glyph, and a text that is only a prompt or placeholder gives way to
 * the empty result.
 */
#include "import/fields/form_controls.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "import/engine/story_writer.h"
#include "platform/locale.h"

namespace nq {
namespace {

constexpr char16_t kEnSpace = u'\u2002';
constexpr uint16_t kDefaultFieldWidth = 567;

Flags<HostFieldFlag> FlagsOfFormField(const FormFieldData& data) {
  return data.enabled ? Flags<HostFieldFlag>() : HostFieldFlag::kReadOnly;
}

/// Paragraphs, cells and objects have records that depend on their characters.
bool IsPlainCharacter(char16_t c) {
  return c != host_char::kParagraphEnd && c != host_char::kObject && !host_char::IsPlaceholder(c);
}

bool IsPlaceholderResult(std::u16string_view text) {
  return text.find_first_not_of(kEnSpace) == std::u16string_view::npos;
}

// A section that starts right at the range does not count. With sections at 1, 10 and 25, the
// range 10 to 24 gives false and 10 to 25 gives true.
bool BeginsSectionAfterFirst(std::span<const SectionRange> sections, CharRange range) {
  const auto next = std::ranges::upper_bound(sections, range.first, {}, &SectionRange::first);
  return next != sections.end() && next->first <= range.last;
}

}  // namespace

uint32_t FormControls::Begin(HostFieldKind kind, Flags<HostFieldFlag> flags) {
  HostRunField attributes;
  attributes.kind = kind;
  attributes.flags = flags | HostFieldFlag::kFormControl;
  attributes.marker = kHostRangeMarker;
  // Nobody types the text of these two, so it is not for the spelling checker.
  attributes.state.Set(HostFieldState::kNoProof,
                       kind == HostFieldKind::kCheckBox || kind == HostFieldKind::kDropDown);
  return field_.BeginField(attributes);
}

uint32_t FormControls::BeginTextInput(Flags<HostFieldFlag> flags) {
  return Begin(HostFieldKind::kTextInput, flags);
}

uint32_t FormControls::BeginCheckBox(Flags<HostFieldFlag> flags, CheckBoxGlyphs glyphs) {
  const uint32_t id = Begin(HostFieldKind::kCheckBox, flags);
  // Kept for InsertPendingFieldMarker and KeepOnlyGlyph, which need them after the field has
  // begun.
  glyphs_ = glyphs;
  field_.AddRecord(glyphs.Pack(), {});
  return id;
}

uint32_t FormControls::BeginDropDown(Flags<HostFieldFlag> flags, std::span<const std::u16string> entries) {
  const uint32_t id = Begin(HostFieldKind::kDropDown, flags);
  field_.AddRecord(0, WriteListEntries(entries));
  return id;
}

uint32_t FormControls::BeginDate(Flags<HostFieldFlag> flags, const DateFieldPayload& date) {
  const uint32_t id = Begin(HostFieldKind::kDate, flags);
  field_.AddRecord(0, date.Write());
  return id;
}

uint32_t FormControls::BeginCheckBoxFormField(const FormFieldData& data) {
  const uint32_t id = BeginCheckBox(FlagsOfFormField(data), {});
  // A result of 0 or 1 wins over the default, and a higher one gives way to it: result 0 with
  // default 1 is unchecked.
  const bool checked = (data.result <= 1 ? data.result : data.defaultValue) == 1;
  writer_.InsertSymbol(MakeCheckBoxRun(checked ? glyphs_.checked : glyphs_.unchecked,
                                       data.sizeAuto ? 0 : data.size, writer_.CurrentFormats().run,
                                       writer_.Document().fonts));
  return id;
}

uint32_t FormControls::BeginDropDownFormField(const FormFieldData& data) {
  const uint32_t id = BeginDropDown(HostFieldFlag::kReadOnly, data.listEntries);
  const uint32_t selected = data.result == FormFieldData::kUnset ? data.defaultValue : data.result;
  if (selected < data.listEntries.size()) writer_.InsertText(data.listEntries[selected]);
  return id;
}

uint32_t FormControls::BeginTextFormField(const FormFieldData& data) {
  // A date begins without its record, since the language to parse the default with is known only
  // at the end.
  return Begin(data.textType == TextInputType::date ? HostFieldKind::kDate : HostFieldKind::kTextInput,
               FlagsOfFormField(data));
}

bool FormControls::HasResult() const {
  return writer_.Builder().Runs().ClassifyRunAttribute(field_.Attributes().id) == FieldExtent::kText;
}

void FormControls::InsertPendingFieldMarker() {
  // Called at the end of paragraphs and of the control, so text that is already there must stop a
  // second marker.
  if (!IsOpen() || HasResult()) return;
  const bool isCheckBox = field_.Attributes().kind == HostFieldKind::kCheckBox;
  writer_.AppendChar(isCheckBox ? glyphs_.unchecked : host_char::kEmptyFormField);
}

void FormControls::EndFormField(const FormFieldData& data) {
  // The marker comes first so that AddDateRecord finds a run. The field must stay current until
  // that record is added, and EndControl clears it.
  InsertPendingFieldMarker();
  if (field_.Attributes().kind == HostFieldKind::kDate) AddDateRecord(data);
  EndControl(EmptyResult::kEnSpaces);
}

// The default is written the way the language of the field's text writes dates.
void FormControls::AddDateRecord(const FormFieldData& data) {
  const BlockRun* first = writer_.Builder().Runs().FindFieldRun(field_.Attributes().id);
  const uint32_t language = first && first->language != 0 ? first->language : platform::kSystemDefaultLcid;
  const DateFieldPayload date{platform::ParseDate(language, data.defaultText).value_or(0), data.format};
  field_.AddRecord(0, date.Write());
}

void FormControls::EndControl(EmptyResult empty) {
  InsertPendingFieldMarker();
  // Copied, because ClearCurrentField takes the id and kind away.
  const HostRunField control = field_.Attributes();
  field_.ClearCurrentField();
  const CharRange result = TakeResult(control.id);
  if (result.IsEmpty()) return;
  if (control.kind == HostFieldKind::kCheckBox) {
    KeepOnlyGlyph(result);
  } else {
    SettleTextResult(control.id, result, empty);
  }
}

// The paragraph marks at the end of the result belong to the text around the control, in a cell as anywhere
// else: the paragraph that they end keeps them.
CharRange FormControls::TakeResult(uint32_t id) {
  RunList& runs = writer_.Builder().Runs();
  const CharRange whole = runs.GetAttributeRange(id).value_or(CharRange());
  // For "abc" and two paragraph marks at 10 to 14, length is 3, marks are 13 to 14 and 10 to 12 is
  // returned. If there are only marks, npos + 1 wraps to 0 and the returned 10 to 9 is empty.
  const size_t length = TextOf(whole).find_last_not_of(host_char::kParagraphEnd) + 1;
  const CharRange marks{whole.first + static_cast<uint32_t>(length), whole.last};
  if (!marks.IsEmpty()) runs.ClearRunAttributes(marks);
  return {whole.first, marks.first - 1};
}

void FormControls::KeepOnlyGlyph(CharRange result) {
  CBlockBuilder& builder = writer_.Builder();
  char16_t& glyph = builder.Characters(result).front();
  // A plain first character other than the checked glyph becomes the unchecked one, and the rest
  // stays in the text but leaves the field. If the first is not plain, the whole result leaves it.
  if (IsPlainCharacter(glyph)) {
    if (glyph != glyphs_.checked) glyph = glyphs_.unchecked;
    ++result.first;
  }
  if (!result.IsEmpty()) builder.Runs().ClearRunAttributes(result);
}

void FormControls::SettleTextResult(uint32_t id, CharRange result, EmptyResult empty) {
  const std::u16string_view text = TextOf(result);
  if (empty == EmptyResult::kAnyText && CanClearPrompt(result)) {
    ClearResult(id, result, kDefaultFieldWidth);
  } else if (text.front() == host_char::kEmptyFormField) {
    // Only the first paragraph was empty after all.
    if (text.size() > 1) writer_.Builder().EraseBlockRange({result.first, result.first});
  } else if (empty == EmptyResult::kEnSpaces && IsPlaceholderResult(text)) {
    const RunList& runs = writer_.Builder().Runs();
    // An en space is half an em wide: a font height of -240 and five of them give 240 * 5 / 2 =
    // 600.
    const int64_t em = std::abs(runs.FontOf(runs.RunAt(result.first)).height);
    ClearResult(id, result, Saturate<uint16_t>(em * result.Length() / 2));
  }
}

// A prompt is nobody's text, so its paragraphs and objects go with it. Cells and sections keep their bounds,
// and the first character, which becomes the empty result, must be one that no record depends on.
bool FormControls::CanClearPrompt(CharRange result) const {
  return IsPlainCharacter(TextOf(result).front()) && !writer_.Tables().HasCellEndIn(result) &&
         !BeginsSectionAfterFirst(writer_.Builder().Sections(), result);
}

void FormControls::ClearResult(uint32_t id, CharRange result, uint16_t width) {
  CBlockBuilder& builder = writer_.Builder();
  // The first character is overwritten rather than erased, so that a run with this id remains for
  // SetFieldWidth.
  builder.Characters(result).front() = host_char::kEmptyFormField;
  if (result.Length() > 1) builder.EraseBlockRange({result.first + 1, result.last});
  builder.Runs().SetFieldWidth(id, width);
}

// Positions count from 1 and include the last: 10 to 12 is offset 9, length 3. The view does not
// outlast an edit of the text.
std::u16string_view FormControls::TextOf(CharRange range) const {
  return writer_.Builder().Text().substr(range.first - 1, range.Length());
}

}  // namespace nq
