#include "import/fields/control_plan.h"

#include <string>
#include <utility>
#include <vector>

#include "core/word_values.h"
#include "import/fields/control_properties.h"
#include "import/fields/instruction.h"

namespace nq {
namespace {

/// What the controls around a place leave to one inside them, as the reading of the story will see it.
struct Scope {
  bool mayStore = true;
  bool mayConvert = true;
};

/// What becomes of a control in the reading of the story.
struct ControlVerdict {
  bool holds = false;
  bool converts = false;
  bool stores = false;

  bool TakesRuns() const { return holds || converts || stores; }
};

/// Walks a story in the order of its text, following the complex fields that have begun and not yet ended.
class FieldHolderScan {
 public:
  explicit FieldHolderScan(const FieldOptions& options) : options_(options) {}

  /// Whether there is something with runs of its own among or below the children of `parent`, which stand
  /// at `level`.
  bool ScanChildren(const Element& parent, ContentLevel level, Scope scope);

  std::unordered_set<uint32_t> holders;

 private:
  struct OpenField {
    std::u16string instruction;
    bool isEvaluated = false;  // a field inside an instruction is part of that text, and no field itself
  };

  ControlVerdict ScanControl(const Element& control, ContentLevel level, Scope scope);
  bool ScanRun(const Element& run);
  bool ScanFieldChar(const Element& fieldChar);
  bool EvaluateInnermost();
  bool MakesHostField(std::u16string_view instruction) const;

  const FieldOptions& options_;
  std::vector<OpenField> fields_;
};

bool FieldHolderScan::ScanChildren(const Element& parent, ContentLevel level, Scope scope) {
  bool found = false;
  for (const Element& child : parent.Children()) {
    switch (child.WordName()) {
      case El::pPr:
      case El::rPr:
      case El::sdtPr: break;
      case El::r: found |= ScanRun(child); break;
      case El::tbl: found |= ScanChildren(child, ContentLevel::kRow, scope); break;
      case El::tr: found |= ScanChildren(child, ContentLevel::kCell, scope); break;
      case El::tc: found |= ScanChildren(child, ContentLevel::kBlock, scope); break;
      case El::p: found |= ScanChildren(child, ContentLevel::kRun, scope); break;
      case El::sdt: found |= ScanControl(child, level, scope).TakesRuns(); break;
      case El::fldSimple:
        found |= MakesHostField(child.FindWordAttribute(At::instr).value_or(u""));
        found |= ScanChildren(child, level, scope);
        break;
      case El::hyperlink:
        found |= child.FindQualifiedAttribute(Ns::r, At::id).has_value() ||
                 child.FindWordAttribute(At::anchor).has_value();
        found |= ScanChildren(child, level, scope);
        break;
      default: found |= ScanChildren(child, level, scope); break;
    }
  }
  return found;
}

ControlVerdict FieldHolderScan::ScanControl(const Element& control, ContentLevel level, Scope scope) {
  const ControlProperties properties = ReadControlProperties(control);
  // The same narrowing as the reading of the story does.
  if (properties.isTableOfContents) scope.mayStore = scope.mayConvert = false;
  if (!options_.Keeps(ControlFieldType(level))) scope.mayStore = false;
  ControlVerdict verdict{
      .converts = scope.mayConvert && options_.WantsFormControls() && properties.CanBeFormControl(level),
      .stores = scope.mayStore};
  if (const std::optional<Element> inner = SoleInnerControl(control)) {
    // Stored, the two are one field over the same runs.
    const ControlVerdict joined = ScanControl(*inner, level, scope);
    verdict.holds = joined.holds || joined.converts;
  } else {
    verdict.holds = ScanChildren(control, level, scope);
  }
  if (verdict.holds) holders.insert(control.Ordinal());
  return verdict;
}

// A text box in a run is a story of its own, read and looked ahead in by itself.
bool FieldHolderScan::ScanRun(const Element& run) {
  bool found = false;
  for (const Element& child : run.Children()) {
    switch (child.WordName()) {
      case El::fldChar: found |= ScanFieldChar(child); break;
      case El::instrText:
      case El::delInstrText:
        if (!fields_.empty() && !fields_.back().isEvaluated) fields_.back().instruction += child.Text();
        break;
      case El::pgNum: found = true; break;
      default: break;
    }
  }
  return found;
}

bool FieldHolderScan::ScanFieldChar(const Element& fieldChar) {
  const auto type = ParseName<FieldCharType>(fieldChar.FindWordAttribute(At::fldCharType).value_or(u""));
  if (type == FieldCharType::begin) {
    const bool insideInstruction = !fields_.empty() && !fields_.back().isEvaluated;
    fields_.push_back({.isEvaluated = insideInstruction});
    return false;
  }
  if (!type || fields_.empty()) return false;
  const bool found = EvaluateInnermost();
  if (type == FieldCharType::end) fields_.pop_back();
  return found;
}

bool FieldHolderScan::EvaluateInnermost() {
  OpenField& field = fields_.back();
  if (std::exchange(field.isEvaluated, true)) return false;
  return MakesHostField(field.instruction);
}

/// Whether the field is stored with its instruction, or is one that the host works out or shows as a control.
bool FieldHolderScan::MakesHostField(std::u16string_view instruction) const {
  FieldType type = ParseFieldInstruction(instruction).type;
  if (type == FieldType::kUnknown) type = FieldType::kRef;
  switch (type) {
    case FieldType::kPage:
    case FieldType::kNumPages:
    case FieldType::kFormText:
    case FieldType::kFormCheckBox:
    case FieldType::kFormDropDown: return true;
    case FieldType::kHyperlink: return options_.FollowsLinkInstructions() || options_.Keeps(type);
    default: return !IsContentControlType(type) && options_.Keeps(type);
  }
}

}  // namespace

std::optional<Element> SoleInnerControl(const Element& control) {
  const std::optional<Element> content = control.WordChild(El::sdtContent);
  if (!content) return std::nullopt;
  ElementChildren children = content->Children();
  if (children.empty()) return std::nullopt;
  const Element inner = *children;
  if (inner.WordName() != El::sdt || !(++children).empty()) return std::nullopt;
  return inner;
}

std::unordered_set<uint32_t> FindFieldHolders(const Element& story, const FieldOptions& options) {
  FieldHolderScan scan(options);
  scan.ScanChildren(story, ContentLevel::kBlock, {});
  return std::move(scan.holders);
}

}  // namespace nq
