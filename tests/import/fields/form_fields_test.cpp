/*
 * Imports Word's three legacy form fields, FORMTEXT, FORMCHECKBOX and FORMDROPDOWN, along with the
 * w:ffData inside their begin mark. With the form control options a field becomes a control that
 * shows one result; with the usual options alone it is stored as tokens of its data.
 * ImportFormField puts a field between parentheses and the tests read back its marked text, its
 * run or its payload. Other cases export and import again to see that neighbouring fields stay
 * apart.
 */
#include <gmock/gmock.h>

#include "field_support.h"
#include "platform/calendar.h"
#include "support/export.h"

namespace nq::test {
namespace {

// The parentheses are the field's neighbours, so text that a control takes in or pushes out shows
// up in the expected string.
Imported ImportFormField(const std::string& keyword, const std::string& data, const std::string& result = {},
                         uint32_t options = kFormControlOptions) {
  return Import(Body(InParagraph(TextRun("(") + Field(keyword, result, data) + TextRun(")"))), options);
}

// The second of the three entries is empty. The selection comes in as XML and may be empty, a
// w:result or a w:default.
std::string DropDown(const std::string& selection) {
  return "<w:ddList>" + selection +
         "<w:listEntry w:val='a'/><w:listEntry w:val=''/><w:listEntry w:val='c'/></w:ddList>";
}

TEST(FormFields, AStoredOneKeepsItsDataAndTakesNoTextBeforeIt) {
  const Imported imported = ImportFormField(
      "FORMCHECKBOX", R"(<w:name w:val="Box"/><w:helpText w:type="autoText" w:val='A &amp; "B"'/>
      <w:checkBox><w:size w:val="20"/><w:checked/></w:checkBox>)",
      "", kUsualOptions);
  EXPECT_EQ(MarkedText(imported.MainStory()), "({})\n");
  // A bare w:checked is stored as a default of true, a fixed size adds sizeAuto as false, and the
  // quotes and ampersand of the help text are escaped again. The field may have further tokens,
  // hence the superset.
  EXPECT_THAT(
      TokensOf(imported.MainStory().records.at(0)),
      testing::IsSupersetOf(Tokens{u"FORMCHECKBOX", uR"(w:name w:val="Box")", uR"(w:default w:val="true")",
                                   uR"(w:helpText w:type="autotext" w:val="A &amp; &quot;B&quot;")",
                                   uR"(w:size w:val="20")", uR"(w:sizeAuto w:val="false")"}));
}

TEST(FormFields, CheckBoxesSideBySideAllSurviveRoundTrips) {
  const std::string automatic = Field("FORMCHECKBOX", "", "<w:checkBox><w:sizeAuto/></w:checkBox>");
  const std::string fixed = Field("FORMCHECKBOX", "", "<w:checkBox><w:size w:val='20'/></w:checkBox>");
  const Exported exported = RoundTrip(RoundTrip(Body(InParagraph(automatic + fixed + automatic))));
  // Nothing separates the three fields, so one that was merged into its neighbour would change
  // these counts. Nor may a box character be left behind as text.
  EXPECT_EQ(FindAll(exported.Body(), "checkBox/sizeAuto").size(), 2u);
  EXPECT_THAT(Values(exported.Body(), "checkBox/size"), testing::ElementsAre("20"));
  EXPECT_THAT(Texts(exported.Body(), "t"), testing::IsEmpty());
}

// \2 stands for an empty control, and a text result of nothing but en spaces counts as empty too.
// A check box keeps only its box, so "more" moves behind it. Drop-down selections count from 0: 2
// gives "c", none gives the first entry "a", and -1, 3 or an entry missing from the list give an
// empty control.
TEST(FormFields, EachBecomesAControlWithOneResult) {
  const std::tuple<const char*, std::string, const char*, const char*> cases[] = {
      {"FORMTEXT", "", "typed", "({typed})\n"},
      {"FORMTEXT", "", "", "({\2})\n"},
      {"FORMTEXT", "", "\u2002\u2002\u2002", "({\2})\n"},
      {"FORMCHECKBOX", "<w:checkBox><w:default/></w:checkBox>", "", "({\u2612})\n"},
      {"FORMCHECKBOX", "", "more", "({\u2610}more)\n"},
      {"FORMDROPDOWN", DropDown("<w:result w:val='2'/>"), "c", "({c})\n"},
      {"FORMDROPDOWN", DropDown(""), "", "({a})\n"},
      {"FORMDROPDOWN", DropDown("<w:result w:val='-1'/>"), "", "({\2})\n"},
      {"FORMDROPDOWN", DropDown("<w:default w:val='3'/>"), "", "({\2})\n"},
      {"FORMDROPDOWN", "<w:ddList><w:result w:val='0'/></w:ddList>", "", "({\2})\n"},
  };
  for (const auto& [keyword, data, result, expected] : cases) {
    EXPECT_EQ(MarkedText(ImportFormField(keyword, data, result).MainStory()), expected) << keyword << data;
  }
}

// The end mark opens the second paragraph, so the result covers the first paragraph's break. The
// control has to stop before that break, which puts "}" ahead of "\n".
TEST(FormFields, AResultThatEndsWithAParagraphInACellLeavesTheMarkToThatParagraph) {
  const std::string cell = "<w:tc>" + InParagraph(FieldStart("FORMTEXT", "<w:textInput/>") + TextRun("a")) +
                           InParagraph(FieldChar("end") + TextRun("b")) + TextParagraph("c") + "</w:tc>";
  const Imported imported =
      Import(Body("<w:tbl><w:tr>" + cell + "<w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>"), kFormControlOptions);
  EXPECT_EQ(MarkedText(imported.MainStory()), "{a}\nb\nc\n\n");
}

TEST(FormFields, AnEmptyTextInputKeepsItsWidthAndLock) {
  const HostRunField field =
      ImportFormField("FORMTEXT", "<w:enabled w:val='0'/>", "\u2002\u2002\u2002\u2002\u2002")
          .MainStory()
          .RunOf(u"\2")
          .field;
  // The five en spaces are gone from the text, yet the field keeps their width, 100 for each.
  EXPECT_EQ(field.width, 500);
  EXPECT_EQ(field.flags, Flags(HostFieldFlag::kFormControl, HostFieldFlag::kReadOnly));
}

TEST(FormFields, AnEmptyEntryDoesNotEndTheList) {
  const Imported imported = ImportFormField("FORMDROPDOWN", DropDown(""));
  // The empty entry itself is left out, so positions shift: "c" has index 2 in the document but is
  // second in the stored list.
  EXPECT_EQ(ReadListEntries(imported.MainStory().records.at(0).payload), (Tokens{u"a", u"c"}));
}

TEST(FormFields, ADefaultDateIsReadEvenWithoutAResult) {
  const auto importDate = [](const std::string& text) {
    const Imported imported =
        ImportFormField("FORMTEXT", "<w:textInput><w:type w:val='date'/><w:default w:val='" + text +
                                        "'/><w:format w:val='d.M.'/></w:textInput>");
    return DateFieldPayload::Read(imported.MainStory().records.at(0).payload);
  };
  // No result is passed in, so the date can only come from w:default. Text that is no date gives
  // 0, and an empty default still leaves the format readable.
  EXPECT_EQ(importDate("2020-03-04").fileTime, platform::ToFileTime({2020, 3, 4}));
  EXPECT_EQ(importDate("soon").fileTime, 0u);
  EXPECT_EQ(importDate("").format, u"d.M.");
}

}  // namespace
}  // namespace nq::test
