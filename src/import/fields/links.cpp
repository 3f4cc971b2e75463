/*
 * Brings hyperlink elements and HYPERLINK fields to the same pair of address and anchor, which
 * ResolveLink joins into one reference and resolves against the document's location.
 * MakeLinkInstruction turns an element and its target into the equivalent field, so that both
 * kinds can go the same way afterwards.
 */
#include "import/fields/links.h"

#include <utility>

#include "core/numbers.h"
#include "core/text.h"

namespace nq {

std::optional<LinkTarget> ReadLinkTarget(const Element& hyperlink, const Relationships& relationships) {
  LinkTarget target;
  target.anchor = hyperlink.FindWordAttribute(At::anchor).value_or(u"");
  const std::u16string_view id = hyperlink.FindQualifiedAttribute(Ns::r, At::id).value_or(u"");
  // Without a relationship the link stays within the document, and its address is empty.
  if (id.empty()) return target;

  const RelationshipRecord* link = relationships.FindRelationshipById(id);
  // A relationship that fails any of these tests discards the anchor too, not just the address.
  if (!link || link->type != RelationshipType::kHyperlink || link->mode != TargetMode::kExternal ||
      link->target.empty()) {
    return std::nullopt;
  }
  target.address = link->target;
  return target;
}

LinkTarget ReadLinkTarget(const FieldInstruction& instruction) {
  LinkTarget target;
  if (!instruction.arguments.empty()) target.address = instruction.arguments.front().Unescaped();
  if (!instruction.switches.empty()) {
    const FieldSwitch& first = instruction.switches.front();
    if (first.Letter() == u'l' && !first.arguments.empty())
      target.anchor = first.arguments.front().Unescaped();
  }
  return target;
}

FieldInstruction MakeLinkInstruction(const Element& hyperlink, const LinkTarget& target) {
  // The order matters: ReadLinkTarget takes an anchor only from the first switch, so "l" must stay
  // in front.
  constexpr std::pair<At, std::u16string_view> kSwitches[] = {
      {At::anchor, u"l"}, {At::tooltip, u"o"}, {At::tgtFrame, u"t"}, {At::docLocation, u"s"}};

  FieldInstruction instruction;
  instruction.type = FieldType::kHyperlink;
  if (!target.address.empty()) instruction.arguments.push_back(FieldArgument::Quote(target.address));
  for (const auto& [attribute, name] : kSwitches) {
    if (const auto value = hyperlink.FindWordAttribute(attribute)) {
      instruction.switches.push_back({std::u16string(name), {FieldArgument::Quote(*value)}});
    }
  }
  // A missing attribute counts as off and adds the switch, while an unreadable value counts as on
  // and adds none.
  const bool history = OnOffToBool(hyperlink.FindWordAttribute(At::history).value_or(u"0")).value_or(true);
  if (!history) instruction.switches.push_back({u"h", {}});
  return instruction;
}

std::u16string ResolveLink(const LinkTarget& target, const Uri& location) {
  // An address with its own fragment keeps it: "a.htm" with anchor "b" gives "a.htm#b", but
  // "a.htm#c" stays as it is. An empty address gives "#b".
  const bool addsAnchor = !target.anchor.empty() && target.address.find(u'#') == std::u16string::npos;
  const std::u16string reference = addsAnchor ? Concat(target.address, u'#', target.anchor) : target.address;
  // In a web address an escape may mean something else than its character, as "%26" does in a query.
  const UriKind kind = ParseUri(reference).kind;
  // A relative reference takes the kind of the location, so "a%20b" keeps its escape beside an
  // absolute URI and is decoded beside any other.
  const bool staysUri = (kind == UriKind::kRelative ? location.kind : kind) == UriKind::kAbsolute;
  return ResolveUri(reference, location, staysUri ? Escapes::kKeep : Escapes::kDecode);
}

}  // namespace nq
