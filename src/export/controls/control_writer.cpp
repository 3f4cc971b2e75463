/*
 * Turns fields of a story block into content controls in two steps. FindContentControls picks the
 * fields and settles each one's level and range; OpenContentControl later writes the w:sdt for one
 * of them and returns the node that takes its content. The steps share span.isConverted: the first
 * sets it, and the second reads it to choose between fresh form properties and filtered stored
 * ones.
 */
#include "export/controls/control_writer.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "export/controls/control_range.h"
#include "export/controls/form_control.h"
#include "export/controls/property_filter.h"

namespace nq::exp {
namespace {

/// The usable w:sdt elements that the field holds, from the outside in: each one's content is the next.
std::vector<CDoxDomTree> LoadStoredControls(const FieldSpan& span) {
  std::vector<CDoxDomTree> controls;
  for (const std::u16string_view stored : span.Arguments()) {
    // Skips whatever stands before the first '<'. Without one, the cut falls at the end and an
    // empty text is parsed.
    std::optional<CDoxDomTree> tree =
        CDoxDomTree::ParseStored(stored.substr(std::min(stored.find(u'<'), stored.size())));
    if (tree && HasControlProperties(tree->Root())) controls.push_back(std::move(*tree));
  }
  return controls;
}

}  // namespace

std::vector<ContentControl> ControlWriter::FindContentControls(StoryBlock& block) {
  std::vector<ContentControl> controls;
  for (FieldSpan& span : block.fields) {
    std::optional<ContentControl> control;
    if (IsContentControlType(span.type)) {
      control = FitStoredControl(block, span);
    } else if (IsConvertibleFormControl(block, span)) {
      control = FitFormControl(block, span);
      span.isConverted = control.has_value();
    }
    // The control points into block.fields, so the spans must stay where they are while it is in
    // use.
    if (control) controls.push_back(*control);
  }
  return controls;
}

xml::Node ControlWriter::OpenContentControl(const ContentControl& control, const StoryBlock& block,
                                            DocumentIds& ids, xml::Node parent) {
  const FieldSpan& span = *control.span;
  if (span.isConverted) {
    const xml::Node sdt = parent.AddWord(El::sdt);
    WriteFormControlProperties(block, span, ids.Next(), sdt);
    return sdt.AddWord(El::sdtContent);
  }
  // Two usable stored elements give sdt, sdtContent, sdt, sdtContent, and the inner sdtContent is
  // returned; with none the node stays null.
  xml::Node content;
  for (const CDoxDomTree& stored : LoadStoredControls(span)) {
    const xml::Node sdt = (content ? content : parent).AddWord(El::sdt);
    CopyControlProperties(stored.Root(), sdt);
    content = sdt.AddWord(El::sdtContent);
  }
  return content;
}

}  // namespace nq::exp
