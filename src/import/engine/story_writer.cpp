/*
 * Collects the characters of a story in a block builder and lays runs, revisions, paragraphs and
 * sections over them. Characters come first: FlushRun later gives those since the last run the
 * format, font and revisions in force, so a pending stretch has to be flushed before one of these
 * changes. Connect must be called before the first flush or paragraph, which ask the field
 * handler. FinishStory closes the story and writes its blocks.
 */
#include "import/engine/story_writer.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "import/format/host_run.h"
#include "import/styles/style_sheet.h"

namespace nq {
namespace {

constexpr bool IsPlainAscii(char16_t c) { return c >= u' ' && c <= u'\x7F'; }

/// The host reads control characters as structure, and keeps the placeholders for itself.
constexpr bool IsTextCharacter(char16_t c) {
  // Surrogates are refused here because InsertText takes pairs as a whole; one without its partner
  // is dropped.
  return (c >= u' ' || c == host_char::kTab) && !host_char::IsPlaceholder(c) && !IsSurrogate(c);
}

// The private use codes under which symbol fonts keep their bytes 0x20 to 0xFF.
constexpr bool IsInSymbolFontRange(char16_t c) { return c >= u'\uF020' && c <= u'\uF0FF'; }

}  // namespace

StoryWriter::StoryWriter(DocumentContext& document, const StoryPlace& place)
    : document_(document),
      place_(place),
      formats_(document.styles.Defaults()),
      font_(SelectFontForChar(kNeutralChar, formats_.run, {}, document.fonts)) {
  if (place.kind == StoryKind::kMain) builder_.BeginSection(1);
}

void StoryWriter::Connect(TableHandler& tables, FieldHandler& fields) {
  tables_ = &tables;
  fields_ = &fields;
}

int32_t StoryWriter::ComputeTextWidth() const {
  if (place_.kind == StoryKind::kTextBox) return place_.textBoxWidth;
  return place_.kind == StoryKind::kMain ? Section().ColumnWidth() : Section().ContentWidth();
}

void StoryWriter::InsertText(std::u16string_view text) {
  if (text.empty() || !CanInsertText()) return;

  bool capitalize = formats_.run.flags.Has(CharFlag::kCaps);
  while (!text.empty()) {
    const char16_t first = text.front();
    size_t taken = 1;
    if (IsPlainAscii(first) && !capitalize) {
      // Plain ASCII goes in as one stretch under a single font choice. In 'ab', U+0001, 'c' the
      // first step takes two characters, the next drops the control character, as no branch
      // appends it, and the last takes one.
      taken = std::find_if_not(text.begin(), text.end(), IsPlainAscii) - text.begin();
      SelectFontFor(first);
      builder_.Append(text.substr(0, taken));
    } else if (IsTextCharacter(first)) {
      // Stays off for the rest of the text, not just for this character.
      if (IsInSymbolFontRange(first)) capitalize = false;
      AppendInFont(capitalize ? CharToUpper(first) : first);
    } else if (IsSurrogatePairAt(text, 0)) {
      taken = 2;
      SelectFontFor(first);
      builder_.Append(text.substr(0, taken));
    }
    text.remove_prefix(taken);
  }
  FlushRun();
}

void StoryWriter::InsertText(std::u16string_view text, const CharFormat& format) {
  // Text still waiting belongs to the surrounding format and must get its run before the exchange.
  FlushRun();
  const CharFormat surrounding = std::exchange(formats_.run, format);
  InsertText(text);
  formats_.run = surrounding;
  SelectFont();
}

void StoryWriter::InsertSymbol(const SymbolRun& symbol) {
  symbolFontChar_ = SymbolFontChar::kTableByte;
  InsertText({&symbol.character, 1}, symbol.format);
  symbolFontChar_ = SymbolFontChar::kText;
}

void StoryWriter::AppendChar(char16_t character) {
  // Unlike InsertText this does not filter, which lets structure such as the paragraph end
  // through.
  builder_.Append(character);
  FlushRun();
}

void StoryWriter::SelectFontFor(char16_t character) {
  const RunFontState next =
      SelectFontForChar(character, formats_.run, font_, document_.fonts, symbolFontChar_);
  if (!next.SharesRunWith(font_)) FlushRun();
  font_ = next;
}

void StoryWriter::AppendInFont(char16_t character) {
  SelectFontFor(character);
  builder_.Append(character);
}

void StoryWriter::FlushRun(FlushMode mode) {
  // Runs follow each other without gaps: if they end at 5 and the text at 9, the new run covers 5
  // to 9.
  const uint32_t start = builder_.Runs().End();
  if (start == builder_.Length()) {
    // A run without text stands for a field without text, for a whole story without any, or for the mark of
    // the empty paragraph that ends a story.
    const bool standsForSomething =
        fields_->HasCurrentField() || builder_.Runs().IsEmpty() || IsFinalParagraphEmpty();
    if (mode != FlushMode::kForced || !standsForSomething) return;
  }

  const CharFormat& format = formats_.run;
  BlockRun run = BuildHostRun(format, font_, document_.theme);
  run.style = document_.styles.HostRunStyle(format.style, formats_.paragraph.style);
  if (fields_->HasCurrentField()) fields_->MarkRun(run, format.flags.Has(CharFlag::kNoProof));
  builder_.AppendRun(run, BuildHostFont(format, font_, document_.fonts));
  AddRevisionRanges(start);
}

void StoryWriter::AddRevisionRanges(uint32_t start) {
  for (HostRevisionRecord revision : {revisions_.insertion, revisions_.deletion}) {
    if (revision.kind == HostRevisionKind::kNone) continue;
    revision.start = start;
    revision.end = builder_.Length();
    builder_.Revisions().AddRevisionRange(revision);
  }
}

void StoryWriter::BeginParagraph(uint32_t ordinal) {
  paragraphOrdinal_ = ordinal;
  fields_->NoteParagraphStart();
}

void StoryWriter::EndParagraph() {
  // The field handler may append, so it comes before the mark, and the paragraph record follows
  // the mark that it covers.
  fields_->NoteParagraphEndInField();
  AppendChar(host_char::kParagraphEnd);
  AddParagraphRecord(hostParagraph_);
}

void StoryWriter::AddParagraphRecord(const HostParaFormatEx& format) {
  builder_.AddParagraph(document_.styles.HostParagraphStyle(formats_.paragraph.style), format);
}

void StoryWriter::EndSection() {
  builder_.EndSection();
  ++place_.section;
  // Sections count from 0 in place_ and from 1 in the builder: after the first ends, place_ holds
  // 1 and section 2 begins.
  builder_.BeginSection(static_cast<uint32_t>(place_.section + 1));
}

TBlockList StoryWriter::FinishStory(CDocData* docData) {
  FlushRun(FlushMode::kForced);
  builder_.Append(host_char::kEndOfText);
  AddParagraphRecord(finalParagraphIsOpen_ ? hostParagraph_ : TerminalFormat(hostParagraph_));
  if (place_.kind == StoryKind::kMain) builder_.EndSection();

  const StoryNames names{document_.listTexts, document_.authors};
  // A header or footer ends up in one block, and docData is left alone.
  if (place_.kind == StoryKind::kHeaderFooter) return {builder_.WriteTruncatedBlock(names)};
  return builder_.FlushParagraphBlocks(names, docData);
}

}  // namespace nq
