/*
 * Reduces the host's options and its optional list of field names to one bit per field type, which
 * Keeps() looks up.
 */
#include "import/fields/field_options.h"

#include <utility>

#include "core/text.h"

namespace nq {

FieldOptions::FieldOptions(const ImportParameters& parameters, Uri location)
    : options_(parameters.options), location_(std::move(location)) {
  if (!KeepsFields()) return;
  if (parameters.fieldNames) {
    for (const std::u16string& name : *parameters.fieldNames) {
      keptTypes_.set(ToUnderlying(FieldTypeFromName(TrimSpaces(name))));
    }
  } else {
    KeepDefaultTypes();
  }
  // Cleared last, so that a name in the host's list cannot bring one of these in.
  for (const FieldType type : {FieldType::kNone, FieldType::kUnknown, FieldType::kEmbed}) {
    keptTypes_.reset(ToUnderlying(type));
  }
}

// All but those for which the host has something of its own.
void FieldOptions::KeepDefaultTypes() {
  using enum FieldType;
  keptTypes_.set();
  for (const FieldType type :
       {kToc, kNumPages, kPage, kPageRef, kSymbol, kIncludePicture, kHyperlink, kShape}) {
    keptTypes_.reset(ToUnderlying(type));
  }
  // Stored with their instruction only if the host does not want form controls.
  for (const FieldType type : {kFormText, kFormCheckBox, kFormDropDown}) {
    keptTypes_.set(ToUnderlying(type), !WantsFormControls());
  }
}

}  // namespace nq
