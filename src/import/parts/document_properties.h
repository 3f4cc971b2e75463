// The core, extended and custom properties of a document, and where it is located.
#pragma once

#include <string>
#include <vector>

#include "hostdoc/params/host_parameters.h"
#include "package/uri.h"

namespace nq {

class SourcePackage;

struct DocumentProperties {
  std::u16string title;
  std::u16string hyperlinkBase;
  CoreProperties core;
  std::vector<DocProperty> custom;
};

/// The custom properties are read only for a host that asks for them.
DocumentProperties ImportDocProps(const SourcePackage& package, Flags<HostOption> options);

/// The folder against which the document's relative links are resolved; unusable when nothing names one.
Uri ChooseDocumentLocation(const ImportParameters& parameters, const DocumentProperties& properties);

}  // namespace nq
