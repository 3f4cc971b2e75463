// A host document as text.
#pragma once

#include <iosfwd>

#include "core/bytes.h"

void DumpHostDocument(nq::ByteView image, std::ostream& out);
