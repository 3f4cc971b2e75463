#include "import/story_wiring.h"

#include <memory>

#include "import/engine/story_writer.h"
#include "import/pass_through.h"
#include "import/tables/table_reader.h"

namespace nq {

StoryWiring::StoryWiring(const SourcePackage& package, const ImportParameters& parameters,
                         const Uri& location)
    : package_(package),
      parameters_(parameters),
      location_(location),
      objects_{.loader = ObjectLoader(package.Reader(), location),
               .skipOleObjects = parameters.options.Has(HostOption::kSkipOleObjects)} {}

StoryHandlers StoryWiring::MakeHandlers(StoryWriter& writer, ContentReader& content, const Element&) {
  StoryHandlers handlers;

  handlers.tables = std::make_unique<TableReader>(writer, content, tableStyles_);

  handlers.fields = std::make_unique<PassFields>(content);
  handlers.controls = std::make_unique<PassControls>(content);

  handlers.drawings = MakeObjectReader(writer, objects_);

  return handlers;
}

}  // namespace nq
