/*
 * Turns the properties of a form field into short text items and back. BuildFormFieldXml collects
 * items in a FormItemWriter, first those common to all fields, then those of the field's type.
 * ParseFormFieldText goes the other way: FormItemScanner splits an item into name and value,
 * FindFormItem matches the name, and two apply functions store the value. A flag that can't be
 * read leaves its property as it was, so the defaults of FormFieldData show through. Both
 * directions treat a type other than text input or check box as a drop-down list.
 */
#include "hostdoc/fields/form_field.h"

#include <algorithm>
#include <optional>

#include "core/escapes.h"
#include "core/numbers.h"
#include "core/text.h"

namespace nq {
namespace {

QV_VOCABULARY(FormItem, calcOnExit, checked, default_, enabled, entryMacro, exitMacro, format, helpText,
              listEntry, maxLength, name, result, size, sizeAuto, statusText, type)

constexpr std::u16string_view kItemPrefix = u"w:";
constexpr std::u16string_view kAutoText = u"autotext";

// Keeps the items in the order of the calls, which matters where reading one item changes what
// another has set, as with size and sizeAuto.
class FormItemWriter {
 public:
  void Add(FormItem item, std::u16string_view value, bool isAutoText = false) {
    std::u16string& text = items_.emplace_back(kItemPrefix).append(NameOf(item));
    if (isAutoText) text.append(u" w:type=\"").append(kAutoText).append(u"\"");
    text += u" w:val=\"";
    // The value stands between double quotes, so a quote inside would end it early, and a bare
    // ampersand could be taken for the start of an entity. DecodeEntities undoes both
    // replacements.
    for (const char16_t c : value) {
      switch (c) {
        case u'&': text += u"&amp;"; break;
        case u'"': text += u"&quot;"; break;
        default: text += c; break;
      }
    }
    text += u'"';
  }

  void AddUnlessEmpty(FormItem item, std::u16string_view value) {
    if (!value.empty()) Add(item, value);
  }

  // A hint without text gets no item; otherwise the type attribute is written just for the name of
  // an AutoText entry, and its absence marks literal text.
  void AddHint(FormItem item, const FormFieldHint& hint) {
    if (!hint.text.empty()) Add(item, hint.text, !hint.isLiteral);
  }

  void AddFlag(FormItem item, bool value) { Add(item, value ? u"true" : u"false"); }
  void AddNumber(FormItem item, uint32_t value) { Add(item, FormatDecimal(value)); }
  // Leaves the writer without its items, so this has to be the last call.
  std::vector<std::u16string> Take() { return std::move(items_); }

 private:
  std::vector<std::u16string> items_;
};

// The name borrows from the scanned text and must not outlive it; the value is a copy because
// decoding may change it.
struct ParsedFormItem {
  std::u16string_view name;
  // Empty when an element has no readable w:val, which is not the same as an empty string: a flag
  // without a value counts as on.
  std::optional<std::u16string> value;
  bool isAutoText = false;
};

/// Reads one item, up to the first thing that does not fit.
class FormItemScanner {
 public:
  explicit FormItemScanner(std::u16string_view text) : rest_(text) {}

  // An item with the w: prefix is read as an element with attributes, anything else as a switch
  // with an optional backslash.
  ParsedFormItem Scan() {
    ParsedFormItem item;
    SkipBlanks();
    const bool isElement = Skip(kItemPrefix);
    if (!isElement) Skip(u"\\");
    item.name = TakeLetters();
    if (isElement) {
      while (ScanAttribute(item)) continue;
    } else {
      SkipBlanks();
      // A quoted value ends at the next quote, an unquoted one at the first space, and either runs
      // to the end of the text if that is not found. A switch thus has a value even if nothing
      // follows it, namely an empty one.
      item.value = TakeUpTo(Skip(u"\"") ? u'"' : u' ');
    }
    return item;
  }

 private:
  // Returns false at the first thing that is no attribute, which ends the loop in Scan. What was
  // consumed by then is not put back.
  bool ScanAttribute(ParsedFormItem& item) {
    SkipBlanks();
    if (!Skip(kItemPrefix)) return false;
    const std::u16string_view name = TakeLetters();
    SkipBlanks();
    if (!Skip(u"=")) return false;
    SkipBlanks();
    if (!rest_.starts_with(u'"') && !rest_.starts_with(u'\'')) return false;
    const char16_t quote = Take(1).front();
    const std::u16string_view value = TakeUpTo(quote);
    // An attribute without its closing quote is dropped before its value is stored.
    if (!Skip({&quote, 1})) return false;
    if (EqualNoCase(name, u"val")) item.value = DecodeEntities(value);
    if (EqualNoCase(name, u"type")) item.isAutoText = EqualNoCase(value, kAutoText);
    return true;
  }

  static std::u16string DecodeEntities(std::u16string_view value) {
    std::u16string text;
    for (size_t i = 0; i < value.size(); ++i) {
      // The search also stops at another ampersand, so in "a & b &amp; c" the first one is copied
      // as it is and just the second is decoded.
      const size_t end = value[i] == u'&' ? value.find_first_of(u"&;", i + 1) : value.npos;
      const bool isEntity = end != value.npos && value[end] == u';';
      const char16_t decoded = isEntity ? DecodeCharEntity(value.substr(i + 1, end - i - 1)) : u'\0';
      text += decoded != 0 ? decoded : value[i];
      // Continues behind the semicolon, so a decoded ampersand is not decoded a second time with
      // the text after it.
      if (decoded != 0) i = end;
    }
    return text;
  }

  // A count beyond the end takes all that is left, which TakeUpTo relies on when find returns
  // npos.
  std::u16string_view Take(size_t count) {
    const std::u16string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view TakeWhile(bool (*accepts)(char16_t)) {
    return Take(static_cast<size_t>(std::find_if_not(rest_.begin(), rest_.end(), accepts) - rest_.begin()));
  }

  std::u16string_view TakeUpTo(char16_t end) { return Take(rest_.find(end)); }
  std::u16string_view TakeLetters() { return TakeWhile(IsAsciiLetter); }

  void SkipBlanks() {
    TakeWhile([](char16_t c) { return c <= u' '; });
  }

  bool Skip(std::u16string_view prefix) {
    if (!StartsWithNoCase(rest_, prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  std::u16string_view rest_;
};

std::optional<FormItem> FindFormItem(std::u16string_view name) {
  for (size_t index = 0; index < kVocabularySize<FormItem>; ++index) {
    if (const auto item = static_cast<FormItem>(index); EqualNoCase(NameOf(item), name)) return item;
  }
  return std::nullopt;
}

// Tells text that starts like a number from text that doesn't, so that a word is not mistaken for
// a number. A number too large for 32 bits is clamped rather than refused.
std::optional<int32_t> TryParseLeadingInteger(std::u16string_view text) {
  if (text.empty() || !(IsAsciiDigit(text[0]) || text[0] == u'+' || text[0] == u'-')) return std::nullopt;
  return ParseLeadingInt32(text, Overflow::kClamp);
}

/// An item without a value is on.
std::optional<bool> ReadItemFlag(const ParsedFormItem& item) {
  return item.value ? OnOffToBool(ToLowerAscii(*item.value)) : true;
}

std::optional<uint32_t> ReadItemCount(const ParsedFormItem& item, uint32_t limit) {
  const std::optional<int32_t> number = item.value ? TryParseLeadingInteger(*item.value) : std::nullopt;
  // Negative numbers must go before the cast, which would turn -1 into 4294967295 and then into
  // the limit.
  if (!number || *number < 0) return std::nullopt;
  return std::min(static_cast<uint32_t>(*number), limit);
}

// The item must have a value; ApplyCommonItem returns before this call when there is none.
FormFieldHint ReadItemHint(const ParsedFormItem& item) {
  return {*item.value, !item.isAutoText && !item.value->empty()};
}

void ApplyCommonItem(FormItem name, const ParsedFormItem& item, FormFieldData& data) {
  // The two flags come before the check for a value, since a flag may stand without one.
  if (name == FormItem::calcOnExit) data.calcOnExit = ReadItemFlag(item).value_or(data.calcOnExit);
  if (name == FormItem::enabled) data.enabled = ReadItemFlag(item).value_or(data.enabled);
  if (!item.value) return;
  switch (name) {
    case FormItem::name: data.name = *item.value; break;
    case FormItem::entryMacro: data.entryMacro = *item.value; break;
    case FormItem::exitMacro: data.exitMacro = *item.value; break;
    case FormItem::helpText: data.help = ReadItemHint(item); break;
    case FormItem::statusText: data.status = ReadItemHint(item); break;
    default: break;
  }
}

void ApplyTextInputItem(FormItem name, const ParsedFormItem& item, FormFieldData& data) {
  if (!item.value) return;
  switch (name) {
    case FormItem::default_: data.defaultText = *item.value; break;
    case FormItem::format: data.format = *item.value; break;
    case FormItem::type: data.textType = ParseName<TextInputType>(*item.value).value_or(data.textType); break;
    case FormItem::maxLength:
      data.maxLength = ReadItemCount(item, FormFieldData::kMaxTextLength).value_or(data.maxLength);
      break;
    default: break;
  }
}

// Has no early return for a missing value, because that means "on" for the flags here.
void ApplyCheckBoxItem(FormItem name, const ParsedFormItem& item, FormFieldData& data) {
  switch (name) {
    case FormItem::checked:
    case FormItem::default_:
      if (const std::optional<bool> checked = ReadItemFlag(item)) data.defaultValue = *checked ? 1 : 0;
      break;
    case FormItem::size:
      if (const std::optional<uint32_t> size = ReadItemCount(item, UINT32_MAX)) {
        data.size = *size;
        // An explicit size turns automatic sizing off, but a sizeAuto item further on can turn it
        // on again.
        data.sizeAuto = false;
      }
      break;
    case FormItem::sizeAuto: data.sizeAuto = ReadItemFlag(item).value_or(data.sizeAuto); break;
    default: break;
  }
}

void ApplyDropDownItem(FormItem name, const ParsedFormItem& item, FormFieldData& data) {
  if (!item.value) return;
  switch (name) {
    case FormItem::listEntry: data.AddListEntry(*item.value); break;
    case FormItem::result:
      data.result = ReadItemCount(item, FormFieldData::kUnset).value_or(data.result);
      break;
    case FormItem::default_:
      // A default that is no number changes nothing, while a negative one means unset. "-1" gives
      // 25, and "30" is capped to 25 as well.
      if (TryParseLeadingInteger(*item.value)) {
        data.defaultValue = ReadItemCount(item, FormFieldData::kUnset).value_or(FormFieldData::kUnset);
      }
      break;
    default: break;
  }
}

}  // namespace

// ApplyDropDownItem adds its entries here too, so a stored list of 30 entries is read as its first
// 25, and the indexes of those stay valid.
void FormFieldData::AddListEntry(std::u16string_view entry) {
  if (listEntries.size() < kMaxListEntries) listEntries.emplace_back(Truncate(entry, kMaxListEntryLength));
}

std::vector<std::u16string> BuildFormFieldXml(const FormFieldData& data, FieldType type) {
  FormItemWriter items;
  items.AddUnlessEmpty(FormItem::name, data.name);
  items.AddFlag(FormItem::enabled, data.enabled);
  items.AddFlag(FormItem::calcOnExit, data.calcOnExit);
  items.AddUnlessEmpty(FormItem::entryMacro, data.entryMacro);
  items.AddUnlessEmpty(FormItem::exitMacro, data.exitMacro);
  items.AddHint(FormItem::helpText, data.help);
  items.AddHint(FormItem::statusText, data.status);
  if (type == FieldType::kFormText) {
    items.AddUnlessEmpty(FormItem::default_, data.defaultText);
    items.AddUnlessEmpty(FormItem::format, data.format);
    if (data.maxLength != 0) items.AddNumber(FormItem::maxLength, data.maxLength);
    items.Add(FormItem::type, NameOf(data.textType));
  } else if (type == FieldType::kFormCheckBox) {
    if (data.defaultValue != FormFieldData::kUnset) items.AddFlag(FormItem::default_, data.defaultValue != 0);
    if (data.result != FormFieldData::kUnset) items.AddFlag(FormItem::checked, data.result != 0);
    if (data.size != 0) items.AddNumber(FormItem::size, data.size);
    // Has to follow the size item. With size 20 and sizeAuto true, reading the size sets sizeAuto
    // to false, and this item sets it back to true.
    items.AddFlag(FormItem::sizeAuto, data.sizeAuto);
  } else {
    for (const std::u16string& entry : data.listEntries) items.Add(FormItem::listEntry, entry);
    // Both indexes are written even when unset; 25 is read back as 25, so the state survives.
    items.AddNumber(FormItem::default_, data.defaultValue);
    items.AddNumber(FormItem::result, data.result);
  }
  return items.Take();
}

FormFieldData ParseFormFieldText(std::span<const std::u16string> items, FieldType type) {
  const auto applyOwnItem = type == FieldType::kFormText       ? ApplyTextInputItem
                            : type == FieldType::kFormCheckBox ? ApplyCheckBoxItem
                                                               : ApplyDropDownItem;
  FormFieldData data;
  for (const std::u16string& text : items) {
    const ParsedFormItem item = FormItemScanner(text).Scan();
    // An item without a name ends the reading, whereas one with an unknown name is merely passed
    // over.
    if (item.name.empty()) break;
    if (const std::optional<FormItem> name = FindFormItem(item.name)) {
      ApplyCommonItem(*name, item, data);
      applyOwnItem(*name, item, data);
    }
  }
  return data;
}

}  // namespace nq
