// Hashes of the formats that a story keeps once.
#pragma once

#include <cstddef>

namespace nq {

struct HostCellFormat;
struct HostFontRecord;
struct HostParaFormatEx;

struct FormatHash {
  size_t operator()(const HostFontRecord& font) const;
  size_t operator()(const HostParaFormatEx& format) const;
  size_t operator()(const HostCellFormat& format) const;
};

}  // namespace nq
