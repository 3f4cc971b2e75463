/*
 * Walks the tables of the document and builds them up while their text goes into the story. Each
 * table being read stands on a stack, open_, with its innermost at the back; the content reader
 * calls back into this class for rows, cells and nested tables, so the back of the stack is the
 * table that any call is about. A finished nested table moves into the current cell of the one
 * around it, and a finished outermost one goes to FinishTable. As cells hold positions in the
 * story, the stack also follows every erasure that the builder reports.
 */
#include "import/tables/table_reader.h"

#include <algorithm>
#include <utility>

#include "core/measures.h"
#include "core/numbers.h"
#include "import/engine/revisions.h"
#include "import/engine/story_writer.h"
#include "import/parts/document_settings.h"
#include "import/styles/style_sheet.h"
#include "import/tables/formula_cells.h"
#include "import/tables/table_builder.h"
#include "import/tables/table_output.h"
#include "import/tables/table_scan.h"

namespace nq {
namespace {

// A missing element gives properties with nothing set, which change nothing when they are applied.
template <typename Properties>
Properties ReadPropertiesOf(const Element& parent, El name) {
  Properties properties;
  if (const std::optional<Element> element = parent.WordChild(name)) properties.Read(*element);
  return properties;
}

const ImportedStyle* FindTableStyle(const Element& table, const StyleSheet& styles) {
  const std::optional<Element> properties = table.WordChild(El::tblPr);
  const std::optional<Element> reference = properties ? properties->WordChild(El::tblStyle) : std::nullopt;
  const std::optional<std::u16string_view> id = reference ? reference->Val() : std::nullopt;
  const ImportedStyle* style = id ? styles.FindStyleById(*id) : nullptr;
  // An id that belongs to another type of style counts as no style.
  return style && style->type == StyleType::table ? style : nullptr;
}

TableGrid ReadTableGrid(const Element& table) {
  TableGrid grid;
  const std::optional<Element> columns = table.WordChild(El::tblGrid);
  if (!columns) return grid;
  // A column without a width still holds its place: the cells that follow it count their columns from it.
  for (const Element& column : columns->Children()) {
    if (column.WordName() != El::gridCol) continue;
    const std::optional<std::u16string_view> width = column.FindWordAttribute(At::w);
    grid.AddColumn(width ? ParseTwipsMeasure(*width).value_or(0) : 0);
  }
  return grid;
}

// Word needs a paragraph after a nested table. To the host an empty one there is a blank line, which is worth
// keeping only as the anchor of a floating shape.
bool EndsWithSpareParagraph(const TableCell& cell, CBlockBuilder& builder) {
  // Length is the position of the last character. If the nested table ends at 40 and the length is
  // 41, only one paragraph mark follows it.
  if (cell.nested.empty() || cell.nested.back().rows.back().Text().last + 1 != builder.Length()) return false;
  // Looking at the last shape is enough as long as shapes are listed by position: the mark may go
  // if that shape is anchored before it.
  return builder.AnchoredShapes().empty() || builder.AnchoredShapes().back().position < builder.Length();
}

// Waits for the end of the row, as the column's characters are known only then.
struct ColumnPermission {
  PermissionList::Handle permission = 0;
  uint32_t column = 0;
};

}  // namespace

// What is kept for one table from BeginTable to EndTable. The formats are loaded only if there is
// a style.
struct TableReader::OpenTable {
  explicit OpenTable(TableBuilder started) : builder(std::move(started)) {}

  TableBuilder builder;
  const ImportedStyle* style = nullptr;
  Formats tableFormats;
  Formats cellFormats;  // with the style's conditions for the current cell
  // Compared with the ordinal that IsLastParagraphOfCell is asked about.
  uint32_t lastParagraphOfCell = 0;
  bool takesColumnPermissions = true;  // until the second cell of a row starts
  std::vector<ColumnPermission> columnPermissions;
};

TableReader::TableReader(StoryWriter& writer, ContentReader& content, TableStyles& styles)
    : writer_(writer), builder_(writer.Builder()), content_(content), styles_(styles) {
  // The builder calls back into this object, so the reader must stay in place for as long as the
  // builder is in use.
  builder_.AddEraseListener(*this);
  builder_.SetColumnPermissionListener(*this);
}

// Defined here because destroying the pointers in open_ needs the complete OpenTable, which the
// header does not have.
TableReader::~TableReader() = default;

void TableReader::ReadTable(const Element& table) {
  // EndTable may run only if BeginTable has put a table on the stack; otherwise it would take off
  // the enclosing one. The children are read either way.
  const bool hasRows = BeginTable(table);
  content_.ReadChildren(table, ContentLevel::kRow);
  if (hasRows) EndTable();
}

// A row without cells is left out, but for the bookmarks and the like in it.
void TableReader::ReadTableRow(const Element& row) {
  const bool hasCells = StartRow(row);
  content_.ReadChildren(row, ContentLevel::kCell);
  if (hasCells) EndRow(row);
}

void TableReader::ReadTableCell(const Element& cell) {
  StartCell(cell);
  content_.ReadChildren(cell, ContentLevel::kBlock);
  FinishTableCell();
}

// Returns false if no table style applies, and then leaves the formats alone, so the caller has to
// supply its own defaults.
bool TableReader::ApplyParagraphDefaults() {
  if (!InTable() || !Current().style) return false;
  writer_.CurrentFormats() = Current().cellFormats;
  return true;
}

bool TableReader::StyleGivesTextSize() const {
  return InTable() && Current().style && GivesTextSize(*Current().style);
}

bool TableReader::IsLastParagraphOfCell(uint32_t ordinal) const {
  return InTable() && Current().lastParagraphOfCell == ordinal;
}

// Outermost tables that are finished are found in the builder's list, and those still being read
// only on the stack. Nested ones are reached through the table that holds them.
bool TableReader::HasCellEndIn(CharRange characters) const {
  const auto endsIn = [&](const std::unique_ptr<OpenTable>& table) {
    return table->builder.Table().HasCellEndIn(characters);
  };
  return builder_.Tables().HasCellEndIn(characters) || std::ranges::any_of(open_, endsIn);
}

void TableReader::OnErase(const Erasure& erasure) {
  for (const std::unique_ptr<OpenTable>& table : open_) table->builder.Table().AdjustForErase(erasure);
}

// A permission that comes after the second cell of a row has started is ignored.
void TableReader::OnColumnPermission(PermissionList::Handle permission, uint32_t column) {
  if (InTable() && Current().takesColumnPermissions)
    Current().columnPermissions.push_back({permission, column});
}

bool TableReader::BeginTable(const Element& table) {
  const size_t rowCount = CountRows(table);
  if (rowCount == 0) return false;
  const DocumentContext& document = writer_.Document();
  const ImportedStyle* style = FindTableStyle(table, document.styles);
  // Must be filled before the table goes onto the stack: InTable then still tells whether another
  // table surrounds this one.
  const TableSetup setup{.style = styles_.Get(style, document.styles),
                         .theme = document.theme,
                         .rowCount = rowCount,
                         .availableWidth = writer_.ComputeTextWidth(),
                         .isNested = InTable(),
                         .marginCoversBorder = document.settings.cellMarginClearsBorder,
                         .indentPlacesBorder = document.settings.indentPlacesBorder};
  open_.push_back(std::make_unique<OpenTable>(
      TableBuilder(setup, ReadPropertiesOf<TableProperties>(table, El::tblPr), ReadTableGrid(table))));
  Current().style = style;
  if (style) LoadStyleFormats(*style, Current().tableFormats);
  return true;
}

void TableReader::EndTable() {
  // Moved out and taken off the stack first, so that InTable and Current speak of the enclosing
  // table below.
  CTbl table = std::move(Current().builder.Table());
  open_.pop_back();
  // EndRow may have removed every row. Such a table must not be kept, since other code takes the
  // last row of a nested table unchecked.
  if (table.rows.empty()) return;
  if (InTable()) {
    Current().builder.CurrentCell().nested.push_back(std::move(table));
  } else {
    FinishTable(std::move(table), builder_, writer_.ComputeTextWidth(),
                writer_.Document().settings.separators);
  }
}

bool TableReader::StartRow(const Element& row) {
  const size_t cellCount = CountCells(row);
  if (cellCount == 0) return false;
  Current().builder.StartRow(ReadPropertiesOf<TableProperties>(row, El::tblPrEx),
                             ReadPropertiesOf<RowProperties>(row, El::trPr), cellCount);
  return true;
}

void TableReader::EndRow(const Element& row) {
  TableBuilder& table = Current().builder;
  // Cells were counted, but none was started. The row goes again, because TableRow::Text needs a
  // cell.
  if (table.CurrentRow().cells.empty()) return table.Table().rows.pop_back();
  ApplyColumnPermissions();
  ApplyRowRevisions(row);
  table.LayOutRow();
}

void TableReader::StartCell(const Element& cell) {
  OpenTable& table = Current();
  // Drops a formula field left over from before the cell, which FinishTableCell would otherwise
  // take for this cell's own.
  builder_.TakeFormulaField();
  const TableConditions conditions =
      table.builder.StartCell(ReadPropertiesOf<CellProperties>(cell, El::tcPr), builder_.Length());
  if (const std::optional<Element> properties = cell.WordChild(El::tcPr)) {
    if (const std::optional<Element> extension = properties->Child(Ns::qv26, El::tcPr))
      ReadCellExtension(*extension);
  }
  table.lastParagraphOfCell = FindLastParagraph(cell);
  // StartCell of the builder has already added the cell, so a size of 1 means the first one.
  table.takesColumnPermissions = table.builder.CurrentRow().cells.size() == 1;
  if (table.style) {
    // Starts from the table's formats for each cell, so that the conditions of the cell before do
    // not carry over.
    table.cellFormats = table.tableFormats;
    ApplyConditionalFormats(*table.style, conditions, table.cellFormats);
  }
}

// Works on the current cell, so the builder must have started it. The texts go into the story's
// table list and the cell keeps their ids. A type that cannot be parsed becomes 0.
void TableReader::ReadCellExtension(const Element& extension) {
  CellData& data = Current().builder.CurrentCell().data;
  TableList& tables = builder_.Tables();
  for (const Element& child : extension.Children()) {
    switch (child.NameIn(Ns::qv26)) {
      case El::f: data.formula = tables.InternText(child.Text()); break;
      case El::name: data.name = tables.InternText(child.Text()); break;
      case El::numFmt: data.numberFormat = tables.InternText(child.Text()); break;
      case El::t: data.type = HostCellType{ParseUInt8(child.Val().value_or(u"")).value_or(0)}; break;
      default: break;
    }
  }
}

void TableReader::FinishTableCell() {
  TableBuilder& table = Current().builder;
  TableCell& cell = table.CurrentCell();
  const uint32_t length = builder_.Length();
  // Either nothing was written since the cell started, or its last paragraph still lacks its mark.
  if (length < cell.text.first || !writer_.IsParagraphEmpty()) {
    EndCellWithParagraph();
  } else if (EndsWithSpareParagraph(cell, builder_)) {
    builder_.EraseBlockRange({length, length});
  }
  FinishTableCellFormula(builder_.TakeFormulaField(), cell, builder_, writer_.Document().settings.separators);
  // Asks for the length again, because the steps above may have added or erased a mark.
  table.EndCell(builder_.Length());
  // Must follow EndCell, which completes the range of the cell's text.
  if (IsTooDarkForBlackText(cell.format.background)) builder_.Runs().SetAutoColorToWhite(cell.text);
}

// The host ends a cell at its last paragraph mark, so even a cell without a paragraph needs one.
void TableReader::EndCellWithParagraph() {
  // The mark gets the formats of an unstyled paragraph in this cell, or the document's defaults
  // without a table style. Style and host format are reset too, so that nothing of the paragraph
  // before it sticks to the mark.
  if (!ApplyParagraphDefaults()) writer_.CurrentFormats() = writer_.Document().styles.Defaults();
  writer_.CurrentFormats().paragraph.style = kNoStyle;
  writer_.HostParagraphFormat() = {};
  writer_.SelectFont();
  writer_.EndParagraph();
}

void TableReader::ApplyColumnPermissions() {
  OpenTable& table = Current();
  // From here on permissions belong to the next row, including those that stand between the two
  // rows.
  table.takesColumnPermissions = true;
  if (table.columnPermissions.empty()) return;
  std::vector<CharRange> columns;
  for (const TableCell& cell : table.builder.CurrentRow().cells) {
    // A cell that continues a horizontal merge is not a column of its own: with a cell, its
    // continuation and another cell, column 1 is the third cell.
    if (!cell.merge.Has(CellMerge::kContinuesHorizontal)) columns.push_back(cell.text);
  }
  // The exchange empties the list for the next row. A column beyond the end of the row is ignored.
  for (const auto& [permission, column] : std::exchange(table.columnPermissions, {})) {
    if (column < columns.size()) builder_.Permissions().SetCell(permission, columns[column]);
  }
}

void TableReader::ApplyRowRevisions(const Element& row) {
  const TableRow& finished = Current().builder.CurrentRow();
  // 1 for an outermost table, 2 for a table in one of its cells, and so on.
  const auto level = static_cast<uint32_t>(open_.size());
  RevisionList& revisions = builder_.Revisions();
  if (!revisions.IsEmpty()) {
    std::vector<CharRange> cells;
    for (const TableCell& cell : finished.cells) cells.push_back(cell.text);
    revisions.MergeRevisionRanges(cells, level);
  }

  const std::optional<Element> properties = row.WordChild(El::trPr);
  if (!properties) return;
  RunRevisions changes;
  for (const Element& child : properties->Children()) {
    if (child.WordName() != El::ins && child.WordName() != El::del) continue;
    if (const auto change = ReadPropertyRevision(child, writer_.Document().authors)) {
      // Of several insertions or several deletions in one row, the last one read counts.
      changes.OfKind(change->kind) = *change;
    }
  }
  // The enclosing table is at level - 2. Its current row already includes the cell that holds this
  // table, so the size is that cell's number, counted from 1; 0 means that there is none.
  const size_t parentCell = level > 1 ? open_[level - 2]->builder.CurrentRow().cells.size() : 0;
  const RevisionPlace place{level, static_cast<uint32_t>(parentCell),
                            static_cast<uint32_t>(finished.cells.size())};
  // Each goes in front of the other, and a row is inserted before it is deleted.
  for (HostRevisionRecord change : {changes.deletion, changes.insertion}) {
    // The start is the position before the first character, while the end is the last character
    // itself: a row of 20 to 35 gives 19 and 35.
    change.start = finished.Text().first - 1;
    change.end = finished.Text().last;
    // Skips a kind of change that the row does not have.
    if (change.kind != HostRevisionKind::kNone) revisions.InsertRevisionRange(change, place);
  }
}

}  // namespace nq
