// The names of a document's objects and of the shapes inside them, which Word wants unique.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/string_pool.h"
#include "hostdoc/format/generated_names.h"

namespace nq::exp {

struct ObjectName {
  uint32_t number = 0;  // from 1
  std::u16string text;
};

class ObjectNames {
 public:
  /// A name that is empty or taken gets a generated prefix.
  ObjectName Add(std::u16string_view name) {
    const uint32_t number = MakeGeneratedId(name, names_, generatedNames_);
    return {number, std::u16string(names_.Get(number))};
  }

 private:
  CStringPool names_;
  uint32_t generatedNames_ = 0;
};

}  // namespace nq::exp
