/*
 * Writes the document properties into up to three parts: core, extended and custom. Each exporter
 * first looks at whether the document gives it any values and returns before adding a part if not.
 * Values are checked on the way: a date that cannot be read is dropped, and a custom number that
 * does not parse is skipped with its whole property. All three parts hang on the package, not on
 * the main part.
 */
#include "export/parts/property_parts.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/numbers.h"
#include "core/text.h"

namespace nq::exp {
namespace {

/// Empty for a text that is no date.
std::u16string PropertyDate(std::u16string_view text) {
  std::optional<DateTimeValue> date = ParseW3cDateTime(text, Zone::kOptional);
  if (!date) return {};
  // W3CDTF allows a time without seconds, but the schema does not.
  if (date->GetPrecision() == DateTimeValue::Precision::kMinute) {
    // A time of 10:30 becomes 10:30:00. Other precisions, such as a date without a time, stay as
    // they are.
    date.emplace(date->Utc(), DateTimeValue::Precision::kSecond);
  }
  // A date that cannot be formatted ends up empty too, and the callers treat it like a missing
  // one.
  return FormatW3cDateTime(*date).value_or(u"");
}

// An empty text writes no element, so callers can pass every value without a test of their own.
void WritePropertyText(xml::Node root, Ns ns, El name, std::u16string_view text) {
  if (!text.empty()) root.AddElement(ns, name).SetText(text);
}

void WritePropertyDate(xml::Node root, El name, std::u16string_view date) {
  if (!date.empty())
    root.AddElement(Ns::dcterms, name).Set(Ns::xsi, At::type, u"dcterms:W3CDTF").SetText(date);
}

// Accepts what XML Schema takes for a double, which differs from what std::from_chars takes. The
// three special names count only in this spelling. A leading plus is legal in the schema but not
// for from_chars, so the sign is removed first; the next character must then be a digit or a dot,
// which keeps out "--1" and "inf".
bool IsXsdDouble(std::u16string_view text) {
  if (text == u"INF" || text == u"-INF" || text == u"NaN") return true;
  if (text.starts_with(u'+') || text.starts_with(u'-')) text.remove_prefix(1);
  if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == u'.')) return false;
  const std::string digits = ToUtf8(text);
  const char* end = digits.data() + digits.size();
  double value = 0;
  // The whole text must be used up: "1.5e3" passes, "12pt" stops at the "p" and fails. The error
  // code is not looked at, so a number beyond the range of a double still counts as one.
  return std::from_chars(digits.data(), end, value).ptr == end;
}

/// Word refuses a package in which a number is none.
bool IsWritable(const DocProperty& property) {
  // Spaces around a number are ignored in the check, though WriteCustomValue writes the value with
  // them; XML Schema collapses such spaces for numeric types.
  switch (property.type) {
    case DocPropertyType::kDouble: return IsXsdDouble(TrimSpaces(property.value));
    case DocPropertyType::kInt32: return ParseInt32(TrimSpaces(property.value)).has_value();
    default: return true;
  }
}

void WriteCustomValue(xml::Node element, const DocProperty& property) {
  const auto write = [element](El type, std::u16string_view text) {
    element.AddElement(Ns::vt, type).SetText(text);
  };
  switch (property.type) {
    case DocPropertyType::kBoolean: return write(El::bool_, property.IsTrue() ? u"true" : u"false");
    case DocPropertyType::kDouble: return write(El::r8, property.value);
    case DocPropertyType::kInt32: return write(El::i4, property.value);
    case DocPropertyType::kString: return write(El::lpwstr, property.value);
  }
}

}  // namespace

void ExportCoreProperties(ExportPackage& target, const DocumentSetup& setup) {
  const std::optional<std::u16string>& title = setup.parameters.title;
  const CoreProperties& core = setup.parameters.core;
  const std::u16string created = PropertyDate(core.created);
  const std::u16string modified = PropertyDate(core.modified);
  // A title that is present but empty is enough for a part and is written as an empty dc:title,
  // while the other values count only with text. The dates are tested after PropertyDate, so an
  // unreadable one alone creates no part.
  if (!title && Concat(core.subject, core.keywords, core.creator, created, modified).empty()) return;

  CDoxPackagePart& part = AddPackagePart(target, u"/docProps/core.xml", ContentType::kCoreProperties).part;
  // The value "dcterms:W3CDTF" of xsi:type contains a prefix, so dcterms must be declared here and
  // not just used by element names.
  const xml::Node root = part.Root().Declare({Ns::dc, Ns::dcterms, Ns::dcmitype, Ns::xsi});
  if (title) root.AddElement(Ns::dc, El::title).SetText(*title);
  WritePropertyText(root, Ns::dc, El::subject, core.subject);
  WritePropertyText(root, Ns::cp, El::keywords, core.keywords);
  WritePropertyText(root, Ns::dc, El::creator, core.creator);
  WritePropertyDate(root, El::created, created);
  WritePropertyDate(root, El::modified, modified);
  part.Finish();
}

void ExportAppProperties(ExportPackage& target, const DocumentSetup& setup) {
  const std::u16string& application = setup.parameters.core.application;
  // A location that is not usable counts as no hyperlink base.
  const std::u16string_view hyperlinkBase =
      setup.location.IsUsable() ? std::u16string_view(setup.location.text) : std::u16string_view();
  if (application.empty() && hyperlinkBase.empty()) return;

  CDoxPackagePart& part = AddPackagePart(target, u"/docProps/app.xml", ContentType::kExtendedProperties).part;
  const xml::Node root = part.Root().Declare({Ns::vt});
  WritePropertyText(root, Ns::extendedProperties, El::Application, application);
  WritePropertyText(root, Ns::extendedProperties, El::HyperlinkBase, hyperlinkBase);
  part.Finish();
}

void ExportCustomProperties(ExportPackage& target, const DocumentSetup& setup) {
  if (setup.parameters.custom.empty()) return;

  CDoxPackagePart& part =
      AddPackagePart(target, u"/docProps/custom.xml", ContentType::kCustomProperties).part;
  const xml::Node root = part.Root().Declare({Ns::vt});
  uint32_t propertyId = 2;  // A property set keeps the ids below for itself.
  for (const DocProperty& property : setup.parameters.custom) {
    // Skipping comes before the id is taken, so the written properties have the ids 2, 3, 4 and so
    // on without gaps.
    if (!IsWritable(property)) continue;
    const xml::Node element = root.AddElement(El::property)
                                  .Set(At::fmtid, u"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}")
                                  .Set(At::pid, propertyId++)
                                  .Set(At::name, property.name);
    WriteCustomValue(element, property);
  }
  part.Finish();
}

}  // namespace nq::exp
