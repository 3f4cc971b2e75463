// Which elements, attributes and values the properties of a content control may have.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/names.h"

namespace nq::exp {

/// The value as it is written, or nothing when the attribute is dropped.
using ValueTest = std::optional<std::u16string_view> (*)(std::u16string_view value);

struct ControlAttributeRule {
  At name;
  ValueTest test;
  bool isRequired = false;  ///< Written empty when the stored element lacks it.
};

struct ControlElementRule {
  enum Role {
    kProperty,
    kControlType,  ///< A control has one type; later ones are dropped.
    kSwitch,       ///< Written without its value, and so not at all when that is "off".
  };

  Ns ns;
  El name;
  Role role = kProperty;
  std::span<const ControlAttributeRule> attributes;
  std::span<const ControlElementRule> children;
  Ns attributeNamespace = ns;
};

/// For the children of w:sdt; each list stands in the order in which its elements are written.
std::span<const ControlElementRule> ContentControlRules();

}  // namespace nq::exp
