// Which elements and attributes of a stored drawing are copied into the package. All others are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

struct CopyRule {
  Ns ns;  // as written
  El name;
  std::initializer_list<At> required = {};  // missing or empty, they fail the copy
  std::initializer_list<At> values = {};    // dropped when empty
  std::initializer_list<At> flags = {};     // kept even when empty
  std::initializer_list<const CopyRule*> children = {};
  size_t leastChildren = 0;
  size_t mostChildren = SIZE_MAX;
  CopyExtra extra = CopyExtra::kNone;
};

/// The rule for an outermost wsp, wgp or wpc.
const CopyRule& RootCopyRule(El name);

}  // namespace nq::exp
