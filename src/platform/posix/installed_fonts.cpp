#include "platform/posix/installed_fonts.h"

#include <fontconfig/fontconfig.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/posix/shared_library.h"

namespace nq::platform {
namespace {

struct Fontconfig : SharedLibrary {
  Fontconfig() : SharedLibrary("libfontconfig.so.1") {}

  QV_LIBRARY_FUNCTION(FcInitLoadConfigAndFonts);
  QV_LIBRARY_FUNCTION(FcConfigDestroy);
  QV_LIBRARY_FUNCTION(FcConfigGetFonts);
  QV_LIBRARY_FUNCTION(FcPatternGetInteger);
  QV_LIBRARY_FUNCTION(FcPatternGetString);

  const char* Text(const FcPattern* font, const char* property, int index = 0) const {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, property, index, &text) == FcResultMatch ? reinterpret_cast<char*>(text)
                                                                             : nullptr;
  }

  int Number(const FcPattern* font, const char* property, int fallback) const {
    FcPatternGetInteger(font, property, 0, &fallback);
    return fallback;
  }

  int DistanceFromPlain(const FcPattern* font) const {
    return std::abs(Number(font, FC_WEIGHT, FC_WEIGHT_REGULAR) - FC_WEIGHT_REGULAR) +
           std::abs(Number(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL) +
           Number(font, FC_SLANT, FC_SLANT_ROMAN);
  }
};

struct FamilyEntry {
  FontFile file;
  int distanceFromPlain;
};
using Families = std::unordered_map<std::u16string, FamilyEntry>;

std::u16string FamilyKey(icu::UnicodeString name) {
  name.foldCase();
  return {name.getBuffer(), static_cast<size_t>(name.length())};
}

Families ListFamilies() {
  const Fontconfig library;
  if (!library) return {};
  // A configuration of our own, since the current one belongs to the host.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(library.FcInitLoadConfigAndFonts(),
                                                              library.FcConfigDestroy);
  const FcFontSet* fonts = config ? library.FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
  if (!fonts) return {};

  Families families;
  for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    const char* path = library.Text(font, FC_FILE);
    if (!path) continue;
    const FamilyEntry face{{path, library.Number(font, FC_INDEX, 0)}, library.DistanceFromPlain(font)};
    for (int index = 0; const char* name = library.Text(font, FC_FAMILY, index); ++index) {
      FamilyEntry& best =
          families.try_emplace(FamilyKey(icu::UnicodeString::fromUTF8(name)), face).first->second;
      if (face.distanceFromPlain < best.distanceFromPlain) best = face;
    }
  }
  return families;
}

}  // namespace

const FontFile* FindInstalledFont(std::u16string_view family) {
  static const Families families = ListFamilies();
  const auto found = families.find(FamilyKey({family.data(), static_cast<int32_t>(family.size())}));
  return found == families.end() ? nullptr : &found->second.file;
}

}  // namespace nq::platform
