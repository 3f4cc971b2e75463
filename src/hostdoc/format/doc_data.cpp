/*
 * Converts the document data of a story between its stored record and CDocData. The record is a
 * 48-byte header, then title, path, styles, strings and ranges, with no offsets: each part starts
 * where the one before it ends, so reading and writing must keep the same order. Reading checks
 * the header's sizes against the record before it decodes what follows. Writing encodes the parts
 * first, because the header in front of them holds their sizes.
 */
#include "hostdoc/format/doc_data.h"

#include "core/string_pool.h"
#include "core/text.h"
#include "hostdoc/format/record_codec.h"

namespace nq {
namespace {

/// The sizes and counts of what follows the header.
struct DocDataContents {
  static constexpr uint16_t kHeaderSize = 48;

  uint16_t headerSize = kHeaderSize;
  size_t titleSize = 0;
  size_t pathSize = 0;
  size_t styleCount = 0;
  size_t stringCount = 0;
  size_t stringsSize = 0;
  size_t rangeCount = 0;
};

// One field list serves both directions: a FieldReader fills the two structs from it and a
// FieldWriter stores them. A field that is moved or resized here changes both at once, and
// kHeaderSize has to follow.
constexpr auto kDocDataHeaderLayout = [](auto codec, auto& data, auto& contents) {
  codec(contents.headerSize, Unused{2}, data.pageWidth, data.pageHeight, data.margins, data.background,
        Unused{4}, As<uint16_t>(contents.titleSize), As<uint16_t>(contents.pathSize),
        As<uint16_t>(contents.styleCount), data.borderWidth, As<uint16_t>(contents.stringCount),
        As<uint32_t>(contents.stringsSize), As<uint16_t>(contents.rangeCount), Unused{4});
};

/// Whether the texts, the style records and the strings fit into the record.
bool ValidateDocDataRecord(ByteView record, const DocDataContents& contents) {
  // Added up in 64 bits, so a 32-bit strings size cannot wrap the sum and pass the test below.
  const uint64_t stylesOffset = contents.headerSize + contents.titleSize + contents.pathSize;
  if (contents.headerSize < DocDataContents::kHeaderSize) return false;
  if (stylesOffset + contents.stringsSize > record.size()) return false;
  // The view ends short of the record by the size of the strings, so that no style can claim bytes
  // that the strings need. The ranges are not measured here.
  ByteReader styles = ByteReader(record.first(record.size() - contents.stringsSize)).At(stylesOffset);
  for (size_t i = 0; i < contents.styleCount; ++i) {
    if (!styles.Has(sizeof(uint32_t))) return false;
    // Reads from a copy, which leaves `styles` in front of the size word. The size therefore
    // counts its own four bytes.
    const uint32_t size = ByteReader(styles).U32();
    if (!styles.Has(size)) return false;
    styles.Skip(size);
  }
  return true;
}

/// A text without its NUL counts as none.
std::u16string ReadDocDataText(ByteReader& in, size_t size) {
  // With 10 bytes there is room for 5 characters: four and a NUL are kept, five without a NUL give
  // an empty text.
  const size_t room = size / sizeof(char16_t);
  std::u16string text = in.Sub(size).FixedText(room);
  return text.size() < room ? text : std::u16string();
}

size_t WriteDocDataText(ByteWriter& out, std::u16string_view text) {
  // 65535 / 2 - 1 = 32766 characters. With the NUL that makes 65534 bytes, which still fits the
  // 16-bit size in the header.
  constexpr size_t kMaxLength = UINT16_MAX / sizeof(char16_t) - 1;
  const size_t start = out.Position();
  if (!text.empty()) out.TerminatedText(Truncate(text, kMaxLength));
  return out.Position() - start;
}

}  // namespace

void CDocData::SetRanges(std::span<const HostRangeRecord> source, const CStringPool& names) {
  ranges.assign(source.begin(), source.end());
  for (HostRangeRecord& range : ranges) range.name = strings.Add(names.Get(range.name));
}

void CDocData::InsertChar(uint32_t position) { GrowRanges(ranges, position); }
void CDocData::DeleteChar(uint32_t position) { ShrinkRanges(ranges, position); }

std::optional<CDocData> CDocData::Read(ByteView record) {
  if (record.size() < DocDataContents::kHeaderSize) return std::nullopt;
  ByteReader in(record);
  CDocData data;
  DocDataContents contents;
  kDocDataHeaderLayout(FieldReader{in}, data, contents);
  if (!ValidateDocDataRecord(record, contents)) return std::nullopt;

  // Goes by the stored header size, so a header longer than 48 bytes is accepted and its
  // additional fields are skipped.
  in.Seek(contents.headerSize);
  data.title = ReadDocDataText(in, contents.titleSize);
  data.path = ReadDocDataText(in, contents.pathSize);
  for (size_t i = 0; i < contents.styleCount; ++i) data.styles.push_back(HostStyleRecord::Read(in));
  // The strings get a reader of their own, which reports damage with its own code. The ranges
  // start behind all of `stringsSize`, however much of it the list uses.
  ByteReader stringBytes(in.Take(contents.stringsSize), ErrorCode::kFailure);
  data.strings = HostStringList::Read(stringBytes, contents.stringCount);
  for (size_t i = 0; i < contents.rangeCount; ++i) data.ranges.push_back(HostRangeRecord::Read(in));
  return data;
}

void CDocData::Write(ByteWriter& out) const {
  Bytes body;
  ByteWriter bodyOut(body);
  DocDataContents contents{
      .styleCount = styles.size(), .stringCount = strings.Count(), .rangeCount = ranges.size()};
  contents.titleSize = WriteDocDataText(bodyOut, title);
  contents.pathSize = WriteDocDataText(bodyOut, path);
  for (const HostStyleRecord& style : styles) style.Write(bodyOut);
  const size_t stringsStart = body.size();
  strings.Write(bodyOut);
  contents.stringsSize = body.size() - stringsStart;
  for (const HostRangeRecord& range : ranges) range.Write(bodyOut);

  kDocDataHeaderLayout(FieldWriter{out}, *this, contents);
  out.Raw(body);
}

}  // namespace nq
