// The relationships of one part, or of the package, as they were read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text.h"
#include "package/relationship_type.h"

namespace nq {

enum class TargetMode : uint8_t { kInternal, kExternal, kUnknown };

struct RelationshipRecord {
  std::u16string id;
  std::u16string target;  // with forward slashes; empty for Word's "NULL"
  RelationshipType type = RelationshipType::kOther;
  bool strict = false;  // the type was spelt the strict way
  TargetMode mode = TargetMode::kInternal;
};

class Relationships {
 public:
  /// `folder` is the source part's, up to and including its last "/".
  explicit Relationships(std::u16string folder = u"/") : folder_(std::move(folder)) {}

  void AppendRelationship(RelationshipRecord record);

  /// The first relationship with this id, or null.
  const RelationshipRecord* FindRelationshipById(std::u16string_view id) const;

  /// The first transitional relationship of this type if it names a part of the package, else the first
  /// strict one if that does, else null.
  const RelationshipRecord* FindPartRelationship(RelationshipType type) const;

  /// The part name that an internal target stands for. An empty target stays empty.
  std::u16string ResolvePartTarget(std::u16string_view target) const;

 private:
  std::u16string folder_;
  std::vector<RelationshipRecord> records_;
  TextMap<size_t> indexById_;
};

}  // namespace nq
