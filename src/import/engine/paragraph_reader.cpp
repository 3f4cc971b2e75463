#include "import/engine/paragraph_reader.h"

#include <cstdint>

#include "core/numbers.h"
#include "import/engine/revisions.h"
#include "import/engine/run_reader.h"
#include "import/engine/story_outline.h"
#include "import/format/host_paragraph.h"
#include "import/format/paragraph_properties.h"
#include "import/format/tab_stops.h"
#include "import/parts/document_settings.h"
#include "import/styles/host_styles.h"
#include "import/styles/style_sheet.h"

namespace nq {

ParagraphReader::ParagraphReader(StoryWriter& writer, const Element& story)
    : writer_(writer),
      formats_(writer.CurrentFormats()),
      styles_(writer.Document().styles),
      finalParagraph_(FindFinalParagraph(story)),
      lists_(writer.Document().numbering, writer.Document().fonts, writer.Document().listTexts),
      baseRun_(formats_.run) {}

void ParagraphReader::BeginParagraph(const Element& paragraph) {
  open_ = {};
  open_.endsSection = writer_.Place().kind == StoryKind::kMain && !writer_.IsInLastSection() &&
                      !writer_.InTable() && SectionPropertiesOf(paragraph);
  open_.isBareSectionBreak = open_.endsSection && !ParagraphHasText(paragraph);
  writer_.BeginParagraph(paragraph.Ordinal());

  LoadDefaultFormats();
  if (const std::optional<Element> properties = paragraph.WordChild(El::pPr)) {
    for (const Element& child : properties->Children()) ReadParagraphProperties(child);
  }
  FinishParagraphProperties(FindPositionalTabs(paragraph));
}

void ParagraphReader::BeginMissingParagraph() {
  open_ = {};
  LoadDefaultFormats();
  FinishParagraphProperties({});
  writer_.MakeParagraphFinal();
}

/// In a table the paragraph's style goes on top of the table's, so it is applied only once it is known.
void ParagraphReader::LoadDefaultFormats() {
  const ImportedStyle* style = styles_.DefaultParagraphStyle();
  if (writer_.InTable()) {
    if (!writer_.Tables().ApplyParagraphDefaults()) formats_ = styles_.Defaults();
  } else {
    if (!style || !ApplyParagraphStyle(*style, formats_)) formats_ = styles_.Defaults();
    open_.styleApplied = true;
  }
  formats_.paragraph.style = formats_.run.style = style ? style->index : kNoStyle;
}

void ParagraphReader::ReadParagraphProperties(const Element& child) {
  const El name = child.WordName();
  if (name == El::pStyle) return ReadParagraphStyle(child);

  FinishParagraphStyle();
  if (name == El::rPr) return ReadParagraphMarkRunProperties(child);
  if (name == El::cnfStyle) {
    if (writer_.InTable()) formats_.paragraph.cnfStyle = ReadCnfStyle(child);
    return;
  }

  ReadParagraphProperty(child, formats_.paragraph);
  if (name == El::numPr) ApplyParagraphListLevel();
}

void ParagraphReader::ReadParagraphStyle(const Element& element) {
  const std::optional<std::u16string_view> id = element.Val();
  const ImportedStyle* style = id ? styles_.FindStyleById(*id) : nullptr;
  if (!style) return;

  open_.styleApplied = true;
  if (writer_.InTable()) {
    OverlayParagraphStyle(*style, formats_, ApplyMode::kStyle);
  } else if (!ApplyParagraphStyle(*style, formats_)) {
    return;
  }
  formats_.paragraph.style = formats_.run.style = style->index;
}

void ParagraphReader::FinishParagraphStyle() {
  if (open_.styleApplied) return;
  open_.styleApplied = true;
  if (const ImportedStyle* style = styles_.DefaultParagraphStyle()) {
    // Only a size that the table's style gives outweighs the default style's twelve points; the document
    // defaults' size, which a table without one carries, does not.
    const bool tableGivesSize = writer_.Tables().StyleGivesTextSize();
    OverlayParagraphStyle(*style, formats_, tableGivesSize ? ApplyMode::kDefaultStyle : ApplyMode::kStyle);
  }
}

void ParagraphReader::ApplyParagraphListLevel() {
  if (open_.numbering || formats_.paragraph.numId == 0 || open_.isBareSectionBreak) return;

  const ConvertedLevel level = lists_.ConvertImportedLevel(formats_.paragraph, formats_.run);
  open_.numbering = level.numbering;
  if (!level.label.empty()) writer_.InsertText(level.label, level.labelFormat);
  if (level.separator != 0) writer_.InsertText({&level.separator, 1});
}

void ParagraphReader::ReadParagraphMarkRunProperties(const Element& properties) {
  DocumentContext& document = writer_.Document();
  ReadRunProperties(properties, open_.markFormat.emplace(formats_.run), document);
  for (const Element& child : properties.Children()) {
    if (const std::optional<HostRevisionRecord> change = ReadPropertyRevision(child, document.authors)) {
      open_.markRevisions.OfKind(change->kind) = *change;
      open_.markIsRevised = true;
    }
  }
}

void ParagraphReader::FinishParagraphProperties(std::span<const Element> positionalTabs) {
  FinishParagraphStyle();
  baseRun_ = formats_.run;
  ApplyParagraphListLevel();
  writer_.SelectFont();

  DocumentContext& document = writer_.Document();
  const StoryKind story = writer_.Place().kind;
  const ImportedStyle* style = styles_.At(formats_.paragraph.style);
  const ParagraphContext context{
      .textWidth = writer_.ComputeTextWidth(),
      .unequalColumns = story == StoryKind::kMain && writer_.Section().columns.AreUnequal(),
      .inHeaderOrFooter = story == StoryKind::kHeaderFooter,
      .inTextBox = story == StoryKind::kTextBox,
      .inTable = writer_.InTable(),
      .inTocField = writer_.Fields().IsTocOpen(),
      .hasTocStyle = style && style->IsTocStyle(),
      .opensContainer = OpensContainer(),
      .closesCell = writer_.IsLastParagraphOfCell()};
  AddPositionalTabStops(positionalTabs, context.textWidth);
  HostParaFormatEx& host = writer_.HostParagraphFormat();
  host = BuildHostParagraphFormat(formats_.paragraph, open_.numbering, context, document.settings,
                                  document.theme);
  ShareSpacing(host);
  if (context.hasTocStyle && story == StoryKind::kMain) document.hostStyles.AdoptTocTabStops(*style, host);
}

/// The host has no positional tab: a tab character goes to a stop where the positional tab would go.
void ParagraphReader::AddPositionalTabStops(std::span<const Element> positionalTabs, int32_t textWidth) {
  ParagraphFormat& format = formats_.paragraph;
  for (const Element& ptab : positionalTabs) {
    if (const std::optional<TabStop> stop = PositionalTabStop(ptab, format.start, format.end, textWidth))
      SetTabStop(format.tabs, *stop);
  }
}

bool ParagraphReader::OpensContainer() const {
  if (writer_.Builder().Paragraphs().IsEmpty()) return true;
  return writer_.InTable() && (!closed_.inTable || closed_.closesCell);
}

/// Word shows the larger of the space below a paragraph and the space above the next, as the export's
/// settings keep it; where a document's settings ask for their sum, the space above takes it. Neighbours in
/// one list have no automatic spacing between them, and a paragraph with contextual spacing none towards a
/// neighbour of its style.
void ParagraphReader::ShareSpacing(HostParaFormatEx& host) {
  const bool isNeighbour = closed_.count == writer_.Builder().Paragraphs().All().size() &&
                           closed_.inTable == writer_.InTable() && !closed_.closesCell &&
                           !closed_.endsSection &&
                           !formats_.paragraph.flags.Has(ParagraphFlag::kPageBreakBefore);
  if (!isNeighbour) return;

  const ParagraphFormat& format = formats_.paragraph;
  if (closed_.style == format.style) {
    if (format.flags.Has(ParagraphFlag::kContextualSpacing)) host.spaceBefore = 0;
    if (closed_.hasContextualSpacing) DropClosedSpaceAfter();
  }
  const bool hasAutoBefore = format.flags.Has(ParagraphFlag::kBeforeAutospacing);
  if (closed_.hasAutoAfter && hasAutoBefore && closed_.numId != 0 && closed_.numId == format.numId) {
    host.spaceBefore = 0;
    DropClosedSpaceAfter();
  } else if (!writer_.Document().settings.htmlAutoSpacing && host.spaceBefore > 0) {
    // The host's lengths have 16 bits, and some readers of them take the top one for a sign.
    host.spaceBefore =
        Saturate<uint16_t>(Saturate<int16_t>(int64_t{host.spaceBefore} + closed_.host.spaceAfter));
  }
}

void ParagraphReader::DropClosedSpaceAfter() {
  if (closed_.host.spaceAfter == 0) return;
  closed_.host.spaceAfter = 0;
  writer_.Builder().ReformatLastParagraph(closed_.host);
}

void ParagraphReader::NoteClosedParagraph() {
  closed_ = {.count = writer_.Builder().Paragraphs().All().size(),
             .host = writer_.HostParagraphFormat(),
             .style = formats_.paragraph.style,
             .numId = formats_.paragraph.numId,
             .hasAutoAfter = formats_.paragraph.flags.Has(ParagraphFlag::kAfterAutospacing),
             .hasContextualSpacing = formats_.paragraph.flags.Has(ParagraphFlag::kContextualSpacing),
             .inTable = writer_.InTable(),
             .closesCell = writer_.IsLastParagraphOfCell()};
}

void ParagraphReader::OnParagraphEnd(const Element& paragraph) {
  writer_.Fields().EndUnendedInstructions();
  if (IsDropped(paragraph)) return;

  formats_.run = MarkFormat();
  writer_.SelectFont();
  if (CanShareStoryEnd(paragraph)) return writer_.MakeParagraphFinal();

  if (!open_.endsSection || NeedsMarkBeforeSectionEnd(paragraph)) {
    writer_.CurrentRevisions() = open_.markRevisions;
    writer_.EndParagraph();
    writer_.CurrentRevisions() = {};
    NoteClosedParagraph();
  }
  if (open_.endsSection) {
    closed_.endsSection = true;
    writer_.EndSection();
  }
}

/// A paragraph of which nothing shows, because it is hidden or part of a field's instruction, leaves no mark.
/// A cell and a section still need theirs.
bool ParagraphReader::IsDropped(const Element& paragraph) {
  if (open_.endsSection || !writer_.IsParagraphEmpty() || writer_.IsLastParagraphOfCell()) return false;
  return !writer_.CanInsertText() || HasHiddenMark(paragraph);
}

/// An empty paragraph whose mark is hidden takes no line: its mark joins the next paragraph. The last one of
/// a story has no next paragraph to join and shows, and so does a mark that a revision inserted or deleted.
bool ParagraphReader::HasHiddenMark(const Element& paragraph) const {
  return MarkFormat().flags.Has(CharFlag::kVanish) && !open_.markIsRevised && paragraph != finalParagraph_;
}

/// An empty paragraph that only carries a section break is a line of Word's page like any other, in its own
/// format, and the export lets it carry the break again. Only a hidden mark takes no line, unless the section
/// would then be empty.
bool ParagraphReader::NeedsMarkBeforeSectionEnd(const Element& paragraph) const {
  const CBlockBuilder& builder = writer_.Builder();
  const bool sectionIsEmpty = builder.Sections().back().first > builder.Length();
  return sectionIsEmpty || !writer_.IsParagraphEmpty() || !HasHiddenMark(paragraph);
}

/// The final NUL of a story is a paragraph to the host. In the main story it only ever stands for an empty
/// one, and never for one that ends a section: the NUL belongs to the last section.
bool ParagraphReader::CanShareStoryEnd(const Element& paragraph) const {
  if (paragraph != finalParagraph_ || open_.markIsRevised || open_.endsSection) return false;
  return writer_.Place().kind != StoryKind::kMain || writer_.IsParagraphEmpty();
}

}  // namespace nq
