/*
 * Tests turning form field data into a list of text items and back. BuildFormFieldXml writes items
 * that look like the inside of an XML tag, while ParseFormFieldText also takes a form with a
 * backslash and a plain value. Parsing is lenient: a value that cannot be used leaves the field's
 * default in place.
 */
#include "hostdoc/fields/form_field.h"

#include <gmock/gmock.h>

namespace nq {
namespace {

using testing::Contains;
using testing::ElementsAre;

FormFieldData Parse(FieldType type, const std::vector<std::u16string>& items) {
  return ParseFormFieldText(items, type);
}

TEST(FormFieldItems, ATextInputSurvivesBeingStored) {
  FormFieldData data;
  data.name = u"Text1";
  data.enabled = false;
  data.exitMacro = u"Leave";
  data.help = {u"A & \"B\"", false};
  data.status = {u"Type here", true};
  data.textType = TextInputType::currentDate;
  data.maxLength = 12;

  const std::vector<std::u16string> items = BuildFormFieldXml(data, FieldType::kFormText);
  // The flag false marks the help as autotext. Ampersands and quotes are escaped because the value
  // stands between double quotes.
  EXPECT_THAT(items, Contains(uR"(w:helpText w:type="autotext" w:val="A &amp; &quot;B&quot;")"));
  // Building again from the parsed items must give the same list, so an item that the parser loses
  // or alters shows up here.
  EXPECT_EQ(BuildFormFieldXml(Parse(FieldType::kFormText, items), FieldType::kFormText), items);
}

TEST(FormFieldItems, ACheckBoxAlwaysStoresItsDefault) {
  // Neither a default nor a size is set, yet both get an item: false for the default and sizeAuto
  // in place of a size.
  EXPECT_THAT(BuildFormFieldXml({}, FieldType::kFormCheckBox),
              ElementsAre(uR"(w:enabled w:val="true")", uR"(w:calcOnExit w:val="false")",
                          uR"(w:default w:val="false")", uR"(w:sizeAuto w:val="true")"));
}

TEST(FormFieldItems, BothFormsNameTheField) {
  // Names, spacing and the kind of quotes are taken loosely, and an unquoted value ends at the
  // first space. Entities that are not known stay as text. An unclosed quote, or a val without its
  // prefix, gives no name.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {uR"(w:name w:val="Check1")", u"Check1"},
      {uR"(  W:NAME w:other='x' W:Val = 'a"b')", u"a\"b"},
      {uR"(\name Check1 rest)", u"Check1"},
      {uR"(name "two words")", u"two words"},
      {uR"(w:name w:val="a &amp; b &what; &c")", u"a & b &what; &c"},
      {uR"(w:name w:val="unclosed)", u""},
      {uR"(w:name val="bare")", u""},
  };
  for (const auto& [item, name] : cases) EXPECT_EQ(Parse(FieldType::kFormCheckBox, {item}).name, name);
}

TEST(FormFieldItems, AnUnknownItemIsPassedOverAndANamelessOneEndsTheList) {
  // A bare w:checked counts as true, and a size turns sizeAuto off. The word maybe is no truth
  // value, so enabled keeps its default. The item 12 has no name and ends the list, so the name
  // behind it is not read.
  const FormFieldData data = Parse(FieldType::kFormCheckBox, {u"w:future", u"w:checked", u"\\size 20",
                                                              u"\\enabled maybe", u"12", u"\\name x"});
  EXPECT_EQ(data.defaultValue, 1u);
  EXPECT_EQ(data.size, 20u);
  EXPECT_FALSE(data.sizeAuto);
  EXPECT_TRUE(data.enabled);
  EXPECT_EQ(data.name, u"");
}

TEST(FormFieldItems, ADropDownListStaysWithinWordsLimits) {
  // Of 30 entries the first 25 stay, each cut from 60 characters to 50. The result 30 and the
  // default -1 point to no entry and count as unset.
  std::vector<std::u16string> items(30, u"\\listEntry " + std::u16string(60, u'x'));
  items.insert(items.end(), {u"\\result 30", u"\\default -1"});
  const FormFieldData data = Parse(FieldType::kFormDropDown, items);
  EXPECT_EQ(data.listEntries, std::vector(25, std::u16string(50, u'x')));
  EXPECT_EQ(data.result, FormFieldData::kUnset);
  EXPECT_EQ(data.defaultValue, FormFieldData::kUnset);
}

}  // namespace
}  // namespace nq
