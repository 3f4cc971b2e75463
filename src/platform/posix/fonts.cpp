#include "platform/fonts.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <algorithm>

#include "platform/posix/installed_fonts.h"
#include "platform/posix/shared_library.h"

namespace nq::platform {
namespace {

// GDI's numbers.
constexpr uint8_t kAnsiCharset = 0;
constexpr uint8_t kSymbolCharset = 2;
constexpr uint32_t kSymbolSignatureBit = 0x80000000;
enum FontFamily : uint8_t {
  kDontCare = 0,
  kRoman = 0x10,
  kSwiss = 0x20,
  kModern = 0x30,
  kScript = 0x40,
  kDecorative = 0x50
};

struct FreeType : SharedLibrary {
  FreeType() : SharedLibrary("libfreetype.so.6") {}

  QV_LIBRARY_FUNCTION(FT_Init_FreeType);
  QV_LIBRARY_FUNCTION(FT_Done_FreeType);
  QV_LIBRARY_FUNCTION(FT_New_Face);
  QV_LIBRARY_FUNCTION(FT_Done_Face);
  QV_LIBRARY_FUNCTION(FT_Get_Char_Index);
  QV_LIBRARY_FUNCTION(FT_Get_Sfnt_Table);
  QV_LIBRARY_FUNCTION(FT_Load_Sfnt_Table);
};

const FreeType& LoadFreeType() {
  static const FreeType library;
  return library;
}

FontFamily FamilyOfPanose(const std::array<uint8_t, 10>& panose, bool variablePitch) {
  enum Kind : uint8_t { kText = 2, kHandWritten = 3, kDisplay = 4 };
  constexpr uint8_t kFirstSerifStyle = 2;
  constexpr uint8_t kFirstSansStyle = 11;
  if (panose[0] == kHandWritten) return kScript;
  if (panose[0] == kDisplay) return kDecorative;
  if (!variablePitch) return kModern;
  if (panose[0] != kText || panose[1] < kFirstSerifStyle) return kDontCare;
  return panose[1] < kFirstSansStyle ? kRoman : kSwiss;
}

class FreeTypeFont final : public Font {
 public:
  using FacePointer = std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)>;

  FreeTypeFont(FacePointer face, std::u16string family)
      : face_(std::move(face)),
        family_(std::move(family)),
        os2_(static_cast<const TT_OS2*>(LoadFreeType().FT_Get_Sfnt_Table(face_.get(), FT_SFNT_OS2))) {}

  std::u16string Face() const override { return family_; }

  uint8_t Charset() const override {
    const bool hasSymbolMap =
        std::any_of(face_->charmaps, face_->charmaps + face_->num_charmaps,
                    [](FT_CharMap map) { return map->encoding == FT_ENCODING_MS_SYMBOL; });
    return hasSymbolMap || Signature().csb[0] == kSymbolSignatureBit ? kSymbolCharset : kAnsiCharset;
  }

  FontSignature Signature() const override {
    if (!os2_) return {};
    const auto word = [](FT_ULong value) { return static_cast<uint32_t>(value); };
    return {{word(os2_->ulUnicodeRange1), word(os2_->ulUnicodeRange2), word(os2_->ulUnicodeRange3),
             word(os2_->ulUnicodeRange4)},
            {word(os2_->ulCodePageRange1), word(os2_->ulCodePageRange2)}};
  }

  std::optional<FontMetrics> Metrics() const override {
    if (!os2_) return std::nullopt;
    FontMetrics metrics{
        .weight = os2_->usWeightClass, .variablePitch = !FT_IS_FIXED_WIDTH(face_), .charset = Charset()};
    std::copy_n(os2_->panose, metrics.panose.size(), metrics.panose.begin());
    metrics.family = FamilyOfPanose(metrics.panose, metrics.variablePitch);
    return metrics;
  }

  std::vector<uint8_t> NameTable() const override {
    const auto load = LoadFreeType().FT_Load_Sfnt_Table;
    FT_ULong size = 0;
    if (load(face_.get(), TTAG_name, 0, nullptr, &size) != 0) return {};
    std::vector<uint8_t> table(size);
    if (load(face_.get(), TTAG_name, 0, table.data(), &size) != 0) return {};
    return table;
  }

  bool HasGlyph(char16_t c) const override { return LoadFreeType().FT_Get_Char_Index(face_.get(), c) != 0; }

 private:
  FacePointer face_;
  std::u16string family_;
  const TT_OS2* os2_;
};

/// Offers no substitute for a family that is not installed: nobody asks anything of a substitute.
class FreeTypeFonts final : public FontSource {
 public:
  ~FreeTypeFonts() override {
    if (instance_) LoadFreeType().FT_Done_FreeType(instance_);
  }

  std::unique_ptr<Font> Select(const FontRequest& request) override {
    const FontFile* file = FindInstalledFont(request.face);
    if (!file) return nullptr;
    const FreeType& library = LoadFreeType();
    if (!library || (!instance_ && library.FT_Init_FreeType(&instance_) != 0)) return nullptr;
    FT_Face opened = nullptr;
    if (library.FT_New_Face(instance_, file->path.c_str(), file->faceIndex, &opened) != 0) return nullptr;
    FreeTypeFont::FacePointer face(opened, library.FT_Done_Face);
    return std::make_unique<FreeTypeFont>(std::move(face), request.face);
  }

 private:
  FT_Library instance_ = nullptr;
};

}  // namespace

std::unique_ptr<FontSource> OpenSystemFonts(uint64_t) { return std::make_unique<FreeTypeFonts>(); }

}  // namespace nq::platform
