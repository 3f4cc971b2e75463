// Builds a tree from the SAX reader's events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xml/sax_reader.h"
#include "xml/tree.h"

namespace nq::xml {

class TreeBuilder final : public SaxHandler {
 public:
  void StartElement(const QualifiedName& name, std::span<const SaxAttribute> attributes,
                    const NamespaceScope& scope) override;
  void EndElement() override;
  void Characters(std::string_view text) override;

  CDoxDomTree Finish();

 private:
  Index SpellingOf(const QualifiedName& name);
  void AddTextBetweenElements();

  std::unique_ptr<Storage> storage_ = std::make_unique<Storage>();
  Index open_ = kNone;
  std::string pendingText_;
  std::vector<Index> spellings_;  // By the number of the name.
};

}  // namespace nq::xml
