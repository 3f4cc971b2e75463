// Content controls: stored with their XML for the way back, made the host's form controls, or left as
// content.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "import/engine/story_handlers.h"
#include "import/fields/control_properties.h"
#include "import/fields/field_reader.h"

namespace nq {

class ControlReader final : public ContentControlHandler {
 public:
  ControlReader(const Element& story, ContentReader& content, FieldReader& fields,
                const FieldOptions& options);

  void ReadSdt(const Element& control, ContentLevel level) override;

 private:
  enum class Mode : uint8_t { kContentOnly, kStore, kFormControl };

  /// What the controls around the current place leave to one inside them.
  struct Scope {
    bool mayStore = true;
    bool mayConvert = true;
    bool undeletable = false;
  };

  /// Also narrows the scope to what holds inside the control.
  Mode ResolveContentControlMode(const Element& control, const ControlProperties& properties,
                                 ContentLevel level);
  uint32_t StoreSdtAsField(const Element& control, ContentLevel level);
  uint32_t BeginFormControl(const ControlProperties& properties);
  void EndSdt(Mode mode, const ControlProperties& properties);

  ContentReader& content_;
  FieldReader& fields_;
  const FieldOptions& options_;
  std::unordered_set<uint32_t> fieldHolders_;  // never stored, so that what they hold keeps its runs
  Scope scope_;
};

}  // namespace nq
