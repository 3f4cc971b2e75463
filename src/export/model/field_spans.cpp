/*
 * Groups the runs of a block into fields and attaches to each the data record that its kind calls
 * for. CollectFieldRecords finds the extent of each field and whether it crosses into neighbouring
 * blocks, then ReadFieldData adds tokens, type and placeholder state. GetFieldText later uses
 * those flags to gather text from further blocks. Positions count from 1 and include the last
 * character.
 */
#include "export/model/field_spans.h"

#include <algorithm>

#include "core/text.h"
#include "hostdoc/fields/field_payloads.h"

namespace nq::exp {
namespace {

bool BlockStartsWithField(const HostBlockView& block, uint32_t id) {
  return block.runs.front().field.id == id;
}
bool BlockEndsWithField(const HostBlockView& block, uint32_t id) { return block.runs.back().field.id == id; }

void ClassifyFieldText(FieldSpan& span) {
  // The least instruction is a keyword of one letter with its NUL and the NUL that ends the list.
  constexpr size_t kLeastPayloadLength = 3 * sizeof(char16_t);
  // A payload that is too short, or whose keyword is blank, leaves the type at kNone, so no
  // instruction is built for it.
  if (span.record->payload.size() < kLeastPayloadLength) return;
  span.tokens = ReadFieldTokens(span.record->payload);
  const std::u16string_view keyword = span.tokens.empty() ? u"" : TrimSpaces(span.tokens.front());
  if (keyword.empty()) return;
  // These two stand for an object, which is written by itself.
  const FieldType type = FieldTypeFromName(keyword);
  if (type != FieldType::kEmbed && type != FieldType::kShape) span.type = type;
}

void ReadFieldData(const HostBlockView& block, FieldSpan& span) {
  const HostFieldKind kind = span.field.kind;
  if (FieldKindHasDataRecord(kind)) span.record = block.FindBlockRecord(span.field.id, kind);
  if (kind == HostFieldKind::kStored && span.record) ClassifyFieldText(span);
  if (kind == HostFieldKind::kDropDown || kind == HostFieldKind::kTextInput || kind == HostFieldKind::kDate) {
    // Exactly one character must be shown. An empty field has last one below first and therefore
    // never counts as a placeholder.
    span.showsPlaceholder = span.first == span.last && block.CharAt(span.first) == host_char::kEmptyFormField;
  }
}

}  // namespace

std::vector<FieldSpan> CollectFieldRecords(const HostBlockChain& story, const HostBlockView& block,
                                           std::span<const ExportRun> runs) {
  std::vector<FieldSpan> spans;
  // Neighbouring runs with the same field id form one group. Ids 0, 7, 7, 0 give a single span
  // with firstRun 1, as id 0 is plain text.
  for (size_t first = 0, end = 0; first < runs.size(); first = end) {
    const HostRunField& field = runs[first].record->field;
    while (end < runs.size() && runs[end].record->field.id == field.id) ++end;
    if (field.id == 0 || field.kind == HostFieldKind::kNone) continue;

    FieldSpan& span = spans.emplace_back();
    span.field = field;
    span.firstRun = first;
    span.first = runs[first].first;
    // For an empty field at position 5, End() is 5 and last becomes 4.
    span.last = runs[end - 1].End() - 1;
    span.reachesBlockEnd = end == runs.size();
    // A field continues only if it touches the block's edge and the run across that edge has the
    // same id.
    span.continuesFromPreviousBlock =
        first == 0 && block.index > 0 && BlockEndsWithField(*story.At(block.index - 1), field.id);
    span.continuesInNextBlock =
        span.reachesBlockEnd && !block.isLast && BlockStartsWithField(*story.At(block.index + 1), field.id);
    span.isFollowedByPlainText =
        !span.reachesBlockEnd && runs[end].record->field.id == 0 && runs[end].length > 0;
    ReadFieldData(block, span);
  }
  return spans;
}

std::u16string GetFieldText(const HostBlockChain& story, const HostBlockView& block, const FieldSpan& span) {
  std::u16string text = block.text.substr(span.first - 1, span.last + 1 - span.first);
  if (!span.continuesInNextBlock) return text;
  for (size_t index = block.index + 1; index < story.Count(); ++index) {
    const HostBlockChain::Block next = story.At(index);
    // Blocks that belong wholly to the field are passed through; the first run with another id
    // ends the text.
    for (const BlockRun& run : next->runs) {
      if (run.field.id != span.field.id) return text;
      text += next->TextOf(run);
    }
  }
  return text;
}

}  // namespace nq::exp
