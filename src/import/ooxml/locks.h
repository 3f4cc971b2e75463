// Which locks each kind of DrawingML object knows, in the order of their attributes.
#pragma once

#include <span>

#include "core/names.h"
#include "import/ooxml/shape.h"

namespace nq::ooxml {

struct LockAttribute {
  At name;
  bool Locking::*value;
};

using LockAttributes = std::span<const LockAttribute>;

inline constexpr LockAttribute kShapeLocks[] = {
    {At::noGrp, &Locking::noGrp},
    {At::noSelect, &Locking::noSelect},
    {At::noRot, &Locking::noRot},
    {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},
    {At::noResize, &Locking::noResize},
    {At::noEditPoints, &Locking::noEditPoints},
    {At::noAdjustHandles, &Locking::noAdjustHandles},
    {At::noChangeArrowheads, &Locking::noChangeArrowheads},
    {At::noChangeShapeType, &Locking::noChangeShapeType},
    {At::noTextEdit, &Locking::noTextEdit},
};

/// A connector has no text to lock.
inline constexpr LockAttributes kConnectorLocks =
    LockAttributes(kShapeLocks).first(std::size(kShapeLocks) - 1);

inline constexpr LockAttribute kGroupLocks[] = {
    {At::noGrp, &Locking::noGrp},
    {At::noUngrp, &Locking::noUngrp},
    {At::noSelect, &Locking::noSelect},
    {At::noRot, &Locking::noRot},
    {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},
    {At::noResize, &Locking::noResize},
};

inline constexpr LockAttribute kPictureLocks[] = {
    {At::noGrp, &Locking::noGrp},
    {At::noSelect, &Locking::noSelect},
    {At::noRot, &Locking::noRot},
    {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},
    {At::noResize, &Locking::noResize},
    {At::noEditPoints, &Locking::noEditPoints},
    {At::noAdjustHandles, &Locking::noAdjustHandles},
    {At::noChangeArrowheads, &Locking::noChangeArrowheads},
    {At::noChangeShapeType, &Locking::noChangeShapeType},
    {At::noCrop, &Locking::noCrop},
};

inline constexpr LockAttribute kGraphicFrameLocks[] = {
    {At::noGrp, &Locking::noGrp},       {At::noDrilldown, &Locking::noDrilldown},
    {At::noSelect, &Locking::noSelect}, {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},     {At::noResize, &Locking::noResize},
};

}  // namespace nq::ooxml
