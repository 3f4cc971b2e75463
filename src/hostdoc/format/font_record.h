// The host's description of a font: a 16-bit logical font with its face name in two encodings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/bytes.h"
#include "core/code_pages.h"

namespace nq {

enum class HostUnderline : uint8_t { kNone = 0, kSingle = 1, kDouble = 2, kWordsOnly = 5, kWave = 8 };

/// A block keeps the record and its extension, which holds the UTF-16 name, in two sections.
struct HostFontRecord {
  static constexpr size_t kFaceLength = 32;
  static constexpr uint16_t kNormalWeight = 400;
  static constexpr uint16_t kBoldWeight = 700;

  int16_t height = 0;  // negative: the character height in twips
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  uint16_t weight = 0;
  bool italic = false;
  HostUnderline underline = HostUnderline::kNone;
  bool strikeOut = false;
  Charset charset = Charset::kAnsi;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, kFaceLength> ansiFace{};  // in the system code page; both names are padded with NULs
  std::array<char16_t, kFaceLength> face{};

  std::u16string_view FaceName() const;
  /// Sets both names, cut so that each keeps its NUL.
  void SetFaceName(std::u16string_view name);

  /// The UTF-16 name is the converted 8-bit one until an extension gives another.
  static HostFontRecord Read(ByteReader& in);
  void ReadExtension(ByteReader& in);
  void Write(ByteWriter& out) const;
  void WriteExtension(ByteWriter& out) const;

  bool operator==(const HostFontRecord&) const = default;
};

}  // namespace nq
