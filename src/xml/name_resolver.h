// Gives the names of one document their namespaces. Expat could, but at several times the cost.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "xml/sax_reader.h"

namespace nq::xml {

/// A name with an undeclared prefix, or one that is no qualified name, fails with ErrorCode::kCorrupt.
class NameResolver final : public NamespaceScope {
 public:
  NameResolver();

  /// Binds a prefix, or the default namespace for an empty one, until the element at `depth` ends.
  void Declare(std::string_view prefix, std::string_view uri, size_t depth);
  void EndElement(size_t depth) {
    while (!hidden_.empty() && hidden_.back().depth == depth) Undeclare();
  }

  const QualifiedName& ElementName(std::string_view text) { return Find(elements_, text); }
  const QualifiedName& AttributeName(std::string_view text) { return Find(attributes_, text); }

  Ns Resolve(std::string_view prefix) const override;

 private:
  struct Namespace {
    Ns id = kNoNamespace;
    std::shared_ptr<const std::string> uri;
  };
  /// What a prefix stands for at the moment; null while it is not declared.
  using Binding = const Namespace*;

  struct HiddenBinding {
    Binding* binding;
    Binding outer;
    size_t depth;
  };

  struct KnownName {
    std::string text;
    const Binding* binding;
    Binding resolvedWith;
    QualifiedName name;
  };
  using NameMap = std::unordered_map<std::string_view, const KnownName*>;

  const QualifiedName& Find(NameMap& names, std::string_view text);
  const KnownName& Learn(std::string_view text, bool isAttribute);
  Binding InternNamespace(std::string_view uri);
  void Undeclare();

  std::unordered_map<std::string_view, Namespace> namespaces_;
  std::unordered_map<std::string, Binding> bindings_;
  std::vector<HiddenBinding> hidden_;
  Binding noNamespace_;
  std::deque<KnownName> known_;
  NameMap elements_;
  NameMap attributes_;
};

}  // namespace nq::xml
