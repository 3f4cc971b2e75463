/*
 * Fills the style sheet from the styles part in passes that build on each other. Reading makes one
 * record for each style and keeps its `basedOn` and `next` as ids, since a style may name one that
 * comes later. The ids are then resolved to indices, properties are inherited from base to derived
 * style, a default paragraph style is settled, and the styles that go to the host are numbered.
 * `references_` runs parallel to the records read, with style index 1 at position 0.
 */
#include "import/styles/style_reader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/numbers.h"
#include "hostdoc/format/builtin_styles.h"
#include "import/format/attribute_values.h"

namespace nq {
namespace {

/// The host record counts the bytes of the name in 16 bits, and a number may still be added to it.
constexpr size_t kMaxStyleNameLength = 32000;

// A style with no known type accepts a base of any type, a numbering style accepts none, and the
// others need a base of their own type.
bool CanBeBasedOn(const ImportedStyle& style, const ImportedStyle& base) {
  return style.type != StyleType::numbering && (!style.type || style.type == base.type);
}

/// A table style takes what its base says of each condition, as it does of the whole table.
void InheritConditionalFormats(std::vector<ConditionalFormat>& formats,
                               const std::vector<ConditionalFormat>& base) {
  for (const ConditionalFormat& inherited : base) {
    // A condition that the style lacks is copied whole. For one that it has, the base's properties
    // go underneath its own.
    const auto own = std::ranges::find(formats, inherited.condition, &ConditionalFormat::condition);
    if (own == formats.end()) {
      formats.push_back(inherited);
    } else {
      own->properties.PutUnder(inherited.properties);
    }
  }
}

}  // namespace

void StyleSheet::Reader::ReadStyles(const Element& root) {
  for (const Element& child : root.Children()) {
    if (child.WordName() == El::docDefaults) ReadDocDefaults(child);
    if (child.WordName() == El::style) ReadStyle(child);
  }
  // Without any style nothing is resolved, and no default style is made up either.
  if (sheet_.IsEmpty()) return;

  ResolveReferences();
  ResolveStyleInheritance();
  // Has to follow the two passes before it: it may add a record that has no entry in
  // `references_`, and ResolveReferences would look for one.
  ChooseDefaultParagraphStyle();
  NumberHostStyles();
}

void StyleSheet::Reader::ReadDocDefaults(const Element& element) {
  const auto findProperties = [&](El holder, El name) {
    const auto found = element.WordChild(holder);
    return found ? found->WordChild(name) : std::nullopt;
  };
  Formats& defaults = sheet_.defaults_;
  if (const auto pPr = findProperties(El::pPrDefault, El::pPr)) {
    for (const Element& child : pPr->Children()) ReadParagraphProperty(child, defaults.paragraph);
  }
  if (const auto rPr = findProperties(El::rPrDefault, El::rPr)) {
    for (const Element& child : rPr->Children()) ReadRunProperty(child, defaults.run, fonts_);
    // Settled here, before any style record copies the defaults.
    for (RunFont& font : defaults.run.fonts) font = {font.Resolve(fonts_), std::nullopt};
  }
}

void StyleSheet::Reader::ReadStyle(const Element& element) {
  ImportedStyle& style = AddStyleRecord();
  style.element = element;
  if (const auto type = element.FindWordAttribute(At::type)) style.type = ParseName<StyleType>(*type);
  const std::u16string_view id = element.FindWordAttribute(At::styleId).value_or(u"");
  // When several styles share an id, references lead to the first.
  if (!id.empty()) sheet_.byId_.try_emplace(id, style.index);

  // Added for every record read, even without references, or the positions would no longer match
  // the style indices.
  References& references = references_.emplace_back();
  for (const Element& child : element.Children()) ReadStyleChild(child, style, references);
  // A style that names itself as its base has none.
  if (references.basedOn == id) references.basedOn = {};
  // Comes after the children, since it depends on the name and outline level read from them.
  Classify(style, id, IsOn(element.FindWordAttribute(At::default_).value_or(u"off")));
}

void StyleSheet::Reader::ReadStyleChild(const Element& child, ImportedStyle& style, References& references) {
  const auto value = [&] { return child.FindWordAttribute(At::val).value_or(u""); };
  switch (child.WordName()) {
    case El::name: style.name = names_.Claim(Truncate(value(), kMaxStyleNameLength)); break;
    case El::basedOn: references.basedOn = value(); break;
    case El::next: references.next = value(); break;
    case El::tblStylePr: ReadTableStyleCondition(child, style); break;
    default: ReadStyleProperties(child, style.properties);
  }
}

void StyleSheet::Reader::ReadTableStyleCondition(const Element& element, ImportedStyle& style) {
  const auto condition = ReadStyleCondition(element);
  if (!condition) return;

  std::vector<ConditionalFormat>& formats = style.conditionalFormats;
  auto format =
      std::find_if(formats.begin(), formats.end(), [&](const auto& f) { return f.condition == condition; });
  // Repeated elements for one condition share an entry, in which a later `w:pPr` or `w:rPr`
  // replaces the earlier one.
  if (format == formats.end()) format = formats.insert(format, {*condition, {}});
  for (const Element& child : element.Children()) ReadStyleProperties(child, format->properties);
}

void StyleSheet::Reader::ReadStyleProperties(const Element& child, StyleProperties& properties) {
  if (child.WordName() == El::pPr) properties.paragraph = CollectParagraphProperties(child);
  if (child.WordName() == El::rPr) properties.run = CollectRunProperties(child, fonts_);
}

void StyleSheet::Reader::Classify(ImportedStyle& style, std::u16string_view id, bool isDefault) {
  // Matching may replace the name, so it runs before the fallback to the id below. `builtin` also
  // names a row of another type, whereas `style.builtin` is set only when the types agree.
  const std::optional<uint16_t> builtin = names_.MatchBuiltinStyle(style, id);
  // A built-in heading is a heading of its level whether or not it says so.
  std::optional<uint8_t>& outlineLevel = style.properties.paragraph.outlineLevel;
  // Outline levels count from 0: the third heading row gives 2. A level that the style states
  // itself is kept.
  if (style.builtin && IsBuiltinHeading(*style.builtin) && !outlineLevel)
    outlineLevel = static_cast<uint8_t>(*style.builtin - kBuiltinHeading1);
  if (style.type == StyleType::paragraph) {
    style.goesToHost = true;
    // If several paragraph styles are marked as default, the last one wins.
    if (isDefault) sheet_.defaultParagraphStyle_ = style.index;
    if (builtin == kBuiltinNormal) normalStyle_ = style.index;
  } else if (style.type == StyleType::character) {
    // "Default Paragraph Font" is the absence of a character style.
    style.goesToHost = builtin != kBuiltinDefaultParagraphFont;
    if (isDefault) sheet_.defaultCharacterStyle_ = style.index;
  }
  // A style without a name goes to the host under its id, numbered if that is taken.
  if (style.goesToHost && style.name.empty()) style.name = names_.Claim(Truncate(id, kMaxStyleNameLength));
}

ImportedStyle& StyleSheet::Reader::AddStyleRecord() {
  ImportedStyle& style = sheet_.styles_.emplace_back();
  // Taken after the record is added, so indices start at 1.
  style.index = Narrow<StyleIndex>(sheet_.styles_.size());
  // This is a copy, so the document defaults must be read before the first style. Inherit later
  // applies the style's properties on top of it.
  style.formats = sheet_.defaults_;
  return style;
}

void StyleSheet::Reader::ResolveReferences() {
  for (ImportedStyle& style : sheet_.styles_) {
    const References& references = references_[style.index - 1];
    const ImportedStyle* base = sheet_.FindStyleById(references.basedOn);
    // A base of an unsuitable type is ignored, and the style then builds on the document defaults
    // alone.
    if (base && CanBeBasedOn(style, *base)) style.basedOn = base->index;
    const ImportedStyle* next = sheet_.FindStyleById(references.next);
    if (next && style.type == StyleType::paragraph) style.next = next->index;
  }
}

/// Climbs from each style to a resolved one and resolves the chain on the way down. The link that closes a
/// cycle is dropped.
void StyleSheet::Reader::ResolveStyleInheritance() {
  enum class Progress : uint8_t { kUnseen, kInChain, kResolved };
  // One entry more than there are styles, because indices start at 1.
  std::vector<Progress> progress(sheet_.styles_.size() + 1, Progress::kUnseen);
  // Lets the climb end at a style without a base in the same way as at one already resolved.
  progress[kNoStyle] = Progress::kResolved;

  std::vector<StyleIndex> chain;
  for (StyleIndex first = 1; first < progress.size(); ++first) {
    for (StyleIndex index = first; progress[index] == Progress::kUnseen; index = Style(index).basedOn) {
      progress[index] = Progress::kInChain;
      chain.push_back(index);
      // With 1 based on 2, 2 on 3 and 3 on 1, the climb from 1 reaches 3 and finds 1 in the chain,
      // so 3 loses its base. The link must be cut before the loop step follows it.
      if (progress[Style(index).basedOn] == Progress::kInChain) Style(index).basedOn = kNoStyle;
    }
    // The last style in the chain is the one closest to the root, so each base is complete before
    // the style built on it inherits.
    for (; !chain.empty(); chain.pop_back()) {
      Inherit(Style(chain.back()));
      progress[chain.back()] = Progress::kResolved;
    }
  }
}

// The base must already be resolved, since only its own merged properties are looked at, not those
// further up. They are merged first and then applied once to the document defaults; the base's
// finished formats are not used.
void StyleSheet::Reader::Inherit(ImportedStyle& style) {
  if (const ImportedStyle* base = sheet_.At(style.basedOn)) {
    style.properties.PutUnder(base->properties);
    InheritConditionalFormats(style.conditionalFormats, base->conditionalFormats);
  }
  if (style.type != StyleType::character)
    ApplyParagraphProperties(style.formats.paragraph, style.properties.paragraph);
  ApplyRunProperties(style.formats.run, style.properties.run, ApplyMode::kStyle);
}

void StyleSheet::Reader::ChooseDefaultParagraphStyle() {
  // The built-in normal style steps in when no paragraph style is marked as default. Only when
  // that is missing too is a new record made.
  if (sheet_.defaultParagraphStyle_ == kNoStyle) sheet_.defaultParagraphStyle_ = normalStyle_;
  if (sheet_.defaultParagraphStyle_ != kNoStyle) return;

  ImportedStyle& normal = AddStyleRecord();
  normal.name = names_.Claim(GetBuiltinStyle(kBuiltinNormal).displayName);
  normal.goesToHost = true;
  // Leaves the id with an imported style that already has it, for instance one of another type.
  sheet_.byId_.try_emplace(GetBuiltinStyle(kBuiltinNormal).id, normal.index);
  sheet_.defaultParagraphStyle_ = normal.index;
}

void StyleSheet::Reader::NumberHostStyles() {
  // Style records name each other with signed numbers. Styles beyond them stay behind like those of the host
  // itself, and the default paragraph style keeps a place.
  constexpr size_t kMostHostStyles = std::numeric_limits<int16_t>::max();
  const ImportedStyle* defaultStyle = sheet_.DefaultParagraphStyle();
  // Holds one place free until the default style has had its turn.
  bool defaultWaits = defaultStyle && defaultStyle->goesToHost;
  size_t count = 0;
  for (ImportedStyle& style : sheet_.styles_) {
    if (!style.goesToHost) continue;
    const bool isDefault = &style == defaultStyle;
    // If the default comes after 40000 other host styles, the first 32766 get numbers, the rest
    // are turned away, and the default still gets 32767.
    style.goesToHost = count + (defaultWaits && !isDefault ? 1 : 0) < kMostHostStyles;
    if (!style.goesToHost) continue;
    style.hostNumber = static_cast<uint16_t>(++count);
    defaultWaits &= !isDefault;
  }
  // Read after the loop, when the number is final. ChooseDefaultParagraphStyle has made sure that
  // there is a default style.
  const uint16_t defaultNumber = sheet_.DefaultParagraphStyle()->hostNumber;
  for (ImportedStyle& style : sheet_.styles_) {
    // Paragraphs and other styles that refer to a style left behind thus end up at the default
    // paragraph style's number.
    if (!style.goesToHost) style.hostNumber = defaultNumber;
  }
}

}  // namespace nq
