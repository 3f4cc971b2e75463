/*
 * Forwards parser events to the next handler, leaving out the markup-compatibility wrappers and
 * the content that does not count. Each start tag either pushes a frame or raises the ignored
 * depth, and its end tag must undo exactly that, so the two handlers have to change together. The
 * frame on top decides which content is accepted and whether a branch may still be taken.
 */
#include "import/sax/compatibility.h"

namespace nq {
namespace {

/// The whole of Requires is taken as one prefix, so a choice that needs several is never understood.
Ns RequiredNamespace(std::span<const xml::SaxAttribute> attributes, const xml::NamespaceScope& scope) {
  for (const xml::SaxAttribute& attribute : attributes) {
    const NameCode code = attribute.name->code;
    if (code == Code(kNoNamespace, At::Requires) || code == Code(Ns::mc, At::Requires))
      return scope.Resolve(attribute.value);
  }
  return kUnknownNamespace;
}

// Only the local name of the enclosing content counts. A choice that requires wps is taken inside
// an `r`, but directly inside a `p` it is refused, which leaves the way open for a later Choice or
// the Fallback.
bool EvaluateChoiceRequires(Ns required, El enclosing) {
  switch (required) {
    case Ns::wpg2008:
    case Ns::wps2008:
    case Ns::wpc:
    case Ns::wpg:
    case Ns::wps:
    case Ns::v: return enclosing == El::r;
    case Ns::wp14: return enclosing == El::anchor;
    default: return false;
  }
}

}  // namespace

void CompatibilityFilter::StartElement(const xml::QualifiedName& name,
                                       std::span<const xml::SaxAttribute> attributes,
                                       const xml::NamespaceScope& scope) {
  // A root is never a wrapper: the tree needs one, and its reader will refuse it.
  const bool isMarkup = NamespaceOf(name.code) == Ns::mc && !frames_.empty();
  // Inside ignored content nothing is judged any more. Starts are only counted, so that the
  // matching ends bring the depth back to 0.
  if (ignoredDepth_ > 0 || (!isMarkup && !Accepts(name.code))) {
    ++ignoredDepth_;
  } else if (!isMarkup) {
    frames_.push_back({Role::kContent, ElementOf(name.code)});
    next_.StartElement(name, attributes, scope);
  } else if (const std::optional<Role> role =
                 HandleMarkupCompatibility(ElementOf(name.code), attributes, scope)) {
    // A wrapper inherits the enclosing name, so an AlternateContent nested in a branch is judged
    // by the same content element as the outer one.
    frames_.push_back({*role, frames_.back().enclosing});
  } else {
    ignoredDepth_ = 1;
  }
}

void CompatibilityFilter::EndElement() {
  if (ignoredDepth_ > 0) {
    --ignoredDepth_;
    return;
  }
  // Wrappers were never announced to the next handler, so their ends must not reach it either.
  if (frames_.back().role == Role::kContent) next_.EndElement();
  frames_.pop_back();
}

void CompatibilityFilter::Characters(std::string_view text) {
  if (ignoredDepth_ == 0) next_.Characters(text);
}

std::optional<CompatibilityFilter::Role> CompatibilityFilter::HandleMarkupCompatibility(
    El name, std::span<const xml::SaxAttribute> attributes, const xml::NamespaceScope& scope) {
  if (name == El::AlternateContent) return Role::kAlternateContent;
  ElementFrame& parent = frames_.back();
  // The first branch that is understood wins. Later ones, and a Choice or Fallback outside an
  // AlternateContent, are dropped with all inside them.
  if (parent.role != Role::kAlternateContent || parent.choiceTaken) return std::nullopt;

  const Ns required = name == El::Choice ? RequiredNamespace(attributes, scope) : kUnknownNamespace;
  parent.choiceTaken = name == El::Fallback || EvaluateChoiceRequires(required, parent.enclosing);
  if (!parent.choiceTaken) return std::nullopt;
  return required == Ns::v ? Role::kVmlBranch : Role::kBranch;
}

bool CompatibilityFilter::Accepts(NameCode content) const {
  if (frames_.empty() || frames_.back().role != Role::kVmlBranch) return true;
  const El name = ElementOf(content);
  // The limit holds only for direct children of the branch. Once such an object or pict is
  // accepted, its own content frame is on top and everything below it passes.
  return Transitional(NamespaceOf(content)) == Ns::w && (name == El::object || name == El::pict);
}

}  // namespace nq
