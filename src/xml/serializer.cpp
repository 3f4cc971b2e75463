#include "xml/serializer.h"

#include <bitset>
#include <map>
#include <string>
#include <vector>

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

  void Add(std::string_view prefix, std::string_view uri) {
    declarations_.push_back({prefix, std::string(uri)});
    confirmed_.reset();
  }

  void KeepFirst(size_t count) {
    if (count == Count()) return;
    declarations_.resize(count);
    confirmed_.reset();
  }

  bool Binds(const NameParts& name) const {
    for (const Declaration& declaration : Reversed(declarations_)) {
      if (declaration.prefix == name.prefix) return declaration.uri == name.uri;
    }
    return name.uri.empty() || name.prefix == "xml";
  }

  /// The same for a name that has the tables' own prefix, which nearly all have.
  bool Binds(const NameParts& name, Ns ns) {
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

/// Walks the tree without recursion, since an export can nest as deep as its host document does.
class Serializer {
 public:
  enum class Form { kPart, kFragment, kCapture };

  Serializer(const Storage& storage, Form form, El stop = kUnknownElement, ByteSink sink = {})
      : storage_(storage), form_(form), stop_(stop), out_(std::move(sink)) {}

  Bytes Write(Index root) {
    if (form_ == Form::kPart) {
      out_.Put(kXmlDeclaration);
      out_.NewLine(0);
    }
    Open(storage_.nodes[root], form_ == Form::kPart);
    while (!open_.empty()) {
      OpenElement& parent = open_.back();
      if (parent.nextChild == kNone || IsStop(storage_.nodes[parent.nextChild])) {
        Close();
        continue;
      }
      const NodeRecord& child = storage_.nodes[parent.nextChild];
      parent.nextChild = child.next;
      if (child.isText) {
        out_.PutText(TextOf(child));
      } else {
        if (parent.indents) out_.NewLine(open_.size());
        Open(child, parent.indents);
      }
    }
    return out_.Finish();
  }

 private:
  struct OpenElement {
    NameParts name;
    Index nextChild;
    size_t outerDeclarations;
    bool indents;
  };

  bool IsStop(const NodeRecord& child) const {
    return form_ == Form::kCapture && open_.size() == 1 && ElementOf(child.code) == stop_;
  }

  std::u16string_view TextOf(const NodeRecord& node) const {
    return node.text == kNone ? std::u16string_view() : storage_.values[node.text].Text();
  }

  void Open(const NodeRecord& element, bool mayIndent) {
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
    open_.push_back(
        {name, element.firstChild, outerDeclarations, mayIndent && !element.verbatim && text.empty()});
  }

  void Close() {
    const OpenElement& element = open_.back();
    if (element.indents) out_.NewLine(open_.size() - 1);
    out_.Put("</");
    PutName(element.name);
    out_.Put('>');
    declared_.KeepFirst(element.outerDeclarations);
    open_.pop_back();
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

}  // namespace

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

}  // namespace nq::xml
