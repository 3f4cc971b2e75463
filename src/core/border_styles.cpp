/*
 * Tells line borders from the rest of the vocabulary by naming each line style. The enumerators
 * stand in alphabetical order, with art borders such as decoArch between dashed and dotDash, so no
 * range of values could replace the list.
 */
#include "core/border_styles.h"

namespace nq {

bool IsLineBorderStyle(BorderStyle style) {
  switch (style) {
    case BorderStyle::dashDotStroked:
    case BorderStyle::dashSmallGap:
    case BorderStyle::dashed:
    case BorderStyle::dotDash:
    case BorderStyle::dotDotDash:
    case BorderStyle::dotted:
    case BorderStyle::double_:
    case BorderStyle::doubleWave:
    case BorderStyle::inset:
    case BorderStyle::outset:
    case BorderStyle::single:
    case BorderStyle::thick:
    case BorderStyle::thickThinLargeGap:
    case BorderStyle::thickThinMediumGap:
    case BorderStyle::thickThinSmallGap:
    case BorderStyle::thinThickLargeGap:
    case BorderStyle::thinThickMediumGap:
    case BorderStyle::thinThickSmallGap:
    case BorderStyle::thinThickThinLargeGap:
    case BorderStyle::thinThickThinMediumGap:
    case BorderStyle::thinThickThinSmallGap:
    case BorderStyle::threeDEmboss:
    case BorderStyle::threeDEngrave:
    case BorderStyle::triple:
    case BorderStyle::wave: return true;
    // False does not mean an art border: nil, none and custom end up here too, as does a style
    // newly added to the vocabulary.
    default: return false;
  }
}

}  // namespace nq
