/*
 * Twips become whole pixels rounded to the nearest: 11880 twips give 792, 8340 give 556.
 */
#include "shell/kit/sizes.h"

#include <cmath>

namespace vireloft::shell {

int pixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

double twipsFromPixels(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace vireloft::shell
