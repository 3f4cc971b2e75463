#include "import/format/host_tab_stops.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "import/parts/document_settings.h"

namespace nq {
namespace {

/// A right tab this near to the margin is meant to be at it.
constexpr int64_t kMarginTolerance = 20;
/// A default stop this near after a position is of no use there.
constexpr int64_t kDefaultStopClearance = 28;

HostTabLeader TlcIndexToTabLeader(TabLeader leader) {
  switch (leader) {
    case TabLeader::dot: return HostTabLeader::kDot;
    case TabLeader::middleDot: return HostTabLeader::kMiddleDot;
    case TabLeader::hyphen: return HostTabLeader::kHyphen;
    case TabLeader::heavy:
    case TabLeader::underscore: return HostTabLeader::kUnderscore;
    default: return HostTabLeader::kNone;
  }
}

class TabStopLayout {
 public:
  TabStopLayout(const ParagraphContext& context, const DocumentSettings& settings, HostParaFormatEx& host)
      : context_(context),
        interval_(settings.defaultTabInterval),
        host_(host),
        rightToLeft_(host.flags.Has(HostParaFlag::kRightToLeft)),
        clampsToMargin_((context.textWidth > 0 || context.unequalColumns) && !context.inTextBox &&
                        (IsInToc() || context.inHeaderOrFooter)) {}

  void AddOwnStop(const TabStop& stop) {
    if (IsFull()) return;
    const int32_t position = ClampToMargin(stop.position);
    if (!IsValidTabPosition(position)) return;
    host_.tabs[count_++] = {TlcIndexToTabLeader(stop.leader), KindOf(stop.kind, position),
                            static_cast<uint16_t>(position)};
  }

  /// Word tabs to a hanging indent as if a stop were there; the host needs the stop.
  void AddStopAtIndent() {
    const uint16_t indent = host_.leftIndent;
    if (context_.isStyle || context_.hasTocStyle || !IsValidTabPosition(indent) || IsFull()) return;
    if (count_ == 1 && AlignsCellOnDecimal()) return;

    const auto end = host_.tabs.begin() + count_;
    const auto place =
        std::find_if(host_.tabs.begin(), end, [&](const auto& tab) { return tab.position >= indent; });
    if (place != end && place->position == indent) return;
    std::move_backward(place, end, end + 1);
    *place = {HostTabLeader::kNone, StartKind(), indent};
    ++count_;
  }

  void AddDefaultStopsInHangingLine() {
    if (count_ == 0 && host_.firstLineIndent < -kDefaultStopClearance) {
      AddDefaultStopsAfter(host_.leftIndent + host_.firstLineIndent);
    }
  }

  void Complete() {
    if (hasMarginStop_) return EndAtMarginStop();
    if (context_.isStyle || context_.hasTocStyle || AlignsCellOnDecimal()) return;
    if (count_ == 0) return AddDefaultStopsFrom(interval_);
    AddDefaultStopsAfter(host_.tabs[count_ - 1].position);
  }

 private:
  bool IsFull() const { return count_ == kMaxHostTabStops; }
  bool IsInToc() const { return context_.inTocField || context_.hasTocStyle; }
  HostTabKind StartKind() const { return rightToLeft_ ? HostTabKind::kRight : HostTabKind::kLeft; }
  int64_t LineEnd() const { return int64_t{context_.textWidth} - host_.rightIndent; }
  /// A cell whose first stop is a decimal one aligns its number without a tab character.
  bool AlignsCellOnDecimal() const { return context_.inTable && host_.tabs[0].kind == HostTabKind::kDecimal; }

  /// The host ignores a stop beyond the end of the line, where headers and tables of contents often have one.
  /// A stop at the last place of the line was pulled there before: pulling the next one too would lay it on
  /// top of it and lose a stop with every round trip.
  int32_t ClampToMargin(int32_t position) {
    if (!clampsToMargin_ || LineEnd() <= 0 || position <= host_.leftIndent || position < LineEnd() - 1)
      return position;
    clampsToMargin_ = false;
    if (position == LineEnd() - 1) return position;
    if (IsInToc()) host_.rightIndent = 0;
    return static_cast<int32_t>(std::min<int64_t>(position, LineEnd() - 1));
  }

  /// The host names the sides of the page, the package those of the reading direction.
  HostTabKind KindOf(TabJc kind, int32_t position) {
    switch (kind) {
      case TabJc::center: return HostTabKind::kCenter;
      case TabJc::decimal: return HostTabKind::kDecimal;
      case TabJc::end:
      case TabJc::right: return rightToLeft_ && !hasMirroredStop_ ? HostTabKind::kLeft : RightKind(position);
      default:
        hasMirroredStop_ = rightToLeft_;
        return rightToLeft_ ? RightKind(position) : HostTabKind::kLeft;
    }
  }

  HostTabKind RightKind(int32_t position) {
    if (context_.inTable || context_.isStyle || hasMarginStop_) return HostTabKind::kRight;
    // The margin is taken at the first right stop: pulling a later stop back to the line's end does not move
    // it.
    if (!margin_) margin_ = LineEnd();
    // No one position is the margin of columns that differ in width.
    const bool followsColumns = context_.unequalColumns && context_.hasTocStyle;
    hasMarginStop_ = followsColumns || (*margin_ > 0 && std::abs(position - *margin_) <= kMarginTolerance);
    return hasMarginStop_ ? HostTabKind::kRightMargin : HostTabKind::kRight;
  }

  void EndAtMarginStop() {
    const auto margin = std::find_if(host_.tabs.begin(), host_.tabs.end(), [](const HostTabStop& tab) {
      return tab.kind == HostTabKind::kRightMargin;
    });
    margin->position = 0;
    std::fill(margin + 1, host_.tabs.end(), HostTabStop());
  }

  void AddDefaultStopsAfter(int64_t position) {
    if (interval_ > 0) AddDefaultStopsFrom(((position + kDefaultStopClearance) / interval_ + 1) * interval_);
  }

  void AddDefaultStopsFrom(int64_t position) {
    for (; !IsFull() && IsValidTabPosition(position); position += interval_) {
      host_.tabs[count_++] = {HostTabLeader::kNone, StartKind(), static_cast<uint16_t>(position)};
    }
  }

  const ParagraphContext& context_;
  const int64_t interval_;
  HostParaFormatEx& host_;
  const bool rightToLeft_;
  bool clampsToMargin_;
  bool hasMirroredStop_ = false;
  bool hasMarginStop_ = false;
  std::optional<int64_t> margin_;  // where a right stop counts as one at the margin
  size_t count_ = 0;
};

}  // namespace

void BuildHostTabStops(const TabStops& stops, bool isListItem, const ParagraphContext& context,
                       const DocumentSettings& settings, HostParaFormatEx& host) {
  TabStopLayout layout(context, settings, host);
  // A list item keeps its stops before the indent too: the tab after its number goes to the first of them
  // past the number, as a text tab would.
  for (const TabStop& stop : stops) layout.AddOwnStop(stop);
  if (settings.hangingIndentTab) layout.AddStopAtIndent();
  if (!isListItem) layout.AddDefaultStopsInHangingLine();
  layout.Complete();
}

}  // namespace nq
