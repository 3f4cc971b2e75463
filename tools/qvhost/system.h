// What differs between a host on Windows and one on Linux.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "qvdocx/qvdocx.h"

namespace qvhost {

/// The program proper, called with its arguments in UTF-8.
int Main(const std::vector<std::string>& arguments);

/// A function of the filter, which is loaded from beside the program on first use.
void* FindFilterFunction(const char* name);

/// Null when there is no memory.
QV_Block AllocateBlock(size_t size);
/// Valid until the block is freed.
std::span<uint8_t> BlockBytes(QV_Block block);
void FreeBlock(QV_Block block);

/// Whether this process may change the file, which exists, by the rights that it has on it.
bool MayChangeFile(const std::filesystem::path& path);

}  // namespace qvhost
