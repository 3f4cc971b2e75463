// Lengths, angles and percentages as the schemas' simple types spell them, in the units used here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nq {

inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr int32_t kTwipsPerHalfPoint = 10;
inline constexpr int32_t kTwipsPerInch = 1440;
inline constexpr int32_t kEmuPerTwip = 635;
inline constexpr int32_t kEmuPerPoint = 12700;
inline constexpr int32_t kEmuPerInch = 914400;
/// Percentages count thousandths of a percent.
inline constexpr int32_t kWholePercentage = 100000;
/// Angles count 60000ths of a degree.
inline constexpr int32_t kFullCircle = 21600000;
inline constexpr int64_t kMinCoordinate = -27273042329600;
inline constexpr int64_t kMaxCoordinate = 27273042316900;

/// To the nearest twip, halves away from zero, so that a length written back as twips times 635 reads as the
/// same twips again, negative ones too.
constexpr int64_t EmuToTwips(int64_t emu) {
  const int64_t twips = emu / kEmuPerTwip;
  const int64_t rest = emu % kEmuPerTwip;
  if (2 * rest >= kEmuPerTwip) return twips + 1;
  if (2 * rest <= -kEmuPerTwip) return twips - 1;
  return twips;
}

/// An unsigned number with a unit, in EMU. Without a unit it counts `multiplier` EMU, or fails when that is
/// 0.
std::optional<int64_t> ParseUniversalMeasure(std::u16string_view text, int32_t multiplier = 0);
/// The same with an optional "-", in twips.
std::optional<int32_t> ParseUniversalMeasureTwips(std::u16string_view text, int32_t multiplier = 0);

std::optional<uint32_t> ParseTwipsMeasure(std::u16string_view text);
std::optional<int32_t> ParseSignedTwipsMeasure(std::u16string_view text);
/// In half-points.
std::optional<uint32_t> ParseHpsMeasure(std::u16string_view text);
std::optional<int32_t> ParseSignedHpsMeasure(std::u16string_view text);

// In EMU.
std::optional<int64_t> ParseCoordinate(std::u16string_view text);
std::optional<int32_t> ParseCoordinate32(std::u16string_view text);
std::optional<int64_t> ParsePositiveCoordinate(std::u16string_view text);
std::optional<int32_t> ParsePositiveCoordinate32(std::u16string_view text);
std::optional<int32_t> ParseLineWidth(std::u16string_view text);

std::optional<int32_t> ParsePositiveFixedAngle(std::u16string_view text);

/// Only the form "12.5%".
std::optional<int32_t> ParsePercentForm(std::u16string_view text);
/// That form, or a plain number of thousandths.
std::optional<int32_t> ParsePercentage(std::u16string_view text);
std::optional<int32_t> ParseFixedPercentage(std::u16string_view text);
std::optional<int32_t> ParsePositiveFixedPercentage(std::u16string_view text);
std::optional<int32_t> ParsePositivePercentage(std::u16string_view text);

/// A value whose spelling says what it counts.
struct Measurement {
  enum class Kind { kNumber, kTwips, kPercentage };
  int32_t value = 0;
  Kind kind = Kind::kNumber;
};
std::optional<Measurement> ParseNumberOrPercent(std::u16string_view text);
std::optional<Measurement> ParseMeasurementOrPercent(std::u16string_view text);

}  // namespace nq
