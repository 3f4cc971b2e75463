/*
 * Builds one record per section from the section properties found in the body, and resolves the
 * document's background colour. Each record starts from its defaults, apart from the page-number
 * start, which is carried over from the section before; the children of the properties then
 * overwrite single fields. Values that cannot be parsed mostly fall back to zero or to what the
 * field already held, so a bad attribute does not stop the import. Header and footer references
 * are stored as resolved part names for a later step to read.
 */
#include "import/engine/section_reader.h"

#include <algorithm>

#include "core/measures.h"
#include "core/numbers.h"
#include "import/engine/story_outline.h"
#include "import/format/attribute_values.h"
#include "import/parts/document_settings.h"
#include "package/relationships.h"

namespace nq {
namespace {

uint32_t TwipsOrZero(std::u16string_view text) { return ParseTwipsMeasure(text).value_or(0); }
int32_t SignedTwipsOrZero(std::u16string_view text) { return ParseSignedTwipsMeasure(text).value_or(0); }

void ReadPageSize(const Element& size, SectionRecord& section) {
  for (const Attribute& attribute : size.Attributes()) {
    switch (attribute.WordName()) {
      case At::w:
        // A width of zero, or one that cannot be read, keeps the record's present width; the
        // height below follows the same rule.
        if (const uint32_t width = TwipsOrZero(attribute.value)) section.pageWidth = width;
        break;
      case At::h:
        if (const uint32_t height = TwipsOrZero(attribute.value)) section.pageHeight = height;
        break;
      case At::orient:
        section.orientation = ParseName<PageOrientation>(attribute.value).value_or(section.orientation);
        break;
      default: break;
    }
  }
}

/// The host has no gutter, so it widens the margin that Word leaves it beside unless asked otherwise, the
/// left one.
void ReadPageMargins(const Element& margins, SectionRecord& section) {
  // Attributes can come in any order, so the gutter is held back until the left margin is final.
  uint32_t gutter = 0;
  for (const Attribute& attribute : margins.Attributes()) {
    switch (attribute.WordName()) {
      case At::left: section.margins.left = SignedTwipsOrZero(attribute.value); break;
      case At::top: section.margins.top = SignedTwipsOrZero(attribute.value); break;
      case At::right: section.margins.right = SignedTwipsOrZero(attribute.value); break;
      case At::bottom: section.margins.bottom = SignedTwipsOrZero(attribute.value); break;
      case At::header: section.headerDistance = TwipsOrZero(attribute.value); break;
      case At::footer: section.footerDistance = TwipsOrZero(attribute.value); break;
      case At::gutter: gutter = TwipsOrZero(attribute.value); break;
      default: break;
    }
  }
  // With a left margin of 1440 and a gutter of 720, the result is 2160. The sum is made in 64 bits
  // because adding an unsigned gutter to a negative margin in 32 bits would wrap; the result is
  // then limited to the field's range.
  section.margins.left = Saturate<int32_t>(int64_t{section.margins.left} + gutter);
}

void ReadColumn(const Element& column, std::vector<SectionColumn>& columns) {
  const uint32_t width = TwipsOrZero(column.FindWordAttribute(At::w).value_or(u""));
  // A column without a usable width is left out, and columns beyond the maximum are ignored.
  if (width == 0 || columns.size() == SectionColumns::kMaxCount) return;
  columns.push_back({width, TwipsOrZero(column.FindWordAttribute(At::space).value_or(u""))});
}

void ReadColumns(const Element& element, SectionColumns& columns) {
  for (const Attribute& attribute : element.Attributes()) {
    switch (attribute.WordName()) {
      case At::equalWidth: columns.equalWidth = IsOn(attribute.value); break;
      case At::sep: columns.separator = IsOn(attribute.value); break;
      case At::space: columns.spacing = TwipsOrZero(attribute.value); break;
      case At::num:
        // An unreadable number counts as 1, and the rest is forced into the range from 1 to the
        // maximum, so 0 becomes 1.
        columns.count =
            std::clamp<int32_t>(ParseInt32(attribute.value).value_or(1), 1, SectionColumns::kMaxCount);
        break;
      default: break;
    }
  }
  // Equal columns need only the count and the spacing, so their `w:col` children are not read.
  // This can be decided only after the loop, once `w:equalWidth` has been seen.
  if (columns.equalWidth) return;

  columns.unequal.clear();
  for (const Element& child : element.Children()) {
    if (child.Is(Ns::w, El::col)) ReadColumn(child, columns.unequal);
  }
  // For unequal columns the list decides, not `w:num`: a count of 3 with two usable `w:col`
  // children gives 2.
  columns.count = static_cast<uint32_t>(columns.unequal.size());
}

void ReadPageNumbering(const Element& numbering, SectionRecord& section) {
  if (const auto start = numbering.FindWordAttribute(At::start)) {
    // The presence of the attribute is what restarts the numbering; a start that is not a number
    // restarts it at 1.
    section.pageNumberStart = ParseInt32(*start).value_or(1);
    section.restartsPageNumbers = true;
  }
  if (const auto name = numbering.FindWordAttribute(At::fmt)) {
    const NumberFormat format = ParseName<NumberFormat>(*name).value_or(NumberFormat::none);
    // A page number needs a format that counts, so bullets, no format and unknown names all become
    // decimal. Without `w:fmt` the record keeps its format.
    const bool counts = format != NumberFormat::bullet && format != NumberFormat::none;
    section.pageNumberFormat = counts ? format : NumberFormat::decimal;
  }
}

PageBorders ReadPageBorders(const Element& element) {
  const auto text = [&](At name) { return element.FindWordAttribute(name).value_or(u""); };
  PageBorders borders;
  borders.display = ParseName<PageBorderDisplay>(text(At::display)).value_or(borders.display);
  borders.offsetFrom = ParseName<PageBorderOffset>(text(At::offsetFrom)).value_or(borders.offsetFrom);
  // The sides of a page border are read by the same code as those of a paragraph border.
  MergeBorderSet(borders.sides, ReadParagraphBorders(element));
  return borders;
}

HeaderSlot SlotOfReference(HeaderFooterType type, bool isFooter) {
  if (type == HeaderFooterType::even) return isFooter ? HeaderSlot::kEvenFooter : HeaderSlot::kEvenHeader;
  if (type == HeaderFooterType::first) return isFooter ? HeaderSlot::kFirstFooter : HeaderSlot::kFirstHeader;
  return isFooter ? HeaderSlot::kFooter : HeaderSlot::kHeader;
}

void ReadHeaderReference(const Element& reference, const Relationships& relationships,
                         const DocumentSettings& settings, SectionRecord& section) {
  const bool isFooter = reference.Name() == El::footerReference;
  const auto type = ParseName<HeaderFooterType>(reference.FindWordAttribute(At::type).value_or(u""));
  // Even-page references count only when the document's settings tell even pages from odd ones;
  // otherwise the slot stays empty.
  if (type == HeaderFooterType::even && !settings.evenAndOddHeaders) return;
  std::u16string& partName =
      section.headerParts[SlotOfReference(type.value_or(HeaderFooterType::default_), isFooter)];
  // A reference with a missing or unknown type goes to the default slot, but only while that is
  // empty. One with an explicit type replaces what is there, so an explicit default wins whichever
  // of the two comes first.
  if (!type && !partName.empty()) return;

  const RelationshipRecord* found =
      relationships.FindRelationshipById(reference.FindQualifiedAttribute(Ns::r, At::id).value_or(u""));
  // The relationship must be internal and its type must match the element, so a header reference
  // cannot pull in a footer part. When a check fails, the slot keeps its earlier value.
  if (found && found->mode == TargetMode::kInternal && !found->target.empty() &&
      found->type == (isFooter ? RelationshipType::kFooter : RelationshipType::kHeader)) {
    partName = relationships.ResolvePartTarget(found->target);
  }
}

void ReadSectionProperties(const Element& properties, const Relationships& relationships,
                           const DocumentSettings& settings, SectionRecord& section) {
  for (const Element& child : properties.Children()) {
    switch (child.WordName()) {
      case El::pgSz: ReadPageSize(child, section); break;
      case El::pgMar: ReadPageMargins(child, section); break;
      case El::cols: ReadColumns(child, section.columns); break;
      case El::titlePg: section.hasTitlePage = child.ReadValOnOff(); break;
      case El::type: section.mark = child.ReadValName<SectionMark>().value_or(section.mark); break;
      case El::pgNumType: ReadPageNumbering(child, section); break;
      case El::pgBorders: section.borders = ReadPageBorders(child); break;
      case El::headerReference:
      case El::footerReference: ReadHeaderReference(child, relationships, settings, section); break;
      default: break;
    }
  }
  // Runs once all the children are in, because they may depend on one another and their order is
  // not relied on here.
  FinishSectionRecord(section);
}

}  // namespace

std::vector<SectionRecord> ReadSections(const Element& body, const Relationships& relationships,
                                        const DocumentSettings& settings) {
  // A body that describes no section still yields one record, which then keeps its defaults
  // because the loop below has nothing to read.
  const std::vector<Element> described = FindSectionProperties(body);
  // The host numbers its sections with 16 bits.
  std::vector<SectionRecord> sections(std::max<uint16_t>(Narrow<uint16_t>(described.size()), 1));
  for (size_t index = 0; index < described.size(); ++index) {
    // Has to come before the properties are read, so that a `w:start` of the section's own
    // replaces the inherited number. If one section starts at 5 and the next gives no start, the
    // next also holds 5, but this step does not mark it as restarting.
    if (index > 0) sections[index].pageNumberStart = sections[index - 1].pageNumberStart;
    ReadSectionProperties(described[index], relationships, settings, sections[index]);
  }
  return sections;
}

Color ReadDocumentBackground(const Element& background, const Theme& theme) {
  const auto text = [&](At name) { return background.FindWordAttribute(name).value_or(u""); };
  const ThemeColorRef themeColor{ParseThemeColorIndex(text(At::themeColor)),
                                 ParseShadeOrTint(text(At::themeShade)),
                                 ParseShadeOrTint(text(At::themeTint))};
  const Color plain = ParseHexColor(text(At::color)).value_or(Color::kUnset);
  // A theme colour that resolves wins over the plain `w:color`. Whatever is left that is not an
  // RGB value, such as the unset colour, means no background.
  const Color color = theme.ResolveThemeColor(themeColor).value_or(plain);
  return IsRgb(color) ? color : Color::kNoBackground;
}

}  // namespace nq
