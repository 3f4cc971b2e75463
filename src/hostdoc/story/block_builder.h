// Collects one story of an import, and hands it over as the host's text blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hostdoc/block/tblock.h"
#include "hostdoc/story/erasure.h"
#include "hostdoc/story/permission_list.h"
#include "hostdoc/story/revision_list.h"
#include "hostdoc/story/story_content.h"
#include "hostdoc/story/toc_list.h"

namespace nq {

struct CDocData;

/// The tables that are still open. Only they know which characters a column will have.
class ColumnPermissionListener {
 public:
  virtual void OnColumnPermission(PermissionList::Handle permission, uint32_t column) = 0;

 protected:
  ~ColumnPermissionListener() = default;
};

/// Text is appended first; runs, paragraphs and ranges are then opened and closed at its end. Characters are
/// numbered from 1, and positions run through the whole story until it is cut into blocks.
class CBlockBuilder {
 public:
  // Text.

  std::u16string_view Text() const { return story_.Text(); }
  uint32_t Length() const { return static_cast<uint32_t>(story_.text.Size()); }
  void Append(char16_t character) { story_.text.PushBack(character); }
  void Append(std::u16string_view text) { story_.text.Append(text.data(), text.size()); }
  /// The characters of a range, to be changed in place.
  std::span<char16_t> Characters(CharRange range);

  /// Takes characters out and keeps everything else on its text. A floating shape before the first of them
  /// stays.
  void EraseBlockRange(CharRange range);
  /// For whole cells, in text order, which go with all their shapes. It costs no more than one erase.
  void EraseBlockRanges(std::span<const CharRange> ranges);
  /// Listeners must live as long as the story is read.
  void AddEraseListener(EraseListener& listener) { eraseListeners_.push_back(&listener); }

  // Runs and paragraphs.

  RunList& Runs() { return story_.runs; }
  const RunList& Runs() const { return story_.runs; }
  /// Covers the characters after the last run. The place and the font index of `run` are ignored.
  bool AppendRun(const BlockRun& run, const HostFontRecord& font) {
    return story_.runs.Append(run, font, Length());
  }

  const ParagraphList& Paragraphs() const { return story_.paragraphs; }
  /// Closes a paragraph with the last character of the text.
  void AddParagraph(uint16_t style, const HostParaFormatEx& format) {
    story_.paragraphs.Add(style, format, Length());
  }
  /// Of the paragraph that was closed last, once the next one shows that it needs another.
  void ReformatLastParagraph(const HostParaFormatEx& format) { story_.paragraphs.ReformatLast(format); }

  // Fields.

  /// A field's first record holds. A block gets only the records of the fields that its runs carry.
  /// `isFormula`: the outermost open field is an "=" field, which may become the formula of its cell.
  void AddHostRecord(HostRecord record, bool isFormula = false);
  void RemoveHostRecord(uint32_t fieldId);
  /// Null when the field has none.
  const HostRecord* FindHostRecord(uint32_t fieldId) const { return story_.FindRecord(fieldId); }
  /// The id of the latest formula field, which is then forgotten; 0 for none.
  uint32_t TakeFormulaField();
  /// Takes a field off its runs and removes its records. True when that removed an empty marker.
  bool RemoveRunAttribute(uint32_t fieldId);

  /// Opens the range of a table of contents; `record.name` is ignored.
  void AddFieldRecord(const HostFieldRecord& record, std::u16string_view name) { tocs_.Add(record, name); }
  void EndFieldRecord(uint32_t id) { tocs_.End(id, Length()); }

  // Sections.

  std::span<const SectionRange> Sections() const { return story_.sections.All(); }
  void BeginSection(uint32_t number) { story_.sections.Begin(number, Length()); }
  /// Ends the last section here, also when it has been ended before.
  void EndSection() { story_.sections.End(Length()); }

  // Bookmarks, permissions and revisions.

  bool HasBookmark(int32_t id) const { return bookmarks_.Contains(id); }
  void AddBookmarkStart(const BookmarkStart& start) { bookmarks_.Start(start, Length()); }
  void EndBookmark(int32_t id) { bookmarks_.End(id, Length()); }
  /// Renames the bookmark that waits for it, whether it has been read or is still to come.
  void AddNamePair(std::u16string_view oldName, std::u16string_view newName) {
    bookmarks_.Rename(oldName, newName);
  }

  /// An empty editor stands for everyone. With a column (0-based) it covers that cell of the current row.
  /// A permission that is not to be imported is simply not opened.
  void OpenRangePermission(int32_t id, std::u16string_view editor, std::optional<uint32_t> column = {});
  void CloseRangePermission(int32_t id) { permissions_.Close(id, Length()); }
  PermissionList& Permissions() { return permissions_; }
  void SetColumnPermissionListener(ColumnPermissionListener& listener) { columnListener_ = &listener; }

  RevisionList& Revisions() { return revisions_; }

  // Tables and objects.

  TableList& Tables() { return story_.tables; }
  /// Both lists are appended to in text order.
  std::vector<InlineObject>& Objects() { return story_.objects; }
  std::vector<AnchoredShape>& AnchoredShapes() { return story_.shapes; }

  // Handing over. The text must end with its NUL paragraph; a story without a run or a paragraph fails
  // with 9. Both calls settle the ranges and drop the empty runs first, and leave the builder spent.

  /// Cuts the story into blocks of moderate size. Its named ranges go to `docData`, when there is one.
  TBlockList FlushParagraphBlocks(const StoryNames& names, CDocData* docData);
  /// For a header or footer: one block with its named ranges, cut off where the block is full.
  std::shared_ptr<TBlock> WriteTruncatedBlock(const StoryNames& names);

 private:
  void Erase(const Erasure& erasure, bool keepsLeadingShapes);
  SettledRanges SettleRangeLists();

  StoryContent story_;
  BookmarkList bookmarks_;
  PermissionList permissions_;
  RevisionList revisions_;
  TocList tocs_;
  uint32_t formulaField_ = 0;
  std::vector<EraseListener*> eraseListeners_;
  ColumnPermissionListener* columnListener_ = nullptr;
};

}  // namespace nq
