/*
 * Turns the characters of a story into runs of WordprocessingML. Text gathers in one pending
 * string, and what changes its format, container or tracked change first flushes it, so that it is
 * still written with the values it was read under. The calls build on each other: a block gives
 * the fonts, a paragraph the container and style, and a loaded run the character values with which
 * the following text is written. The values loaded last also give the paragraph mark its format,
 * so the mark is written after the paragraph's text.
 */
#include "export/engine/run_writer.h"

#include <algorithm>

#include "core/code_pages.h"
#include "core/date_time.h"
#include "core/numbers.h"
#include "core/word_values.h"
#include "export/format/run_props.h"

namespace nq::exp {
namespace {

std::optional<std::u16string> FormatRevisionDate(FileTime time) {
  // The import counts up from 0 to tell undated changes apart.
  if (time < kFileTimeUnitsPerSecond) return std::nullopt;
  const auto date = DateTimeValue::FromFileTime(time, Clock::kUtc, DateTimeValue::Precision::kSecond);
  return date ? FormatW3cDateTime(*date, Clock::kLocal) : std::nullopt;
}

xml::Node WriteRevisionMark(xml::Node parent, El name, const RevisionMark& mark, DocumentIds& ids) {
  const xml::Node element = parent.AddWord(name).SetWord(At::id, ids.Next());
  // The format requires w:author, so a change without a name gets a placeholder, while the
  // optional w:date is simply left out.
  element.SetWord(At::author, mark.author.empty() ? u"Unknown" : mark.author);
  if (const std::optional<std::u16string> date = FormatRevisionDate(mark.time)) {
    element.SetWord(At::date, *date);
  }
  return element;
}

constexpr bool IsBidiControl(char16_t c) { return c >= u'\x202A' && c <= u'\x202E'; }
// Below the blank only the tab passes; other control characters end a plain stretch in WriteText
// and vanish there unless a case handles them.
constexpr bool IsPlainText(char16_t c) { return c >= u' ' ? !IsBidiControl(c) : c == host_char::kTab; }

}  // namespace

void WriteRevisionMarks(xml::Node properties, const Revision& revision, DocumentIds& ids) {
  if (revision.insertion) WriteRevisionMark(properties, El::ins, *revision.insertion, ids);
  if (revision.deletion) WriteRevisionMark(properties, El::del, *revision.deletion, ids);
}

void WritePreservedText(xml::Node parent, Ns ns, El name, std::u16string_view text) {
  parent.AddElement(ns, name).Set(Ns::xml, At::space, u"preserve").SetText(text);
}

void RunWriter::BeginBlock(const HostTextBlock& block) {
  // Only the address is kept, so the block must stay alive while its runs are loaded. LoadRun
  // dereferences it, hence this call comes first.
  block_ = &block;
  fonts_ = context_.formats.fonts.MapBlockFonts(block.fonts);
}

void RunWriter::BeginParagraph(xml::Node paragraph, const ExportStyleEntry* style) {
  // Changing the container flushes the waiting text into the old paragraph, and must do so before
  // the style changes, as WriteFormat reads the style.
  SetRunContainer(paragraph);
  paragraphStyle_ = style;
}

CharacterValues RunWriter::CharacterValuesOfRun(const BlockRun& run) const {
  return CharacterValuesOf(run, block_->FontOf(run), fonts_.EntryOf(run.font));
}

void RunWriter::LoadRun(const ExportRun& run) {
  // The waiting text belongs to the run before, so it has to go out before any of the values below
  // are replaced.
  FlushText();
  characters_ = CharacterValuesOfRun(*run.record);
  // The host holds a character of a symbol font as its byte read as Windows-1252, and shows that byte's
  // glyph.
  const bool isSymbolFont = block_->FontOf(*run.record).charset == Charset::kSymbol;
  // A value other than 0 is also what switches SymbolCode on.
  symbolFont_ = isSymbolFont ? characters_.font : 0;
  characterStyle_ =
      run.record->style == 0 ? nullptr : context_.formats.styles.CharacterStyle(run.record->style);
  revision_ = run.revision;
}

void RunWriter::LeaveRuns() {
  // Flushed first, or the last waiting text would lose the tracked change it stands in.
  FlushText();
  revision_ = {};
}

// Word's empty last paragraphs mostly say nothing of their own look, so what the text before them had
// does not carry over; the language does, as it marks nothing on the page.
void RunWriter::TakeParagraphStyleLook() {
  if (!paragraphStyle_) return;
  FlushText();
  const uint16_t language = characters_.language;
  characters_ = paragraphStyle_->characters;
  characters_.language = language;
  characterStyle_ = nullptr;
  symbolFont_ = 0;
}

xml::Node RunWriter::RunContainer() {
  FlushText();
  return container_;
}

void RunWriter::SetRunContainer(xml::Node container) {
  FlushText();
  container_ = container;
}

// Takes plain stretches whole and handles what stands between them one by one. For "ab", a line
// break and "c", "ab" is flushed into a run, the w:br joins that same run, and "c" waits for a run
// of its own.
void RunWriter::WriteText(std::u16string_view text) {
  const auto isPlain = [this](char16_t c) { return IsPlainText(c) && SymbolCode(c) == 0; };
  while (true) {
    const auto plain =
        static_cast<size_t>(std::find_if_not(text.begin(), text.end(), isPlain) - text.begin());
    pendingText_ += text.substr(0, plain);
    if (plain == text.size()) return;
    switch (const char16_t c = text[plain]) {
      case host_char::kLineBreak: AddToRun(El::br).SetWord(At::type, BreakType::textWrapping); break;
      case host_char::kPageBreak: AddToRun(El::br).SetWord(At::type, BreakType::page); break;
      case host_char::kColumnBreak: AddToRun(El::br).SetWord(At::type, BreakType::column); break;
      case host_char::kNoBreakHyphen:
      case host_char::kSoftHyphen: AddToRun(El::softHyphen); break;
      default:
        if (const char16_t code = SymbolCode(c)) {
          AddToRun(El::sym)
              .SetWord(At::font, context_.formats.fonts.Get(symbolFont_).name)
              .SetWord(At::char_, FormatHex4(code));
        }
        break;
    }
    text.remove_prefix(plain + 1);
  }
}

char16_t RunWriter::SymbolCode(char16_t c) const {
  // Blanks, and characters already in the private use range of symbols, stay ordinary text.
  if (symbolFont_ == 0 || c <= u' ' || IsSymbolPrivateUse(c) || IsBidiControl(c)) return 0;
  // A bullet, U+2022, is byte 0x95 in Windows-1252 and so becomes kSymbolBase + 0x95.
  const uint8_t byte = UnicodeToSingleByte(c, kWesternCodePage);
  return byte > u' ' ? kSymbolBase + byte : 0;
}

xml::Node RunWriter::FlushText() {
  if (pendingText_.empty()) return {};
  const xml::Node run = BeginRun(container_, revision_);
  // Inside a w:del, Word expects the text in w:delText instead of w:t.
  WritePreservedText(run, Ns::w, revision_.deletion ? El::delText : El::t, pendingText_);
  pendingText_.clear();
  return run;
}

xml::Node RunWriter::BeginRun(xml::Node container, const Revision& revision) {
  // Text that was inserted and later deleted gets w:ins outside, w:del within it, and the run
  // innermost. The marks are made anew for each run, with new ids.
  if (revision.insertion) {
    container = WriteRevisionMark(container, El::ins, *revision.insertion, context_.ids);
  }
  if (revision.deletion) container = WriteRevisionMark(container, El::del, *revision.deletion, context_.ids);
  const xml::Node run = container.AddWord(El::r);
  WriteFormat(run.AddWord(El::rPr));
  return run;
}

void RunWriter::WriteParagraphMark(xml::Node pPr, const Revision& revision) {
  const xml::Node rPr = pPr.AddWord(El::rPr);
  // The schema wants w:ins and w:del ahead of the format in the w:rPr of a paragraph mark.
  WriteRevisionMarks(rPr, revision, context_.ids);
  WriteFormat(rPr);
}

xml::Node RunWriter::AddToRun(El name) {
  const xml::Node run = FlushText();
  return (run ? run : BeginRun()).AddWord(name);
}

void RunWriter::WriteFormat(xml::Node rPr) {
  WriteRunProps(rPr, characters_, paragraphStyle_, characterStyle_, context_.formats);
  // Where nothing was written the element goes again; in a paragraph mark, a w:ins or w:del added
  // before keeps it.
  rPr.RemoveEmptyElement();
}

}  // namespace nq::exp
