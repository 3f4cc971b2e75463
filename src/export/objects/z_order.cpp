#include "export/objects/z_order.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace nq::exp {
namespace {

// The values from which Word counts, and its step.
constexpr uint32_t kFirstHeaderZOrder = 0xF000400;
constexpr uint32_t kFirstMainTextZOrder = 0xF0003FF;
constexpr uint32_t kZOrderStep = 1024;

/// VML has no mark for "behind the text": such a z-index is negative.
constexpr int64_t kBehindTextShift = 0x1E000000;

/// A document frame without a z-order lies above everything.
int32_t StackingKey(const ExportObject& object) {
  return object.IsDocumentFrame() && object.header.zOrder == 0 ? std::numeric_limits<int32_t>::max()
                                                               : object.header.zOrder;
}

/// Numbers the objects before the text and then those behind it, each from the bottom up.
void NumberStory(StoryObjectLists& story, uint32_t& next) {
  std::vector<ExportObject*> stack;
  for (ExportObject& object : story.anchored) {
    if (StackingKey(object) != 0) stack.push_back(&object);
  }
  std::ranges::stable_sort(stack, {}, [](const ExportObject* object) {
    return std::pair(StackingKey(*object) < 0, StackingKey(*object));
  });
  for (ExportObject* object : stack) object->zOrder = std::exchange(next, next + kZOrderStep);
}

}  // namespace

ZOrder ZOrder::OrderDrawingObjects(CollectedObjects& objects) {
  ZOrder order;
  const auto number = [&order](StoryObjectLists& story, uint32_t& next) {
    NumberStory(story, next);
    order.followsHost_ |= std::ranges::any_of(
        story.anchored, [](const ExportObject& object) { return object.header.zOrder != 0; });
  };
  uint32_t next = kFirstHeaderZOrder;
  for (PerSlot<StoryObjectLists>& section : objects.headersFooters) {
    for (StoryObjectLists& story : section.values) number(story, next);
  }
  next = kFirstMainTextZOrder;
  number(objects.mainText, next);
  return order;
}

uint32_t ZOrder::NextRelativeHeight(const ExportObject& picture) {
  return followsHost_ ? picture.zOrder : nextPicture_++;
}

int64_t ZOrder::NextZIndex(const ExportObject& object, bool isTextBox) {
  if (!followsHost_) return isTextBox ? nextTextBox_++ : nextPicture_++;
  return object.zOrder - (object.header.zOrder < 0 ? kBehindTextShift : 0);
}

bool ZOrder::IsBehindText(const ExportObject& picture) const {
  return followsHost_ ? picture.header.zOrder < 0 : picture.header.flags.Has(HostObjectFlag::kBehindText);
}

}  // namespace nq::exp
