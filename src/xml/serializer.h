// Writes a tree as UTF-8. Whatever the tree holds, the result is well-formed and declares its namespaces.
#pragma once

#include "core/bytes.h"
#include "xml/storage.h"

namespace nq::xml {

// The three forms are described in tree.h.
Bytes SerializePart(const Storage& storage, Index root);
void SerializePart(const Storage& storage, Index root, ByteSink sink);
Bytes SerializeFragment(const Storage& storage, Index element);
Bytes SerializeCapture(const Storage& storage, Index element, El stop);

}  // namespace nq::xml
