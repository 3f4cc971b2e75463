/*
 * Prints a binary host document as indented text, one line per record. The entry point at the end
 * reads the image into a view and hands it to a dumper at depth 0, which walks blocks, objects,
 * document data and sections. Nested content goes to a new dumper one level deeper on the same
 * stream, and a frame's payload is read as a document again, so the walk is recursive. A line is
 * built by chained calls and gets its newline when the line object is destroyed, so a parent's
 * line must be gone before its children are written.
 */
#include "dump.h"

#include <ostream>
#include <string>

#include "core/numbers.h"
#include "core/text.h"
#include "hostdoc/format/document_view.h"
#include "hostdoc/format/object_payloads.h"

namespace {

using namespace nq;

std::string Hex(uint32_t value) { return "0x" + ToUtf8(FormatHex(value, 1)); }

/// In quotes, with the host's control characters made visible.
std::string Quoted(std::u16string_view text) {
  // Quotes and backslashes in the text get a backslash of their own, so an escape written here
  // cannot be mistaken for the document's text: a"b prints as "a\"b".
  std::u16string shown = u"\"";
  for (const char16_t c : text) {
    // Tested before the control characters, so that a paragraph end always shows as \n and not as
    // a hexadecimal code.
    if (c == host_char::kParagraphEnd) {
      shown += u"\\n";
    } else if (c < u' ' || host_char::IsPlaceholder(c)) {
      shown += u"\\x" + FormatHex(c, 2);
    } else {
      if (c == u'"' || c == u'\\') shown += u'\\';
      shown += c;
    }
  }
  return ToUtf8(shown + u'"');
}

// Anything that is neither RGB nor the marker for no background prints as auto.
std::string Shown(Color color) {
  if (IsRgb(color)) return "#" + ToUtf8(FormatHexRgb(color));
  return color == Color::kNoBackground ? "none" : "auto";
}
// Narrow strings pass through without quotes, which suits text that the dumper made itself, such
// as spans and kind names. UTF-16 text comes from the document and goes through Quoted.
std::string Shown(const std::string& text) { return text; }
std::string Shown(std::u16string_view text) { return Quoted(text); }
// A bool prints as 0 or 1, and one-byte integers print as digits, not as characters.
std::string Shown(std::integral auto value) { return std::to_string(value); }

// Enumerations print as their number, so a value without an enumerator still shows.
template <class Enum>
requires std::is_enum_v<Enum> std::string Shown(Enum value) { return Shown(ToUnderlying(value)); }

template <class Flag>
std::string Shown(Flags<Flag> flags) {
  return Hex(flags.Bits());
}

// The order is left, top, right, bottom, as in 10,20,30,40. The overloads for plain numbers must
// be declared above this template, because it finds no later ones for built-in types.
template <class T>
std::string Shown(const Sides<T>& sides) {
  return Shown(sides.left) + ',' + Shown(sides.top) + ',' + Shown(sides.right) + ',' + Shown(sides.bottom);
}

/// One record. Its line ends when the object does.
class Line {
 public:
  Line(std::ostream& out, int depth, std::string_view name) : out_(out) {
    // Two spaces per level: depth 3 indents by six.
    out_ << std::string(2 * static_cast<size_t>(depth), ' ') << name;
  }
  // A copy would write a second newline. Begin can still return a Line, because the object is
  // built directly in the caller's place.
  Line(const Line&) = delete;
  ~Line() { out_ << '\n'; }

  // Returns the line itself, so a chain on a temporary keeps it alive until the end of the full
  // statement, and the newline comes after the last field.
  Line& Value(const auto& value) {
    out_ << ' ' << Shown(value);
    return *this;
  }
  // Both ends are inclusive and print like 3..7. Callers with an exclusive end or a start counted
  // from zero adjust it before the call.
  Line& Span(uint32_t first, uint32_t last) { return Value(Shown(first) + ".." + Shown(last)); }
  Line& Field(std::string_view name, const auto& value) {
    out_ << ' ' << name << '=' << Shown(value);
    return *this;
  }
  /// Left out while it has its usual value.
  template <class T>
  Line& Unusual(std::string_view name, const T& value, const std::type_identity_t<T>& usual = {}) {
    // T is deduced from the value alone, and the usual value is converted to it; without one, it
    // is T's default, such as 0, false or empty text. A name missing from the dump therefore means
    // the usual value, not missing data.
    return value == usual ? *this : Field(name, value);
  }

 private:
  std::ostream& out_;
};

void AddFont(Line& line, const HostFontRecord& font) {
  line.Value(font.FaceName()).Field("height", font.height).Unusual("weight", font.weight, font.kNormalWeight);
  line.Unusual("italic", font.italic).Unusual("underline", font.underline).Unusual("strike", font.strikeOut);
  line.Unusual("charset", font.charset);
}

void AddColors(Line& line, Color text, Color background) {
  line.Unusual("color", text, Color::kAutoText).Unusual("background", background, Color::kAutoBackground);
}

void AddNumbering(Line& line, const HostParaNumbering& list, const HostStringList& strings) {
  // Kind and level are written even when zero; the fields after them appear only when they differ
  // from their defaults.
  line.Field("list", list.kind).Field("level", list.level).Unusual("listFlags", list.flags);
  line.Unusual("start", list.start).Unusual("symbol", list.symbolBullet).Unusual("bullet", list.bullet);
  line.Unusual("bulletFont", strings.Get(list.bulletFont));
  // A view of length one makes the character print as quoted text. Passed directly, it would match
  // the integral overload and print as a number.
  line.Unusual("charBefore", UpToNul({&list.charBefore, 1}))
      .Unusual("charAfter", UpToNul({&list.charAfter, 1}));
  // The record holds references into a string list, so the list must be that of the block or
  // document data that owns the record.
  line.Unusual("textBefore", strings.Get(list.textBefore)).Unusual("textAfter", strings.Get(list.textAfter));
}

std::string ShownTabStops(const HostTabStops& stops) {
  std::string shown;
  for (const HostTabStop& stop : stops) {
    // The first unused stop ends the list; later entries are not looked at.
    if (!stop.IsUsed()) break;
    shown += (shown.empty() ? "" : ",") + Shown(stop.position);
    // Compares with a default stop at the same position, so an ordinary stop prints only its
    // position. A plain stop at 720 and one at 1440 whose kind and leader are 2 and 1 give
    // 720,1440:2:1.
    if (stop != HostTabStop{.position = stop.position})
      shown += ':' + Shown(stop.kind) + ':' + Shown(stop.leader);
  }
  return shown;
}

void AddParaFormat(Line& line, const HostParaFormatEx& format, const HostStringList& strings) {
  // A default format supplies the usual values for the fields whose default must be taken from the
  // record type itself.
  const HostParaFormatEx usual;
  line.Unusual("align", format.alignment).Unusual("flags", format.flags).Unusual("outline", format.outline);
  line.Unusual("left", format.leftIndent).Unusual("right", format.rightIndent);
  line.Unusual("firstLine", format.firstLineIndent);
  line.Unusual("before", format.spaceBefore).Unusual("after", format.spaceAfter);
  // The name of the field tells the unit, since the same member holds twips or another measure
  // depending on the flag.
  line.Unusual(format.lineSpacingInTwips ? "lineTwips" : "line", format.lineSpacing, usual.lineSpacing);
  line.Unusual("border", format.border.flags, usual.border.flags);
  line.Unusual("borderWidth", format.border.width, usual.border.width);
  // These two colors are stored in the numbering record but belong to the paragraph's border and
  // shading, so they are written for paragraphs outside lists too.
  AddColors(line, format.numbering.borderColor, format.numbering.shadingColor);
  if (format.numbering.IsListItem()) AddNumbering(line, format.numbering, strings);
  line.Unusual("tabs", ShownTabStops(format.tabs));
}

std::string_view KindName(HostObjectKind kind) {
  switch (kind) {
    case HostObjectKind::kPicture: return "picture";
    case HostObjectKind::kOle: return "ole";
    case HostObjectKind::kTextFrame: return "text-frame";
    case HostObjectKind::kDocumentFrame: return "document-frame";
    case HostObjectKind::kChart: return "chart";
    case HostObjectKind::kBarcode: return "barcode";
    case HostObjectKind::kDrawing: return "drawing";
    // The kind is read from the document, so it may be a number that has no name here.
    default: return "unknown";
  }
}

/// Writes records at one depth of indentation.
class Dumper {
 public:
  Dumper(std::ostream& out, int depth) : out_(out), depth_(depth) {}

  // Serves the whole document and, through Payload, each frame that is opened, at whatever depth
  // this dumper has. Sections are numbered from one.
  void Document(const HostDocumentView& document) const {
    for (const HostBlockView& block : document.blocks) Block(block);
    for (const HostObject& object : document.objects)
      Object("document-object", object, object.pageObjectName);
    if (document.docData) DocData(*document.docData);
    for (size_t i = 0; i < document.sections.size(); ++i) Section(document.sections[i], i + 1);
  }

 private:
  /// A frame may hold a frame, without end.
  static constexpr int kMaxDepth = 32;

  Line Begin(std::string_view name) const { return {out_, depth_, name}; }
  Dumper Inner() const { return {out_, depth_ + 1}; }

  void Block(const HostBlockView& block) const {
    // The temporary line ends with this statement, before the inner dumper writes the block's
    // content.
    Begin("block").Value(block.index + 1).Field("offset", block.storyOffset).Field("length", block.Length());
    const Dumper inner = Inner();
    inner.Formats(block);
    inner.Text(block);
    inner.Tables(block);
    inner.Ranges(block);
    for (const HostObject& object : block.objects) {
      // Objects in a block keep a reference to their name in the block's strings, while page and
      // document objects carry the name themselves. That is why Object takes the name as an
      // argument.
      inner.Object("inline-object", object, block.strings.Get(object.header.name));
    }
    for (const HostObject& object : block.anchoredObjects) {
      inner.Object("anchored-object", object, block.strings.Get(object.header.name));
    }
  }

  void Formats(const HostTextBlock& block) const {
    // Fonts and formats are numbered from one. The line made by Begin lives until AddFont returns,
    // so all the font's fields land on it.
    for (size_t i = 0; i < block.fonts.size(); ++i) AddFont(Begin("font").Value(i + 1), block.fonts[i]);
    for (size_t i = 0; i < block.paraFormats.size(); ++i) {
      AddParaFormat(Begin("format").Value(i + 1), block.paraFormats[i], block.strings);
    }
  }

  void Text(const HostTextBlock& block) const {
    for (const BlockParagraph& paragraph : block.paragraphs) {
      Line line = Begin("paragraph");
      line.Span(paragraph.first, paragraph.last)
          .Field("format", paragraph.format)
          .Unusual("style", paragraph.style);
    }
    for (const BlockRun& run : block.runs) {
      Line line = Begin("run");
      // End is exclusive and the printed span is not: a run with first 5 and End 9 prints as 5..8.
      line.Span(run.first, run.End() - 1).Value(block.TextOf(run)).Field("font", run.font);
      line.Unusual("style", run.style).Unusual("language", run.language).Unusual("raise", run.raise);
      AddColors(line, run.text, run.background);
      line.Unusual("field", run.field.id).Unusual("kind", run.field.kind).Unusual("flags", run.field.flags);
    }
    for (const HostRecord& record : block.records) {
      // The payload is shown as UTF-16 text whatever the record holds. The division rounds down,
      // so an odd last byte is left out: 7 bytes give 3 characters.
      const std::u16string payload =
          ByteReader(record.payload).Text(record.payload.size() / sizeof(char16_t));
      Begin("record")
          .Value(record.id)
          .Field("group", record.group)
          .Unusual("value", record.value)
          .Value(payload);
    }
  }

  void Tables(const HostTextBlock& block) const {
    for (size_t i = 0; i < block.cellFormats.size(); ++i) {
      const HostCellFormat& format = block.cellFormats[i];
      Line line = Begin("cell-format");
      line.Value(i + 1).Field("borders", format.borderWidths).Field("margins", format.margins);
      line.Unusual("borderColors", format.borderColors, HostCellFormat().borderColors);
      line.Unusual("background", format.background, Color::kAutoBackground);
      line.Unusual("align", format.verticalAlignment).Unusual("row", format.rowFlags);
      line.Unusual("height", format.rowHeight);
    }
    for (const HostTable& table : block.tables) {
      // No named line here, since the table's line must end before its cells are written one level
      // deeper.
      Begin("table").Field("rows", table.rows).Field("columns", table.columns);
      for (const HostCellRecord& cell : table.cells) {
        // The line refers to the stream and not to the dumper, so it outlives the temporary that
        // Inner returns.
        Line line = Inner().Begin("cell");
        line.Span(cell.first, cell.last).Field("left", cell.left).Field("width", cell.width);
        line.Field("format", cell.format)
            .Unusual("merge", cell.merge)
            .Unusual("name", block.strings.Get(cell.name));
        line.Unusual("formula", block.strings.Get(cell.formula));
      }
    }
  }

  void NamedRanges(std::string_view name, const std::vector<HostRangeRecord>& ranges,
                   const HostStringList& strings) const {
    for (const HostRangeRecord& range : ranges)
      Begin(name).Span(range.start + 1, range.end).Value(strings.Get(range.name));
  }

  void Ranges(const HostTextBlock& block) const {
    const HostStringList& strings = block.strings;
    for (const SectionRange& range : block.sections) {
      Begin("section-range").Span(range.first, range.last).Field("section", range.section);
    }
    NamedRanges("range", block.namedRanges, strings);
    NamedRanges("permission", block.permissions, strings);
    for (const HostRevisionRecord& revision : block.revisions) {
      // Any kind other than a deletion is labelled an insertion.
      Line line = Begin(revision.kind == HostRevisionKind::kDeletion ? "deletion" : "insertion");
      line.Span(revision.start + 1, revision.end)
          .Value(strings.Get(revision.author))
          .Field("time", revision.time);
    }
    for (const HostBookmarkRecord& bookmark : block.bookmarks) {
      Line line = Begin("bookmark");
      line.Field("after", bookmark.position)
          .Value(strings.Get(bookmark.name))
          .Unusual("flags", bookmark.flags);
    }
    for (const HostFieldRecord& toc : block.fieldRecords) {
      Line line = Begin("contents");
      line.Span(toc.start + 1, toc.end)
          .Field("id", toc.id)
          .Field("from", toc.firstLevel)
          .Field("to", toc.lastLevel);
      line.Field("flags", toc.flags).Unusual("heading", strings.Get(toc.name));
    }
  }

  void Object(std::string_view placement, const HostObject& object, std::u16string_view name) const {
    const HostObjectHeader& header = object.header;
    const HostObjectHeader usual;
    // The chain is one statement, so this line is complete before the payload below starts its
    // own. The scales are compared with a default header because their usual value comes from
    // there.
    Begin(placement)
        .Value(std::string(KindName(header.kind)))
        .Unusual("name", name)
        .Unusual("anchor", header.anchor)
        .Unusual("x", header.x)
        .Unusual("y", header.y)
        .Field("width", header.width)
        .Field("height", header.height)
        .Unusual("scaleX", header.scaleX, usual.scaleX)
        .Unusual("scaleY", header.scaleY, usual.scaleY)
        .Unusual("wrap", header.wrap)
        .Unusual("distances", header.distances)
        .Unusual("flags", header.flags)
        .Unusual("z", header.zOrder)
        .Unusual("transparency", header.transparency)
        .Field("bytes", object.PayloadSize());
    if (depth_ < kMaxDepth) Inner().Payload(header.kind, object.payload.View());
  }

  // Chooses a reader by kind. Kinds that no earlier branch takes, unknown ones included, are tried
  // as an OLE item, and nothing is written when that cannot be read.
  void Payload(HostObjectKind kind, ByteView payload) const {
    if (kind == HostObjectKind::kPicture) {
      Picture(payload);
    } else if (IsHostControl(kind)) {
      const auto control = HostControlBlock::Read(payload);
      Begin("control").Field("version", control.version).Field("xmlBytes", control.xml.size());
      if (!control.picturePart.empty()) Picture(control.picturePart);
    } else if (kind == HostObjectKind::kTextFrame || kind == HostObjectKind::kDocumentFrame) {
      HostDocumentView frame = HostDocumentView::ReadFrame(payload);
      // The frame is a local copy, so clearing its styles changes only what is printed; its
      // strings and ranges remain.
      if (frame.docData) frame.docData->styles.clear();  // they repeat the document's
      Document(frame);
    } else if (const auto item = HostOleItem::Read(payload)) {
      Begin("item").Value(item->number).Field("bytes", item->storage.size());
    }
  }

  void Picture(ByteView part) const {
    const auto picture = HostPicturePart::Read(part);
    Line line = Begin("image");
    line.Unusual("format", picture.format).Unusual("link", picture.link).Field("bytes", picture.image.size());
  }

  void DocData(const CDocData& data) const {
    Begin("document-data")
        .Field("width", data.pageWidth)
        .Field("height", data.pageHeight)
        .Field("margins", data.margins)
        .Field("background", data.background)
        .Unusual("border", data.borderWidth)
        .Unusual("title", data.title)
        .Unusual("path", data.path);
    // Styles and ranges here resolve their strings in the document data's own list, not in a
    // block's.
    for (size_t i = 0; i < data.styles.size(); ++i) Inner().Style(data.styles[i], i + 1, data.strings);
    Inner().NamedRanges("range", data.ranges, data.strings);
  }

  void Style(const HostStyleRecord& style, size_t number, const HostStringList& strings) const {
    const bool isParagraphStyle = style.type == HostStyleType::kParagraph;
    Line line = Begin(isParagraphStyle ? "paragraph-style" : "character-style");
    line.Value(number).Value(style.name).Unusual("basedOn", style.basedOn).Unusual("next", style.next);
    // Tests whether a number is present, not what it is, so a built-in style numbered 0 is shown
    // as well.
    if (style.builtin) line.Field("builtin", *style.builtin);
    // Writes the set attributes first, then the font on the same line.
    AddFont(line.Unusual("sets", style.attributes), style.font);
    AddColors(line, style.text, style.background);
    if (isParagraphStyle) AddParaFormat(line, style.paragraph, strings);
  }

  void Section(const HostSectionEntry& section, size_t number) const {
    Begin("section")
        .Value(number)
        .Field("width", section.pageWidth)
        .Field("height", section.pageHeight)
        .Field("margins", section.margins)
        .Field("headerDistance", section.headerDistance)
        .Field("footerDistance", section.footerDistance)
        .Field("flags", section.flags)
        .Unusual("columns", section.columns.count, 1)
        .Unusual("borders", section.pageBorders.value_or(HostPageBorders()).widths);
    for (const HeaderSlot slot : kHeaderSlots) Inner().Slot(slot, section.slots[slot], section.stories[slot]);
  }

  void Slot(HeaderSlot slot, const HostSectionSlot& content, const HostBlockChain& story) const {
    // The names are indexed by HeaderSlot, so their order must follow that enumeration's.
    static constexpr PerSlot<std::string_view> kNames{
        {"even-header", "header", "even-footer", "footer", "first-header", "first-footer"}};
    // A slot with no story, no link and no objects prints nothing. One that has only a link still
    // gets its line.
    if (story.empty() && content.link == 0 && content.pageObjects.empty()) return;
    Begin(kNames[slot]).Unusual("link", content.link);
    for (const HostBlockView& block : story) Inner().Block(block);
    for (const HostObject& object : content.pageObjects)
      Inner().Object("page-object", object, object.pageObjectName);
  }

  std::ostream& out_;
  int depth_;
};

}  // namespace

void DumpHostDocument(nq::ByteView image, std::ostream& out) {
  Dumper(out, 0).Document(nq::HostDocumentView::Read(image));
}
