/*
 * Exports form fields that straddle a paragraph break and checks the legacy form field written for
 * a check box, a drop-down list and a date. One shared helper puts the field between the letters a
 * and c, and the tests then read its field data and the remaining text from the exported body.
 */
#include <gmock/gmock.h>

#include "hostdoc/fields/field_payloads.h"
#include "support/export.h"

namespace nq::test {
namespace {

using testing::ElementsAre;

/// A form control from the middle of one paragraph into the next cannot become a content control.
Exported ExportFormControl(std::u16string_view shown, HostFieldKind kind, Bytes payload, uint32_t value = 0) {
  const std::u16string field = std::u16string(shown) + u"\nb";
  HostDocument document(u"a" + field + u"c");
  document.Block().AddField(field, kind, std::move(payload), value).flags.Set(HostFieldFlag::kReadOnly);
  return Export(document);
}

TEST(FormControls, ACheckBoxIsDrawnByWord) {
  // The field has a beginning and an end but no separator, so it has no result: the glyph and the
  // b inside it are gone from the text. The read-only flag set by the helper gives the 0 in
  // enabled.
  const Exported exported =
      ExportFormControl(u"\u2612", HostFieldKind::kCheckBox, {}, CheckBoxGlyphs().Pack());
  EXPECT_THAT(Values(exported.Body(), "fldChar", "fldCharType"), ElementsAre("begin", "end"));
  EXPECT_THAT(Texts(exported.Body(), "t"), ElementsAre("a", "c"));
  EXPECT_THAT(Values(exported.Body(), "ffData/enabled"), ElementsAre("0"));
  EXPECT_EQ(Outline(Find(exported.Body(), "checkBox")), "sizeAuto default[val=1]");
}

TEST(FormControls, ADropDownListSelectsTheShownEntryAndAnEmptyOneGetsAName) {
  // The helper appends a break and b to the shown text, so the second entry must end the same way
  // to match. Its index, counted from zero, is the 1.
  const std::vector<std::u16string> entries{u"one", u"two\nb"};
  const Exported list = ExportFormControl(u"two", HostFieldKind::kDropDown, WriteListEntries(entries));
  EXPECT_THAT(Values(list.Body(), "ddList/result"), ElementsAre("1"));
  EXPECT_EQ(FindAll(list.Body(), "listEntry").size(), 2u);

  const Exported empty = ExportFormControl(u"x", HostFieldKind::kDropDown, WriteListEntries({}));
  EXPECT_THAT(Values(empty.Body(), "ffData/name"), ElementsAre("QVDDEmpty1"));
}

TEST(FormControls, ADateIsATextInputWithItsDateAsDefault) {
  const Bytes payload = DateFieldPayload{132'380'136'000'000'000, u"yyyy-MM"}.Write();
  const Exported filled = ExportFormControl(u"x", HostFieldKind::kDate, payload);
  EXPECT_EQ(Outline(Find(filled.Body(), "textInput")),
            "type[val=date] default[val=2020-06] format[val=yyyy-MM]");

  // With \x02 as the shown text the field counts as empty: the default is left out although the
  // payload still holds a date, and five en spaces take its place.
  const Exported empty = ExportFormControl(u"\x02", HostFieldKind::kDate, payload);
  EXPECT_EQ(Outline(Find(empty.Body(), "textInput")), "type[val=date] format[val=yyyy-MM]");
  EXPECT_THAT(Texts(empty.Body(), "t"), testing::Contains("\u2002").Times(5));
}

}  // namespace
}  // namespace nq::test
