/*
 * Holds, as constant tables, what may stand in the properties of a content control.
 * ContentControlRules returns the root table, whose rules lead through their children to the
 * nested ones, and each attribute names a test that returns the text to write or nothing. The
 * tables are built from the inside out, since a rule keeps spans of arrays that must be declared
 * before it. The place of a rule in its table decides where its element is written.
 */
#include "export/controls/property_rules.h"

#include <array>
#include <utility>

#include "core/border_styles.h"
#include "core/date_time.h"
#include "core/numbers.h"
#include "core/word_values.h"

namespace nq::exp {
namespace {

using Text = std::u16string_view;
using Kept = std::optional<Text>;
using Attribute = ControlAttributeRule;
using Rule = ControlElementRule;
using Attributes = std::span<const Attribute>;
using Rules = std::span<const Rule>;

// These names are the attribute values themselves, matched through OneOf; a value missing from its
// list makes the attribute drop out.
QV_VOCABULARY(Appearance, boundingBox, hidden, tags)
QV_VOCABULARY(Calendar, gregorian, gregorianArabic, gregorianMeFrench, gregorianUs, gregorianXlitEnglish,
              gregorianXlitFrench, hebrew, hijri, japan, korea, none, saka, taiwan, thai)
QV_VOCABULARY(CombineBrackets, angle, curly, none, round, square)
QV_VOCABULARY(EmphasisMark, circle, comma, dot, none, underDot)
QV_VOCABULARY(MappedDataType, date, dateTime, text)
QV_VOCABULARY(TextEffect, antsBlack, antsRed, blinkBackground, lights, none, shimmer, sparkle)

Kept KeepIf(bool passes, Text value) { return passes ? Kept(value) : std::nullopt; }

// Keeps even an empty value, so an alias with val="" stays as it is, whereas NotEmpty would drop
// the attribute.
Kept AnyText(Text value) { return value; }
// Looks at no syntax: a hex color, "auto" or a number passes alike.
Kept NotEmpty(Text value) { return KeepIf(!value.empty(), value); }
// Checks that the value reads as a boolean but passes on the stored spelling.
Kept Boolean(Text value) { return KeepIf(ParseBoolean(value).has_value(), value); }
/// A date with a time to the second, which is all that Word reads as one.
Kept DateTime(Text value) {
  // A time zone may be there or not. A date without a time parses but is too coarse, so it fails
  // the comparison, which relies on the precisions ascending from coarse to fine.
  const std::optional<DateTimeValue> time = ParseW3cDateTime(value, Zone::kOptional);
  return KeepIf(time && time->GetPrecision() >= DateTimeValue::Precision::kSecond, value);
}
// An unknown name is judged as BorderStyle::none, so it shares the fate of "none".
Kept LineBorder(Text value) {
  return KeepIf(IsLineBorderStyle(ParseName<BorderStyle>(value).value_or(BorderStyle::none)), value);
}
// Each enum gives a function of its own, so that the test fits the plain function pointer in the
// rule. Parsing only checks the name; the text itself is returned.
template <class Enum>
Kept OneOf(Text value) {
  return KeepIf(ParseName<Enum>(value).has_value(), value);
}

// One array for each test, with static storage, so that the spans in the rules stay valid. Rules
// with the same test share it.
template <ValueTest kTest>
constexpr Attribute kVal[] = {{At::val, kTest}};

// Leaves attributeNamespace to its default, the namespace of the element, so w elements get w
// attributes.
constexpr Rule Word(El name, Attributes attributes, Rules children = {}) {
  return {Ns::w, name, Rule::kProperty, attributes, children};
}
// An "off" toggle is kept with its value, unlike a switch: w:b with val="0" can undo the bold of a
// style, and dropping it would change the text's look.
constexpr Rule Toggle(El name) { return Word(name, kVal<NormalizeOnOff>); }
// Has no attribute rules, so a val is never copied; the presence of the element alone means on.
constexpr Rule Switch(El name) { return {Ns::w, name, Rule::kSwitch}; }
// Children come before attributes here, the reverse of Word(), so take care when adding a type
// that has both.
constexpr Rule Type(Ns ns, El name, Rules children = {}, Attributes attributes = {}) {
  return {ns, name, Rule::kControlType, attributes, children};
}
// The attributes share the extension's namespace: the state of a check box is written as w14:val,
// not w:val.
constexpr Rule Extension(Ns ns, El name, Attributes attributes) {
  return {ns, name, Rule::kProperty, attributes};
}
/// An element of Word 2012 whose type is one of WordprocessingML, attributes and all.
constexpr Rule WordTypedExtension(El name, Attributes attributes) {
  // The last value sets attributeNamespace: the element is written as w15:color, say, but its
  // attribute as w:val.
  return {Ns::w15, name, Rule::kProperty, attributes, {}, Ns::w};
}

constexpr Attribute kBorder[] = {
    {At::val, LineBorder},      {At::color, NotEmpty},        {At::themeColor, NotEmpty},
    {At::themeShade, NotEmpty}, {At::themeTint, NotEmpty},    {At::sz, NotEmpty},
    {At::space, NotEmpty},      {At::shadow, NormalizeOnOff}, {At::frame, NormalizeOnOff}};
constexpr Attribute kColor[] = {
    {At::val, NotEmpty}, {At::themeColor, NotEmpty}, {At::themeShade, NotEmpty}, {At::themeTint, NotEmpty}};
constexpr Attribute kEastAsianLayout[] = {{At::id, NotEmpty},
                                          {At::combine, NormalizeOnOff},
                                          {At::vert, NormalizeOnOff},
                                          {At::vertCompress, NormalizeOnOff},
                                          {At::combineBrackets, OneOf<CombineBrackets>}};
constexpr Attribute kFitText[] = {{At::val, NotEmpty}, {At::id, NotEmpty}};
constexpr Attribute kLanguage[] = {{At::val, NotEmpty}, {At::bidi, NotEmpty}, {At::eastAsia, NotEmpty}};
// Font names are free text, but the theme attributes must name a known slot.
constexpr Attribute kFonts[] = {{At::ascii, NotEmpty},
                                {At::cs, NotEmpty},
                                {At::eastAsia, NotEmpty},
                                {At::hAnsi, NotEmpty},
                                {At::asciiTheme, OneOf<ThemeFontSlot>},
                                {At::cstheme, OneOf<ThemeFontSlot>},
                                {At::eastAsiaTheme, OneOf<ThemeFontSlot>},
                                {At::hAnsiTheme, OneOf<ThemeFontSlot>}};
constexpr Attribute kShading[] = {
    {At::val, OneOf<ShadingPattern>}, {At::color, NotEmpty},      {At::fill, NotEmpty},
    {At::themeColor, NotEmpty},       {At::themeFill, NotEmpty},  {At::themeFillShade, NotEmpty},
    {At::themeFillTint, NotEmpty},    {At::themeShade, NotEmpty}, {At::themeTint, NotEmpty}};
constexpr Attribute kUnderline[] = {{At::val, OneOf<UnderlineStyle>},
                                    {At::color, NotEmpty},
                                    {At::themeColor, NotEmpty},
                                    {At::themeShade, NotEmpty},
                                    {At::themeTint, NotEmpty}};
// The date is only checked for being there; unlike the fullDate of a date control it need not
// parse.
constexpr Attribute kTrackedChange[] = {{At::author, NotEmpty}, {At::date, NotEmpty}, {At::id, NotEmpty}};

// Serves twice: for the current properties and for the former ones within a tracked change.
// Elements are written in this order, the toggles before those with other values.
constexpr Rule kUntrackedRunProperties[] = {
    Toggle(El::b),
    Toggle(El::bCs),
    Toggle(El::caps),
    Toggle(El::cs),
    Toggle(El::dstrike),
    Toggle(El::emboss),
    Toggle(El::i),
    Toggle(El::iCs),
    Toggle(El::imprint),
    Toggle(El::noProof),
    Toggle(El::oMath),
    Toggle(El::outline),
    Toggle(El::rtl),
    Toggle(El::shadow),
    Toggle(El::smallCaps),
    Toggle(El::snapToGrid),
    Toggle(El::specVanish),
    Toggle(El::strike),
    Toggle(El::vanish),
    Toggle(El::webHidden),
    Word(El::bdr, kBorder),
    Word(El::color, kColor),
    Word(El::eastAsianLayout, kEastAsianLayout),
    Word(El::effect, kVal<OneOf<TextEffect>>),
    Word(El::em, kVal<OneOf<EmphasisMark>>),
    Word(El::fitText, kFitText),
    Word(El::highlight, kVal<OneOf<HighlightColor>>),
    Word(El::kern, kVal<NotEmpty>),
    Word(El::lang, kLanguage),
    Word(El::position, kVal<NotEmpty>),
    Word(El::rFonts, kFonts),
    Word(El::rStyle, kVal<NotEmpty>),
    Word(El::shd, kShading),
    Word(El::spacing, kVal<NotEmpty>),
    Word(El::sz, kVal<NotEmpty>),
    Word(El::szCs, kVal<NotEmpty>),
    Word(El::u, kUnderline),
    Word(El::vertAlign, kVal<OneOf<RunVerticalAlign>>),
    Word(El::w, kVal<NotEmpty>),
};
// Built on the untracked list, so a change cannot hold another change. That also keeps the tables
// finite, as kRunProperties would otherwise have to contain itself.
constexpr Rule kFormerRunProperties[] = {Word(El::rPr, {}, kUntrackedRunProperties)};
/// The untracked properties, and after them the change that records their former values.
template <size_t... kIndex>
constexpr std::array<Rule, sizeof...(kIndex) + 1> WithFormerProperties(std::index_sequence<kIndex...>) {
  // Expands to a copy of each untracked rule plus one. As rPrChange has the highest address, the
  // sort in FilterChildren puts it last, wherever it was stored.
  return {kUntrackedRunProperties[kIndex]..., Word(El::rPrChange, kTrackedChange, kFormerRunProperties)};
}
constexpr auto kRunProperties =
    WithFormerProperties(std::make_index_sequence<std::size(kUntrackedRunProperties)>());

// AnyText keeps an empty font or glyph as it was stored.
constexpr Attribute kCheckBoxState[] = {{At::font, AnyText}, {At::val, AnyText}};
constexpr Rule kCheckBox[] = {Extension(Ns::w14, El::checked, kVal<Boolean>),
                              Extension(Ns::w14, El::checkedState, kCheckBoxState),
                              Extension(Ns::w14, El::uncheckedState, kCheckBoxState)};
constexpr Attribute kListItem[] = {{At::displayText, AnyText}, {At::value, AnyText}};
// All items of a list share this one rule, so the stable sort leaves them in the order the user
// sees.
constexpr Rule kList[] = {Word(El::listItem, kListItem)};
constexpr Attribute kLastValue[] = {{At::lastValue, AnyText}};
// A date that fails the test loses only this attribute; the w:date element and its format stay.
constexpr Attribute kFullDate[] = {{At::fullDate, DateTime}};
constexpr Rule kDate[] = {Word(El::dateFormat, kVal<AnyText>), Word(El::lid, kVal<AnyText>),
                          Word(El::storeMappedDataAs, kVal<OneOf<MappedDataType>>),
                          Word(El::calendar, kVal<OneOf<Calendar>>)};
// Used for docPartObj and docPartList alike, so a change here affects both.
constexpr Rule kDocPart[] = {Word(El::docPartGallery, kVal<AnyText>),
                             Word(El::docPartCategory, kVal<AnyText>), Switch(El::docPartUnique)};
constexpr Rule kRepeatingSection[] = {WordTypedExtension(El::sectionTitle, kVal<AnyText>),
                                      WordTypedExtension(El::doNotAllowInsertDeleteSection, kVal<Boolean>)};
// The third value marks an attribute as required: a binding stored without an xpath is written
// with xpath="", because the schema demands the attribute. The w and the w15 binding both use this
// list.
constexpr Attribute kDataBinding[] = {
    {At::prefixMappings, AnyText}, {At::storeItemID, AnyText, true}, {At::xpath, AnyText, true}};
// Differs from kColor in that empty values are kept.
constexpr Attribute kFrameColor[] = {
    {At::val, AnyText}, {At::themeColor, AnyText}, {At::themeShade, AnyText}, {At::themeTint, AnyText}};
constexpr Rule kPlaceholder[] = {Word(El::docPart, kVal<AnyText>)};

// In the order of the schema's sequence; Word's extensions stand after the property they extend.
constexpr Rule kControlProperties[] = {
    Word(El::rPr, {}, kRunProperties),
    Word(El::alias, kVal<AnyText>),
    Word(El::tag, kVal<AnyText>),
    Word(El::id, kVal<NotEmpty>),
    WordTypedExtension(El::color, kFrameColor),
    Extension(Ns::w15, El::appearance, kVal<OneOf<Appearance>>),
    Word(El::lock, kVal<OneOf<ControlLock>>),
    Word(El::placeholder, {}, kPlaceholder),
    Switch(El::temporary),
    Switch(El::showingPlcHdr),
    Word(El::dataBinding, kDataBinding),
    WordTypedExtension(El::dataBinding, kDataBinding),
    Word(El::label, kVal<NotEmpty>),
    Word(El::tabIndex, kVal<NotEmpty>),
    WordTypedExtension(El::webExtensionLinked, kVal<Boolean>),
    WordTypedExtension(El::webExtensionCreated, kVal<Boolean>),
    Type(Ns::w, El::equation),
    Type(Ns::w, El::comboBox, kList, kLastValue),
    Type(Ns::w, El::date, kDate, kFullDate),
    Type(Ns::w, El::docPartObj, kDocPart),
    Type(Ns::w, El::docPartList, kDocPart),
    Type(Ns::w, El::dropDownList, kList, kLastValue),
    Type(Ns::w, El::picture),
    Type(Ns::w, El::richText),
    Type(Ns::w, El::text),
    Type(Ns::w, El::citation),
    Type(Ns::w, El::group),
    Type(Ns::w, El::bibliography),
    Type(Ns::w14, El::checkbox, kCheckBox),
    Type(Ns::w14, El::entityPicker),
    Type(Ns::w15, El::repeatingSection, kRepeatingSection),
    Type(Ns::w15, El::repeatingSectionItem),
};
// Only run properties may stand here; they go through the same rules as those in w:sdtPr.
constexpr Rule kEndProperties[] = {Word(El::rPr, {}, kRunProperties)};
constexpr Rule kContentControl[] = {Word(El::sdtPr, {}, kControlProperties),
                                    Word(El::sdtEndPr, {}, kEndProperties)};

}  // namespace

// The table has static storage, so the span is valid throughout the program. The fixed addresses
// also matter, as FilterChildren sorts by them.
std::span<const ControlElementRule> ContentControlRules() { return kContentControl; }

}  // namespace nq::exp
