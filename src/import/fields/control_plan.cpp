#include "import/fields/control_plan.h"

#include "import/fields/control_properties.h"

namespace nq {
namespace {

/// Whether there is a form control among or below the children of `parent`, which stand at `level`.
bool PrescanControls(const Element& parent, ContentLevel level, std::unordered_set<uint32_t>& holders) {
  bool found = false;
  for (const Element& child : parent.Children()) {
    switch (child.WordName()) {
      case El::r:  // A text box in it is a story of its own.
      case El::pPr:
      case El::sdtPr: break;
      case El::tbl: found |= PrescanControls(child, ContentLevel::kRow, holders); break;
      case El::tr: found |= PrescanControls(child, ContentLevel::kCell, holders); break;
      case El::tc: found |= PrescanControls(child, ContentLevel::kBlock, holders); break;
      case El::p: found |= PrescanControls(child, ContentLevel::kRun, holders); break;
      case El::sdt: {
        const bool holds = PrescanControls(child, level, holders);
        if (holds) holders.insert(child.Ordinal());
        found |= holds || ReadControlProperties(child).CanBeFormControl(level);
        break;
      }
      default: found |= PrescanControls(child, level, holders); break;
    }
  }
  return found;
}

}  // namespace

std::unordered_set<uint32_t> FindFormControlHolders(const Element& story) {
  std::unordered_set<uint32_t> holders;
  PrescanControls(story, ContentLevel::kBlock, holders);
  return holders;
}

}  // namespace nq
