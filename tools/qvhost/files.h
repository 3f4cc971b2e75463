// Whole files, named in UTF-8.
#pragma once

#include <span>
#include <string>

#include "filter.h"

namespace qvhost {

Block ReadWholeFile(const std::string& name);

/// When this fails, a file that already had the name is as it was.
void ReplaceWholeFile(const std::string& name, std::span<const uint8_t> bytes);

}  // namespace qvhost
