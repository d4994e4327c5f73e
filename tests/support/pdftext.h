#pragma once
// Reading back a PDF file the program wrote, with poppler's tools (scripts/deps installs them):
// its text as pdftotext extracts it, and its page count as pdfinfo gives it.

#include <QString>

namespace vireloft::testing {

// The text of page `page` (from 1), or of every page when `page` is 0, as UTF-8. Fails the test
// when pdftotext cannot read the file.
QString pdfText(const QString& path, int page = 0);

// The number of pages; 0 when the file is no PDF pdfinfo can read.
int pdfPageCount(const QString& path);

// `text` with every run of blanks and line breaks made one blank, so that a text found in the
// window is found in the report however the page broke its lines.
QString flattened(const QString& text);

}  // namespace vireloft::testing
