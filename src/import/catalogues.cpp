/*
 * Reads the parts in the order in which the members are declared, because later members take
 * earlier ones: the font list needs the font table, the theme and the installed fonts, and the
 * settings need the theme. A missing part reaches its reader as a null root, or, for the theme, as
 * a default `Theme`.
 */
#include "import/catalogues.h"

#include "core/error.h"

namespace nq {
namespace {

Theme ReadThemePart(const SourcePackage& package) {
  const std::optional<ParsedPart> part = package.ParsePart(WellKnownPart::kTheme);
  return part ? Theme::ImportTheme(part->Root()) : Theme();
}

/// A document whose styles are damaged is still worth having.
std::optional<ParsedPart> ParseStylesPart(const SourcePackage& package) {
  try {
    return package.ParsePart(WellKnownPart::kStyles);
  } catch (const exception& error) {
    // Lack of memory says nothing about the styles, so it still ends the import. After other
    // errors the style sheet gets a null root, as if the part were missing.
    if (error.Code() == ErrorCode::kOutOfMemory) throw;
    return std::nullopt;
  }
}

}  // namespace

Catalogues::Catalogues(const SourcePackage& package, std::u16string_view application, uint64_t deviceContext)
    : fontTablePart(package.ParsePart(WellKnownPart::kFontTable)),
      theme(ReadThemePart(package)),
      installedFonts(platform::OpenSystemFonts(deviceContext)),
      fonts(fontTablePart.Get(), theme, *installedFonts),
      settingsPart(package.ParsePart(WellKnownPart::kSettings)),
      settings(ImportSettings(settingsPart.Get(), application, theme)) {
  fonts.TakeThemeFonts(theme);
}

ListsAndStyles::ListsAndStyles(const SourcePackage& package, FontList& fonts)
    : numbering(OptionalRoot(package.ParsePart(WellKnownPart::kNumbering)).Get(), fonts),
      stylesPart(ParseStylesPart(package)),
      styles(stylesPart.Get(), fonts) {}

}  // namespace nq
