/*
 * Turns bookmark and permission elements into calls that open and close ranges on the story's
 * block builder. The numeric `w:id` is what pairs a start with its end, so an element without one
 * is ignored. A start has to pass filters and may be dropped, while an end goes to the builder
 * whatever became of its start.
 */
#include "import/engine/range_markup.h"

#include <optional>

#include "core/numbers.h"
#include "core/text.h"
#include "hostdoc/format/generated_names.h"
#include "import/engine/story_writer.h"
#include "import/sax/element.h"

namespace nq {
namespace {

constexpr int32_t kNoColumn = -1;

std::optional<int32_t> ReadWordInteger(const Element& element, At name) {
  return ParseInt32(element.FindWordAttribute(name).value_or(u""));
}

void ReadBookmarkStart(const Element& element, int32_t id, StoryWriter& writer) {
  DocumentContext& document = writer.Document();
  const std::u16string_view name = element.FindWordAttribute(At::name).value_or(u"");
  // The order counts: a start whose id is already in use fails before its name is registered, so a
  // later start can still claim that name. Of several starts with one name, the first to be
  // registered wins.
  if (name.empty() || writer.Builder().HasBookmark(id) || !document.bookmarkNames.AddReportNew(name).isNew)
    return;

  const ReservedBookmarkKind reserved = GetReservedBookmarkKind(name);
  const bool isTocTarget = reserved == ReservedBookmarkKind::kToc && writer.Place().kind == StoryKind::kMain;
  const bool isReferred =
      IsReferenceTarget(reserved) && document.referredBookmarks.Find(ToLowerAscii(name)) != 0;
  // A reserved name is kept only for a table-of-contents target in the main story or for a
  // bookmark that something refers to. The lookup uses the lowercase name, so the pool has to hold
  // its names in lowercase.
  if (reserved != ReservedBookmarkKind::kNone && !isTocTarget && !isReferred) return;

  const bool coversColumns =
      element.FindWordAttribute(At::colFirst) || element.FindWordAttribute(At::colLast);
  writer.Builder().AddBookmarkStart(
      {.id = id,
       .name = name,
       .positionOnly = !document.bookmarksKeepExtent || coversColumns || isTocTarget,
       .waitsForRename = isTocTarget});
}

/// The host has no groups: a range is one user's or everyone's. Nothing when it is nobody's.
std::optional<std::u16string_view> ReadEditor(const Element& permission) {
  // A `w:ed` that is present but empty makes the range nobody's, without a look at `w:edGrp`.
  if (const auto user = permission.FindWordAttribute(At::ed)) return user->empty() ? std::nullopt : user;
  if (permission.FindWordAttribute(At::edGrp) == u"none") return std::nullopt;
  return std::u16string_view();
}

void ReadPermStart(const Element& element, int32_t id, CBlockBuilder& builder) {
  const std::optional<std::u16string_view> editor = ReadEditor(element);
  if (!editor) return;

  // The host cannot express a permission over several columns.
  const int32_t first = ReadWordInteger(element, At::colFirst).value_or(kNoColumn);
  const int32_t last = ReadWordInteger(element, At::colLast).value_or(kNoColumn);
  // A missing or unreadable column counts as -1. Columns 2 and 2 open the range for column 2, 1
  // and 3 open nothing, and neither does a lone `w:colFirst` of 2, since 2 and -1 differ.
  if (first < 0 && last < 0) {
    builder.OpenRangePermission(id, *editor);
  } else if (first == last) {
    builder.OpenRangePermission(id, *editor, first);
  }
}

}  // namespace

void ReadRangeMarkup(const Element& element, StoryWriter& writer) {
  const std::optional<int32_t> id = ReadWordInteger(element, At::id);
  if (!id) return;
  switch (element.WordName()) {
    case El::bookmarkStart: ReadBookmarkStart(element, *id, writer); break;
    case El::bookmarkEnd: writer.Builder().EndBookmark(*id); break;
    case El::permStart: ReadPermStart(element, *id, writer.Builder()); break;
    case El::permEnd: writer.Builder().CloseRangePermission(*id); break;
    default: break;
  }
}

}  // namespace nq
