#include "core/names.h"

#include <algorithm>
#include <numeric>

namespace nq {
namespace {

/// A vocabulary in ASCII, as the XML reader and writer meet it, with an order for searching it.
template <class Enum>
class NameTable {
 public:
  constexpr NameTable() {
    uint16_t length = 0;
    for (size_t id = 0; id < kCount; ++id) {
      for (const char16_t c : NameOf(static_cast<Enum>(id))) letters_[length++] = static_cast<char>(c);
      starts_[id + 1] = length;
      sorted_[id] = static_cast<Enum>(id);
    }
    std::sort(sorted_.begin(), sorted_.end(), [&](Enum a, Enum b) { return Name(a) < Name(b); });
  }

  constexpr std::string_view Name(Enum name) const {
    const auto id = static_cast<size_t>(name);
    if (id >= kCount) return {};
    return {&letters_[starts_[id]], static_cast<size_t>(starts_[id + 1] - starts_[id])};
  }

  Enum Find(std::string_view text, Enum unknown) const {
    const auto found =
        std::partition_point(sorted_.begin(), sorted_.end(), [&](Enum name) { return Name(name) < text; });
    return found != sorted_.end() && Name(*found) == text ? *found : unknown;
  }

 private:
  static constexpr size_t kCount = kVocabularySize<Enum>;

  std::array<char, VocabularyOf(Enum{}).size()> letters_{};
  std::array<uint16_t, kCount + 1> starts_{};
  std::array<Enum, kCount> sorted_{};
};

template <class Enum>
const NameTable<Enum>& NamesOf() {
  static const NameTable<Enum> table;
  return table;
}

template <class Text>
Ns FindNamespaceRow(Text uri) {
  if (uri.empty()) return kNoNamespace;
  for (size_t row = 0; row < kNamespaceCount; ++row) {
    const std::string_view known = kNamespaceTable[row].uri;
    if (std::equal(uri.rbegin(), uri.rend(), known.rbegin(), known.rend())) return static_cast<Ns>(row);
  }
  return kUnknownNamespace;
}

}  // namespace

std::string_view LocalName(El name) { return NamesOf<El>().Name(name); }
std::string_view LocalName(At name) { return NamesOf<At>().Name(name); }

El FindElementName(std::string_view localName) { return NamesOf<El>().Find(localName, kUnknownElement); }
At FindAttributeName(std::string_view localName) { return NamesOf<At>().Find(localName, kUnknownAttribute); }

Ns FindNamespace(std::string_view uri) { return FindNamespaceRow(uri); }
Ns FindNamespace(std::u16string_view uri) { return FindNamespaceRow(uri); }

}  // namespace nq
