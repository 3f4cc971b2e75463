// Gives each story its readers of tables, fields, content controls and drawings.
#pragma once

#include "core/string_pool.h"
#include "hostdoc/params/host_parameters.h"
#include "import/engine/story_handlers.h"
#include "import/fields/field_options.h"
#include "import/parts/source_package.h"
#include "import/tables/table_style.h"
#include "import/vml/object_reader.h"
#include "package/uri.h"

namespace nq {

/// Owns what those readers share from one story to the next.
class StoryWiring {
 public:
  /// `location` is the folder against which relative links are resolved.
  StoryWiring(const SourcePackage& package, const ImportParameters& parameters, const Uri& location);

  StoryHandlers MakeHandlers(StoryWriter& writer, ContentReader& content, const Element& story);

  const CStringPool& ObjectNames() const { return objects_.names; }

 private:
  FieldOptions fieldOptions_;
  ObjectResources objects_;
  TableStyles tableStyles_;
};

}  // namespace nq
