// Questions to the installed fonts, put the way GDI answers them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nq::platform {

/// A logical font.
struct FontRequest {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charset = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::u16string face;
};

/// The Unicode ranges and the code pages that a font claims to cover.
struct FontSignature {
  std::array<uint32_t, 4> usb{};
  std::array<uint32_t, 2> csb{};

  bool operator==(const FontSignature&) const = default;
};

struct FontMetrics {
  int32_t weight = 0;
  bool variablePitch = false;
  uint8_t family = 0;  ///< The family bits of a pitch-and-family byte.
  uint8_t charset = 0;
  std::array<uint8_t, 10> panose{};  ///< Zeros unless it is an outline font.
};

/// The font that the system chose for a request.
class Font {
 public:
  virtual ~Font() = default;

  /// Not the face that was asked for when that is not installed.
  virtual std::u16string Face() const = 0;
  virtual uint8_t Charset() const = 0;
  virtual FontSignature Signature() const = 0;
  virtual std::optional<FontMetrics> Metrics() const = 0;
  /// The TrueType 'name' table; empty when there is none.
  virtual std::vector<uint8_t> NameTable() const = 0;
  virtual bool HasGlyph(char16_t c) const = 0;
};

/// Tests put their own fonts behind this.
class FontSource {
 public:
  virtual ~FontSource() = default;

  /// Null when no font can be had. The font must not outlive its source.
  virtual std::unique_ptr<Font> Select(const FontRequest& request) = 0;
};

/// The fonts of the host's device context, or of the screen for 0. Nothing is loaded before the first
/// question.
std::unique_ptr<FontSource> OpenSystemFonts(uint64_t deviceContext);

}  // namespace nq::platform
