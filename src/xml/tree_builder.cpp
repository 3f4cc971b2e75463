/*
 * Turns the reader's tag and text events into linked node and value records, with open_ as the
 * element whose content is being read. Text gathers in pendingText_ until the next tag, which
 * decides whether it becomes an element's own text, a node between elements or nothing. Finish
 * gives the storage away, so no event may follow it.
 */
#include "xml/tree_builder.h"

#include <algorithm>

namespace nq::xml {
namespace {

bool IsIndentation(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '\t' || c == '\n' || c == ' ' || c == '\r'; });
}

}  // namespace

void TreeBuilder::StartElement(const QualifiedName& name, std::span<const SaxAttribute> attributes,
                               const NamespaceScope&) {
  // Comes first, so that the text is linked ahead of the new element.
  AddTextBetweenElements();
  open_ = storage_->AddNode(open_, name.code, SpellingOf(name));
  // Points into the records while values are added, so adding one must not move those before it.
  Index* link = &storage_->nodes[open_].firstAttribute;
  for (const SaxAttribute& attribute : attributes) {
    *link = storage_->AddValue(attribute.name->code, SpellingOf(*attribute.name), attribute.value);
    link = &storage_->values[*link].next;
  }
}

void TreeBuilder::Characters(std::string_view text) {
  // Indentation after a child goes at the next tag, and a part could hold gigabytes of it: it goes at once.
  // Text that follows it between the same two tags loses only its leading indentation.
  const bool afterChild = open_ != kNone && storage_->nodes[open_].firstChild != kNone;
  if (afterChild && pendingText_.empty() && IsIndentation(text)) return;
  pendingText_ += text;
}

void TreeBuilder::EndElement() {
  NodeRecord& element = storage_->nodes[open_];
  if (element.firstChild != kNone) {
    AddTextBetweenElements();
  } else if (!pendingText_.empty()) {
    // Without children even a lone space is content and is kept.
    element.text = storage_->AddValue({}, kNone, pendingText_);
    pendingText_.clear();
  }
  open_ = element.parent;
}

CDoxDomTree TreeBuilder::Finish() { return CDoxDomTree(std::move(storage_)); }

Index TreeBuilder::SpellingOf(const QualifiedName& name) {
  if (name.isSpeltAsInTables) return kNone;
  if (name.number >= spellings_.size()) spellings_.resize(name.number + 1, kNone);
  Index& spelling = spellings_[name.number];
  if (spelling == kNone) spelling = storage_->AddSpelling(name.spelling);
  return spelling;
}

void TreeBuilder::AddTextBetweenElements() {
  // Empty text counts as indentation too, so adjacent tags make no node.
  if (!IsIndentation(pendingText_)) {
    NodeRecord& node = storage_->nodes[storage_->AddNode(open_, {}, kNone)];
    node.isText = true;
    node.text = storage_->AddValue({}, kNone, pendingText_);
  }
  pendingText_.clear();
}

}  // namespace nq::xml
