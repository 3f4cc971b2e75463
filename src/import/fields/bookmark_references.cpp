/*
 * Walks a story's elements in document order and pools the lower-case names of the bookmarks that
 * its fields and links refer to. Simple fields and hyperlinks give their target in an attribute,
 * while a complex field is pieced together from what stands between its field characters. The
 * stack of open fields outlives each recursive call, so a field may begin in one paragraph and end
 * in another.
 */
#include "import/fields/bookmark_references.h"

#include <string>
#include <vector>

#include "core/text.h"
#include "core/word_values.h"
#include "import/fields/instruction.h"
#include "import/fields/links.h"

namespace nq {
namespace {

/// The bookmark that an instruction refers to; empty for none. A keyword that Word does not know is the name
/// of a bookmark whose text it shows.
std::u16string ReferredBookmark(std::u16string_view text) {
  const FieldInstruction instruction = ParseFieldInstruction(text);
  switch (instruction.type) {
    case FieldType::kUnknown:
    case FieldType::kRef:
    case FieldType::kPageRef:
    case FieldType::kNoteRef:
      return instruction.arguments.empty() ? std::u16string() : instruction.arguments.front().Unescaped();
    case FieldType::kHyperlink: return ReadLinkTarget(instruction).anchor;
    default: return {};
  }
}

class ReferenceCollector {
 public:
  explicit ReferenceCollector(CStringPool& references) : references_(references) {}

  void ReadChildren(const Element& parent) {
    for (const Element& child : parent.Children()) {
      switch (child.WordName()) {
        case El::fldChar: ReadFieldChar(child); break;
        case El::instrText:
          // An instruction may be split over several runs, so its pieces are joined. Once the
          // field is evaluated, further text is ignored.
          if (!fields_.empty() && !fields_.back().evaluated) fields_.back().instruction += child.Text();
          break;
        case El::fldSimple:
          AddReference(ReferredBookmark(child.FindWordAttribute(At::instr).value_or(u"")));
          ReadChildren(child);
          break;
        case El::hyperlink:
          AddReference(child.FindWordAttribute(At::anchor).value_or(u""));
          ReadChildren(child);
          break;
        default: ReadChildren(child); break;
      }
    }
  }

 private:
  struct OpenField {
    std::u16string instruction;
    bool evaluated = false;
  };

  void ReadFieldChar(const Element& fieldChar) {
    const auto type = ParseName<FieldCharType>(fieldChar.FindWordAttribute(At::fldCharType).value_or(u""));
    if (type == FieldCharType::begin) fields_.emplace_back();
    // A separator or end with no open field is passed over, so the code below never looks into an
    // empty stack.
    if (!type || type == FieldCharType::begin || fields_.empty()) return;

    OpenField& field = fields_.back();
    // Whichever comes first, separator or end, evaluates the instruction, so a field without a
    // separator still counts and none counts twice: begin, "REF Intro", separate, end adds "intro"
    // once, at the separator.
    if (!field.evaluated) AddReference(ReferredBookmark(field.instruction));
    field.evaluated = true;
    if (type == FieldCharType::end) fields_.pop_back();
  }

  void AddReference(std::u16string_view name) {
    if (!name.empty()) references_.Add(ToLowerAscii(name));
  }

  CStringPool& references_;
  std::vector<OpenField> fields_;  // a field inside another's instruction stands above it
};

}  // namespace

void CollectBookmarkReferences(const Element& story, CStringPool& references) {
  ReferenceCollector(references).ReadChildren(story);
}

}  // namespace nq
