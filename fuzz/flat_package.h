// A package as one text, so that a fuzzer changes its XML and not its ZIP records. Each part is a line
// "@@ name" and what follows up to the next such line.
#pragma once

#include <string_view>

#include "core/bytes.h"

namespace nq::fuzz {

/// A text without content types gets those that name word/document.xml as its main part.
Bytes ZipFlatPackage(std::string_view text);

}  // namespace nq::fuzz
