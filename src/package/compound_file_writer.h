// Writes an OLE compound file with 512-byte sectors.
#pragma once

#include <span>

#include "core/bytes.h"
#include "package/compound_file.h"

namespace nq {

struct StorageItem {
  StorageEntry entry;
  Bytes content;  // of a stream
};

/// The first item is the root storage. Names have at most 31 characters and differ within one storage.
Bytes WriteCompoundFile(std::span<const StorageItem> items);

}  // namespace nq
