/*
 * Collects the names a font family goes by from the big-endian 'name' table. ReadFontNameTable
 * starts with the given face, lets OpenNameTable check the table's frame, then filters, ranks and
 * merges the records one by one. A table that cannot be opened leaves just the face.
 */
#include "export/format/font_names.h"

#include <algorithm>
#include <optional>

#include "core/code_pages.h"
#include "core/text.h"

namespace nq::exp {
namespace {

constexpr uint16_t kEnglishLanguage = 0x409;
constexpr uint16_t kJapaneseLanguage = 0x411;
constexpr uint16_t kKoreanLanguage = 0x412;
constexpr uint16_t kSimplifiedChineseLanguage = 0x804;
constexpr uint16_t kTraditionalChineseLanguage = 0x404;

struct NameTableRecord {
  static constexpr size_t kSize = 12;

  uint16_t platform, encoding, language, nameId, length, offset;

  static NameTableRecord Read(ByteReader& in) {
    // Braces evaluate their initializers from left to right, so the reads follow the order of the
    // fields. Arguments of a function call would not guarantee that.
    return {in.U16BigEndian(), in.U16BigEndian(), in.U16BigEndian(),
            in.U16BigEndian(), in.U16BigEndian(), in.U16BigEndian()};
  }

  bool IsWindowsFamilyName() const {
    constexpr uint16_t kFamilyName = 1, kWindows = 3, kSymbol = 0, kUnicodeBmp = 1, kUnicodeFull = 10;
    return length > 1 && nameId == kFamilyName && platform == kWindows &&
           (encoding == kSymbol || encoding == kUnicodeBmp || encoding == kUnicodeFull);
  }
};

struct NameTable {
  ByteReader records;
  ByteReader storage;
};

std::optional<NameTable> OpenNameTable(ByteView table) {
  constexpr size_t kHeaderSize = 6, kLanguageTagSize = 4;
  constexpr uint16_t kFormatWithLanguageTags = 1;

  ByteReader in(table);
  if (!in.Has(kHeaderSize)) return std::nullopt;
  const uint16_t format = in.U16BigEndian();
  const size_t recordBytes = in.U16BigEndian() * NameTableRecord::kSize;
  const uint16_t storageOffset = in.U16BigEndian();
  // The offset is tested here because subspan below requires it to lie within the table.
  if (format > kFormatWithLanguageTags || !in.Has(recordBytes) || storageOffset > in.Size())
    return std::nullopt;

  const ByteReader records = in.Sub(recordBytes);
  if (format == kFormatWithLanguageTags) {
    // The count must be known to be there before it is read, so the order of the two tests
    // matters. The tags themselves are not used.
    if (!in.Has(sizeof(uint16_t)) || !in.Has(in.U16BigEndian() * kLanguageTagSize)) return std::nullopt;
  }
  return NameTable{records, ByteReader(table.subspan(storageOffset))};
}

std::u16string ReadBigEndianText(ByteReader in, size_t byteLength) {
  // An odd last byte is dropped: 7 bytes give 3 units.
  std::u16string text(byteLength / sizeof(char16_t), u'\0');
  for (char16_t& unit : text) unit = in.U16BigEndian();
  return std::u16string(UpToNul(text));
}

// Languages are compared whole. For a user with 0x407, that language ranks 4, 0x409 ranks 3, 0x411
// ranks 2, and 0x809 ranks 1.
int LanguagePriority(uint16_t language, uint16_t userLanguage) {
  if (language == userLanguage) return 4;
  if (language == kEnglishLanguage) return 3;
  return CjkCodePageBit(language) != 0 ? 2 : 1;
}

void AddFamilyName(std::vector<FontNameRecord>& names, FontNameRecord added) {
  const auto same = std::find_if(names.begin(), names.end(), [&](const FontNameRecord& known) {
    return EqualNoCase(known.name, added.name);
  });
  if (same == names.end()) {
    names.push_back(std::move(added));
  } else if (added.priority > same->priority) {
    *same = std::move(added);
  }
}

}  // namespace

uint32_t CjkCodePageBit(uint16_t language) {
  switch (language) {
    case kJapaneseLanguage: return FindCodePageByCharset(Charset::kShiftJis)->signatureBit;
    case kKoreanLanguage: return FindCodePageByCharset(Charset::kHangul)->signatureBit;
    case kSimplifiedChineseLanguage: return FindCodePageByCharset(Charset::kGb2312)->signatureBit;
    case kTraditionalChineseLanguage: return FindCodePageByCharset(Charset::kBig5)->signatureBit;
    default: return 0;
  }
}

std::vector<FontNameRecord> ReadFontNameTable(std::u16string face, ByteView table, uint16_t userLanguage) {
  std::vector<FontNameRecord> names{{std::move(face)}};
  std::optional<NameTable> opened = OpenNameTable(table);
  while (opened && !opened->records.AtEnd()) {
    const NameTableRecord record = NameTableRecord::Read(opened->records);
    // A record that reaches beyond the storage ends the reading; names found before it are kept.
    if (!opened->storage.Has(record.offset + record.length)) break;
    if (!record.IsWindowsFamilyName()) continue;
    AddFamilyName(names, {ReadBigEndianText(opened->storage.At(record.offset), record.length),
                          record.language, LanguagePriority(record.language, userLanguage)});
  }
  // The face stays in front, outside the sort. Names of equal priority keep the order of the
  // table.
  std::stable_sort(names.begin() + 1, names.end(),
                   [](const FontNameRecord& a, const FontNameRecord& b) { return a.priority > b.priority; });
  return names;
}

}  // namespace nq::exp
