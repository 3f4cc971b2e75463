// On/off properties as a style or list level states them: each is on, off or not mentioned.
#pragma once

#include "core/flags.h"

namespace nq {

template <class Flag>
class FlagChanges {
 public:
  void Set(Flag flag, bool on) {
    on_.Set(flag, on);
    off_.Set(flag, !on);
  }

  bool Mentions(Flag flag) const { return on_.Has(flag) || off_.Has(flag); }

  /// Where both mention a flag, `later` holds.
  void Merge(const FlagChanges& later) {
    on_ = Flags<Flag>::FromBits((on_.Bits() & ~later.off_.Bits()) | later.on_.Bits());
    off_ = Flags<Flag>::FromBits((off_.Bits() & ~later.on_.Bits()) | later.off_.Bits());
  }

  /// A flag among `toggles` that is stated as on is inverted rather than set.
  void ApplyTo(Flags<Flag>& flags, Flags<Flag> toggles = {}) const {
    const auto inverted = on_.Bits() & toggles.Bits() & flags.Bits();
    flags = Flags<Flag>::FromBits((flags.Bits() | on_.Bits()) & ~off_.Bits() & ~inverted);
  }

 private:
  Flags<Flag> on_;
  Flags<Flag> off_;
};

}  // namespace nq
