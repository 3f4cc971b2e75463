/*
 * Keeps the one field that newly written runs carry, together with its host record. A run takes
 * its field when it is flushed, so pending characters must be flushed before the field changes or
 * its runs are looked up. The field's id ties the runs to the record.
 */
#include "import/fields/current_field.h"

#include <utility>

#include "import/engine/story_writer.h"

namespace nq {

uint32_t CurrentField::BeginField(HostRunField attributes) {
  writer_.FlushRun();
  field_ = attributes;
  field_.id = ++lastId_;
  return field_.id;
}

uint32_t CurrentField::BeginFieldWithRecord(HostFieldKind kind, Bytes payload, bool isFormula) {
  HostRunField attributes;
  attributes.kind = kind;
  BeginField(attributes);
  AddRecord(0, std::move(payload), isFormula);
  return field_.id;
}

void CurrentField::AddRecord(uint32_t value, Bytes payload, bool isFormula) {
  writer_.Builder().AddHostRecord({field_.id, field_.kind, value, std::move(payload)}, isFormula);
}

void CurrentField::ReplaceRecord(Bytes payload) {
  writer_.Builder().RemoveHostRecord(field_.id);
  AddRecord(0, std::move(payload));
}

bool CurrentField::HasRun() {
  writer_.FlushRun();
  return writer_.Builder().Runs().FindFieldRun(field_.id) != nullptr;
}

bool CurrentField::EndSdtCaptureFieldEarly() {
  if (mayEndEarly_) EndFieldResult(EmptyField::kDrop);
  return !Exists();
}

bool CurrentField::EndFieldResult(EmptyField empty) {
  writer_.FlushRun();
  const RunList& runs = writer_.Builder().Runs();
  if (!runs.FindFieldRun(field_.id) && empty != EmptyField::kDrop) {
    // The forced flush makes an empty run to carry the field. Where the last run is already empty
    // no second one is added: kAlwaysKeep writes a space instead, and otherwise the record is
    // removed below.
    if (runs.IsEmpty() || runs.Last().length != 0) {
      writer_.FlushRun(FlushMode::kForced);
    } else if (empty == EmptyField::kAlwaysKeep) {
      writer_.AppendChar(u' ');
    }
  }
  const bool hasRun = runs.FindFieldRun(field_.id) != nullptr;
  if (!hasRun) writer_.Builder().RemoveHostRecord(field_.id);
  // Comes last because the lookup and the removal above still need the id.
  ClearCurrentField();
  return hasRun;
}

void CurrentField::ClearCurrentField() {
  field_ = {};
  mayEndEarly_ = false;
}

void CurrentField::ContinueFieldFromLastRun() {
  RunList& runs = writer_.Builder().Runs();
  if (Exists() || runs.IsEmpty() || runs.Last().length != 0) return;
  // The pending characters take over the empty run's field, id included, so no new record is
  // needed and the two runs can be merged.
  field_ = runs.Last().field;
  writer_.FlushRun(FlushMode::kForced);
  ClearCurrentField();
  runs.MergeLastRuns();
}

}  // namespace nq
