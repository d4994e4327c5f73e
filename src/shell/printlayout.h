#pragma once
// Where a window image goes on the printed page. Sizes are in twips (1/1440 inch).

namespace vireloft::shell {

struct PrintedSize {
  long width;   // twips
  long height;  // twips
};

// A window wider than the page is scaled down to the page width with its proportions kept;
// otherwise it is printed at its natural size, one twip of window per twip of paper. Both sizes
// are rounded to whole twips. The image is placed at the page origin.
PrintedSize PrintedImageSize(double pageWidth, double windowWidth, double windowHeight);

}  // namespace vireloft::shell
