// A story that tests write by hand, as the importer would.
#pragma once

#include <string>
#include <string_view>

#include "hostdoc/format/doc_data.h"
#include "hostdoc/story/block_builder.h"

namespace nq::test {

inline BlockRun FieldRun(uint32_t id, HostFieldKind kind = HostFieldKind::kStored) {
  BlockRun run;
  run.field.id = id;
  run.field.kind = kind;
  return run;
}

inline HostFontRecord FontOfHeight(int16_t height) { return {.height = height}; }

struct TestStory : CBlockBuilder {
  /// One run; every paragraph mark in the text closes a paragraph.
  void Write(std::u16string_view text, const BlockRun& run = {}, const HostFontRecord& font = {}) {
    for (const char16_t character : text) {
      Append(character);
      if (character == host_char::kParagraphEnd) AddParagraph(0, format);
    }
    AppendRun(run, font);
  }

  void WriteField(uint32_t id, std::u16string_view text) {
    AddHostRecord({.id = id, .group = HostFieldKind::kStored, .value = id, .payload = {}});
    Write(text, FieldRun(id));
  }

  /// A row of one cell, around whatever was written since `start`.
  void EndRow(uint32_t start, bool nested = false) {
    StoryTable row;
    row.rows = row.columns = 1;
    row.nested = nested;
    row.cells.emplace_back().first = start + 1;
    row.cells.back().last = Length();
    row.cells.back().format = Tables().InternFormat({});
    Tables().Add(row);
  }

  void WriteRow(size_t length) {
    const uint32_t start = Length();
    Write(std::u16string(length - 1, u'c') + u'\n');
    EndRow(start);
  }

  TBlockList Finish() {
    Close();
    return FlushParagraphBlocks({numbering, authors}, &docData);
  }

  TBlock FinishAsOneBlock() { return *Finish().at(0); }

  TBlock FinishAsHeader() {
    Close();
    return *WriteTruncatedBlock({numbering, authors});
  }

  void Close() {
    Append(host_char::kEndOfText);
    AddParagraph(0, {});
    EndSection();
  }

  /// The texts of the runs, each followed by its field id if it has one, and by "|".
  std::u16string RunLayout() const {
    std::u16string layout;
    for (const BlockRun& run : Runs().All()) {
      layout += Text().substr(run.first - 1, run.length);
      if (run.field.id != 0) layout += static_cast<char16_t>(u'0' + run.field.id);
      layout += u'|';
    }
    return layout;
  }

  HostParaFormatEx format;
  CStringPool numbering;
  CStringPool authors;
  CDocData docData;
};

/// "name=text" for each range, with a blank after it.
template <typename Ranges>
std::u16string ListRanges(const Ranges& ranges, const HostStringList& names, std::u16string_view text) {
  std::u16string list;
  for (const auto& range : ranges) {
    list += Concat(names.Get(range.name), u"=", text.substr(range.start, range.end - range.start), u" ");
  }
  return list;
}

}  // namespace nq::test
