#pragma once
// Printing a document on pages of paper or of a PDF file: the report's own pagination, with a
// footer on every page.
//
// The document is laid out at 96 dots per inch (its pixels, images and tables keep their sizes
// whatever the device) on pages as wide as the paper's printable area and as high as it less the
// footer, then printed page by page, scaled to the device. Every page ends with a footer: a text
// of the caller's on the left, "Page n of N" on the right.

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace vireloft::report {

constexpr double DocumentDpi = 96.0;     // the document's pixels per inch
constexpr double FooterHeight = 30.0;    // document pixels below each page's text
constexpr double ReportMarginMm = 15.0;  // paper margin on every side

// The paper of a report where the user lives: US Letter in the territories that use it (Belize,
// Canada, Chile, Colombia, Costa Rica, El Salvador, Guatemala, Mexico, Nicaragua, Panama, the
// Philippines, Puerto Rico, the United States, Venezuela), A4 elsewhere.
QPageSize::PageSizeId LocalPaperSize(QLocale::Territory territory);

// A report page: `paper`, portrait, ReportMarginMm on every side.
QPageLayout ReportPageLayout(QPageSize::PageSizeId paper);

// The size of a page's text (the printable area less the footer), in document pixels.
QSizeF DocumentPageSize(const QPageLayout& layout);

// Lays `document` out on pages of `layout` (see above), keeping together what must not part
// (KeepTogether), and returns how many pages it takes.
int PaginateDocument(QTextDocument& document, const QPageLayout& layout);

// Once `document` is laid out on its pages: where a heading (a block marked KeepWithNextProperty,
// documentbuilder.h) would stand at the foot of a page apart from the first line or table row
// that follows it, a table's header row apart from its first row, or a drawing would run over
// the foot of a page, the page breaks before the heading, the table or the drawing instead. A
// piece that starts a page already stays where it is.
void KeepTogether(QTextDocument& document);

// "Page 2 of 5".
QString PageNumberText(int page, int pages);

// Paginates `document` for `device`'s page layout and prints every page with its footer.
// Returns false, with the reason in `failure`, when the device could not start the job, start a
// page or finish the job.
bool PrintDocument(QTextDocument& document, QPagedPaintDevice& device, const QString& footer,
                   QString* failure);

// Page `page` (from 1) of `document` on `layout`'s paper, as printed, footer and margins
// included, `scale` image pixels to a document pixel; a null image for a page there is not.
QImage RenderDocumentPage(QTextDocument& document, const QPageLayout& layout, int page,
                          const QString& footer, double scale);

}  // namespace vireloft::report
