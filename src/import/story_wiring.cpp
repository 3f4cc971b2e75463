/*
 * Creates the set of readers for one story and hands them the options, object resources and table
 * styles that outlast it. MakeHandlers is called for each story, while the shared state stays in
 * this object.
 */
#include "import/story_wiring.h"

#include <memory>

#include "import/engine/story_writer.h"
#include "import/fields/control_reader.h"
#include "import/fields/field_reader.h"
#include "import/tables/table_reader.h"

namespace nq {

StoryWiring::StoryWiring(const SourcePackage& package, const ImportParameters& parameters,
                         const Uri& location)
    : fieldOptions_(parameters, location),
      objects_{.loader = ObjectLoader(package.Reader(), location),
               .skipOleObjects = parameters.options.Has(HostOption::kSkipOleObjects)} {}

StoryHandlers StoryWiring::MakeHandlers(StoryWriter& writer, ContentReader& content, const Element& story) {
  StoryHandlers handlers;

  handlers.tables = std::make_unique<TableReader>(writer, content, tableStyles_);

  auto fields = std::make_unique<FieldReader>(writer, content, fieldOptions_, story);
  // The control reader is given the field reader itself, so it is made before `fields` is moved
  // from. The move hands over ownership only, and the reader stays at its address.
  handlers.controls = std::make_unique<ControlReader>(story, content, *fields, fieldOptions_);
  handlers.fields = std::move(fields);

  handlers.drawings = MakeObjectReader(writer, objects_);

  return handlers;
}

}  // namespace nq
