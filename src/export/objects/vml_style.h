// The style attribute of a VML shape: its size, its place and its distances from the text.
#pragma once

#include <cstdint>
#include <string>

#include "export/objects/export_object.h"

namespace nq::exp {

struct VmlPlacement {
  int64_t left = 0;  // twips
  int64_t top = 0;
  int64_t width = 0;
  int64_t height = 0;
  int64_t zIndex = 0;
  bool isTextBox = false;
};

std::string BuildVmlShapeStyle(const ExportObject& object, const VmlPlacement& placement);

/// "7.2pt", with at most six digits.
std::string FormatVmlPoints(int64_t twips);

}  // namespace nq::exp
