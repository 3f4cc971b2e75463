#include "import/ooxml/theme.h"

#include <algorithm>
#include <vector>

#include "core/text.h"
#include "import/ooxml/attributes.h"
#include "import/ooxml/color_reader.h"
#include "import/ooxml/fill_reader.h"

namespace nq {

struct Theme::FormatScheme {
  std::vector<ooxml::EG_FillProperties> fills;
  std::vector<ooxml::EG_FillProperties> backgroundFills;
  std::vector<ooxml::CT_LineProperties> lines;
};

namespace {

/// The slot that a child of `a:clrScheme` defines.
std::optional<ThemeColor> DefinedSlot(const Element& element) {
  switch (element.NameIn(Ns::a)) {
    case El::accent1: return ThemeColor::accent1;
    case El::accent2: return ThemeColor::accent2;
    case El::accent3: return ThemeColor::accent3;
    case El::accent4: return ThemeColor::accent4;
    case El::accent5: return ThemeColor::accent5;
    case El::accent6: return ThemeColor::accent6;
    case El::dk1: return ThemeColor::dark1;
    case El::dk2: return ThemeColor::dark2;
    case El::lt1: return ThemeColor::light1;
    case El::lt2: return ThemeColor::light2;
    case El::hlink: return ThemeColor::hyperlink;
    case El::folHlink: return ThemeColor::followedHyperlink;
    default: return std::nullopt;
  }
}

/// The slot that an attribute of `w:clrSchemeMapping` sets.
std::optional<ThemeColor> MappedSlot(const Attribute& attribute) {
  switch (attribute.WordName()) {
    case At::accent1: return ThemeColor::accent1;
    case At::accent2: return ThemeColor::accent2;
    case At::accent3: return ThemeColor::accent3;
    case At::accent4: return ThemeColor::accent4;
    case At::accent5: return ThemeColor::accent5;
    case At::accent6: return ThemeColor::accent6;
    case At::bg1: return ThemeColor::background1;
    case At::bg2: return ThemeColor::background2;
    case At::t1: return ThemeColor::text1;
    case At::t2: return ThemeColor::text2;
    case At::hyperlink: return ThemeColor::hyperlink;
    case At::followedHyperlink: return ThemeColor::followedHyperlink;
    default: return std::nullopt;
  }
}

/// The colours that a theme does not define itself, and the ones that they stand for until they are mapped.
constexpr std::pair<ThemeColor, ThemeColor> kColorAliases[] = {
    {ThemeColor::background1, ThemeColor::light1},
    {ThemeColor::background2, ThemeColor::light2},
    {ThemeColor::text1, ThemeColor::dark1},
    {ThemeColor::text2, ThemeColor::dark2},
};

bool IsDefinedByTheme(ThemeColor color) {
  return color != ThemeColor::none &&
         std::none_of(std::begin(kColorAliases), std::end(kColorAliases),
                      [color](const auto& alias) { return alias.first == color; });
}

ThemeFont ReadThemeFont(const Element& element) {
  constexpr size_t kMaxFaceLength = 31;
  const auto signedByte = [&](At name) {
    return std::optional<uint8_t>(ooxml::ParseAttribute(element, name, ParseInt8));
  };
  const std::u16string_view typeface = Truncate(ooxml::TextAttribute(element, At::typeface), kMaxFaceLength);
  return {std::u16string(typeface.empty() ? u"Times New Roman" : typeface), signedByte(At::charset),
          signedByte(At::pitchFamily)};
}

/// The script tag of the theme's script fonts for text in a language, or nothing. Chinese is written in
/// simplified characters unless its region or script says otherwise.
std::u16string_view ScriptOfLanguage(std::u16string_view tag) {
  const std::u16string lower = ToLowerAscii(tag);
  const std::u16string_view language = std::u16string_view(lower).substr(0, lower.find(u'-'));
  const std::u16string_view subtags = std::u16string_view(lower).substr(language.size());
  const auto isOneOf = [](std::u16string_view name, std::initializer_list<std::u16string_view> names) {
    return std::ranges::find(names, name) != names.end();
  };
  if (language == u"zh") {
    const bool traditional = std::ranges::any_of(
        std::initializer_list<std::u16string_view>{u"-tw", u"-hk", u"-mo", u"-hant"},
        [&](std::u16string_view mark) { return subtags.find(mark) != std::u16string_view::npos; });
    return traditional ? u"Hant" : u"Hans";
  }
  if (language == u"ja") return u"Jpan";
  if (language == u"ko") return u"Hang";
  if (isOneOf(language, {u"ar", u"fa", u"ur", u"ps", u"sd", u"ug"})) return u"Arab";
  if (isOneOf(language, {u"he", u"yi"})) return u"Hebr";
  if (language == u"th") return u"Thai";
  if (isOneOf(language, {u"hi", u"mr", u"ne", u"sa"})) return u"Deva";
  return {};
}

/// Styles are numbered from 1.
template <typename Style>
const Style* StyleNumbered(const std::vector<Style>& styles, uint32_t number) {
  return number >= 1 && number <= styles.size() ? &styles[number - 1] : nullptr;
}

}  // namespace

Theme Theme::ImportTheme(const Element& root) {
  Theme theme;
  const auto elements = root.Is(Ns::a, El::theme) ? root.Child(Ns::a, El::themeElements) : std::nullopt;
  if (!elements) return theme;

  for (const Element& scheme : elements->Children()) {
    switch (scheme.NameIn(Ns::a)) {
      case El::clrScheme: theme.ReadColorScheme(scheme); break;
      case El::fontScheme: theme.ReadFontScheme(scheme); break;
      case El::fmtScheme: theme.ReadFormatScheme(scheme); break;
      default: break;
    }
  }
  for (const auto& [alias, color] : kColorAliases) theme.ColorSlot(alias) = theme.SchemeColor(color);
  theme.defaultTextColor_ = theme.SchemeColor(ThemeColor::background1).rgb;
  return theme;
}

void Theme::ReadColorScheme(const Element& scheme) {
  for (const Element& color : scheme.Children()) {
    if (const auto slot = DefinedSlot(color)) ColorSlot(*slot) = ooxml::ReadColorElement(color, *this);
  }
}

void Theme::ReadFontScheme(const Element& scheme) {
  using enum ThemeFontSlot;
  for (const Element& collection : scheme.Children()) {
    const bool isMajor = collection.Is(Ns::a, El::majorFont);
    if (!isMajor && !collection.Is(Ns::a, El::minorFont)) continue;
    std::vector<ScriptFont> scripts;
    for (const Element& font : collection.Children()) {
      const auto readSlot = [&](ThemeFontSlot slot) {
        FontSlot(slot) = ReadThemeFont(font);
        unnamedFonts_[static_cast<size_t>(slot)] = ooxml::TextAttribute(font, At::typeface).empty();
      };
      switch (font.NameIn(Ns::a)) {
        case El::latin: readSlot(isMajor ? majorAscii : minorAscii); break;
        case El::cs: readSlot(isMajor ? majorBidi : minorBidi); break;
        case El::ea: readSlot(isMajor ? majorEastAsia : minorEastAsia); break;
        case El::font:
          if (!ooxml::TextAttribute(font, At::typeface).empty()) {
            scripts.push_back({std::u16string(ooxml::TextAttribute(font, At::script)), ReadThemeFont(font)});
          }
          break;
        default: break;
      }
    }
    if (!scripts.empty()) {
      if (!scriptFonts_) scriptFonts_ = std::make_shared<ScriptFonts>();
      (isMajor ? scriptFonts_->major : scriptFonts_->minor) = std::move(scripts);
    }
  }
  FontSlot(majorHAnsi) = Font(majorAscii);
  FontSlot(minorHAnsi) = Font(minorAscii);
}

void Theme::ReadFormatScheme(const Element& scheme) {
  if (!formats_) formats_ = std::make_shared<FormatScheme>();
  for (const Element& list : scheme.Children()) {
    for (const Element& style : list.Children()) {
      switch (list.NameIn(Ns::a)) {
        case El::fillStyleLst: ooxml::ReadFillProperties(style, *this, formats_->fills.emplace_back()); break;
        case El::bgFillStyleLst:
          ooxml::ReadFillProperties(style, *this, formats_->backgroundFills.emplace_back());
          break;
        case El::lnStyleLst:
          if (style.Is(Ns::a, El::ln)) formats_->lines.push_back(ooxml::ReadLineProperties(style, *this));
          break;
        default: break;
      }
    }
  }
}

void Theme::MapColorScheme(const Element& mapping) {
  // Two colours may change places, so every source is taken from the scheme as it was.
  const auto unmapped = colors_;
  for (const Attribute& attribute : mapping.Attributes()) {
    const auto slot = MappedSlot(attribute);
    const auto source = ParseName<ThemeColor>(attribute.value);
    if (slot && source && IsDefinedByTheme(*source))
      ColorSlot(*slot) = unmapped[static_cast<size_t>(*source)];
  }
}

void Theme::ChooseScriptFonts(const Element& languages) {
  if (!scriptFonts_) return;
  using enum ThemeFontSlot;
  const auto choose = [&](At language, ThemeFontSlot major, ThemeFontSlot minor) {
    const std::u16string_view script = ScriptOfLanguage(ooxml::TextAttribute(languages, language));
    if (script.empty()) return;
    const auto take = [&](ThemeFontSlot slot, const std::vector<ScriptFont>& fonts) {
      const auto found = std::ranges::find(fonts, script, &ScriptFont::script);
      if (unnamedFonts_[static_cast<size_t>(slot)] && found != fonts.end()) FontSlot(slot) = found->font;
    };
    take(major, scriptFonts_->major);
    take(minor, scriptFonts_->minor);
  };
  choose(At::eastAsia, majorEastAsia, minorEastAsia);
  choose(At::bidi, majorBidi, minorBidi);
}

std::optional<Color> Theme::ResolveThemeColor(const ThemeColorRef& reference) const {
  constexpr double kUnchanged = 255;
  const ooxml::EG_ColorChoice& color = SchemeColor(reference.color);
  if (!color.rgb || (!reference.tint && !reference.shade)) return color.rgb;

  Hsl hsl = color.hsl;
  if (reference.tint) {
    const double tint = *reference.tint / kUnchanged;
    hsl.lightness = hsl.lightness * tint + (1 - tint);
  } else {
    hsl.lightness = hsl.lightness * *reference.shade / kUnchanged;
  }
  hsl.lightness = std::clamp(hsl.lightness, 0.0, 1.0);
  return HslToRgb(hsl);
}

Color Theme::DefaultTextColor() const { return defaultTextColor_ ? *defaultTextColor_ : WindowTextColor(); }

const ooxml::EG_FillProperties* Theme::FillStyle(uint32_t index) const {
  constexpr uint32_t kBackgroundBase = 1000;
  if (!formats_) return nullptr;
  return index < kBackgroundBase ? StyleNumbered(formats_->fills, index)
                                 : StyleNumbered(formats_->backgroundFills, index - kBackgroundBase);
}

const ooxml::CT_LineProperties* Theme::LineStyle(uint32_t index) const {
  return formats_ ? StyleNumbered(formats_->lines, index) : nullptr;
}

}  // namespace nq
