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
    on_.Clear(later.off_);
    on_.Set(later.on_);
    off_.Clear(later.on_);
    off_.Set(later.off_);
  }

  /// A flag among `toggles` that is stated as on is inverted rather than set.
  void ApplyTo(Flags<Flag>& flags, Flags<Flag> toggles = {}) const {
    const Flags<Flag> invertedToOff = on_ & toggles & flags;
    flags.Set(on_);
    flags.Clear(off_ | invertedToOff);
  }

 private:
  Flags<Flag> on_;
  Flags<Flag> off_;
};

}  // namespace nq
