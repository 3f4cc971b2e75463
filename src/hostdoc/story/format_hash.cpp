/*
 * Folds the fields of font, paragraph and cell formats into one number with a FieldHasher, which
 * starts anew in each call. Its state goes through exclusive-or and multiplication as in FNV-1a,
 * but takes a whole value at a step, not a byte.
 */
#include "hostdoc/story/format_hash.h"

#include <cstdint>

#include "core/text.h"
#include "hostdoc/format/font_record.h"
#include "hostdoc/format/paragraph_record.h"
#include "hostdoc/format/table_record.h"

namespace nq {
namespace {

class FieldHasher {
 public:
  // Values go in from left to right, and since a multiplication follows each exclusive-or, their
  // order counts: 1, 2 and 2, 1 give different results. A negative value is sign-extended to 64
  // bits first.
  template <typename... Values>
  void Add(Values... values) {
    ((hash_ = (hash_ ^ static_cast<uint64_t>(values)) * kFnvPrime), ...);
  }
  template <typename T>
  void Add(const Sides<T>& sides) {
    Add(sides.left, sides.top, sides.right, sides.bottom);
  }
  size_t Result() const { return hash_; }

 private:
  static constexpr uint64_t kFnvPrime = 0x100000001B3;

  uint64_t hash_ = 0xCBF29CE484222325;
};

}  // namespace

size_t FormatHash::operator()(const HostFontRecord& font) const {
  FieldHasher hasher;
  // The name enters as its own hash, because Add can only take what casts to an integer.
  hasher.Add(TextHash()(font.FaceName()), font.height, font.weight, font.italic, font.underline,
             font.strikeOut, font.charset);
  return hasher.Result();
}

size_t FormatHash::operator()(const HostParaFormatEx& format) const {
  FieldHasher hasher;
  hasher.Add(format.flags.Bits(), format.alignment, format.outline, format.leftIndent, format.rightIndent,
             format.firstLineIndent, format.spaceBefore, format.spaceAfter, format.lineSpacing);
  hasher.Add(format.border.flags.Bits(), format.border.width, format.border.spacing);
  const HostParaNumbering& list = format.numbering;
  hasher.Add(list.kind, list.level, list.flags.Bits(), list.start, list.charBefore, list.charAfter,
             list.bulletSize, list.textBefore, list.textAfter, list.bulletFont, list.bullet, list.borderColor,
             list.shadingColor);
  for (const HostTabStop& stop : format.tabs) {
    // Unused slots are left out, so formats that differ only in what such slots hold get the same
    // hash.
    if (stop.IsUsed()) hasher.Add(stop.position, stop.kind, stop.leader);
  }
  return hasher.Result();
}

size_t FormatHash::operator()(const HostCellFormat& format) const {
  FieldHasher hasher;
  hasher.Add(format.borderWidths);
  hasher.Add(format.borderColors);
  hasher.Add(format.margins);
  hasher.Add(format.background, format.verticalAlignment, format.rowFlags.Bits(), format.rowHeight);
  return hasher.Result();
}

}  // namespace nq
