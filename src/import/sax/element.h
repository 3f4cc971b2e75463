// The view through which every reader of the import sees a part.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/bytes.h"
#include "core/color.h"
#include "core/names.h"
#include "xml/sax_reader.h"
#include "xml/tree.h"

namespace nq {

/// An attribute of a known namespace. Its value lives as long as its part.
struct Attribute {
  Ns ns;  ///< Transitional for strict too; without a prefix, the element's own.
  At name;
  std::u16string_view value;
  bool strict;

  At NameIn(Ns wanted) const { return ns == wanted ? name : kUnknownAttribute; }
  At WordName() const { return NameIn(Ns::w); }
  NameCode Code() const { return nq::Code(ns, name); }
};

class ElementAttributes;
class ElementChildren;

/// An element of a ParsedPart: two words, valid as long as the part. Strict names read as transitional ones,
/// mc:AlternateContent has given way to the branch that counts, and unknown namespaces stay out of sight.
class Element {
 public:
  explicit Element(xml::Node node) : node_(node) {}
  bool operator==(const Element&) const = default;

  Ns Namespace() const { return Transitional(node_.Namespace()); }
  bool IsStrict() const { return nq::IsStrict(node_.Namespace()); }
  /// The local name, in whatever namespace.
  El Name() const { return node_.Name(); }
  /// The local name, or kUnknownElement in any other namespace.
  El NameIn(Ns ns) const { return Namespace() == ns ? Name() : kUnknownElement; }
  El WordName() const { return NameIn(Ns::w); }
  NameCode Code() const { return nq::Code(Namespace(), Name()); }
  bool Is(Ns ns, El name) const { return NameIn(ns) == name; }
  /// Unique within the part, above 0, and growing in document order.
  uint32_t Ordinal() const { return node_.Ordinal(); }

  ElementChildren Children() const;
  std::optional<Element> Parent() const;
  /// The first child of that name.
  std::optional<Element> Child(Ns ns, El name) const;
  std::optional<Element> WordChild(El name) const { return Child(Ns::w, name); }
  /// All character data inside, in one piece that lives as long as the part.
  std::u16string_view Text() const { return node_.Text(); }

  /// In document order, without namespace declarations and markup-compatibility attributes.
  ElementAttributes Attributes() const;
  /// The first attribute of that local name in any namespace.
  std::optional<std::u16string_view> FindAttribute(At name) const;
  std::optional<std::u16string_view> FindQualifiedAttribute(Ns ns, At name) const;
  std::optional<std::u16string_view> FindWordAttribute(At name) const {
    return FindQualifiedAttribute(Ns::w, name);
  }

  // The attribute "val", in any namespace.
  std::optional<std::u16string_view> Val() const { return FindAttribute(At::val); }
  /// Nothing without the attribute, `fallback` when it does not parse.
  std::optional<int32_t> ReadValInt(int32_t fallback) const;
  std::optional<uint32_t> ReadValUnsigned(uint32_t fallback) const;
  /// True unless the attribute says otherwise.
  bool ReadValOnOff() const;
  std::optional<Color> ReadValColor() const;
  /// Nothing without the attribute, or when it is not in the list.
  template <Vocabulary Enum>
  std::optional<Enum> ReadValName() const {
    return ParseName<Enum>(Val().value_or(u""));
  }
  bool HasWordValAttribute() const;

  /// The namespace of a value such as "dcterms:W3CDTF"; kUnknownNamespace without a declared prefix.
  Ns ResolveQNameValue(std::u16string_view value) const;

  /// The element as transitional XML for the host to store: its only attributes are the namespace
  /// declarations in scope, and its children end before the first one named `stop`.
  std::u16string CaptureXml(El stop) const;

  /// Gives back the memory of the element and of all inside it, once its reader is done with it. No element
  /// or text of them may be reached again.
  void Free() const { node_.Remove(); }

 private:
  friend class ParsedPart;

  xml::Node node_;
};

class ElementChildren {
 public:
  explicit ElementChildren(xml::Node first) : node_(first) { SkipUnknown(); }

  ElementChildren begin() const { return *this; }
  ElementChildren end() const { return ElementChildren(xml::Node()); }
  bool empty() const { return !node_; }
  Element operator*() const { return Element(node_); }
  ElementChildren& operator++() {
    node_ = node_.NextSibling();
    SkipUnknown();
    return *this;
  }
  bool operator==(const ElementChildren&) const = default;

 private:
  void SkipUnknown() {
    while (node_ && node_.Namespace() == kUnknownNamespace) node_ = node_.NextSibling();
  }

  xml::Node node_;
};

class ElementAttributes {
 public:
  ElementAttributes(xml::AttributeRange all, Ns elementNamespace)
      : rest_(all), elementNamespace_(elementNamespace) {
    SkipHidden();
  }

  ElementAttributes begin() const { return *this; }
  ElementAttributes end() const { return {rest_.end(), elementNamespace_}; }
  Attribute operator*() const {
    const xml::Attribute raw = *rest_;
    const Ns ns = raw.ns == kNoNamespace ? elementNamespace_ : raw.ns;
    return {Transitional(ns), raw.name, raw.value, IsStrict(ns)};
  }
  void operator++() {
    ++rest_;
    SkipHidden();
  }
  bool operator==(const ElementAttributes&) const = default;

 private:
  void SkipHidden() {
    for (; rest_ != rest_.end(); ++rest_) {
      const Ns ns = (*rest_).ns;
      if (ns != kUnknownNamespace && ns != Ns::xmlns && ns != Ns::mc) break;
    }
  }

  xml::AttributeRange rest_;
  Ns elementNamespace_;
};

inline ElementChildren Element::Children() const { return ElementChildren(node_.FirstChild()); }
inline ElementAttributes Element::Attributes() const { return {node_.Attributes(), node_.Namespace()}; }

/// One part, parsed once and then walked as often as its readers need. Moving it leaves its elements valid.
class ParsedPart {
 public:
  /// Fails with ErrorCode::kCorrupt as xml::ReadXml does. The bytes are not needed afterwards.
  explicit ParsedPart(ByteView document);
  /// A part of its own that holds the element and all inside it, for a reader that keeps the element longer
  /// than its part lives.
  static ParsedPart CopyOf(const Element& element);
  /// Parsed as the pieces arrive, so that the bytes of a large part and its tree never live at once.
  static ParsedPart FromPieces(const xml::PieceSource& document);
  /// A part built rather than parsed, such as WordprocessingML written for text of another vocabulary.
  explicit ParsedPart(CDoxDomTree tree) : tree_(std::move(tree)) {}

  Element Root() const { return Element(tree_.Root()); }

 private:
  CDoxDomTree tree_;
};

}  // namespace nq
