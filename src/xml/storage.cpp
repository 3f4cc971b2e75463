#include "xml/storage.h"

#include <algorithm>

#include "core/text.h"

namespace nq::xml {

std::u16string_view TextArena::Add(const Value& value) {
  const size_t needed = value.Wide().size() + value.Utf8().size();
  if (needed > room_) {
    // Small trees, such as stored XML, stay small.
    constexpr size_t kFirstChunk = 2048;
    constexpr size_t kMostDoublings = 4;
    const size_t size = std::max(needed, kFirstChunk << std::min(chunks_.size(), kMostDoublings));
    free_ = chunks_.emplace_back(std::make_unique_for_overwrite<char16_t[]>(size)).get();
    room_ = size;
  }
  const size_t length =
      value.Wide().empty() ? DecodeUtf8(value.Utf8(), free_) : value.Wide().copy(free_, needed);
  room_ -= length;
  return {std::exchange(free_, free_ + length), length};
}

Index Storage::AddNode(Index parent, NameCode code, Index spelling) {
  const Index added = nodes.Add({.code = code, .spelling = spelling, .parent = parent});
  if (parent == kNone) return added;
  if (Index& first = nodes[parent].firstChild; first == kNone) {
    first = nodes[added].previous = added;
  } else {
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
