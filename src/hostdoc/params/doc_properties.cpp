#include "hostdoc/params/doc_properties.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/escapes.h"
#include "core/text.h"

namespace nq {
namespace {

constexpr std::array kCorePropertyOrder{&CoreProperties::created,     &CoreProperties::modified,
                                        &CoreProperties::creator,     &CoreProperties::subject,
                                        &CoreProperties::application, &CoreProperties::keywords};

constexpr char16_t kPropertyEnd = 0;
constexpr char16_t kFieldSeparator = 1;

// In the order of DocPropertyType.
constexpr std::array<std::u16string_view, 4> kPropertyTypeNames{u"Boolean", u"Double", u"Int32", u"String"};
constexpr std::u16string_view kTrueText = u"True";
constexpr std::u16string_view kFalseText = u"False";

struct PropertyField {
  std::u16string_view text;
  bool endsProperty = false;
};

/// Nothing when the block ends before the field does.
std::optional<PropertyField> TakePropertyField(std::u16string_view& rest) {
  const auto end =
      std::ranges::find_if(rest, [](char16_t c) { return c == kPropertyEnd || c == kFieldSeparator; });
  if (end == rest.end()) return std::nullopt;
  const PropertyField field{{rest.begin(), end}, *end == kPropertyEnd};
  rest = {end + 1, rest.end()};
  return field;
}

bool IsValidPropertyValue(DocPropertyType type, std::u16string_view text) {
  if (type == DocPropertyType::kBoolean) return text == kTrueText || text == kFalseText;
  return type == DocPropertyType::kString || !text.empty();
}

std::optional<DocProperty> TakeProperty(std::u16string_view& rest) {
  std::array<std::u16string_view, 3> leading;
  for (std::u16string_view& text : leading) {
    const auto field = TakePropertyField(rest);
    if (!field || field->endsProperty) return std::nullopt;
    text = field->text;
  }
  const auto& [name, typeName, unused] = leading;
  const auto row = std::ranges::find(kPropertyTypeNames, typeName);
  const auto value = TakePropertyField(rest);
  if (row == kPropertyTypeNames.end() || !value) return std::nullopt;

  const auto type = static_cast<DocPropertyType>(row - kPropertyTypeNames.begin());
  if (!IsValidPropertyValue(type, value->text)) return std::nullopt;
  return DocProperty{
      std::u16string(name), type,
      type == DocPropertyType::kString ? EncodeXstringEscapes(value->text) : std::u16string(value->text)};
}

}  // namespace

Bytes BuildCorePropertiesBlock(const CoreProperties& properties) {
  CoreProperties stored = properties;
  stored.keywords = CommasToTabs(stored.keywords);
  Bytes block;
  ByteWriter out(block);
  for (const auto property : kCorePropertyOrder) out.TerminatedText(UpToNul(stored.*property));
  out.Write(kPropertyEnd);
  return block;
}

CoreProperties ParseCorePropertiesBlock(ByteView block) {
  CoreProperties properties;
  if (block.size() <= (kCorePropertyOrder.size() + 1) * sizeof(char16_t)) return properties;
  const std::u16string texts = ByteReader(block).Text(block.size() / sizeof(char16_t));
  std::u16string_view rest = texts;
  for (const auto property : kCorePropertyOrder) {
    const std::u16string_view text = UpToNul(rest);
    if (text.size() == rest.size()) break;
    properties.*property = text;
    rest.remove_prefix(text.size() + 1);
  }
  properties.keywords = TabsToCommas(properties.keywords);
  return properties;
}

void DocProperty::SetBoolean(bool on) {
  type = DocPropertyType::kBoolean;
  value = on ? kTrueText : kFalseText;
}

void DocProperty::SetString(std::u16string_view escaped) {
  type = DocPropertyType::kString;
  value = DecodeXstringEscapes(escaped, kFieldSeparator + 1);
}

bool DocProperty::IsTrue() const { return value == kTrueText; }

Bytes BuildPropertiesBlock(std::span<const DocProperty> properties) {
  Bytes block;
  ByteWriter out(block);
  for (const DocProperty& property : properties) {
    const std::u16string_view typeName = kPropertyTypeNames.at(static_cast<size_t>(property.type));
    out.TerminatedText(
        Concat(property.name, kFieldSeparator, typeName, kFieldSeparator, kFieldSeparator, property.value));
  }
  if (!properties.empty()) out.Write(kPropertyEnd);
  return block;
}

std::vector<DocProperty> ParsePropertiesBlock(ByteView block) {
  const std::u16string text = ByteReader(block).Text(block.size() / sizeof(char16_t));
  std::u16string_view rest = text;
  std::vector<DocProperty> properties;
  while (auto property = TakeProperty(rest)) properties.push_back(*std::move(property));
  return properties;
}

}  // namespace nq
