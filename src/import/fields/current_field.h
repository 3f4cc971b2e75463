// The host field that new runs belong to. A run carries one field, so host fields never nest.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "hostdoc/format/run_record.h"

namespace nq {

class StoryWriter;

/// What becomes of a field that has got no run by its end.
enum class EmptyField : uint8_t {
  kKeep,        // as a run without text, of which the host has room for one at each place
  kAlwaysKeep,  // else as a blank
  kDrop,
};

class CurrentField {
 public:
  explicit CurrentField(StoryWriter& writer) : writer_(writer) {}

  bool Exists() const { return field_.id != 0; }
  bool Is(uint32_t id) const { return Exists() && field_.id == id; }
  const HostRunField& Attributes() const { return field_; }

  /// Gives the attributes a new id and returns it. No field may be current.
  uint32_t BeginField(HostRunField attributes);
  /// The same for a field that is all in its record.
  uint32_t BeginFieldWithRecord(HostFieldKind kind, Bytes payload, bool isFormula = false);
  void AddRecord(uint32_t value, Bytes payload, bool isFormula = false);
  /// Of a field that has one record.
  void ReplaceRecord(Bytes payload);
  bool HasRun();

  /// The current field is a stored content control, which counts for less than a page number inside it.
  void AllowEarlyEnd() { mayEndEarly_ = true; }
  /// Ends such a field. False when another kind of field is current and stays so.
  bool EndSdtCaptureFieldEarly();

  /// Whether the field has a run now.
  bool EndFieldResult(EmptyField empty);
  void ClearCurrentField();

  /// Gives the empty run of the field that has just ended the current character format.
  void ContinueFieldFromLastRun();

 private:
  StoryWriter& writer_;
  HostRunField field_;
  bool mayEndEarly_ = false;
  uint32_t lastId_ = 0;
};

}  // namespace nq
