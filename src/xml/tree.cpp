/*
 * Implements the Node handles, which pair a storage with an index, and the document that owns the
 * storage. The editing methods are const because they change the storage and not the handle.
 * Parsing feeds the SAX reader into a TreeBuilder, and writing goes through the serializer.
 */
#include "xml/tree.h"

#include "core/text.h"
#include "xml/serializer.h"
#include "xml/tree_builder.h"

namespace nq {
namespace xml {

std::string_view Node::LocalName() const { return storage_->NameOf(Record()).local; }

// Goes backwards from the first child's `previous`, which is the last child, past character data.
// Reaching the first child again means that all children were text.
Node Node::LastChild() const {
  const Index first = Record().firstChild;
  for (Index child = first; child != kNone;) {
    child = storage_->nodes[child].previous;
    if (!storage_->nodes[child].isText) return {storage_, child};
    if (child == first) break;
  }
  return {};
}

Node Node::Child(Ns ns, El name) const {
  for (const Node child : Children()) {
    if (child.Code() == nq::Code(ns, name)) return child;
  }
  return {};
}

size_t Node::CountChildElements() const {
  size_t count = 0;
  for (Node child = FirstChild(); child; child = child.NextSibling()) ++count;
  return count;
}

std::optional<std::u16string_view> Node::Get(Ns ns, At name) const {
  for (const Attribute& attribute : Attributes()) {
    if (attribute.ns == ns && attribute.name == name) return attribute.value;
  }
  return std::nullopt;
}

// Compares the prefix and local name as written, not the namespace. It reads the raw value list,
// so it finds namespace declarations too, which ResolvePrefix relies on.
std::optional<std::u16string_view> Node::Get(std::string_view qualifiedName) const {
  const auto [prefix, local] = SplitQualifiedName(qualifiedName);
  for (Index index = Record().firstAttribute; index != kNone; index = storage_->values[index].next) {
    const NameParts name = storage_->NameOf(storage_->values[index]);
    if (name.prefix == prefix && name.local == local) return storage_->values[index].Text();
  }
  return std::nullopt;
}

// The nearest declaration decides, even when FindNamespace does not know its URI.
Ns Node::ResolvePrefix(std::u16string_view prefix) const {
  const std::string declaration = "xmlns:" + ToUtf8(prefix);
  for (Node element = *this; element; element = element.Parent()) {
    if (const auto uri = element.Get(declaration)) return FindNamespace(*uri);
  }
  return kUnknownNamespace;
}

// Without children this is a view of the stored text. Otherwise the pieces are joined, and each
// call puts the result in the arena so that the view outlives the local string.
std::u16string_view Node::Text() const {
  if (Record().firstChild == kNone) {
    return Record().text == kNone ? std::u16string_view() : storage_->values[Record().text].Text();
  }
  std::u16string text;
  AppendText(text);
  return storage_->texts.Add(text);
}

void Node::AppendText(std::u16string& out) const {
  if (Record().text != kNone) out += storage_->values[Record().text].Text();
  for (Index child = Record().firstChild; child != kNone; child = storage_->nodes[child].next) {
    Node(storage_, child).AppendText(out);
  }
}

Node Node::AddElement(Ns ns, El name) const {
  return {storage_, storage_->AddNode(index_, nq::Code(ns, name), kNone)};
}

// `next` must be a child of this node; null appends. Between a and c, the new b takes a from
// c.previous, and a.next becomes b. Before the first child, it takes over the link to the last
// child and becomes firstChild.
Node Node::AddElementBefore(Node next, Ns ns, El name) const {
  const Node added = AddElement(ns, name);
  if (!next || next == added) return added;
  storage_->Unlink(added.index_);
  NodeRecord& self = added.Record();
  NodeRecord& following = next.Record();
  self.parent = index_;
  self.next = next.index_;
  self.previous = std::exchange(following.previous, added.index_);
  Index& first = Record().firstChild;
  (first == next.index_ ? first : storage_->nodes[self.previous].next) = added.index_;
  return added;
}

Node Node::Set(Ns ns, At name, const Value& value) const {
  SetSpelled(nq::Code(ns, name), kNone, value);
  return *this;
}

void Node::SetSpelled(NameCode code, Index spelling, const Value& value) const {
  const auto isSameName = [&](const ValueRecord& other) {
    // All declarations share one code, so xmlns:w and xmlns:r are told apart only by the local
    // name of their spelling.
    return other.code == code &&
           (spelling == kNone || storage_->NameOf(other).local == storage_->spellings[spelling].local);
  };
  // Points at the index to overwrite, in the element or in the value before. A replaced attribute
  // therefore keeps its place, and a new one goes to the end.
  Index* link = &Record().firstAttribute;
  while (*link != kNone && !isSameName(storage_->values[*link])) link = &storage_->values[*link].next;
  // Stored before the old value is released, so a `value` that views the old text is still copied
  // in time.
  const Index added = storage_->AddValue(code, spelling, value);
  if (*link != kNone) storage_->values[added].next = storage_->ReleaseValue(*link);
  *link = added;
}

Node Node::SetText(const Value& text) const {
  const Index added = storage_->AddValue({}, kNone, text);
  if (const Index replaced = std::exchange(Record().text, added); replaced != kNone)
    storage_->ReleaseValue(replaced);
  return *this;
}

// Namespaces without a prefix in the tables are skipped. Declaring a prefix again replaces its
// earlier declaration on this element.
Node Node::Declare(std::span<const Ns> namespaces) const {
  for (const Ns ns : namespaces) {
    if (PrefixOf(ns).empty()) continue;
    SetSpelled(kDeclarationCode, storage_->AddSpelling({"xmlns", std::string(PrefixOf(ns))}), UriOf(ns));
  }
  return *this;
}

Node Node::SetVerbatim() const {
  Record().verbatim = true;
  return *this;
}

// The root has no parent and stays.
void Node::Remove() const {
  if (Record().parent != kNone) storage_->Release(index_);
}

// With x, self, y and the children a, b inside self, b moves first, giving self, b, y, then a,
// giving self, a, b, y. Removing self leaves x, a, b, y; its attributes and own text go with it.
void Node::Unwrap() const {
  NodeRecord& self = Record();
  if (self.parent == kNone) return;
  // Each child becomes the next sibling, from the last to the first.
  while (self.firstChild != kNone) {
    const Index index = storage_->nodes[self.firstChild].previous;
    storage_->Unlink(index);
    NodeRecord& child = storage_->nodes[index];
    child.parent = self.parent;
    child.previous = index_;
    child.next = std::exchange(self.next, index);
    // Without a next sibling the moved child is the parent's last, which the parent's first child
    // has to record.
    storage_->nodes[child.next != kNone ? child.next : storage_->nodes[self.parent].firstChild].previous =
        index;
  }
  Remove();
}

// Attributes do not keep an element from being removed.
bool Node::RemoveEmptyElement() const {
  if (!Parent() || FirstChild()) return false;
  Remove();
  return true;
}

std::u16string ToXmlText(Node element) {
  return FromUtf8(AsChars(SerializeFragment(*element.storage_, element.index_)));
}

std::u16string CaptureXmlText(Node element, El stop) {
  return FromUtf8(AsChars(SerializeCapture(*element.storage_, element.index_, stop)));
}

}  // namespace xml

CDoxDomTree::CDoxDomTree(Ns ns, El rootName) : storage_(std::make_unique<xml::Storage>()) {
  storage_->AddNode(xml::kNone, Code(ns, rootName), xml::kNone);
}

CDoxDomTree CDoxDomTree::Parse(ByteView document) {
  xml::TreeBuilder builder;
  xml::ReadXml(document, builder);
  return builder.Finish();
}

// Only corrupt XML gives an empty result; any other failure is rethrown to the caller.
std::optional<CDoxDomTree> CDoxDomTree::ParseStored(std::u16string_view text) {
  xml::TreeBuilder builder;
  try {
    xml::ReadXml(text, builder);
  } catch (const exception& error) {
    if (error.Code() != ErrorCode::kCorrupt) throw;
    return std::nullopt;
  }
  return builder.Finish();
}

Bytes CDoxDomTree::Serialize() const { return xml::SerializePart(*storage_, Root().Ordinal()); }

void CDoxDomTree::Serialize(ByteSink sink) const {
  xml::SerializePart(*storage_, Root().Ordinal(), std::move(sink));
}

}  // namespace nq
