/*
 * Turns the properties of a content control into plain values, and reads the details that single
 * kinds of control carry. ReadControlProperties makes one pass over the properties and keeps the
 * element that named the type, which is what the list, check box and date readers take later.
 * Absent or unusable input leaves defaults in place and is not reported as an error.
 */
#include "import/fields/control_properties.h"

#include "core/date_time.h"
#include "core/numbers.h"
#include "hostdoc/format/host_text.h"

namespace nq {
namespace {

// Gives nothing for a property that names no type, such as a lock, so that the caller keeps the
// type it has. The namespace is part of each case because the check box and some others come from
// later Word namespaces.
std::optional<ControlType> ControlTypeOf(const Element& property) {
  switch (property.Code()) {
    case Code(Ns::w, El::richText):
    case Code(Ns::w, El::text): return ControlType::kText;
    case Code(Ns::w, El::dropDownList): return ControlType::kDropDownList;
    case Code(Ns::w, El::comboBox): return ControlType::kComboBox;
    case Code(Ns::w14, El::checkbox): return ControlType::kCheckBox;
    case Code(Ns::w, El::date): return ControlType::kDate;
    case Code(Ns::w, El::equation): return ControlType::kEquation;
    case Code(Ns::w, El::bibliography):
    case Code(Ns::w, El::citation):
    case Code(Ns::w, El::docPartList):
    case Code(Ns::w, El::group):
    case Code(Ns::w, El::picture):
    case Code(Ns::w14, El::entityPicker):
    case Code(Ns::w15, El::repeatingSection):
    case Code(Ns::w15, El::repeatingSectionItem): return ControlType::kOther;
    default: return std::nullopt;
  }
}

Flags<HostFieldFlag> ContentControlLockFlags(const Element& lock) {
  const std::optional<std::u16string_view> value = lock.Val();
  // One value stands for both locks; an absent or different value sets neither flag.
  const bool both = value == u"sdtContentLocked";
  Flags<HostFieldFlag> flags;
  flags.Set(HostFieldFlag::kUndeletable, both || value == u"sdtLocked");
  flags.Set(HostFieldFlag::kReadOnly, both || value == u"contentLocked");
  return flags;
}

bool IsTocGallery(const Element& documentPart) {
  const std::optional<Element> gallery = documentPart.WordChild(El::docPartGallery);
  return gallery && gallery->Val() == u"Table of Contents";
}

void ReadGlyph(const Element& checkBox, El state, char16_t& glyph) {
  const std::optional<Element> element = checkBox.Child(Ns::w14, state);
  // A missing element or unreadable number becomes 0, which the test below rejects, so the
  // caller's default glyph stays. "2612" gives U+2612, while "0007" is below the space and changes
  // nothing.
  const uint32_t code = element ? ParseHexValue(element->Val().value_or(u""), 4).value_or(0) : 0;
  // The host reads a control character as structure.
  if (code >= u' ' && !host_char::IsPlaceholder(static_cast<char16_t>(code)))
    glyph = static_cast<char16_t>(code);
}

}  // namespace

ControlProperties ReadControlProperties(const Element& control) {
  ControlProperties properties;
  const std::optional<Element> sdtPr = control.WordChild(El::sdtPr);
  // Without properties the control counts as text and has no type element.
  if (!sdtPr) return properties;
  for (const Element& property : sdtPr->Children()) {
    if (const std::optional<ControlType> type = ControlTypeOf(property)) {
      // Type and element are set together, so any type other than text comes with an element that
      // callers may dereference. If several properties name a type, the last one wins.
      properties.type = *type;
      properties.typeElement = property;
    }
    switch (property.WordName()) {
      case El::lock: properties.lock = ContentControlLockFlags(property); break;
      case El::showingPlcHdr: properties.showsPlaceholder = property.ReadValOnOff(); break;
      case El::docPartObj:
      case El::equation: properties.isTableOfContents |= IsTocGallery(property); break;
      default: break;
    }
  }
  return properties;
}

FieldType ControlFieldType(ContentLevel level) {
  switch (level) {
    case ContentLevel::kCell: return FieldType::kSdtCell;
    case ContentLevel::kRun: return FieldType::kSdtRun;
    case ContentLevel::kRow: return FieldType::kSdtRow;
    case ContentLevel::kBlock: break;
  }
  return FieldType::kSdtBlock;
}

std::vector<std::u16string> ReadListItems(const Element& list) {
  std::vector<std::u16string> entries;
  for (const Element& item : list.Children()) {
    if (item.WordName() != El::listItem) continue;
    // The shown text falls back to the value: an item with only the value "r" is listed as "r". An
    // item with neither still adds an empty entry, so the positions of the others hold.
    entries.emplace_back(
        item.FindWordAttribute(At::displayText).value_or(item.FindWordAttribute(At::value).value_or(u"")));
  }
  return entries;
}

CheckBoxGlyphs ReadCheckBoxGlyphs(const Element& checkBox) {
  CheckBoxGlyphs glyphs;
  ReadGlyph(checkBox, El::checkedState, glyphs.checked);
  ReadGlyph(checkBox, El::uncheckedState, glyphs.unchecked);
  return glyphs;
}

DateFieldPayload ReadControlDate(const Element& date) {
  DateFieldPayload payload;
  // A date that is missing or cannot be parsed leaves the payload's time as it was constructed;
  // the format is read either way.
  if (const auto time =
          ParseW3cDateTime(date.FindWordAttribute(At::fullDate).value_or(u""), Zone::kOptional)) {
    payload.fileTime = time->Utc();
  }
  if (const std::optional<Element> format = date.WordChild(El::dateFormat))
    payload.format = format->Val().value_or(u"");
  return payload;
}

}  // namespace nq
