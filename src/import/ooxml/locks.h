// Which locks each kind of DrawingML object knows, in the order of their attributes.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/names.h"
#include "import/ooxml/shape.h"

namespace nq::ooxml {

// Pairs an attribute with the flag it sets, through a pointer to member, so that one loop can read
// the locks of any kind of object.
struct LockAttribute {
  At name;
  bool Locking::*value;
};

using LockAttributes = std::span<const LockAttribute>;

// Also the base of the shape and picture tables below: a lock added here appears in those as well.
inline constexpr LockAttribute kConnectorLocks[] = {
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
};

// Copies the ten connector locks at compile time and puts one more in the slot left at the end,
// which gives eleven. The size follows the connector table by itself.
constexpr auto ConnectorLocksAnd(LockAttribute last) {
  std::array<LockAttribute, std::size(kConnectorLocks) + 1> locks{};
  std::copy(std::begin(kConnectorLocks), std::end(kConnectorLocks), locks.begin());
  locks.back() = last;
  return locks;
}

// The result is a std::array, which converts to the LockAttributes span just as the plain arrays
// do.
inline constexpr auto kShapeLocks = ConnectorLocksAnd({At::noTextEdit, &Locking::noTextEdit});
inline constexpr auto kPictureLocks = ConnectorLocksAnd({At::noCrop, &Locking::noCrop});

// Written out in full because `noUngrp` stands second, where appending could not put it.
inline constexpr LockAttribute kGroupLocks[] = {
    {At::noGrp, &Locking::noGrp},
    {At::noUngrp, &Locking::noUngrp},
    {At::noSelect, &Locking::noSelect},
    {At::noRot, &Locking::noRot},
    {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},
    {At::noResize, &Locking::noResize},
};

// Has no `noRot`, so that flag keeps its default of false when a frame is read through this table.
inline constexpr LockAttribute kGraphicFrameLocks[] = {
    {At::noGrp, &Locking::noGrp},       {At::noDrilldown, &Locking::noDrilldown},
    {At::noSelect, &Locking::noSelect}, {At::noChangeAspect, &Locking::noChangeAspect},
    {At::noMove, &Locking::noMove},     {At::noResize, &Locking::noResize},
};

}  // namespace nq::ooxml
