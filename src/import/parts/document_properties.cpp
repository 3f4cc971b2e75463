#include "import/parts/document_properties.h"

#include <algorithm>
#include <optional>

#include "core/date_time.h"
#include "core/numbers.h"
#include "core/text.h"
#include "import/parts/source_package.h"

namespace nq {
namespace {

constexpr std::u16string_view kUserDefinedPropertySet = u"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

bool IsTypedAsW3cDate(const Element& element) {
  const std::u16string_view type = element.FindQualifiedAttribute(Ns::xsi, At::type).value_or(u"");
  return element.ResolveQNameValue(type) == Ns::dcterms && type.substr(type.find(u':') + 1) == u"W3CDTF";
}

/// In the host's form; empty for what is not a date.
std::u16string ReadPropertyDate(const Element& element) {
  if (!IsTypedAsW3cDate(element)) return {};
  const std::optional<DateTimeValue> date = ParseW3cDateTime(element.Text(), Zone::kOptional);
  return date ? FormatW3cDateTimeWithoutZone(*date).value_or(u"") : u"";
}

void ReadCoreProperties(const Element& root, DocumentProperties& properties) {
  if (!root.Is(Ns::cp, El::coreProperties)) return;
  for (const Element& property : root.Children()) {
    switch (property.Code()) {
      case Code(Ns::dc, El::title): properties.title = property.Text(); break;
      case Code(Ns::dc, El::subject): properties.core.subject = property.Text(); break;
      case Code(Ns::dc, El::creator): properties.core.creator = property.Text(); break;
      case Code(Ns::cp, El::keywords): properties.core.keywords = property.Text(); break;
      case Code(Ns::dcterms, El::created): properties.core.created = ReadPropertyDate(property); break;
      case Code(Ns::dcterms, El::modified): properties.core.modified = ReadPropertyDate(property); break;
      default: break;
    }
  }
}

void ReadExtendedProperties(const Element& root, DocumentProperties& properties) {
  if (!root.Is(Ns::extendedProperties, El::Properties)) return;
  for (const Element& property : root.Children()) {
    switch (property.NameIn(Ns::extendedProperties)) {
      case El::Application: properties.core.application = property.Text(); break;
      case El::HyperlinkBase: properties.hyperlinkBase = property.Text(); break;
      default: break;
    }
  }
}

/// The sign and digits that the text starts with; empty without a digit.
std::u16string_view LeadingIntegerText(std::u16string_view text) {
  const auto digits = text.begin() + (text.starts_with(u'-') ? 1 : 0);
  const auto end = std::find_if_not(digits, text.end(), IsAsciiDigit);
  return end == digits ? std::u16string_view() : text.substr(0, end - text.begin());
}

/// Nothing for a value that does not parse, and for a type that the host does not have.
std::optional<DocProperty> ReadPropertyValue(const Element& value) {
  const std::u16string_view trimmed = TrimSpaces(value.Text());
  DocProperty property;
  switch (value.NameIn(Ns::vt)) {
    case El::lpstr:
    case El::lpwstr: property.SetString(value.Text()); return property;
    case El::bool_:
      if (const std::optional<bool> on = ParseBoolean(trimmed)) property.SetBoolean(*on);
      break;
    case El::r4:
    case El::r8:
      property.type = DocPropertyType::kDouble;
      property.value = ReplaceChar(trimmed, u',', u'.');
      break;
    case El::i1:
    case El::i2:
    case El::i4:
      property.type = DocPropertyType::kInt32;
      property.value = LeadingIntegerText(trimmed);
      break;
    default: break;
  }
  if (property.value.empty()) return std::nullopt;
  return property;
}

std::optional<DocProperty> ReadCustomProperty(const Element& element) {
  const std::u16string_view name = TrimSpaces(element.FindAttribute(At::name).value_or(u""));
  const std::u16string_view set = TrimSpaces(element.FindAttribute(At::fmtid).value_or(u""));
  const ElementChildren values = element.Children();
  if (name.empty() || !EqualNoCase(set, kUserDefinedPropertySet) || values.empty()) return std::nullopt;

  std::optional<DocProperty> property = ReadPropertyValue(*values.begin());
  if (property) property->name = name;
  return property;
}

void ReadCustomProperties(const Element& root, DocumentProperties& properties) {
  if (!root.Is(Ns::customProperties, El::Properties)) return;
  for (const Element& element : root.Children()) {
    if (!element.Is(Ns::customProperties, El::property)) continue;
    if (auto property = ReadCustomProperty(element)) properties.custom.push_back(std::move(*property));
  }
}

}  // namespace

DocumentProperties ImportDocProps(const SourcePackage& package, Flags<HostOption> options) {
  DocumentProperties properties;
  const auto read = [&](WellKnownPart which, void (*reader)(const Element&, DocumentProperties&)) {
    if (const std::optional<ParsedPart> part = package.ParsePart(which)) reader(part->Root(), properties);
  };
  read(WellKnownPart::kCoreProperties, ReadCoreProperties);
  read(WellKnownPart::kExtendedProperties, ReadExtendedProperties);
  if (options.Has(HostOption::kExchangeCustomProperties)) {
    read(WellKnownPart::kCustomProperties, ReadCustomProperties);
  }
  return properties;
}

Uri ChooseDocumentLocation(const ImportParameters& parameters, const DocumentProperties& properties) {
  Uri location = ParseUri(parameters.documentLocation, UriForm::kFolder);
  if (!location.IsUsable()) location = ParseUri(properties.hyperlinkBase, UriForm::kFolder);
  if (!location.IsUsable()) location = ParseUri(parameters.sourceFile, UriForm::kContainingFolder);
  return location;
}

}  // namespace nq
