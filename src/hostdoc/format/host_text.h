// The characters that have a meaning of their own in the host's text, and the limits of a text block.
#pragma once

#include <cstdint>

#include "core/version.h"

namespace nq {

/// A block addresses its characters, the final NUL included, with 16 bits.
inline constexpr uint32_t kMaxBlockPosition = 0xFFFF;

namespace host_char {

inline constexpr char16_t kEndOfText = 0;
/// Stands for an object in the line: the k-th of a block belongs to its k-th object record.
inline constexpr char16_t kObject = 1;
/// The result of a form field that nobody has filled in.
inline constexpr char16_t kEmptyFormField = 2;
inline constexpr char16_t kTab = 9;
inline constexpr char16_t kParagraphEnd = 10;
inline constexpr char16_t kLineBreak = 11;
inline constexpr char16_t kPageBreak = 12;
inline constexpr char16_t kColumnBreak = 14;
inline constexpr char16_t kNoBreakHyphen = 30;
inline constexpr char16_t kSoftHyphen = 31;
/// Keeps the place of an object whose record is made when the story is finished. It never reaches the host.
inline constexpr char16_t kPlaceholder = 0xFDD0;

constexpr bool IsPlaceholder(char16_t c) { return c >= kPlaceholder && c <= 0xFDEF; }

}  // namespace host_char
}  // namespace nq
