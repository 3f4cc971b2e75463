/*
 * Turns the children of `w:pPr` into paragraph formatting along two paths. ReadParagraphProperty
 * writes one child straight into a ParagraphFormat, while CollectParagraphProperties gathers a
 * whole element into a ParagraphPropertyList, where an empty member means "not given". Such lists
 * can be layered with Merge and are written to a format later by the Apply functions. Both paths
 * share the templates below, which look at the target type only where a stored value is treated
 * differently. Order matters throughout: a list reference clears the record of own indents, and
 * ApplyListLevelProperties relies on that record to decide which indents survive a list level.
 */
#include "import/format/paragraph_properties.h"

#include <type_traits>

#include "core/measures.h"
#include "import/format/attribute_values.h"
#include "import/sax/element.h"

namespace nq {
namespace {

// In the templates of this file `Target` is a ParagraphFormat or a ParagraphPropertyList, whose members have
// the same names.

template <class Target>
constexpr bool kIsStored = std::is_same_v<Target, ParagraphPropertyList>;

// Attributes that are absent keep what `frame` already holds, and so do numbers that can't be
// parsed. A name that can't be parsed sets a fixed fallback instead, which may differ from the
// member's default: an unknown `w:wrap` gives none, whereas a missing one leaves the initial
// around.
void ReadFrameProperties(const Element& element, FrameProperties& frame) {
  for (const Attribute& attribute : element.Attributes()) {
    const std::u16string_view text = attribute.value;
    switch (attribute.WordName()) {
      case At::dropCap: frame.dropCap = ParseName<DropCap>(text).value_or(DropCap::none); break;
      case At::lines: AssignIfGiven(frame.lines, ParseInt32(text)); break;
      case At::w: AssignIfGiven(frame.width, ParseTwipsMeasure(text)); break;
      case At::h: AssignIfGiven(frame.height, ParseTwipsMeasure(text)); break;
      case At::hSpace: AssignIfGiven(frame.hSpace, ParseTwipsMeasure(text)); break;
      case At::vSpace: AssignIfGiven(frame.vSpace, ParseTwipsMeasure(text)); break;
      case At::x: AssignIfGiven(frame.x, ParseSignedTwipsMeasure(text)); break;
      case At::y: AssignIfGiven(frame.y, ParseSignedTwipsMeasure(text)); break;
      case At::wrap: frame.wrap = ParseName<FrameWrap>(text).value_or(FrameWrap::none); break;
      case At::hAnchor: frame.hAnchor = ParseName<FrameAnchor>(text).value_or(FrameAnchor::text); break;
      case At::vAnchor: frame.vAnchor = ParseName<FrameAnchor>(text).value_or(FrameAnchor::text); break;
      case At::xAlign: frame.xAlign = ParseName<XAlign>(text).value_or(XAlign::center); break;
      case At::yAlign: frame.yAlign = ParseName<YAlign>(text).value_or(YAlign::center); break;
      case At::hRule: frame.heightRule = ParseName<HeightRule>(text).value_or(HeightRule::auto_); break;
      case At::anchorLock: frame.anchorLock = IsOn(text); break;
      default: break;
    }
  }
}

/// The two attributes that state the indent of the first line. Whatever their order, the hanging one wins.
struct FirstLineIndent {
  // Negative when hanging, and empty as long as neither attribute has given a usable number.
  std::optional<int64_t> value;
  bool hangs = false;

  // Does nothing once a hanging indent is known, which covers the case where the hanging attribute
  // comes first.
  void SetIndented(std::optional<int64_t> indent) {
    if (indent && !hangs) value = indent;
  }
  // Replaces an earlier first-line value: 200 indented and 360 hanging give -360 in either order.
  // An empty argument leaves `hangs` false, so an unusable hanging attribute doesn't suppress the
  // indented one.
  void SetHanging(std::optional<int64_t> indent) {
    // The number is already 64 bits wide here, so negating it can't wrap as an unsigned or the
    // lowest 32-bit value would.
    if (indent) *this = {-*indent, true};
  }
};

/// The sides' older names, "left" and "right", mean the start and the end. Documents in the strict namespace
/// write them too, and mean the same.
At IndentAttributeName(const Attribute& attribute) {
  switch (attribute.WordName()) {
    case At::left: return At::start;
    case At::right: return At::end;
    case At::leftChars: return At::startChars;
    case At::rightChars: return At::endChars;
    default: return attribute.WordName();
  }
}

// Start and end are stored as they are met, but the first line waits until the loop is over
// because two attributes decide it. Only the indents in twips are marked in `ownIndents`; those in
// characters leave no mark, so ApplyListLevelProperties doesn't shield them.
template <class Target>
void ReadIndents(const Element& element, Target& target) {
  // Value and mark go together: an attribute that can't be parsed neither changes the indent nor
  // claims it as the paragraph's own.
  const auto setIndent = [&](auto& member, Indent indent, const auto& value) {
    AssignIfGiven(member, value);
    if (value) target.ownIndents.Set(indent);
  };
  FirstLineIndent twips;
  FirstLineIndent chars;
  for (const Attribute& attribute : element.Attributes()) {
    std::u16string_view text = attribute.value;
    switch (IndentAttributeName(attribute)) {
      case At::start: setIndent(target.start, Indent::kStart, ParseSignedTwipsMeasure(text)); break;
      case At::end: setIndent(target.end, Indent::kEnd, ParseSignedTwipsMeasure(text)); break;
      case At::startChars: AssignIfGiven(target.startChars, ParseInt32(text)); break;
      case At::endChars: AssignIfGiven(target.endChars, ParseInt32(text)); break;
      case At::firstLine: twips.SetIndented(ParseTwipsMeasure(text)); break;
      case At::hanging:
        // For a stored list a leading minus is dropped, so "-360" and "360" both end up as a first
        // line of -360. When reading straight into a format, the text reaches the parser
        // unchanged.
        if (kIsStored<Target> && text.starts_with(u'-')) text.remove_prefix(1);
        twips.SetHanging(ParseTwipsMeasure(text));
        break;
      case At::firstLineChars: chars.SetIndented(ParseInt32(text)); break;
      case At::hangingChars: chars.SetHanging(ParseInt32(text)); break;
      default: break;
    }
  }
  // With neither attribute given, `value` is empty, and both the inherited first line and its mark
  // stay as they were.
  setIndent(target.firstLine, Indent::kFirstLine, twips.value);
  AssignIfGiven(target.firstLineChars, chars.value);
}

template <class Target>
void ReadSpacing(const Element& element, Target& target) {
  for (const Attribute& attribute : element.Attributes()) {
    const std::u16string_view text = attribute.value;
    switch (attribute.WordName()) {
      case At::before: AssignIfGiven(target.before, ParseTwipsMeasure(text)); break;
      case At::after: AssignIfGiven(target.after, ParseTwipsMeasure(text)); break;
      case At::beforeLines: AssignIfGiven(target.beforeLines, ParseInt32(text)); break;
      case At::afterLines: AssignIfGiven(target.afterLines, ParseInt32(text)); break;
      case At::beforeAutospacing: target.flags.Set(ParagraphFlag::kBeforeAutospacing, IsOn(text)); break;
      case At::afterAutospacing: target.flags.Set(ParagraphFlag::kAfterAutospacing, IsOn(text)); break;
      // The number is stored without regard to the rule, which may come in a later attribute. A
      // line of 360 thus means one and a half lines under "auto" and 18 points under a rule that
      // counts in twips.
      case At::line: AssignIfGiven(target.line, ParseSignedTwipsMeasure(text)); break;
      case At::lineRule: target.lineRule = ParseName<LineRule>(text).value_or(LineRule::auto_); break;
      default: break;
    }
  }
}

std::optional<int32_t> ReadDecimalVal(const Element& element) {
  return ParseInt32(element.Val().value_or(u""));
}

std::optional<uint8_t> ReadOutlineLevel(const Element& element) {
  const auto level = ParseUInt8(element.Val().value_or(u""));
  // An empty optional compares less than any number, so a failed parse passes through as empty.
  // Level 9 is accepted as body text; 10 becomes empty, and the caller then keeps the level in
  // force.
  return level > kBodyTextOutlineLevel ? std::nullopt : level;
}

template <class Target>
void ReadNumberingProperty(const Element& numPr, Target& target) {
  // Indents seen before the list reference no longer count as own, though their values stay in
  // place. A `w:ind` that follows in the same `w:pPr` sets its marks again and so wins over the
  // list level.
  target.ownIndents = {};
  for (const Element& child : numPr.Children()) {
    if (child.WordName() == El::ilvl) AssignIfGiven(target.ilvl, ReadDecimalVal(child));
    // A `numId` of 0 is a given value like any other and takes the paragraph out of an inherited
    // list.
    if (child.WordName() == El::numId) AssignIfGiven(target.numId, ReadDecimalVal(child));
  }
}

template <class Target>
void ChangeTabStop(Target& target, const TabStop& stop) {
  // Formats and lists keep their stops in the same type, so overloading on the argument couldn't
  // tell them apart. The target type decides whether the stop is recorded as a change or carried
  // out.
  kIsStored<Target> ? RecordTabStop(target.tabs, stop) : SetTabStop(target.tabs, stop);
}

template <class Target>
void ReadTabStops(const Element& tabs, Target& target) {
  for (const Element& child : tabs.Children()) {
    if (child.WordName() != El::tab) continue;
    if (const auto stop = ReadTabStop(child)) ChangeTabStop(target, *stop);
  }
}

// The corner cells are named by compass point with the first row as north, so first row and last
// column give kNeCell. Odd bands are band 1 and even ones band 2.
std::optional<TableCondition> CnfStyleConditionOf(At name) {
  switch (name) {
    case At::firstRow: return TableCondition::kFirstRow;
    case At::lastRow: return TableCondition::kLastRow;
    case At::firstColumn: return TableCondition::kFirstCol;
    case At::lastColumn: return TableCondition::kLastCol;
    case At::oddVBand: return TableCondition::kBand1Vert;
    case At::evenVBand: return TableCondition::kBand2Vert;
    case At::oddHBand: return TableCondition::kBand1Horz;
    case At::evenHBand: return TableCondition::kBand2Horz;
    case At::firstRowLastColumn: return TableCondition::kNeCell;
    case At::firstRowFirstColumn: return TableCondition::kNwCell;
    case At::lastRowLastColumn: return TableCondition::kSeCell;
    case At::lastRowFirstColumn: return TableCondition::kSwCell;
    default: return std::nullopt;
  }
}

// Empty for an element that is no on/off property, which makes the default branch of
// ReadCommonParagraphProperty ignore it.
std::optional<ParagraphFlag> ParagraphFlagOf(El name) {
  switch (name) {
    case El::keepNext: return ParagraphFlag::kKeepNext;
    case El::keepLines: return ParagraphFlag::kKeepLines;
    case El::pageBreakBefore: return ParagraphFlag::kPageBreakBefore;
    case El::widowControl: return ParagraphFlag::kWidowControl;
    case El::suppressLineNumbers: return ParagraphFlag::kSuppressLineNumbers;
    case El::suppressAutoHyphens: return ParagraphFlag::kSuppressAutoHyphens;
    case El::kinsoku: return ParagraphFlag::kKinsoku;
    case El::wordWrap: return ParagraphFlag::kWordWrap;
    case El::overflowPunct: return ParagraphFlag::kOverflowPunct;
    case El::topLinePunct: return ParagraphFlag::kTopLinePunct;
    case El::autoSpaceDE: return ParagraphFlag::kAutoSpaceDE;
    case El::autoSpaceDN: return ParagraphFlag::kAutoSpaceDN;
    case El::bidi: return ParagraphFlag::kBidi;
    case El::adjustRightInd: return ParagraphFlag::kAdjustRightInd;
    case El::snapToGrid: return ParagraphFlag::kSnapToGrid;
    case El::contextualSpacing: return ParagraphFlag::kContextualSpacing;
    case El::mirrorIndents: return ParagraphFlag::kMirrorIndents;
    case El::suppressOverlap: return ParagraphFlag::kSuppressOverlap;
    default: return std::nullopt;
  }
}

/// The properties that mean the same in a paragraph and in a style.
template <class Target>
void ReadCommonParagraphProperty(const Element& child, Target& target) {
  const El name = child.WordName();
  switch (name) {
    case El::ind: ReadIndents(child, target); break;
    case El::spacing: ReadSpacing(child, target); break;
    case El::numPr: ReadNumberingProperty(child, target); break;
    case El::tabs: ReadTabStops(child, target); break;
    case El::outlineLvl: AssignIfGiven(target.outlineLevel, ReadOutlineLevel(child)); break;
    case El::divId: AssignIfGiven(target.divId, ReadDecimalVal(child)); break;
    case El::textAlignment: AssignIfGiven(target.textAlignment, child.ReadValName<TextAlignment>()); break;
    case El::textDirection: AssignIfGiven(target.textDirection, child.ReadValName<TextDirection>()); break;
    case El::textboxTightWrap:
      AssignIfGiven(target.textboxTightWrap, child.ReadValName<TextboxTightWrap>());
      break;
    default:
      if (const auto flag = ParagraphFlagOf(name)) target.flags.Set(*flag, child.ReadValOnOff());
  }
}

/// Everything but the flags and the borders.
template <class Target>
void CopyGivenParagraphValues(Target& target, const ParagraphPropertyList& list) {
  // The marks must be cleared before those of `list` are added, or the list would lose its own. If
  // the target has marks for start and end, and the list gives a `numId` and a start, only the
  // start is marked afterwards.
  if (list.numId || list.ilvl) target.ownIndents = {};
  target.ownIndents.Set(list.ownIndents);
  AssignIfGiven(target.numId, list.numId);
  AssignIfGiven(target.ilvl, list.ilvl);
  AssignIfGiven(target.start, list.start);
  AssignIfGiven(target.end, list.end);
  AssignIfGiven(target.firstLine, list.firstLine);
  AssignIfGiven(target.startChars, list.startChars);
  AssignIfGiven(target.endChars, list.endChars);
  AssignIfGiven(target.firstLineChars, list.firstLineChars);
  AssignIfGiven(target.before, list.before);
  AssignIfGiven(target.after, list.after);
  AssignIfGiven(target.beforeLines, list.beforeLines);
  AssignIfGiven(target.afterLines, list.afterLines);
  AssignIfGiven(target.line, list.line);
  AssignIfGiven(target.lineRule, list.lineRule);
  AssignIfGiven(target.justification, list.justification);
  AssignIfGiven(target.textDirection, list.textDirection);
  AssignIfGiven(target.textAlignment, list.textAlignment);
  AssignIfGiven(target.textboxTightWrap, list.textboxTightWrap);
  AssignIfGiven(target.outlineLevel, list.outlineLevel);
  AssignIfGiven(target.divId, list.divId);
  // The conditions are replaced as a set, not united with those already there.
  AssignIfGiven(target.cnfStyle, list.cnfStyle);
  AssignIfGiven(target.shading, list.shading);
  // Stops are passed on one at a time, so those of the target that the list doesn't mention aren't
  // simply overwritten by a whole new set.
  for (const TabStop& stop : list.tabs) ChangeTabStop(target, stop);
}

}  // namespace

// Flags and borders have their own way to say "not given", such as BorderSet::Unset, and so are
// merged apart from the optional members. Merging works from the base outwards, since whatever
// `later` lacks is kept from this list.
void ParagraphPropertyList::Merge(const ParagraphPropertyList& later) {
  flags.Merge(later.flags);
  MergeBorderSet(borders, later.borders);
  CopyGivenParagraphValues(*this, later);
}

Flags<TableCondition> ReadCnfStyle(const Element& cnfStyle) {
  // A transitional document may give the twelve conditions as one string of bits, the first row first.
  constexpr size_t kConditionCount = 12;
  Flags<TableCondition> conditions;
  for (const Attribute& attribute : cnfStyle.Attributes()) {
    if (attribute.WordName() == At::val && !attribute.strict) {
      // Returns at once, dropping conditions gathered from earlier attributes. With the first row
      // as the highest of twelve bits, "100000000000" gives 0x800, which is kFirstRow; kWholeTable
      // lies above these bits and can't come from the string. A string that can't be parsed gives
      // no conditions.
      return Flags<TableCondition>::FromBits(
          static_cast<uint16_t>(ParseBitString(attribute.value, kConditionCount).value_or(0)));
    }
    const auto condition = CnfStyleConditionOf(attribute.WordName());
    if (condition && IsOn(attribute.value)) conditions.Set(*condition);
  }
  return conditions;
}

void ReadParagraphProperty(const Element& child, ParagraphFormat& format) {
  switch (child.WordName()) {
    case El::jc:
      // Without `w:val` the inherited justification stays, while an unknown name resets it to
      // left. CollectParagraphProperties differs: there an unknown name leaves the member empty.
      if (child.Val()) format.justification = child.ReadValName<Jc>().value_or(Jc::left);
      break;
    case El::pBdr:
      // A paragraph's own `w:pBdr` starts from a fresh set, so inherited borders don't show
      // through on sides it omits. Borders from a stored list are instead merged into those
      // present.
      format.borders = {};
      MergeBorderSet(format.borders, ReadParagraphBorders(child));
      break;
    case El::shd: format.shading = ReadShading(child); break;
    case El::framePr:
      // A frame already in the format is amended, not restarted, so attributes missing here keep
      // their earlier values.
      ReadFrameProperties(child, format.frame ? *format.frame : format.frame.emplace());
      break;
    default: ReadCommonParagraphProperty(child, format);
  }
}

// The list has no member for a frame, so `w:framePr` falls through to the common reader, which
// ignores it.
ParagraphPropertyList CollectParagraphProperties(const Element& pPr) {
  ParagraphPropertyList list;
  for (const Element& child : pPr.Children()) {
    switch (child.WordName()) {
      case El::jc: AssignIfGiven(list.justification, child.ReadValName<Jc>()); break;
      case El::pBdr: MergeBorderSet(list.borders, ReadParagraphBorders(child)); break;
      // The member is set even when no condition holds, so an empty `w:cnfStyle` still replaces an
      // earlier one when the list is applied.
      case El::cnfStyle: list.cnfStyle = ReadCnfStyle(child); break;
      case El::shd: AssignIfGiven(list.shading, CollectShading(child)); break;
      default: ReadCommonParagraphProperty(child, list);
    }
  }
  return list;
}

void ApplyParagraphProperties(ParagraphFormat& format, const ParagraphPropertyList& list) {
  list.flags.ApplyTo(format.flags);
  MergeBorderSet(format.borders, list.borders);
  CopyGivenParagraphValues(format, list);
}

void ApplyListLevelProperties(ParagraphFormat& format, const ParagraphPropertyList& list) {
  // These copies must be taken first, because applying the list overwrites the indents and also
  // adds the level's marks to `ownIndents`.
  const Flags<Indent> own = format.ownIndents;
  const int32_t start = format.start;
  const int32_t end = format.end;
  const int64_t firstLine = format.firstLine;
  ApplyParagraphProperties(format, list);
  // If the format has its own start of 720 and the level gives a start of 360 and a first line of
  // -360, the result is a start of 720 with a first line of -360.
  if (own.Has(Indent::kStart)) format.start = start;
  if (own.Has(Indent::kEnd)) format.end = end;
  if (own.Has(Indent::kFirstLine)) format.firstLine = firstLine;
}

}  // namespace nq
