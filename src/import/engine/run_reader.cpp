/*
 * Reads one run by setting the writer's current run format and then handing each child, in
 * document order, to the writer, the field reader or the drawing handler. The format is shared
 * state: a run starts from the paragraph's base, its `w:rPr` changes it in place, and the content
 * that follows is inserted with it. Whenever the format changes, the writer's font has to be
 * selected again. Ruby bases lead back through the content reader to nested runs.
 */
#include "import/engine/run_reader.h"

#include <optional>

#include "core/numbers.h"
#include "import/engine/content_reader.h"
#include "import/engine/story_writer.h"
#include "import/format/run_properties.h"
#include "import/sax/element.h"
#include "import/styles/style_sheet.h"

namespace nq {
namespace {

constexpr size_t kSymbolHexDigits = 4;

// Asks first whether the story takes text at this point, so a break or tab is left out where the
// writer accepts none.
void AppendCharAndFlush(char16_t character, StoryWriter& writer) {
  if (writer.CanInsertText()) writer.AppendChar(character);
}

void ReadBreak(const Element& element, StoryWriter& writer) {
  const std::optional<std::u16string_view> name = element.FindWordAttribute(At::type);
  // A break without a type is a line break, but one whose type is not a known name is dropped.
  const std::optional<BreakType> type = name ? ParseName<BreakType>(*name) : BreakType::textWrapping;
  if (!type) return;
  switch (*type) {
    case BreakType::textWrapping: AppendCharAndFlush(host_char::kLineBreak, writer); break;
    case BreakType::page: AppendCharAndFlush(host_char::kPageBreak, writer); break;
    case BreakType::column: AppendCharAndFlush(host_char::kColumnBreak, writer); break;
  }
}

void ReadSymbol(const Element& symbol, StoryWriter& writer) {
  const std::u16string_view face = symbol.FindWordAttribute(At::font).value_or(u"");
  const std::u16string_view digits = symbol.FindWordAttribute(At::char_).value_or(u"");
  // Four hex digits reach at most FFFF, so the cast to 16 bits loses nothing. Missing or malformed
  // digits become 0, which drops the symbol on the next line.
  const auto character = static_cast<char16_t>(ParseHexValue(digits, kSymbolHexDigits).value_or(0));
  if (character == 0 || face.empty()) return;

  FontList& fonts = writer.Document().fonts;
  const FontId font = fonts.FindOrAddFontWithCharset(face);
  writer.InsertSymbol(MakeSymbolRun(character, font, 0, writer.CurrentFormats().run, fonts));
}

/// The base text of a ruby is run content of the paragraph. The reading above it is left out: the host has no
/// place for it.
void ReadRuby(const Element& ruby, StoryWriter& writer, ContentReader& content) {
  const std::optional<Element> base = ruby.WordChild(El::rubyBase);
  if (!base) return;
  // This has to be a copy: the runs inside the base overwrite the current format and leave their
  // own behind. Without restoring it, text after the ruby in the same outer run would take the
  // format of the last base run.
  const CharFormat enclosing = writer.CurrentFormats().run;
  content.ReadChildren(*base, ContentLevel::kRun);
  writer.CurrentFormats().run = enclosing;
  writer.SelectFont();
}

void ReadRunContent(const Element& child, StoryWriter& writer, DrawingHandler& drawings,
                    ContentReader& content) {
  switch (child.WordName()) {
    case El::rPr:
      // The properties act on the current format itself, so they reach only the content that comes
      // after them in the run.
      ReadRunProperties(child, writer.CurrentFormats().run, writer.Document());
      writer.SelectFont();
      break;
    case El::t:
    case El::delText: writer.InsertText(child.Text()); break;
    case El::noBreakHyphen: writer.InsertText(u"-"); break;
    case El::softHyphen: AppendCharAndFlush(host_char::kSoftHyphen, writer); break;
    case El::tab:
    case El::ptab: AppendCharAndFlush(host_char::kTab, writer); break;
    case El::cr: AppendCharAndFlush(host_char::kLineBreak, writer); break;
    case El::br: ReadBreak(child, writer); break;
    case El::sym: ReadSymbol(child, writer); break;
    // Field characters and instructions reach the field reader without a `CanInsertText` test,
    // since it must follow the field even while no text is accepted.
    case El::fldChar: writer.Fields().ReadFldChar(child); break;
    case El::instrText:
    case El::delInstrText: writer.Fields().ReadInstrText(child); break;
    case El::pgNum: writer.Fields().ReadPageNumber(); break;
    case El::drawing:
      if (writer.CanInsertText()) drawings.ReadDrawing(child);
      break;
    case El::pict:
      if (writer.CanInsertText()) drawings.ReadPict(child);
      break;
    case El::object:
      if (writer.CanInsertText()) drawings.ReadObject(child);
      break;
    case El::ruby: ReadRuby(child, writer, content); break;
    default: break;
  }
}

}  // namespace

void ReadRun(const Element& run, const CharFormat& base, StoryWriter& writer, DrawingHandler& drawings,
             ContentReader& content) {
  // Starting again from the base keeps the previous run's formatting out of this one.
  writer.CurrentFormats().run = base;
  const ElementChildren children = run.Children();
  // Without properties of its own, a tab or a break would keep the font of the run before.
  if (children.empty() || !(*children.begin()).Is(Ns::w, El::rPr)) writer.SelectFont();
  for (const Element& child : children) ReadRunContent(child, writer, drawings, content);
}

void ReadRunProperties(const Element& properties, CharFormat& format, DocumentContext& document) {
  // Children apply in document order, so a direct property that follows `w:rStyle` overrides what
  // the style set. A style id that is not found leaves the format as it was. The paragraph reader
  // uses this function for paragraph marks too.
  for (const Element& child : properties.Children()) {
    if (!child.Is(Ns::w, El::rStyle)) {
      ReadRunProperty(child, format, document.fonts);
    } else if (const auto id = child.FindWordAttribute(At::val)) {
      if (const ImportedStyle* style = document.styles.FindStyleById(*id))
        ApplyCharacterStyle(*style, format);
    }
  }
}

}  // namespace nq
