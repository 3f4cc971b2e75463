// Reads the tables of one story.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hostdoc/story/block_builder.h"
#include "import/engine/story_handlers.h"

namespace nq {

class TableStyles;

/// A nest of tables reaches the story's builder when its outermost table ends.
class TableReader final : public TableHandler, EraseListener, ColumnPermissionListener {
 public:
  TableReader(StoryWriter& writer, ContentReader& content, TableStyles& styles);
  ~TableReader() override;

  void ReadTable(const Element& table) override;
  void ReadTableRow(const Element& row) override;
  void ReadTableCell(const Element& cell) override;

  bool InTable() const override { return !open_.empty(); }
  bool ApplyParagraphDefaults() override;
  bool StyleGivesTextSize() const override;
  bool IsLastParagraphOfCell(uint32_t ordinal) const override;
  bool HasCellEndIn(CharRange characters) const override;

 private:
  struct OpenTable;

  void OnErase(const Erasure& erasure) override;
  void OnColumnPermission(PermissionList::Handle permission, uint32_t column) override;

  // These hold the large property records, which must be off the stack before nested content is read.
  [[gnu::noinline]] bool BeginTable(const Element& table);
  [[gnu::noinline]] void EndTable();
  [[gnu::noinline]] bool StartRow(const Element& row);
  [[gnu::noinline]] void EndRow(const Element& row);
  [[gnu::noinline]] void StartCell(const Element& cell);
  [[gnu::noinline]] void FinishTableCell();

  void ReadCellExtension(const Element& extension);
  void EndCellWithParagraph();
  void ApplyColumnPermissions();
  void ApplyRowRevisions(const Element& row);
  OpenTable& Current() const { return *open_.back(); }

  StoryWriter& writer_;
  CBlockBuilder& builder_;
  ContentReader& content_;
  TableStyles& styles_;
  std::vector<std::unique_ptr<OpenTable>> open_;  // the outermost first
};

}  // namespace nq
