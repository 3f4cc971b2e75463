#include "export/format/tab_stops.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/word_values.h"

namespace nq::exp {
namespace {

struct ExportTabStop {
  uint16_t position;
  TabJc alignment;
  HostTabLeader leader;

  bool operator==(const ExportTabStop&) const = default;
};

/// Ordered by position, with at most one stop for each. It has room for a format's stops and its base's.
class ExportTabList {
 public:
  std::span<const ExportTabStop> Stops() const { return {stops_.data(), count_}; }

  const ExportTabStop* At(uint16_t position) const {
    const size_t index = IndexFor(position);
    return index < count_ && stops_[index].position == position ? &stops_[index] : nullptr;
  }

  void InsertTabStop(const ExportTabStop& stop) {
    const size_t index = IndexFor(stop.position);
    if (index == count_ || stops_[index].position != stop.position) {
      std::copy_backward(stops_.begin() + index, stops_.begin() + count_, stops_.begin() + count_ + 1);
      ++count_;
    }
    stops_[index] = stop;
  }

 private:
  // Stops mostly arrive in order, so the search starts at the end.
  size_t IndexFor(uint16_t position) const {
    size_t index = count_;
    while (index > 0 && stops_[index - 1].position >= position) --index;
    return index;
  }

  std::array<ExportTabStop, 2 * kMaxHostTabStops> stops_;
  size_t count_ = 0;
};

/// In a package "left" and "right" mean the start and the end of the line; for the host they are the sides.
TabJc TabAlignmentOf(HostTabKind kind, bool rightToLeft) {
  switch (kind) {
    case HostTabKind::kLeft: return rightToLeft ? TabJc::right : TabJc::left;
    case HostTabKind::kRight:
    case HostTabKind::kRightMargin: return rightToLeft ? TabJc::left : TabJc::right;
    case HostTabKind::kCenter: return TabJc::center;
    case HostTabKind::kDecimal: return TabJc::decimal;
  }
  return TabJc::left;
}

/// Empty for no leader.
std::u16string_view TabLeaderName(HostTabLeader leader) {
  switch (leader) {
    case HostTabLeader::kDot: return u"dot";
    case HostTabLeader::kMiddleDot: return u"middleDot";
    case HostTabLeader::kHyphen: return u"hyphen";
    case HostTabLeader::kUnderscore: return u"underscore";
    default: return {};
  }
}

ExportTabList ListTabStops(const HostParaFormatEx& format, int64_t textWidth) {
  const bool rightToLeft = format.flags.Has(HostParaFlag::kRightToLeft);
  ExportTabList list;
  for (const HostTabStop& stop : format.tabs) {
    const bool atMargin = stop.kind == HostTabKind::kRightMargin;
    if (atMargin ? textWidth <= 0 || textWidth >= HostTabStop::kUnused : !stop.IsUsed()) break;
    const uint16_t position = atMargin ? static_cast<uint16_t>(textWidth) : stop.position;
    list.InsertTabStop({position, TabAlignmentOf(stop.kind, rightToLeft), stop.leader});
    if (atMargin) break;
  }
  return list;
}

ExportTabList TabStopChanges(const ExportTabList& own, const ExportTabList& inherited) {
  ExportTabList changes;
  for (const ExportTabStop& stop : own.Stops()) {
    const ExportTabStop* same = inherited.At(stop.position);
    if (!same || *same != stop) changes.InsertTabStop(stop);
  }
  for (const ExportTabStop& stop : inherited.Stops()) {
    if (!own.At(stop.position)) changes.InsertTabStop({stop.position, TabJc::clear, HostTabLeader::kNone});
  }
  return changes;
}

}  // namespace

void WriteTabStops(xml::Node pPr, const HostParaFormatEx& format, const HostParaFormatEx* base,
                   int64_t textWidth) {
  ExportTabList list = ListTabStops(format, textWidth);
  // A style has no text area, so it was written without its stop at the right margin.
  if (base) list = TabStopChanges(list, ListTabStops(*base, 0));
  if (list.Stops().empty()) return;

  const xml::Node tabs = pPr.AddWord(El::tabs);
  for (const ExportTabStop& stop : list.Stops()) {
    const xml::Node tab = tabs.AddWordVal(El::tab, stop.alignment);
    const std::u16string_view leader = TabLeaderName(stop.leader);
    if (!leader.empty()) tab.SetWord(At::leader, leader);
    tab.SetWord(At::pos, stop.position);
  }
}

}  // namespace nq::exp
