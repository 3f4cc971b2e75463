// What the host wants done with fields, links and content controls.
#pragma once

#include <bitset>

#include "hostdoc/fields/field_type.h"
#include "hostdoc/params/host_parameters.h"
#include "package/uri.h"

namespace nq {

class FieldOptions {
 public:
  /// `location` is the document's folder, which may be unusable.
  FieldOptions(const ImportParameters& parameters, Uri location);

  bool KeepsFields() const { return options_.Has(HostOption::kImportFields); }
  /// Whether the host takes fields of this type with their instruction.
  bool Keeps(FieldType type) const { return keptTypes_[ToUnderlying(type)]; }
  bool FollowsLinkInstructions() const { return options_.Has(HostOption::kHyperlinkFields); }
  bool WantsFormControls() const { return options_.Has(HostOption::kFormControls); }
  const Uri& Location() const { return location_; }

 private:
  void KeepDefaultTypes();

  Flags<HostOption> options_;
  std::bitset<kFieldTypeCount> keptTypes_;
  Uri location_;
};

}  // namespace nq
