// How a tree keeps its nodes: small records that name each other by index, since a document has millions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/names.h"
#include "core/numbers.h"
#include "xml/value.h"

namespace nq::xml {

using Index = uint32_t;
inline constexpr Index kNone = 0;

/// Records that never move once added. Indexes start at 1. A chunk's memory goes back once all of its records
/// are released, unless it is the newest, which records are still added to.
template <class Record>
class Arena {
 public:
  Index Add(const Record& record) {
    const Index index = Narrow<Index>(++count_);
    if (index / kChunk == chunks_.size())
      chunks_.push_back({std::make_unique_for_overwrite<Record[]>(kChunk)});
    ++chunks_[index / kChunk].live;
    (*this)[index] = record;
    return index;
  }
  Record& operator[](Index index) const { return chunks_[index / kChunk].records[index % kChunk]; }

  /// The record must not be reached again.
  void Release(Index index) {
    Chunk& chunk = chunks_[index / kChunk];
    if (--chunk.live == 0 && &chunk != &chunks_.back()) chunk.records.reset();
  }

 private:
  static constexpr size_t kChunk = 512;
  struct Chunk {
    std::unique_ptr<Record[]> records;
    uint32_t live = 0;
  };
  std::vector<Chunk> chunks_;
  size_t count_ = 0;
};

/// Texts that never move once added. Like the records, a chunk's memory goes back once all its texts are
/// released.
class TextArena {
 public:
  std::u16string_view Add(const Value& value);
  /// A text of this arena, which must not be read again. Nothing for any other.
  void Release(std::u16string_view text);

 private:
  struct Chunk {
    std::unique_ptr<char16_t[]> text;
    size_t size = 0;
    uint32_t live = 0;
  };
  std::vector<Chunk> chunks_;
  std::map<const char16_t*, size_t> byStart_;  // chunk indexes
  char16_t* free_ = nullptr;
  size_t room_ = 0;
};

struct NameParts {
  std::string_view prefix;
  std::string_view local;
  std::string_view uri;
};

/// A name as a document wrote it, where the name tables would not give it back.
struct Spelling {
  std::string prefix;
  std::string local;
  std::shared_ptr<const std::string> uri;  ///< Null without a namespace.

  NameParts Parts() const { return {prefix, local, uri ? std::string_view(*uri) : std::string_view()}; }
};

/// The name of every namespace declaration. Its spelling is "xmlns" with the declared prefix as local name.
inline constexpr NameCode kDeclarationCode = Code(Ns::xmlns, At::xmlns);

/// An attribute, a namespace declaration or an element's text.
struct ValueRecord {
  const char16_t* data;
  uint32_t length;
  NameCode code;
  Index spelling;
  Index next;

  std::u16string_view Text() const { return {data, length}; }
};

struct NodeRecord {
  NameCode code;
  Index spelling : 30;
  Index isText : 1;  ///< Character data between elements. An element with nothing but text holds it itself.
  Index verbatim : 1;
  Index parent;
  Index firstChild;
  Index previous;  ///< The first child's is the last child.
  Index next;
  Index firstAttribute;
  Index text;
};

struct Storage {
  Arena<NodeRecord> nodes;
  Arena<ValueRecord> values;
  TextArena texts;
  std::vector<Spelling> spellings{1};  ///< Entry 0 stands for the tables' own spelling.

  Index AddNode(Index parent, NameCode code, Index spelling);
  Index AddValue(NameCode code, Index spelling, const Value& value);
  Index AddSpelling(Spelling spelling);
  /// Gives back the memory of a value that nothing reaches any more, and returns the one after it.
  Index ReleaseValue(Index value);
  /// Takes a node out of its parent; it stays in the storage.
  void Unlink(Index node);
  /// Takes an element out of its parent and gives back the memory of it, its attributes and all inside it. No
  /// handle may reach any of them again.
  void Release(Index element);

  NameParts NameOf(const NodeRecord& element) const;
  NameParts NameOf(const ValueRecord& attribute) const;

  /// The first element among `node` and its later siblings.
  Index SkipText(Index node) const {
    while (node != kNone && nodes[node].isText) node = nodes[node].next;
    return node;
  }
};

}  // namespace nq::xml
