#pragma once
// Reading back a PDF file the program wrote, with poppler's tools (scripts/deps installs them):
// its text as pdftotext extracts it (also with the page's layout kept, a table row on a line),
// its page count as pdfinfo gives it, and the raster images pdfimages finds in it.

#include <QString>

namespace vireloft::testing {

// The text of page `page` (from 1), or of every page when `page` is 0, as UTF-8. Fails the test
// when pdftotext cannot read the file.
QString pdfText(const QString& path, int page = 0);

// The text of page `page` (from 1) with its layout kept: the cells of a table row on one line,
// apart by blanks.
QString pdfLayoutText(const QString& path, int page);

// The number of raster images in the file; -1 when pdfimages cannot read it.
int pdfImageCount(const QString& path);

// The number of pages; 0 when the file is no PDF pdfinfo can read.
int pdfPageCount(const QString& path);

// `text` with every run of blanks and line breaks made one blank, so that a text found in the
// window is found in the report however the page broke its lines.
QString flattened(const QString& text);

}  // namespace vireloft::testing
