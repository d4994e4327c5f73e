/*
 * An unset or non-numeric variable reads as 0, which leaves the caches on.
 */
#include "shell/kit/paint/drawingcaches.h"

#include <QtGlobal>

namespace vireloft::shell {

bool drawingCachesOn() {
  static const bool on = qEnvironmentVariableIntValue("VIRELOFT_NO_DRAWING_CACHES") == 0;
  return on;
}

}  // namespace vireloft::shell
