#include "import/engine/story_outline.h"

#include "core/word_values.h"

namespace nq {
namespace {

/// Visits the children of a story in order, looking through content controls and custom XML.
template <class Visit>
void ForEachTopLevelBlock(const Element& parent, const Visit& visit) {
  for (const Element& child : parent.Children()) {
    switch (child.WordName()) {
      case El::customXml:
      case El::sdt:
      case El::sdtContent: ForEachTopLevelBlock(child, visit); break;
      default: visit(child); break;
    }
  }
}

bool RunHasText(const Element& run) {
  for (const Element& child : run.Children()) {
    switch (child.WordName()) {
      case El::cr:
      case El::noBreakHyphen:
      case El::softHyphen:
      case El::ptab:
      case El::tab: return true;
      case El::t:
        if (!child.Text().empty()) return true;
        break;
      case El::ruby:
        if (const std::optional<Element> base = child.WordChild(El::rubyBase)) {
          if (ParagraphHasText(*base)) return true;
        }
        break;
      default: break;
    }
  }
  return false;
}

/// Visits the content of every run below `parent`, a ruby's base included. What stands inside a run's
/// content, such as the text of a text box, belongs to a story of its own.
template <class Visit>
void ForEachRunContent(const Element& parent, const Visit& visit) {
  for (const Element& child : parent.Children()) {
    if (!child.Is(Ns::w, El::r)) {
      ForEachRunContent(child, visit);
      continue;
    }
    for (const Element& content : child.Children()) {
      if (content.Is(Ns::w, El::ruby)) {
        if (const std::optional<Element> base = content.WordChild(El::rubyBase))
          ForEachRunContent(*base, visit);
      }
      visit(content);
    }
  }
}

}  // namespace

std::optional<Element> SectionPropertiesOf(const Element& paragraph) {
  const std::optional<Element> properties = paragraph.WordChild(El::pPr);
  return properties ? properties->WordChild(El::sectPr) : std::nullopt;
}

std::vector<Element> FindSectionProperties(const Element& body) {
  std::vector<Element> found;
  ForEachTopLevelBlock(body, [&](const Element& block) {
    if (block.Is(Ns::w, El::p)) {
      if (const std::optional<Element> properties = SectionPropertiesOf(block)) found.push_back(*properties);
    } else if (block.Is(Ns::w, El::sectPr) && block.Parent() == body) {
      found.push_back(block);
    }
  });
  return found;
}

std::optional<Element> FindFinalParagraph(const Element& story) {
  std::optional<Element> last;
  ForEachTopLevelBlock(story, [&](const Element& block) {
    if (block.Is(Ns::w, El::p)) last = block;
    if (block.Is(Ns::w, El::tbl)) last.reset();
  });
  return last;
}

bool ParagraphHasText(const Element& paragraph) {
  for (const Element& child : paragraph.Children()) {
    if (child.Is(Ns::w, El::r) ? RunHasText(child) : ParagraphHasText(child)) return true;
  }
  return false;
}

std::vector<uint32_t> FindUnendedFieldBegins(const Element& story) {
  // An end closes the innermost field that has begun, as the reading of the story pairs them.
  std::vector<uint32_t> open;
  ForEachRunContent(story, [&](const Element& content) {
    if (!content.Is(Ns::w, El::fldChar)) return;
    const auto type = ParseName<FieldCharType>(content.FindWordAttribute(At::fldCharType).value_or(u""));
    if (type == FieldCharType::begin) open.push_back(content.Ordinal());
    if (type == FieldCharType::end && !open.empty()) open.pop_back();
  });
  return open;
}

std::vector<Element> FindPositionalTabs(const Element& paragraph) {
  std::vector<Element> found;
  ForEachRunContent(paragraph, [&](const Element& content) {
    if (content.Is(Ns::w, El::ptab)) found.push_back(content);
  });
  return found;
}

}  // namespace nq
