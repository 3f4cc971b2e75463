#include "export/controls/control_writer.h"

#include "export/controls/control_range.h"
#include "export/controls/form_control.h"
#include "export/controls/property_filter.h"

namespace nq::exp {
namespace {

/// Nothing when the field holds no usable w:sdt.
std::optional<CDoxDomTree> LoadStoredControl(const FieldSpan& span) {
  const std::u16string_view stored =
      span.Arguments().empty() ? std::u16string_view() : span.Arguments().front();
  std::optional<CDoxDomTree> tree =
      CDoxDomTree::ParseStored(stored.substr(std::min(stored.find(u'<'), stored.size())));
  if (tree && !HasControlProperties(tree->Root())) tree.reset();
  return tree;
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
    if (control) controls.push_back(*control);
  }
  return controls;
}

xml::Node ControlWriter::OpenContentControl(const ContentControl& control, const StoryBlock& block,
                                            DocumentIds& ids, xml::Node parent) {
  const FieldSpan& span = *control.span;
  const std::optional<CDoxDomTree> stored = span.isConverted ? std::nullopt : LoadStoredControl(span);
  if (!span.isConverted && !stored) return {};

  const xml::Node sdt = parent.AddWord(El::sdt);
  if (stored) {
    CopyControlProperties(stored->Root(), sdt);
  } else {
    WriteFormControlProperties(block, span, ids.Next(), sdt);
  }
  return sdt.AddWord(El::sdtContent);
}

}  // namespace nq::exp
