#include "platform/fonts.h"

#include <algorithm>
#include <bit>

#include "platform/windows/screen.h"

namespace nq::platform {
namespace {

LOGFONTW ToLogFont(const FontRequest& request) {
  LOGFONTW font{request.height,        request.width,        request.escapement,    request.orientation,
                request.weight,        request.italic,       request.underline,     request.strikeOut,
                request.charset,       request.outPrecision, request.clipPrecision, request.quality,
                request.pitchAndFamily};
  std::copy_n(request.face.begin(), std::min<size_t>(request.face.size(), LF_FACESIZE - 1), font.lfFaceName);
  return font;
}

class GdiFont final : public Font {
 public:
  GdiFont(HDC context, const FontRequest& request) : context_(context) {
    const LOGFONTW logical = ToLogFont(request);
    font_ = CreateFontIndirectW(&logical);
  }
  ~GdiFont() override {
    if (font_) DeleteObject(font_);
  }

  std::u16string Face() const override {
    char16_t face[LF_FACESIZE] = {};
    const Selection selection(*this);
    return selection && GetTextFaceW(context_, LF_FACESIZE, AsWide(face)) > 0 ? face : u"";
  }

  uint8_t Charset() const override {
    const Selection selection(*this);
    return static_cast<uint8_t>(GetTextCharsetInfo(context_, nullptr, 0));
  }

  FontSignature Signature() const override {
    FONTSIGNATURE signature{};
    const Selection selection(*this);
    GetTextCharsetInfo(context_, &signature, 0);
    return std::bit_cast<FontSignature>(signature);
  }

  std::optional<FontMetrics> Metrics() const override {
    constexpr BYTE kFamilyBits = 0x70;
    OUTLINETEXTMETRICW outline{.otmSize = sizeof(OUTLINETEXTMETRICW)};
    const TEXTMETRICW& text = outline.otmTextMetrics;
    const Selection selection(*this);
    if (!GetOutlineTextMetricsW(context_, sizeof(outline), &outline) &&
        !GetTextMetricsW(context_, &outline.otmTextMetrics)) {
      return std::nullopt;
    }
    // Despite its name, that bit is set for a font of variable pitch.
    return FontMetrics{text.tmWeight, (text.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0,
                       static_cast<uint8_t>(text.tmPitchAndFamily & kFamilyBits), text.tmCharSet,
                       std::bit_cast<std::array<uint8_t, 10>>(outline.otmPanoseNumber)};
  }

  std::vector<uint8_t> NameTable() const override {
    constexpr DWORD kNameTag = 0x656D616E;
    const Selection selection(*this);
    const DWORD size = GetFontData(context_, kNameTag, 0, nullptr, 0);
    if (size == GDI_ERROR) return {};
    std::vector<uint8_t> table(size);
    if (GetFontData(context_, kNameTag, 0, table.data(), size) != size) return {};
    return table;
  }

  bool HasGlyph(char16_t c) const override {
    constexpr WORD kNoGlyph = 0xFFFF;
    WORD glyph = kNoGlyph;
    const Selection selection(*this);
    return GetGlyphIndicesW(context_, AsWide(&c), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
           glyph != kNoGlyph;
  }

 private:
  /// The context may be the host's, and several fonts share it, so each is selected only for one question.
  class Selection {
   public:
    explicit Selection(const GdiFont& font)
        : context_(font.context_), previous_(SelectObject(context_, font.font_)) {}
    ~Selection() {
      if (previous_) SelectObject(context_, previous_);
    }
    explicit operator bool() const { return previous_ != nullptr; }

   private:
    HDC context_;
    HGDIOBJ previous_;
  };

  HDC context_;
  HFONT font_;
};

class GdiFonts final : public FontSource {
 public:
  explicit GdiFonts(HDC hostContext) : hostContext_(hostContext) {}

  std::unique_ptr<Font> Select(const FontRequest& request) override {
    if (!hostContext_ && !screen_) screen_ = OpenScreenContext();
    auto font = std::make_unique<GdiFont>(hostContext_ ? hostContext_ : screen_.get(), request);
    if (font->Face().empty()) return nullptr;
    return font;
  }

 private:
  HDC hostContext_;
  ScreenContext screen_;
};

}  // namespace

std::unique_ptr<FontSource> OpenSystemFonts(uint64_t deviceContext) {
  return std::make_unique<GdiFonts>(reinterpret_cast<HDC>(deviceContext));
}

}  // namespace nq::platform
