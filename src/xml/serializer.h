// Writes a tree as UTF-8. Whatever the tree holds, the result is well-formed and declares its namespaces.
#pragma once

#include <memory>

#include "core/bytes.h"
#include "xml/storage.h"

namespace nq::xml {

// The three forms are described in tree.h.
Bytes SerializePart(const Storage& storage, Index root);
void SerializePart(const Storage& storage, Index root, ByteSink sink);
Bytes SerializeFragment(const Storage& storage, Index element);
Bytes SerializeCapture(const Storage& storage, Index element, El stop);

class Serializer;

/// A part written while it is built, so that its tree holds only what may still change. The bytes are those
/// that SerializePart gives for the whole tree.
class PartStream {
 public:
  PartStream(Storage& storage, Index root, ByteSink sink);
  PartStream(PartStream&&) noexcept;
  ~PartStream();

  /// Writes the children of `parent` that come before `keep` (null: all of them) and frees them: nothing may
  /// reach them again. The elements around `parent` are written up to it, so what comes before it in the part
  /// must be finished too; it and they stay open.
  void WriteChildrenBefore(Index parent, Index keep);
  /// Writes the rest. Nothing may be written after it.
  void Finish();

 private:
  Storage& storage_;
  Index root_;
  std::unique_ptr<Serializer> serializer_;
};

}  // namespace nq::xml
