#include "report/documentprinting.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <cmath>

#include "report/documentbuilder.h"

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
  KeepTogether(document);
  return document.pageCount();
}

namespace {

constexpr double NearPageTop = 30.0;  // document pixels

// The pieces of a laid-out document, in document pixels with the pages stacked from the top.
class Pages {
 public:
  explicit Pages(QTextDocument& document)
      : layout_(document.documentLayout()), height_(document.pageSize().height()) {}

  int pageOf(double y) const { return static_cast<int>(std::floor(y / height_)); }
  // Whether `y` is at the top of its page, below no more than a heading's margin and a table's
  // border: breaking the page before it would gain nothing.
  bool atPageTop(double y) const { return y - pageOf(y) * height_ < NearPageTop; }

  QRectF blockRect(const QTextBlock& block) const { return layout_->blockBoundingRect(block); }

  // The bottom of the first line of `block`.
  double firstLineBottom(const QTextBlock& block) const {
    const QRectF rect = blockRect(block);
    const QTextLayout* text = block.layout();
    if (!text || text->lineCount() == 0) return rect.bottom();
    const QTextLine line = text->lineAt(0);
    return rect.top() - text->boundingRect().top() + line.y() + line.height();
  }

  // The top and the bottom of row `row` of `table`.
  std::pair<double, double> rowSpan(QTextTable* table, int row) const {
    double top = 1e300;
    double bottom = -1e300;
    for (int c = 0; c < table->columns(); ++c) {
      const QTextTableCell cell = table->cellAt(row, c);
      if (!cell.isValid()) continue;
      for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid(); b = b.next()) {
        const QRectF rect = blockRect(b);
        top = std::min(top, rect.top());
        bottom = std::max(bottom, rect.bottom());
        if (b == cell.lastCursorPosition().block()) break;
      }
    }
    return {top, bottom};
  }

  // The first row a table's header must keep with: the first row after its header rows.
  static int firstBodyRow(QTextTable* table) {
    const int header = std::max(0, table->format().headerRowCount());
    return std::min(header, table->rows() - 1);
  }

  // The bottom of what a piece starting with `block` must keep with: a heading reaches down to
  // what follows it (the first line of a paragraph, or a table's header and first row), a table
  // to its first row, anything else to its first line.
  double keptBottom(const QTextBlock& block, int depth = 0) const {
    if (QTextTable* table = QTextCursor(block).currentTable())
      return rowSpan(table, firstBodyRow(table)).second;
    if (depth < 8 && block.blockFormat().boolProperty(KeepWithNextProperty)) {
      const QTextBlock next = block.next();
      if (next.isValid()) return keptBottom(next, depth + 1);
    }
    return firstLineBottom(block);
  }

 private:
  QAbstractTextDocumentLayout* layout_;
  double height_;
};

bool holdsDrawing(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().objectType() == DrawingObjectType) return true;
  return false;
}

// Each breaks the page before a block or a table; false when the page already breaks there.
bool breakBefore(const QTextBlock& block) {
  QTextBlockFormat format = block.blockFormat();
  if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
  format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(block).setBlockFormat(format);
  return true;
}

bool breakBefore(QTextTable* table) {
  QTextTableFormat format = table->format();
  if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
  format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
  table->setFormat(format);
  return true;
}

// Finds the first piece that parts from what it keeps with, and breaks the page before it.
bool keepFirst(QTextDocument& document) {
  const Pages pages(document);
  QTextTable* lastTable = nullptr;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (table) {
      if (table == lastTable) continue;  // a table is checked once, at its first block
      lastTable = table;
      if (table->format().headerRowCount() < 1 || table->rows() < 2) continue;
      const double top = pages.rowSpan(table, 0).first;
      const double bottom = pages.rowSpan(table, Pages::firstBodyRow(table)).second;
      if (pages.pageOf(top) != pages.pageOf(bottom - 0.5) && !pages.atPageTop(top)) {
        // A heading right before the table goes with it. (Where the page breaks there already,
        // nothing is gained: the piece is longer than a page.)
        const QTextBlock previous = document.findBlock(table->firstPosition() - 1);
        if (previous.isValid() && previous.blockFormat().boolProperty(KeepWithNextProperty) &&
            !QTextCursor(previous).currentTable()) {
          if (breakBefore(previous)) return true;
        } else if (breakBefore(table)) {
          return true;
        }
      }
      continue;
    }
    const double top = pages.blockRect(block).top();
    if (pages.atPageTop(top)) continue;
    // A heading with what follows it; a drawing, which is the first line of its block, whole.
    const bool keeps = block.blockFormat().boolProperty(KeepWithNextProperty);
    if (!keeps && !holdsDrawing(block)) continue;
    const double bottom = keeps ? pages.keptBottom(block) : pages.firstLineBottom(block);
    if (pages.pageOf(top) != pages.pageOf(bottom - 0.5) && breakBefore(block)) return true;
  }
  return false;
}

}  // namespace

void KeepTogether(QTextDocument& document) {
  const QSizeF page = document.pageSize();
  if (page.height() <= 0) return;
  // The layout lays a document out lazily, and a change only lays out again what it touches: a
  // block not yet laid out when a break is set before an earlier one would stay without lines
  // (and unprinted), and what was moved may stand a little apart from where a layout from the
  // start puts it. So the whole document is laid out before each change, and once nothing more
  // parts, it is laid out afresh (setting its page size) and checked once more.
  // Each break moves what follows it down; a few hundred are more than a report holds.
  bool fresh = false;
  for (int breaks = 0; breaks < 500; ++breaks) {
    document.documentLayout()->documentSize();
    if (keepFirst(document)) {
      fresh = false;
      continue;
    }
    if (fresh) break;
    document.setPageSize(page);
    fresh = true;
  }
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
  footerFont.setPixelSize(10);  // document pixels: the painter's scale sizes it for the device
  const QRectF foot(0, body.height(), body.width(), FooterHeight);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(QLineF(foot.left(), foot.top() + 8, foot.right(), foot.top() + 8));
  painter.setFont(footerFont);
  const QString number = PageNumberText(page + 1, pages);
  const double numberWidth = QFontMetricsF(footerFont).horizontalAdvance(number) + 12;
  painter.drawText(
      foot.adjusted(0, 0, -numberWidth, 0), Qt::AlignLeft | Qt::AlignBottom,
      QFontMetricsF(footerFont).elidedText(footer, Qt::ElideMiddle, foot.width() - numberWidth));
  painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, number);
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
