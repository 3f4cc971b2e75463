/*
 * Keeps the tree's texts in growing chunks and its nodes and values as records linked by index.
 * Adding a value copies its text into the arena, and releasing an element unlinks it, then gives
 * back its records and texts down to the deepest child.
 */
#include "xml/storage.h"

#include <algorithm>

#include "core/text.h"

namespace nq::xml {

std::u16string_view TextArena::Add(const Value& value) {
  // An upper bound, since UTF-8 never has fewer bytes than the UTF-16 it decodes to has units: one
  // ASCII letter and one four-byte character need 5 here but take 3. The rest stays free for the
  // next text.
  const size_t needed = value.Wide().size() + value.Utf8().size();
  if (needed > room_) {
    // Small trees, such as stored XML, stay small. The chunks of a large one grow until the system maps each
    // of its own, so that what a reader has freed goes back as address space too, not only as room for small
    // records.
    constexpr size_t kFirstChunk = 2048;
    constexpr size_t kMostDoublings = 14;
    const size_t size = std::max(needed, kFirstChunk << std::min(chunks_.size(), kMostDoublings));
    free_ = chunks_.emplace_back(Chunk{std::make_unique_for_overwrite<char16_t[]>(size), size}).text.get();
    byStart_.emplace(free_, chunks_.size() - 1);
    room_ = size;
  }
  const size_t length =
      value.Wide().empty() ? DecodeUtf8(value.Utf8(), free_) : value.Wide().copy(free_, needed);
  room_ -= length;
  if (length != 0) ++chunks_.back().live;
  return {std::exchange(free_, free_ + length), length};
}

// The last chunk that starts at or before the text is the only one that can hold it. With chunks
// at 100 and 900, a text at 150 finds 900 and steps back to 100. Empty texts were never counted as
// live, and the newest chunk stays because free_ points into it.
void TextArena::Release(std::u16string_view text) {
  auto found = byStart_.upper_bound(text.data());
  if (text.empty() || found == byStart_.begin()) return;
  Chunk& chunk = chunks_[(--found)->second];
  if (text.data() >= found->first + chunk.size) return;
  if (--chunk.live != 0 || &chunk == &chunks_.back()) return;
  chunk.text.reset();
  // Its address may come back as that of a later chunk.
  byStart_.erase(found);
}

Index Storage::AddNode(Index parent, NameCode code, Index spelling) {
  const Index added = nodes.Add({.code = code, .spelling = spelling, .parent = parent});
  if (parent == kNone) return added;
  if (Index& first = nodes[parent].firstChild; first == kNone) {
    first = nodes[added].previous = added;
  } else {
    // The first child's `previous` gives the last child without a walk. Adding c to a, b reads b
    // from a, stores c there, then links b and c.
    const Index last = std::exchange(nodes[first].previous, added);
    nodes[last].next = added;
    nodes[added].previous = last;
  }
  return added;
}

Index Storage::AddValue(NameCode code, Index spelling, const Value& value) {
  const std::u16string_view text = texts.Add(value);
  return values.Add({text.data(), Narrow<uint32_t>(text.size()), code, spelling, kNone});
}

// A following sibling takes over `previous`; for the last child, the first child takes it as the
// new last. The node's own sibling links stay stale, so whoever inserts it again must set both.
void Storage::Unlink(Index node) {
  NodeRecord& record = nodes[node];
  if (record.parent == kNone) return;
  Index& first = nodes[std::exchange(record.parent, kNone)].firstChild;
  nodes[record.next != kNone ? record.next : first].previous = record.previous;
  (first == node ? first : nodes[record.previous].next) = record.next;
}

Index Storage::ReleaseValue(Index value) {
  const Index next = values[value].next;
  texts.Release(values[value].Text());
  values.Release(value);
  return next;
}

void Storage::Release(Index element) {
  Unlink(element);
  // Without recursion, since an element may nest as deep as the document does.
  std::vector<Index> pending = {element};
  while (!pending.empty()) {
    const Index node = pending.back();
    pending.pop_back();
    // A copy, because releasing the record may free its chunk. The children are still live here,
    // so their links can be followed.
    const NodeRecord released = nodes[node];
    nodes.Release(node);
    for (Index value = released.firstAttribute; value != kNone;) value = ReleaseValue(value);
    if (released.text != kNone) ReleaseValue(released.text);
    for (Index child = released.firstChild; child != kNone; child = nodes[child].next)
      pending.push_back(child);
  }
}

Index Storage::AddSpelling(Spelling spelling) {
  spellings.push_back(std::move(spelling));
  return static_cast<Index>(spellings.size() - 1);
}

NameParts Storage::NameOf(const NodeRecord& element) const {
  if (element.spelling != kNone) return spellings[element.spelling].Parts();
  const Ns ns = NamespaceOf(element.code);
  return {PrefixOf(ns), LocalName(ElementOf(element.code)), UriOf(ns)};
}

NameParts Storage::NameOf(const ValueRecord& attribute) const {
  if (attribute.spelling != kNone) return spellings[attribute.spelling].Parts();
  const Ns ns = NamespaceOf(attribute.code);
  return {PrefixOf(ns), LocalName(AttributeOf(attribute.code)), UriOf(ns)};
}

}  // namespace nq::xml
