#include "report/documentprinting.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <array>

namespace vireloft::report {
namespace {

// The device the document is laid out on: 96 dots per inch, whatever the screen.
QPaintDevice* layoutDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(DocumentDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return &device;
}

// Millimetres in document pixels. (A page layout gives its sizes exactly in millimetres; in
// inches it rounds them to hundredths.)
constexpr double PixelsPerMm = DocumentDpi / 25.4;

// The printable area of a page, in document pixels.
QSizeF printableSize(const QPageLayout& layout) {
  return layout.paintRect(QPageLayout::Millimeter).size() * PixelsPerMm;
}

bool fail(QString* failure, const QString& reason) {
  if (failure) *failure = reason;
  return false;
}

}  // namespace

QPageSize::PageSizeId LocalPaperSize(QLocale::Territory territory) {
  static constexpr std::array<QLocale::Territory, 14> Letter = {
      QLocale::Belize,       QLocale::Canada,     QLocale::Chile,       QLocale::Colombia,
      QLocale::CostaRica,    QLocale::ElSalvador, QLocale::Guatemala,   QLocale::Mexico,
      QLocale::Nicaragua,    QLocale::Panama,     QLocale::Philippines, QLocale::PuertoRico,
      QLocale::UnitedStates, QLocale::Venezuela};
  return std::find(Letter.begin(), Letter.end(), territory) != Letter.end() ? QPageSize::Letter
                                                                            : QPageSize::A4;
}

QPageLayout ReportPageLayout(QPageSize::PageSizeId paper) {
  const QMarginsF margins(ReportMarginMm, ReportMarginMm, ReportMarginMm, ReportMarginMm);
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

QSizeF DocumentPageSize(const QPageLayout& layout) {
  const QSizeF page = printableSize(layout);
  return {page.width(), std::max(1.0, page.height() - FooterHeight)};
}

int PaginateDocument(QTextDocument& document, const QPageLayout& layout) {
  document.documentLayout()->setPaintDevice(layoutDevice());
  document.setPageSize(DocumentPageSize(layout));
  return document.pageCount();
}

QString PageNumberText(int page, int pages) {
  return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

namespace {

// Draws page `page` (from 0) of the paginated document with its footer; the painter's unit is
// the document pixel, its origin the top left of the printable area.
void paintPage(QPainter& painter, QTextDocument& document, int page, int pages,
               const QString& footer) {
  const QSizeF body = document.pageSize();
  painter.save();
  painter.setClipRect(QRectF(QPointF(0, 0), body));
  const QRectF text(QPointF(0, page * body.height()), body);
  painter.translate(0, -text.top());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = text;
  context.palette.setColor(QPalette::Text, Qt::black);
  document.documentLayout()->draw(&painter, context);
  painter.restore();

  painter.save();
  QFont footerFont = document.defaultFont();
  footerFont.setPixelSize(11);  // document pixels: the painter's scale sizes it for the device
  const QRectF foot(0, body.height(), body.width(), FooterHeight);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(QLineF(foot.left(), foot.top() + 8, foot.right(), foot.top() + 8));
  painter.setFont(footerFont);
  painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, footer);
  painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, PageNumberText(page + 1, pages));
  painter.restore();
}

}  // namespace

bool PrintDocument(QTextDocument& document, QPagedPaintDevice& device, const QString& footer,
                   QString* failure) {
  const int pages = PaginateDocument(document, device.pageLayout());
  QPainter painter;
  if (!painter.begin(&device))
    return fail(failure, QStringLiteral("The printer could not start the print job."));
  // Device pixels per document pixel: the printable width holds one page width.
  const double scale = device.width() / document.pageSize().width();
  painter.scale(scale, scale);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) {
      painter.end();
      return fail(failure, QStringLiteral("The printer could not start page %1.").arg(page + 1));
    }
    paintPage(painter, document, page, pages, footer);
  }
  if (!painter.end()) return fail(failure, QStringLiteral("The print job could not be completed."));
  return true;
}

QImage RenderDocumentPage(QTextDocument& document, const QPageLayout& layout, int page,
                          const QString& footer, double scale) {
  const int pages = PaginateDocument(document, layout);
  if (page < 1 || page > pages) return {};
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
  QImage image((paper.size() * PixelsPerMm * scale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  painter.translate(printable.topLeft() * PixelsPerMm);
  paintPage(painter, document, page - 1, pages, footer);
  return image;
}

}  // namespace vireloft::report
