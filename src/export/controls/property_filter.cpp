/*
 * Copies the properties of a stored w:sdt by walking its tree and the rule tables side by side. An
 * element gets through only where the rules of its level name it, and an attribute only when its
 * test returns a value. HasControlProperties tells whether an element is worth copying, and
 * CopyControlProperties starts the recursion at the children of w:sdt.
 */
#include "export/controls/property_filter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "export/controls/property_rules.h"

namespace nq::exp {
namespace {

/// A host that writes stored XML by hand may leave out the namespaces.
bool CountsAs(Ns written, Ns wanted) { return written == kNoNamespace || Transitional(written) == wanted; }

// The first match wins, which matters for names without a namespace: a bare dataBinding fits both
// the w and the w15 rule and becomes the w one, which stands first.
const ControlElementRule* FindControlRule(xml::Node element, std::span<const ControlElementRule> rules) {
  for (const ControlElementRule& rule : rules) {
    if (rule.name == element.Name() && CountsAs(element.Namespace(), rule.ns)) return &rule;
  }
  return nullptr;
}

// No val attribute means on, and so does a value that cannot be read.
bool IsSwitchedOff(xml::Node element) {
  for (const xml::Attribute& attribute : element.Attributes()) {
    if (attribute.name == At::val) return !OnOffToBool(attribute.value).value_or(true);
  }
  return false;
}

void FilterAttributes(xml::Node stored, const ControlElementRule& rule, xml::Node out) {
  for (const xml::Attribute& attribute : stored.Attributes()) {
    // An attribute may stand in the element's namespace or in the rule's own: for a w15 color both
    // w15:val and w:val pass, and both are written as w:val.
    if (!CountsAs(attribute.ns, rule.ns) && !CountsAs(attribute.ns, rule.attributeNamespace)) continue;
    for (const ControlAttributeRule& known : rule.attributes) {
      if (known.name != attribute.name) continue;
      if (const auto value = known.test(attribute.value))
        out.Set(rule.attributeNamespace, known.name, *value);
    }
  }
  // Runs after the copying, so that it fills only what is still absent.
  for (const ControlAttributeRule& known : rule.attributes) {
    if (known.isRequired && !out.Get(rule.attributeNamespace, known.name)) {
      out.Set(rule.attributeNamespace, known.name, u"");
    }
  }
}

// The schema fixes the order of the properties, whichever order their producer wrote them in: the rules stand
// in that order, and the elements of one rule keep theirs.
void FilterChildren(xml::Node stored, std::span<const ControlElementRule> rules, xml::Node out) {
  std::vector<std::pair<const ControlElementRule*, xml::Node>> known;
  bool hasType = false;
  for (const xml::Node child : stored.Children()) {
    const ControlElementRule* rule = FindControlRule(child, rules);
    if (!rule || (rule->role == ControlElementRule::kSwitch && IsSwitchedOff(child))) continue;
    // The first type in the stored order wins, not the first in the rules. The exchange runs for
    // type elements only, so other properties leave hasType alone.
    if (rule->role == ControlElementRule::kControlType && std::exchange(hasType, true)) continue;
    known.emplace_back(rule, child);
  }
  // Sorting by the rule's address gives schema order because all rules of one call lie in one
  // array.
  std::ranges::stable_sort(known, {}, [](const auto& element) { return element.first; });
  for (const auto& [rule, child] : known) {
    const xml::Node copy = out.AddElement(rule->ns, rule->name);
    FilterAttributes(child, *rule, copy);
    // The depth is bounded by the nesting of the rules, not by that of the stored tree.
    FilterChildren(child, rule->children, copy);
  }
}

}  // namespace

bool HasControlProperties(xml::Node stored) {
  if (stored.Name() != El::sdt || !CountsAs(stored.Namespace(), Ns::w)) return false;
  for (const xml::Node child : stored.Children()) {
    if (FindControlRule(child, ContentControlRules())) return true;
  }
  return false;
}

void CopyControlProperties(xml::Node stored, xml::Node sdt) {
  FilterChildren(stored, ContentControlRules(), sdt);
}

}  // namespace nq::exp
