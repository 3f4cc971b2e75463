// The one element tree: the export builds its parts in it, and the import and stored XML are read into it.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/names.h"
#include "xml/serializer.h"
#include "xml/storage.h"
#include "xml/value.h"

namespace nq {
namespace xml {

/// An attribute or a namespace declaration; the namespace of the latter is Ns::xmlns.
struct Attribute {
  Ns ns;  ///< kNoNamespace without a prefix.
  At name;
  std::u16string_view value;
};

class AttributeRange;
class ChildRange;

/// A handle to an element, passed by value and valid as long as its tree. Like a pointer it may be null, and
/// its being const says nothing about the element.
class Node {
 public:
  Node() = default;
  Node(Storage* storage, Index index) : storage_(index == kNone ? nullptr : storage), index_(index) {}

  explicit operator bool() const { return index_ != kNone; }
  bool operator==(const Node&) const = default;

  // Reading. Names are as written: a strict namespace is not its transitional twin.

  NameCode Code() const { return Record().code; }
  Ns Namespace() const { return NamespaceOf(Code()); }
  El Name() const { return ElementOf(Code()); }
  /// Also of an element that the name tables do not know.
  std::string_view LocalName() const;
  /// Grows in the order in which the elements were made, which for a parsed tree is document order.
  uint32_t Ordinal() const { return index_; }

  Node Parent() const { return {storage_, Record().parent}; }
  Node FirstChild() const { return {storage_, storage_->SkipText(Record().firstChild)}; }
  Node LastChild() const;
  Node NextSibling() const { return {storage_, storage_->SkipText(Record().next)}; }
  ChildRange Children() const;
  /// The first child of that name, or null.
  Node Child(Ns ns, El name) const;
  size_t CountChildElements() const;

  /// In the order in which they were written.
  AttributeRange Attributes() const;
  std::optional<std::u16string_view> Get(Ns ns, At name) const;
  std::optional<std::u16string_view> Get(At name) const { return Get(kNoNamespace, name); }
  /// By qualified name, such as "w:val", whether or not the name tables know it.
  std::optional<std::u16string_view> Get(std::string_view qualifiedName) const;
  /// The namespace that a prefix stands for here; kUnknownNamespace when it is not declared.
  Ns ResolvePrefix(std::u16string_view prefix) const;

  /// All character data inside the element, without the white space that only indents its children.
  std::u16string_view Text() const;

  // Building. Namespaces are declared wherever they turn out to be needed.

  Node AddElement(Ns ns, El name) const;
  /// The same, placed before `next`, a child of this element; last when `next` is null.
  Node AddElementBefore(Node next, Ns ns, El name) const;
  /// In this element's own namespace.
  Node AddElement(El name) const { return AddElement(Namespace(), name); }
  Node AddWord(El name) const { return AddElement(Ns::w, name); }
  /// Adds <w:name w:val="value"/>.
  Node AddWordVal(El name, const Value& value) const { return AddWord(name).SetWord(At::val, value); }

  // Setting an attribute again replaces its value. All return the element itself.
  Node Set(Ns ns, At name, const Value& value) const;
  Node Set(At name, const Value& value) const { return Set(kNoNamespace, name, value); }
  Node SetWord(At name, const Value& value) const { return Set(Ns::w, name, value); }
  /// The text of an element without children.
  Node SetText(const Value& text) const;
  /// Declares the namespaces here, in this order, whether or not anything below uses them.
  Node Declare(std::span<const Ns> namespaces) const;
  Node Declare(std::initializer_list<Ns> namespaces) const {
    return Declare({namespaces.begin(), namespaces.size()});
  }
  /// Nothing inside this element is indented.
  Node SetVerbatim() const;

  /// Takes the element out of its parent and frees it with all inside it: no handle may reach them again. A
  /// root stays.
  void Remove() const;
  /// Puts the children of the element in its place.
  void Unwrap() const;
  /// Removes an element without child elements, whatever attributes or text it has, and says so. A root
  /// stays.
  bool RemoveEmptyElement() const;

 private:
  friend std::u16string ToXmlText(Node element);
  friend std::u16string CaptureXmlText(Node element, El stop);

  NodeRecord& Record() const { return storage_->nodes[index_]; }
  void SetSpelled(NameCode code, Index spelling, const Value& value) const;
  void AppendText(std::u16string& out) const;

  Storage* storage_ = nullptr;
  Index index_ = kNone;
};

class ChildRange {
 public:
  explicit ChildRange(Node first) : node_(first) {}

  ChildRange begin() const { return *this; }
  ChildRange end() const { return ChildRange(Node()); }
  Node operator*() const { return node_; }
  void operator++() { node_ = node_.NextSibling(); }
  bool operator==(const ChildRange&) const = default;

 private:
  Node node_;
};

class AttributeRange {
 public:
  AttributeRange(const Storage* storage, Index first) : storage_(storage), index_(first) {}

  AttributeRange begin() const { return *this; }
  AttributeRange end() const { return {storage_, kNone}; }
  Attribute operator*() const {
    const ValueRecord& record = storage_->values[index_];
    return {NamespaceOf(record.code), AttributeOf(record.code), record.Text()};
  }
  void operator++() { index_ = storage_->values[index_].next; }
  bool operator==(const AttributeRange&) const = default;

 private:
  const Storage* storage_;
  Index index_;
};

inline ChildRange Node::Children() const { return ChildRange(FirstChild()); }
inline AttributeRange Node::Attributes() const { return {storage_, Record().firstAttribute}; }

}  // namespace xml

/// Owns a tree. Moving it leaves its nodes, and all text taken from them, valid.
class CDoxDomTree {
 public:
  /// A new tree of one root element.
  CDoxDomTree(Ns ns, El rootName);
  explicit CDoxDomTree(std::unique_ptr<xml::Storage> storage) : storage_(std::move(storage)) {}

  /// Fails with ErrorCode::kCorrupt as xml::ReadXml does.
  static CDoxDomTree Parse(ByteView document);
  /// XML that the host has stored. Nothing when it is refused: the document can do without it.
  static std::optional<CDoxDomTree> ParseStored(std::u16string_view text);

  xml::Node Root() const { return {storage_.get(), 1}; }

  /// A whole part: UTF-8 with the XML declaration, indented with tabs. What XML cannot carry is dropped.
  Bytes Serialize() const;
  /// The same, passed on in pieces as it is written.
  void Serialize(ByteSink sink) const;
  /// The same, written while the tree is still built: see xml::PartStream.
  xml::PartStream Stream(ByteSink sink) { return {*storage_, Root().Ordinal(), std::move(sink)}; }

 private:
  std::unique_ptr<xml::Storage> storage_;
};

namespace xml {

/// The element and all inside it, without an XML declaration or indentation, as the host stores XML.
std::u16string ToXmlText(Node element);

/// The same for a part of a larger document, in transitional namespaces: in place of its attributes the
/// element has all namespace declarations in scope, and its children end before the first one named `stop`.
std::u16string CaptureXmlText(Node element, El stop);

}  // namespace xml
}  // namespace nq
