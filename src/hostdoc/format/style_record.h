// A paragraph or character style of the host. Styles are numbered from 1 in the order of the document data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/color.h"
#include "core/flags.h"
#include "hostdoc/format/font_record.h"
#include "hostdoc/format/paragraph_record.h"

namespace nq {

enum class HostStyleType : uint16_t { kParagraph = 1, kCharacter = 2 };

enum class HostStyleAttribute : uint32_t {
  kFace = 0x001,
  kSize = 0x002,
  kWeight = 0x004,
  kItalic = 0x008,
  kUnderline = 0x010,
  kStrikeOut = 0x020,
  kRaise = 0x040,
  kColor = 0x080,
  kBackground = 0x100,
};

struct HostStyleRecord {
  std::u16string name;
  HostStyleType type = HostStyleType::kParagraph;
  std::optional<uint16_t> builtin;  // a row of builtin_styles.h; the host may name one beyond the list
  int16_t basedOn = 0;              // style number; none unless positive
  int16_t next = 0;                 // style number; 0 for none

  HostFontRecord font;
  int16_t raise = 0;  // twips
  Color text = Color::kAutoText;
  Color background = Color::kAutoBackground;
  Flags<HostStyleAttribute> attributes;  // which of these a character style sets

  HostParaFormatEx paragraph;  // its string ids are those of the document data

  /// Fails with 9 when the record is shorter than it says its name is.
  static HostStyleRecord Read(ByteReader& in);
  void Write(ByteWriter& out) const;

  bool operator==(const HostStyleRecord&) const = default;
};

}  // namespace nq
