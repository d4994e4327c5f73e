/*
 * Chooses a window image's printed size in twips, rounding half to even. For example, page 11520
 * and window 14400×10800 give 11520 by 11520/14400 × 10800 = 8640.
 */
#include "shell/printlayout.h"

#include "text/numbertext.h"

namespace vireloft::shell {

PrintedSize PrintedImageSize(double pageWidth, double windowWidth, double windowHeight) {
  if (pageWidth < windowWidth) {
    return {static_cast<long>(text::roundHalfEven(pageWidth)),
            static_cast<long>(text::roundHalfEven(pageWidth / windowWidth * windowHeight))};
  }
  return {static_cast<long>(text::roundHalfEven(windowWidth)),
          static_cast<long>(text::roundHalfEven(windowHeight))};
}

}  // namespace vireloft::shell
