// Which elements and attributes of a stored drawing are copied into the package. All others are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/names.h"

namespace nq::exp {

/// What an element needs beyond its rule's lists.
enum class CopyExtra : uint8_t {
  kNone,
  kMember,      // a shape or group; inside another it keeps its own name and offset
  kIdentity,    // id and name are made unique in the document
  kConnection,  // id names a shape, whose id has changed
  kOffset,      // of the outermost element it is zero: the anchor holds the position
  kRotation,    // an empty rot is 0
  kDashName,    // val is kept only if it names a dash
};

enum class Keep : uint8_t {
  kRequired,  // missing or empty, it fails the copy
  kValue,     // dropped when empty
  kFlag,      // kept even when empty
};

struct CopyRule {
  struct Attribute {
    At name = kUnknownAttribute;
    Keep keep = Keep::kValue;
  };

  constexpr CopyRule(Ns writtenNamespace, El element) : ns(writtenNamespace), name(element) {}

  // Each gives this rule with something added.
  constexpr CopyRule Required(auto... names) const { return Keeping(Keep::kRequired, {names...}); }
  constexpr CopyRule Values(auto... names) const { return Keeping(Keep::kValue, {names...}); }
  constexpr CopyRule Flags(auto... names) const { return Keeping(Keep::kFlag, {names...}); }
  constexpr CopyRule Children(const auto&... rules) const { return Holding(0, SIZE_MAX, {&rules...}); }
  constexpr CopyRule AtLeast(size_t count, const CopyRule& rule) const {
    return Holding(count, SIZE_MAX, {&rule});
  }
  constexpr CopyRule Exactly(size_t count, const CopyRule& rule) const {
    return Holding(count, count, {&rule});
  }
  constexpr CopyRule With(CopyExtra treatment) const {
    CopyRule rule = *this;
    rule.extra = treatment;
    return rule;
  }

  std::span<const Attribute> KeptAttributes() const { return {attributes_.data(), attributeCount_}; }
  std::span<const CopyRule* const> KeptChildren() const { return {children_.data(), childCount_}; }

  Ns ns;
  El name;
  size_t leastChildren = 0;
  size_t mostChildren = SIZE_MAX;
  CopyExtra extra = CopyExtra::kNone;

 private:
  constexpr CopyRule Keeping(Keep keep, std::initializer_list<At> names) const {
    CopyRule rule = *this;
    for (const At attribute : names) rule.attributes_.at(rule.attributeCount_++) = {attribute, keep};
    return rule;
  }

  constexpr CopyRule Holding(size_t least, size_t most, std::initializer_list<const CopyRule*> rules) const {
    CopyRule rule = *this;
    for (const CopyRule* child : rules) rule.children_.at(rule.childCount_++) = child;
    rule.leastChildren = least;
    rule.mostChildren = most;
    return rule;
  }

  std::array<Attribute, 20> attributes_ = {};
  size_t attributeCount_ = 0;
  std::array<const CopyRule*, 10> children_ = {};
  size_t childCount_ = 0;
};

/// The rule for an outermost wsp, wgp or wpc.
const CopyRule& RootCopyRule(El name);

}  // namespace nq::exp
