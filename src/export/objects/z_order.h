// Which anchored object lies above which.
#pragma once

#include <cstdint>

#include "export/objects/object_collector.h"

namespace nq::exp {

/// Either follows the host's z-orders or, when it gave none, stacks the objects in the order of writing.
class ZOrder {
 public:
  /// Gives every anchored object that has a host z-order its place among the others.
  static ZOrder OrderDrawingObjects(CollectedObjects& objects);

  // Each object is asked for once, by one of these two.
  uint32_t NextRelativeHeight(const ExportObject& picture);
  int64_t NextZIndex(const ExportObject& object, bool isTextBox);

  bool IsBehindText(const ExportObject& picture) const;

 private:
  bool followsHost_ = false;
  uint32_t nextPicture_ = 1000000;
  uint32_t nextTextBox_ = 1;
};

}  // namespace nq::exp
