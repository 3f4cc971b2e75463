// What the readers of DrawingML and VML work with while they read one story.
#pragma once

#include "core/string_pool.h"
#include "import/drawing/object_loader.h"
#include "import/drawing/object_sink.h"
#include "import/ooxml/theme.h"

namespace nq {

struct DrawingContext {
  ObjectSink sink;
  ObjectLoader& loader;
  const Relationships& relationships;  // of the part that holds the story
  const Theme& theme;
  CStringPool& names;
};

/// The local name of an element of one of Word's extensions to DrawingML, which strict documents have in the
/// namespace of the frames; kUnknownElement for any other element.
inline El ExtensionName(const Element& element, Ns extension) {
  const Ns ns = element.Namespace();
  const bool matches = ns == extension || (ns == Ns::wp && element.IsStrict()) ||
                       (ns == Ns::wps2008 && extension == Ns::wps) ||
                       (ns == Ns::wpg2008 && extension == Ns::wpg);
  return matches ? element.Name() : kUnknownElement;
}

}  // namespace nq
