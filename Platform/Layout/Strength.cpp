/*
 * Scales a layout priority into a solver strength: 750 becomes 750 times `strong`, or 750000000.
 */
#include "Platform/Layout/Strength.h"

namespace cassowary::strength {

double fromLayoutPriority(float priority) {
  if (!(priority > 1.0f)) return strong;  // also catches NaN
  if (priority >= 1000.0f) return required;
  return static_cast<double>(priority) * strong;
}

}  // namespace cassowary::strength
