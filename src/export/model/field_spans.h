// The fields of a block: which runs each one takes, and what its data record says.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "export/model/story_runs.h"
#include "hostdoc/fields/field_type.h"
#include "hostdoc/format/block_view.h"

namespace nq::exp {

struct FieldSpan {
  HostRunField field;                  // as its first run has it
  const HostRecord* record = nullptr;  // null when it is missing, or the kind has none
  size_t firstRun = 0;                 // index of an ExportRun
  uint32_t first = 0;
  uint32_t last = 0;  // first - 1 for a field that shows no text

  bool continuesFromPreviousBlock = false;
  bool continuesInNextBlock = false;
  bool reachesBlockEnd = false;
  bool isFollowedByPlainText = false;
  bool showsPlaceholder = false;  // a form control that nobody has filled in
  bool isConverted = false;       // a form control that is written as a content control instead of a field

  // Of a stored field. One that cannot be written again has no type.
  FieldType type = FieldType::kNone;
  std::vector<std::u16string> tokens;  // the keyword first

  ByteView Payload() const { return record ? ByteView(record->payload) : ByteView(); }
  std::span<const std::u16string> Arguments() const { return std::span(tokens).subspan(1); }
};

/// In text order. `runs` are those of `block`, which is one of `story`.
std::vector<FieldSpan> CollectFieldRecords(const HostBlockChain& story, const HostBlockView& block,
                                           std::span<const ExportRun> runs);

/// What the field shows, in this block and in those that it continues in.
std::u16string GetFieldText(const HostBlockChain& story, const HostBlockView& block, const FieldSpan& span);

}  // namespace nq::exp
