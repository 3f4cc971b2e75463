#include "xml/name_resolver.h"

namespace nq::xml {
namespace {

/// Real documents have a few dozen. Each stored content control repeats them all, so their number has a
/// limit.
constexpr size_t kMaxDeclarationsInScope = 1024;

}  // namespace

NameResolver::NameResolver() : noNamespace_(InternNamespace("")) {
  bindings_[""] = noNamespace_;
  bindings_["xml"] = InternNamespace(UriOf(Ns::xml));
  bindings_["xmlns"] = InternNamespace(UriOf(Ns::xmlns));
}

void NameResolver::Declare(std::string_view prefix, std::string_view uri, size_t depth) {
  const Binding declared = InternNamespace(uri);
  const bool breaksReservedName =
      prefix == "xmlns" || declared->id == Ns::xmlns || (prefix == "xml") != (declared->id == Ns::xml);
  const bool unbindsPrefix = !prefix.empty() && uri.empty();
  if (breaksReservedName || unbindsPrefix || hidden_.size() == kMaxDeclarationsInScope)
    ThrowError(ErrorCode::kCorrupt);
  Binding& binding = bindings_[std::string(prefix)];
  hidden_.push_back({&binding, binding, depth});
  binding = declared;
}

void NameResolver::Undeclare() {
  *hidden_.back().binding = hidden_.back().outer;
  hidden_.pop_back();
}

Ns NameResolver::Resolve(std::string_view prefix) const {
  const auto found = bindings_.find(std::string(prefix));
  return found != bindings_.end() && found->second ? found->second->id : kUnknownNamespace;
}

const QualifiedName& NameResolver::Find(NameMap& names, std::string_view text) {
  const auto found = names.find(text);
  if (found != names.end() && *found->second->binding == found->second->resolvedWith)
    return found->second->name;
  const KnownName& learnt = Learn(text, &names == &attributes_);
  names[learnt.text] = &learnt;
  return learnt.name;
}

const NameResolver::KnownName& NameResolver::Learn(std::string_view text, bool isAttribute) {
  auto [prefix, local] = SplitQualifiedName(text);
  if (text.starts_with(':') || local.empty() || local.find(':') != local.npos)
    ThrowError(ErrorCode::kCorrupt);
  if (isAttribute && text == "xmlns") std::swap(prefix, local);

  // The default namespace does not reach attributes.
  const Binding* binding = isAttribute && prefix.empty() ? &noNamespace_ : &bindings_[std::string(prefix)];
  if (!*binding) ThrowError(ErrorCode::kCorrupt);
  const Ns ns = (*binding)->id;

  NameCode code = isAttribute ? Code(ns, FindAttributeName(local)) : Code(ns, FindElementName(local));
  const bool isInTables =
      ns != kUnknownNamespace && ElementOf(code) != kUnknownElement && prefix == PrefixOf(ns);
  if (isAttribute && ns == Ns::xmlns) code = kDeclarationCode;
  const Spelling spelling{std::string(prefix), std::string(local), (*binding)->uri};
  const auto number = static_cast<uint32_t>(known_.size());
  return known_.emplace_back(
      KnownName{std::string(text), binding, *binding, {code, number, spelling, isInTables}});
}

NameResolver::Binding NameResolver::InternNamespace(std::string_view uri) {
  if (const auto found = namespaces_.find(uri); found != namespaces_.end()) return &found->second;
  const Namespace added{FindNamespace(uri), std::make_shared<const std::string>(uri)};
  return &namespaces_.emplace(*added.uri, added).first->second;
}

}  // namespace nq::xml
