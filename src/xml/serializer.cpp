/*
 * Writes a stored tree as XML, keeping its own stack of open elements. The main loop takes the
 * next child of the innermost open element, writes it or pushes it, and closes the element when no
 * child is left. Start tags add the namespace declarations that their names still lack, and
 * closing an element drops the ones it added. PartStream runs the same loop in steps and releases
 * what it has written, so next-child indexes are read from the storage again when writing resumes.
 */
#include "xml/serializer.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/reversed.h"
#include "core/text.h"
#include "xml/output.h"

namespace nq::xml {
namespace {

constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

/// The namespace declarations that are in force where the output stands.
class DeclaredNamespaces {
 public:
  size_t Count() const { return declarations_.size(); }

  // Copies the URI, since a caller may pass a temporary from ToUtf8. The new declaration may hide
  // an outer one of the same prefix, so earlier confirmations no longer hold.
  void Add(std::string_view prefix, std::string_view uri) {
    declarations_.push_back({prefix, std::string(uri)});
    confirmed_.reset();
  }

  // `count` is the Count() taken before the element's start tag. Without the reset, a name
  // confirmed inside the element would still pass as declared after it.
  void KeepFirst(size_t count) {
    if (count == Count()) return;
    declarations_.resize(count);
    confirmed_.reset();
  }

  // The innermost declaration of a prefix hides the others: with p declared as A and then inside
  // it as B, a name p in A is not bound. Without a match, only names without a URI and the prefix
  // xml, which XML itself binds, need no declaration.
  bool Binds(const NameParts& name) const {
    for (const Declaration& declaration : Reversed(declarations_)) {
      if (declaration.prefix == name.prefix) return declaration.uri == name.uri;
    }
    return name.uri.empty() || name.prefix == "xml";
  }

  /// The same for a name that has the tables' own prefix, which nearly all have.
  bool Binds(const NameParts& name, Ns ns) {
    // Only a yes is remembered; a cleared bit means not known and leads to the full search.
    const auto row = static_cast<size_t>(ns);
    return confirmed_[row] || (confirmed_[row] = Binds(name));
  }

 private:
  struct Declaration {
    std::string_view prefix;
    std::string uri;
  };

  std::vector<Declaration> declarations_;
  std::bitset<kNamespaceCount> confirmed_;
};

}  // namespace

/// Walks the tree without recursion, since an export can nest as deep as its host document does.
class Serializer {
 public:
  enum class Form { kPart, kFragment, kCapture };

  Serializer(const Storage& storage, Form form, El stop = kUnknownElement, ByteSink sink = {})
      : storage_(storage), form_(form), stop_(stop), out_(std::move(sink)) {}

  Bytes Write(Index root) {
    Begin(root);
    WriteUntilDepth(0);
    return out_.Finish();
  }

  /// Writes the children of `parent` before `keep`, and tells `written` of each: a part that is written as it
  /// is built. The elements around `parent` are opened first, after the siblings before them, which are
  /// finished too.
  template <class Written>
  void WriteChildrenBefore(Index parent, Index keep, Written written) {
    // Nothing to write, so no tag may go out yet. With a null `keep` this also ensures that
    // `parent` has a child, so Open pushes it instead of ending it as empty.
    if (storage_.nodes[parent].firstChild == keep) return;
    OpenPath(parent);
    for (Index child = storage_.nodes[parent].firstChild; child != kNone && child != keep;) {
      // Read first, because `written` may release the child.
      const Index next = storage_.nodes[child].next;
      WriteWhole(child);
      written(child);
      child = next;
    }
  }

  /// The rest of a part of which WriteChildrenBefore wrote the beginning.
  void Finish(Index root) {
    if (open_.empty()) {
      Begin(root);
    } else {
      // The children that were written are gone from the innermost element, and more may have come.
      open_.back().nextChild = storage_.nodes[open_.back().node].firstChild;
    }
    WriteUntilDepth(0);
    out_.Finish();
  }

 private:
  struct OpenElement {
    Index node;
    NameParts name;
    Index nextChild;
    size_t outerDeclarations;
    bool indents;
  };

  void Begin(Index root) {
    if (form_ == Form::kPart) {
      out_.Put(kXmlDeclaration);
      out_.NewLine(0);
    }
    Open(root, form_ == Form::kPart);
  }

  // With 0 this finishes the root; with the depth from before a child was opened, just that child.
  // A stop element ends its parent, so later siblings are left out too.
  void WriteUntilDepth(size_t depth) {
    while (open_.size() > depth) {
      const Index next = open_.back().nextChild;
      if (next == kNone || IsStop(storage_.nodes[next])) {
        Close();
      } else {
        WriteChild(next);
      }
    }
  }

  /// Writes the next child of the innermost open element when it is text or empty, else opens it.
  void WriteChild(Index index) {
    OpenElement& parent = open_.back();
    const NodeRecord& child = storage_.nodes[index];
    // Set before Open, which pushes to open_ and may move its elements, leaving `parent` dangling.
    parent.nextChild = child.next;
    if (child.isText) {
      out_.PutText(TextOf(child));
      return;
    }
    if (parent.indents) out_.NewLine(open_.size());
    Open(index, parent.indents);
  }

  void WriteWhole(Index child) {
    const size_t depth = open_.size();
    WriteChild(child);
    WriteUntilDepth(depth);
  }

  // The elements already open must be the outer end of the path to `element`. With a path of three
  // and only the root open, depth 1 picks path[3 - 1 - 1], the middle one: the siblings before it
  // are written whole, then it is opened, and depth 2 does the same for `element`.
  void OpenPath(Index element) {
    std::vector<Index> path;  // from the element out to the root
    for (Index node = element; node != kNone; node = storage_.nodes[node].parent) path.push_back(node);
    if (open_.empty()) Begin(path.back());
    for (size_t depth = open_.size(); depth < path.size(); ++depth) {
      const Index next = path[path.size() - 1 - depth];
      while (open_.back().nextChild != next) {
        if (open_.back().nextChild == kNone)
          ThrowError(ErrorCode::kFailure);  // not in the part as it was begun
        WriteWhole(open_.back().nextChild);
      }
      WriteChild(next);
    }
    // Children written by an earlier call have been released, so the first one left comes next.
    open_.back().nextChild = storage_.nodes[element].firstChild;
  }

  bool IsStop(const NodeRecord& child) const {
    return form_ == Form::kCapture && open_.size() == 1 && ElementOf(child.code) == stop_;
  }

  std::u16string_view TextOf(const NodeRecord& node) const {
    return node.text == kNone ? std::u16string_view() : storage_.values[node.text].Text();
  }

  void Open(Index index, bool mayIndent) {
    const NodeRecord& element = storage_.nodes[index];
    const NameParts name = storage_.NameOf(element);
    const size_t outerDeclarations = declared_.Count();
    out_.Put('<');
    PutName(name);
    if (form_ == Form::kCapture && open_.empty()) {
      PutDeclarationsInScope(element);
      DeclareIfNeeded(name, element.code, element.spelling);
    } else {
      PutAttributes(element, name);
    }

    const std::u16string_view text = TextOf(element);
    if (text.empty() && element.firstChild == kNone) {
      out_.Put("/>");
      declared_.KeepFirst(outerDeclarations);
      return;
    }
    out_.Put('>');
    out_.PutText(text);
    // Line breaks beside text would become part of it, so an element with its own text does not
    // indent, nor does anything inside it, since children are opened with their parent's flag.
    open_.push_back(
        {index, name, element.firstChild, outerDeclarations, mayIndent && !element.verbatim && text.empty()});
  }

  // Start and end tags line up: a child of the root is opened with one element on the stack and
  // closed with two, which gives NewLine(1) both times.
  void Close() {
    const OpenElement& element = open_.back();
    if (element.indents) out_.NewLine(open_.size() - 1);
    out_.Put("</");
    PutName(element.name);
    out_.Put('>');
    declared_.KeepFirst(element.outerDeclarations);
    const Index closed = element.node;
    open_.pop_back();
    // Siblings may have been added since the element was opened, while its part was written as it was built.
    if (!open_.empty()) open_.back().nextChild = storage_.nodes[closed].next;
  }

  void PutName(const NameParts& name) {
    out_.Put(name.prefix);
    if (!name.prefix.empty() && !name.local.empty()) out_.Put(':');
    out_.Put(name.local);
  }

  void PutAttribute(const NameParts& name, std::u16string_view value) {
    out_.Put(' ');
    PutName(name);
    out_.Put("=\"");
    out_.PutAttributeValue(value);
    out_.Put('"');
  }

  template <class Action>
  void ForEachAttribute(const NodeRecord& element, Action action) const {
    for (Index index = element.firstAttribute; index != kNone; index = storage_.values[index].next) {
      action(storage_.values[index]);
    }
  }

  // Declarations go out first, wherever they stand among the attributes, so that the names checked
  // after them find them. An attribute without a prefix is in no namespace and needs none.
  void PutAttributes(const NodeRecord& element, const NameParts& elementName) {
    ForEachAttribute(element, [&](const ValueRecord& attribute) {
      if (attribute.code == kDeclarationCode)
        PutDeclaration(storage_.NameOf(attribute).local, ToUtf8(attribute.Text()));
    });
    DeclareIfNeeded(elementName, element.code, element.spelling);
    ForEachAttribute(element, [&](const ValueRecord& attribute) {
      if (attribute.code == kDeclarationCode) return;
      const NameParts name = storage_.NameOf(attribute);
      if (!name.prefix.empty()) DeclareIfNeeded(name, attribute.code, attribute.spelling);
      PutAttribute(name, attribute.Text());
    });
  }

  // Walks outwards, and emplace keeps the first entry of a prefix, so the innermost declaration
  // wins. The map orders the output by prefix.
  void PutDeclarationsInScope(const NodeRecord& element) {
    std::map<std::string_view, std::u16string_view> innermost;
    for (const NodeRecord* node = &element; node;
         node = node->parent == kNone ? nullptr : &storage_.nodes[node->parent]) {
      ForEachAttribute(*node, [&](const ValueRecord& attribute) {
        if (attribute.code == kDeclarationCode)
          innermost.emplace(storage_.NameOf(attribute).local, attribute.Text());
      });
    }
    for (const auto& [prefix, uri] : innermost) PutDeclaration(prefix, ToUtf8(uri));
  }

  // A capture looks for the transitional URI, because PutDeclaration records that one in place of
  // a strict one. The remembered lookup holds one bit per namespace, so it serves only the tables'
  // own spelling; any other may use a different prefix and takes the full search.
  void DeclareIfNeeded(NameParts name, NameCode code, Index spelling) {
    Ns ns = NamespaceOf(code);
    if (form_ == Form::kCapture && IsStrict(ns)) {
      ns = Transitional(ns);
      name.uri = UriOf(ns);
    }
    const bool isBound = spelling == kNone && IsKnown(ns) ? declared_.Binds(name, ns) : declared_.Binds(name);
    if (!isBound) PutDeclaration(name.prefix, name.uri);
  }

  void PutDeclaration(std::string_view prefix, std::string_view uri) {
    if (form_ == Form::kCapture) {
      if (const Ns ns = FindNamespace(uri); IsStrict(ns)) uri = UriOf(Transitional(ns));
    }
    declared_.Add(prefix, uri);
    PutAttribute({"xmlns", prefix}, FromUtf8(uri));
  }

  const Storage& storage_;
  Form form_;
  El stop_;
  Output out_;
  DeclaredNamespaces declared_;
  std::vector<OpenElement> open_;
};

Bytes SerializePart(const Storage& storage, Index root) {
  return Serializer(storage, Serializer::Form::kPart).Write(root);
}

void SerializePart(const Storage& storage, Index root, ByteSink sink) {
  Serializer(storage, Serializer::Form::kPart, kUnknownElement, std::move(sink)).Write(root);
}

Bytes SerializeFragment(const Storage& storage, Index element) {
  return Serializer(storage, Serializer::Form::kFragment).Write(element);
}

Bytes SerializeCapture(const Storage& storage, Index element, El stop) {
  return Serializer(storage, Serializer::Form::kCapture, stop).Write(element);
}

PartStream::PartStream(Storage& storage, Index root, ByteSink sink)
    : storage_(storage),
      root_(root),
      serializer_(
          std::make_unique<Serializer>(storage, Serializer::Form::kPart, kUnknownElement, std::move(sink))) {}

// Defaulted here, where Serializer is complete, as destroying it through the unique_ptr requires.
PartStream::PartStream(PartStream&&) noexcept = default;
PartStream::~PartStream() = default;

// Release also unlinks each written child, so the first unwritten one becomes the first child of
// `parent`, where the next call or Finish goes on.
void PartStream::WriteChildrenBefore(Index parent, Index keep) {
  serializer_->WriteChildrenBefore(parent, keep, [this](Index written) { storage_.Release(written); });
}

void PartStream::Finish() { serializer_->Finish(root_); }

}  // namespace nq::xml
