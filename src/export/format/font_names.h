// The family names in the 'name' table of a TrueType font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace nq::exp {

struct FontNameRecord {
  std::u16string name;
  uint16_t language = 0;
  int priority = 0;
};

/// The signature bit of the code page that a Chinese, Japanese or Korean language is written in, else 0.
uint32_t CjkCodePageBit(uint16_t language);

/// `face`, and after it the table's other names, those most likely to mean something to the user first.
/// Whatever is damaged in the table is passed over.
std::vector<FontNameRecord> ReadFontNameTable(std::u16string face, ByteView table, uint16_t userLanguage);

}  // namespace nq::exp
