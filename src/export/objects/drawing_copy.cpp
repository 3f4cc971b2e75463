/*
 * Rebuilds a stored drawing under a:graphicData by walking the source and the copy rules together.
 * Elements are written in the namespace of their rule, while attributes are filtered, checked and
 * in a few cases changed. One copier serves one drawing, because the map from stored to written
 * ids has meaning only within it. A failure throws and leaves what was written so far in the tree.
 */
#include "export/objects/drawing_copy.h"

#include <algorithm>

#include "core/drawing_values.h"
#include "core/error.h"
#include "core/text.h"
#include "export/objects/copy_rules.h"

namespace nq::exp {
namespace {

bool IsGroupName(El name) { return name == El::wgp || name == El::grpSp; }

// Both group names match either group rule, and the rule's name is the one written: a wgp inside a
// group becomes a grpSp.
const CopyRule* FindChildRule(const CopyRule& parent, xml::Node source) {
  for (const CopyRule* rule : parent.KeptChildren()) {
    const bool sameName =
        rule->name == source.Name() || (IsGroupName(rule->name) && IsGroupName(source.Name()));
    if (sameName && source.Namespace() == (rule->ns == Ns::a ? Ns::strictA : Ns::strictWp)) return rule;
  }
  return nullptr;
}

class DrawingCopier {
 public:
  DrawingCopier(const ObjectName& name, ObjectNames& names) : name_(name), names_(names) {}

  /// `isOutermost` holds for the drawing's own shape or group and its properties, and not for its members.
  xml::Node Copy(xml::Node source, const CopyRule& rule, xml::Node parent, bool isOutermost) {
    const xml::Node copy = parent.AddElement(rule.ns, rule.name);
    // Returns before the attributes are read, so a missing x or y does not matter here.
    if (rule.extra == CopyExtra::kOffset && isOutermost) return copy.Set(At::x, 0).Set(At::y, 0);
    CopyAttributes(source, rule, copy);
    if (rule.extra == CopyExtra::kIdentity) WriteIdentity(source, copy, isOutermost);

    size_t children = 0;
    for (const xml::Node child : source.Children()) {
      const CopyRule* childRule = FindChildRule(rule, child);
      if (!childRule) continue;
      // The flag passes down through properties and ends at the first member. From wgp through
      // grpSpPr and xfrm to off it still holds, and the offset becomes 0; below an inner wsp it is
      // false, and the offset is kept.
      Copy(child, *childRule, copy, isOutermost && childRule->extra != CopyExtra::kMember);
      ++children;
    }
    // Counts copied children only, not those that were dropped.
    if (children < rule.leastChildren || children > rule.mostChildren) ThrowError(ErrorCode::kFailure);
    return copy;
  }

 private:
  void CopyAttributes(xml::Node source, const CopyRule& rule, xml::Node copy) const {
    const std::span<const CopyRule::Attribute> kept = rule.KeptAttributes();
    for (const xml::Attribute attribute : source.Attributes()) {
      const auto found = std::ranges::find(kept, attribute.name, &CopyRule::Attribute::name);
      // A namespace declaration is skipped even if its local name, such as w or r, is that of a
      // kept attribute.
      if (found == kept.end() || attribute.ns == Ns::xmlns) continue;
      if (found->keep == Keep::kFlag || !attribute.value.empty()) CopyAttribute(attribute, rule.extra, copy);
    }
    for (const CopyRule::Attribute& attribute : kept) {
      // Looks at the copy, not the source, so a required attribute that was empty, and therefore
      // not copied, fails as well.
      if (attribute.keep == Keep::kRequired && !copy.Get(attribute.name)) ThrowError(ErrorCode::kFailure);
    }
  }

  void CopyAttribute(const xml::Attribute& attribute, CopyExtra extra, xml::Node copy) const {
    if (extra == CopyExtra::kDashName && !ParseName<ooxml::PresetLineDash>(attribute.value)) return;
    copy.Set(attribute.name, attribute.value);
    if (extra == CopyExtra::kRotation && attribute.name == At::rot && attribute.value.empty())
      copy.Set(At::rot, 0);
    if (extra == CopyExtra::kConnection && attribute.name == At::id) {
      if (const auto found = drawingIdMap_.find(attribute.value); found != drawingIdMap_.end())
        copy.Set(At::id, found->second);
    }
  }

  void WriteIdentity(xml::Node source, xml::Node copy, bool isOutermost) {
    const std::u16string_view storedId = source.Get(At::id).value_or(u"");
    const std::optional<std::u16string_view> storedName = source.Get(At::name);
    // The id must have a value, but a name may be empty as long as it is there.
    if (storedId.empty() || !storedName) ThrowError(ErrorCode::kFailure);
    const ObjectName name = isOutermost ? name_ : names_.Add(*storedName);
    // If two members share a stored id, the first keeps the entry.
    drawingIdMap_.try_emplace(std::u16string(storedId), name.number);
    copy.Set(At::id, name.number).Set(At::name, name.text);
  }

  const ObjectName& name_;
  ObjectNames& names_;
  TextMap<uint32_t> drawingIdMap_;  // the id written for each stored one
};

}  // namespace

xml::Node WriteGraphicDataShape(xml::Node graphicData, const StoredDrawing& drawing, const ObjectName& name,
                                ObjectNames& names) {
  graphicData.Set(At::uri, UriOf(drawing.WordNamespace()));
  const xml::Node source = drawing.Object();
  return DrawingCopier(name, names).Copy(source, RootCopyRule(source.Name()), graphicData, true);
}

xml::Node AddExtensionList(xml::Node object) {
  xml::Node next;
  // A shape's list goes before the first txbx or bodyPr. For groups and canvases next stays null,
  // and the list comes last.
  for (const xml::Node child : object.Children()) {
    if (object.Name() == El::wsp && (child.Name() == El::txbx || child.Name() == El::bodyPr)) {
      next = child;
      break;
    }
  }
  return object.AddElementBefore(next, object.Namespace(), El::extLst);
}

}  // namespace nq::exp
