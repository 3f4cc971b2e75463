// The runs of a story that is being built, their fonts, and the fields that they carry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/paged_vector.h"
#include "hostdoc/format/font_record.h"
#include "hostdoc/format/run_record.h"
#include "hostdoc/story/counted_pool.h"
#include "hostdoc/story/erasure.h"

namespace nq {

enum class FieldExtent {
  kAbsent,
  kMarkerOnly,  // its runs are all empty
  kText,
};

/// Runs follow one another without gaps from the first character on. An empty run is the marker of a field
/// that has no text, and stands where the next run begins.
class RunList {
 public:
  std::span<const BlockRun> All() const { return runs_; }
  bool IsEmpty() const { return runs_.empty(); }
  const BlockRun& Last() const { return runs_.Back(); }
  /// The last character that a run covers.
  uint32_t End() const { return runs_.empty() ? 0 : runs_.Back().End() - 1; }
  const CountedPool<HostFontRecord>& Fonts() const { return fonts_; }
  const HostFontRecord& FontOf(const BlockRun& run) const { return fonts_.Get(run.font); }
  /// The run that covers the character; the last one for a character beyond them.
  const BlockRun& RunAt(uint32_t character) const;

  /// Covers the text up to `end` with the attributes of `run`, whose place and font index are ignored. False
  /// when that only extended the last run.
  bool Append(BlockRun run, const HostFontRecord& font, uint32_t end);
  /// Joins the last two runs, with the attributes of the last, when they belong to one field.
  void MergeLastRuns();
  /// Leaves one marker wherever empty runs of fields stand, and no other empty run but a last one, which
  /// gives the empty paragraph that ends the story its look.
  void DropEmptyRuns();

  /// The first run that carries the field; null when none does.
  const BlockRun* FindFieldRun(uint32_t fieldId) const;
  /// The characters of the field's first group of consecutive runs.
  std::optional<CharRange> GetAttributeRange(uint32_t fieldId) const;
  FieldExtent ClassifyRunAttribute(uint32_t fieldId) const;
  /// Gives the field's first run the width that the host shows while the form field is empty.
  void SetFieldWidth(uint32_t fieldId, uint16_t width);
  /// Takes the field off its runs. True when that removed an empty marker.
  bool DetachField(uint32_t fieldId);
  /// Takes the characters out of their fields.
  void ClearRunAttributes(CharRange range);
  /// For text that is to stand on a dark background.
  void SetAutoColorToWhite(CharRange range);

  void Erase(const Erasure& erasure);
  /// Gives back the memory of the runs that end at or before the character, which nothing reads again; the
  /// list is spent.
  void ReleaseUpTo(uint32_t last);

 private:
  void Retain(const BlockRun& run);
  void Release(const BlockRun& run);
  void SetField(BlockRun& run, const HostRunField& field);
  void CountFieldRun(uint32_t fieldId);
  size_t FirstRunReaching(uint32_t character) const;
  std::optional<size_t> FirstRunOfField(uint32_t fieldId) const;
  std::vector<BlockRun> TakeTail(size_t from);
  void PushOrMerge(const BlockRun& run, bool mayMerge);
  template <typename Applies, typename Change>
  void Restyle(CharRange range, Applies applies, Change change);

  PagedVector<BlockRun> runs_;
  size_t released_ = 0;  // runs at the front whose memory has gone back
  CountedPool<HostFontRecord> fonts_;
  std::vector<uint32_t> runsPerField_;  // by field id, which the importer counts up from 1
};

}  // namespace nq
