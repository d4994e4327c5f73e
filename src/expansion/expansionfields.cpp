/*
 * Builds the one rule every typed field uses: clamp, reselect, normalise.
 */
#include "expansion/expansionfields.h"

namespace vireloft::expansion {

fields::FieldRule ExpansionFieldRule(Limits limits) {
  return fields::clampRule(limits.lower, limits.upper).reselecting().normalising();
}

}  // namespace vireloft::expansion
