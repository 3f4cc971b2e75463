// Markup compatibility: of each mc:AlternateContent only the branch that counts is passed on, without its
// wrappers.
#pragma once

#include <optional>
#include <vector>

#include "xml/sax_reader.h"

namespace nq {

class CompatibilityFilter final : public xml::SaxHandler {
 public:
  explicit CompatibilityFilter(xml::SaxHandler& next) : next_(next) {}

  void StartElement(const xml::QualifiedName& name, std::span<const xml::SaxAttribute> attributes,
                    const xml::NamespaceScope& scope) override;
  void EndElement() override;
  void Characters(std::string_view text) override;

 private:
  enum class Role { kContent, kAlternateContent, kBranch, kVmlBranch };

  struct ElementFrame {
    Role role;
    El enclosing;  ///< The element itself, or for a wrapper the nearest content around it.
    bool choiceTaken = false;
  };

  /// Nothing for an element that is ignored with all inside it.
  std::optional<Role> HandleMarkupCompatibility(El name, std::span<const xml::SaxAttribute> attributes,
                                                const xml::NamespaceScope& scope);
  bool Accepts(NameCode content) const;

  xml::SaxHandler& next_;
  std::vector<ElementFrame> frames_;
  size_t ignoredDepth_ = 0;
};

}  // namespace nq
