/*
 * Checks how reports reach paper: the paper size picked for a locale, the page layout and the page
 * area left above the footer, pagination, and printing through QPdfWriter or QPrinter. PDFs are
 * read back with pdfText, pdfLayoutText, pdfPageCount and pdfImageCount to confirm page numbers,
 * footers, repeated table headers and drawings kept as vector graphics. Layout checks find the
 * page a block lands on by dividing its y coordinate by the page height. Pagination tests vary the
 * amount of text before a table or drawing, so the page foot falls at many different points.
 */
#include "report/documentprinting.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

#include "report/documentbuilder.h"
#include "support/pdftext.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using namespace vireloft::report;

namespace {

using Cells = std::vector<std::string>;

// The laid-out document is one strip cut every pageSize().height() pixels, so the page index
// counts from zero; y = 1.5 page heights gives page 1.
int pageOf(const QTextDocument& document, double y) {
  return static_cast<int>(std::floor(y / document.pageSize().height()));
}

// The top and bottom of row `row` of `table`, in document pixels.
QPair<double, double> rowSpan(QTextDocument& document, QTextTable* table, int row) {
  // Bounds start beyond any real coordinate so the first cell sets both; the span reaches the
  // lowest cell bottom in the row.
  double top = 1e300;
  double bottom = -1e300;
  for (int c = 0; c < table->columns(); ++c) {
    // Only each cell's first block is measured, which covers the one-line cells fillWithTable
    // writes.
    const QRectF cell = document.documentLayout()->blockBoundingRect(
        table->cellAt(row, c).firstCursorPosition().block());
    top = std::min(top, cell.top());
    bottom = std::max(bottom, cell.bottom());
  }
  return {top, bottom};
}

// A document of `lines` paragraphs, then a heading and a table of `rows` rows.
void fillWithTable(DocumentBuilder& build, int lines, int rows) {
  // The number of lines before the heading shifts the table down the page; callers vary it to move
  // the page foot.
  for (int i = 1; i <= lines; ++i) build.paragraph(QStringLiteral("Line %1").arg(i));
  build.heading(3, QStringLiteral("Heat loss by room"));
  // The first list is the header row; every body row is identical.
  build.table(
      {"Loss path", "Unit", "Living"},
      std::vector<Cells>(static_cast<std::size_t>(rows), Cells{"Windows", "Btu/hr", "280"}));
}

// A drawing `height` document pixels high: a frame, a diagonal and a text.
Drawing sampleDrawing(double height) {
  // The paint lambda captures height by value because it runs after this function returns; the
  // frame is inset 1 px so the 2 px pen stays inside the drawing's size.
  return {QStringLiteral("A drawing"), QSizeF(400, height), [height](QPainter& p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(QRectF(1, 1, 398, height - 2));
            p.drawLine(QPointF(0, 0), QPointF(400, height));
            QFont font;
            font.setPixelSize(14);
            p.setFont(font);
            // The PDF tests search for this text to prove the drawing was painted.
            p.drawText(QRectF(10, 10, 300, 20), Qt::AlignLeft, QStringLiteral("Drawn on paper"));
          }};
}

}  // namespace

// Each _data slot supplies rows to the slot of the same name without the suffix.
class DocumentPrintingTest : public QObject {
  Q_OBJECT

  // A document of `paragraphs` numbered paragraphs.
  static void fill(QTextDocument& document, int paragraphs) {
    QString html;
    for (int i = 1; i <= paragraphs; ++i) html += QStringLiteral("<p>Paragraph %1</p>").arg(i);
    // setHtml replaces any earlier content, so each call starts the document afresh.
    document.setHtml(html);
  }

 private slots:
  void reportsAreOnLetterWhereLetterIsTheCustom_data() {
    QTest::addColumn<int>("territory");
    QTest::addColumn<int>("paper");
    // Letter for the United States, Canada, Mexico and the Philippines; A4 elsewhere, including
    // when there is no territory.
    QTest::newRow("United States") << int(QLocale::UnitedStates) << int(QPageSize::Letter);
    QTest::newRow("Canada") << int(QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("Mexico") << int(QLocale::Mexico) << int(QPageSize::Letter);
    QTest::newRow("Philippines") << int(QLocale::Philippines) << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << int(QLocale::UnitedKingdom) << int(QPageSize::A4);
    QTest::newRow("Germany") << int(QLocale::Germany) << int(QPageSize::A4);
    QTest::newRow("Australia") << int(QLocale::Australia) << int(QPageSize::A4);
    QTest::newRow("no territory (C locale)") << int(QLocale::AnyTerritory) << int(QPageSize::A4);
  }
  void reportsAreOnLetterWhereLetterIsTheCustom() {
    QFETCH(int, territory);
    QFETCH(int, paper);
    QCOMPARE(int(LocalPaperSize(static_cast<QLocale::Territory>(territory))), paper);
  }

  // A4 is 210 mm wide: 180 mm inside the margins, 7.09 inches, 680 document pixels.
  void aPageHoldsThePrintableAreaLessTheFooter() {
    const QPageLayout a4 = ReportPageLayout(QPageSize::A4);
    QCOMPARE(a4.orientation(), QPageLayout::Portrait);
    // Margins of 15 mm on each side: 210 − 30 = 180 mm wide and 297 − 30 = 267 mm high.
    QCOMPARE(a4.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    const QSizeF page = DocumentPageSize(a4);
    QVERIFY(qAbs(page.width() - 180 / 25.4 * 96) < 0.5);
    // 267 mm is 1009.1 document pixels at 96 per inch, and the footer band comes off that.
    QVERIFY(qAbs(page.height() - (267 / 25.4 * 96 - FooterHeight)) < 0.5);
    const QSizeF letter = DocumentPageSize(ReportPageLayout(QPageSize::Letter));
    // Letter width less 30 mm of margins: (8.5 − 1.181) × 96 ≈ 702.6 pixels.
    QVERIFY(qAbs(letter.width() - (8.5 - 30 / 25.4) * 96) < 0.5);
  }

  void everyPageCarriesTheFooterAndItsNumber() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    QTextDocument document;
    fill(document, 150);
    int pages = 0;
    {
      // The writer lives in this inner scope so its destructor finishes the PDF file before
      // pdfPageCount and pdfText read it.
      QPdfWriter writer(path);
      writer.setPageLayout(ReportPageLayout(QPageSize::A4));
      // The page count comes from the writer's own layout; 150 paragraphs must fill at least three
      // pages.
      pages = PaginateDocument(document, writer.pageLayout());
      QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
      QString failure;
      QVERIFY2(PrintDocument(document, writer, QStringLiteral("Footer text"), &failure),
               qPrintable(failure));
    }
    QCOMPARE(pdfPageCount(path), pages);
    for (int page = 1; page <= pages; ++page) {
      const QString text = pdfText(path, page);
      // Every page must carry both "Page n of N" and the footer text.
      QVERIFY2(text.contains(PageNumberText(page, pages)), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("Footer text")));
    }
    // Every paragraph is printed, once.
    const QString all = pdfText(path);
    // The trailing newline keeps "Paragraph 1" from matching inside "Paragraph 150"; a count of
    // exactly one means no paragraph is lost or repeated at a page break.
    for (int i : {1, 75, 150}) QCOMPARE(all.count(QStringLiteral("Paragraph %1\n").arg(i)), 1);
  }

  void aPrinterThatCannotStartSaysSo() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The output folder does not exist, so the print job cannot start; PrintDocument must return
    // false and fill in the message.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/report.pdf"));
    QTextDocument document;
    fill(document, 3);
    QString failure;
    QVERIFY(!PrintDocument(document, printer, QString(), &failure));
    QCOMPARE(failure, QStringLiteral("The printer could not start the print job."));
  }

  // A page as a picture: the whole sheet at the scale asked for, the text inside the margins.
  void aPageRendersAsTheWholeSheet() {
    QTextDocument document;
    document.setHtml(QStringLiteral("<p style=\"font-size: 40px\">REPORT</p>"));
    const QPageLayout a4 = ReportPageLayout(QPageSize::A4);
    const QImage page = RenderDocumentPage(document, a4, 1, QStringLiteral("Footer"), 2.0);
    // The whole A4 sheet at 96 pixels per inch times 2: 1587 × 2245 pixels.
    QCOMPARE(page.size(), QSize(qRound(210 / 25.4 * 96 * 2), qRound(297 / 25.4 * 96 * 2)));
    // 15 mm at this scale is 113.4 pixels, rounded to 113.
    const int margin = qRound(15 / 25.4 * 96 * 2);
    int inked = 0;
    bool marginWhite = true;
    // Every second pixel is sampled; only the top and left margins are checked, with 2 pixels of
    // slack at their inner edge.
    for (int y = 0; y < page.height(); y += 2)
      for (int x = 0; x < page.width(); x += 2) {
        const bool white = page.pixel(x, y) == qRgb(255, 255, 255);
        if (x < margin - 2 || y < margin - 2) marginWhite = marginWhite && white;
        if (!white) ++inked;
      }
    QVERIFY(marginWhite);
    QVERIFY(inked > 100);
    // This one-page document has no page 2, and page numbers start at 1, so both calls must return
    // a null image.
    QVERIFY(RenderDocumentPage(document, a4, 2, QString(), 1.0).isNull());
    QVERIFY(RenderDocumentPage(document, a4, 0, QString(), 1.0).isNull());
  }

  void pageNumberText() { QCOMPARE(PageNumberText(2, 5), QStringLiteral("Page 2 of 5")); }

  // Wherever the foot of a page falls, a table's header row keeps with its first row, and the
  // heading above the table with both.
  void aTableHeaderNeverStandsAloneAtTheFootOfAPage() {
    const QPageLayout a4 = ReportPageLayout(QPageSize::A4);
    int moved = 0;
    // From 30 to 75 lines the page foot passes through the heading, the header row and the first
    // body row in turn.
    for (int lines = 30; lines <= 75; ++lines) {
      QTextDocument document;
      DocumentBuilder build(document, QFont(), DocumentPageSize(a4));
      fillWithTable(build, lines, 5);
      PaginateDocument(document, a4);
      QTextBlock heading;
      for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 3) heading = b;
      QVERIFY(heading.isValid());
      // The block after the heading lies inside the table.
      QTextTable* table = QTextCursor(heading.next()).currentTable();
      QVERIFY(table);
      QCOMPARE(table->format().headerRowCount(), 1);
      const double headingTop = document.documentLayout()->blockBoundingRect(heading).top();
      const double headerTop = rowSpan(document, table, 0).first;
      const double firstRowBottom = rowSpan(document, table, 1).second;
      const QString where = QStringLiteral("after %1 lines").arg(lines);
      QVERIFY2(pageOf(document, headingTop) == pageOf(document, headerTop), qPrintable(where));
      // Half a pixel comes off the bottom so a row ending exactly on a page boundary still counts
      // as being on its own page.
      QVERIFY2(pageOf(document, headerTop) == pageOf(document, firstRowBottom - 0.5),
               qPrintable(where));
      // Counts documents where the heading was pushed to the second page.
      if (pageOf(document, headingTop) == 1) ++moved;
    }
    QVERIFY(moved > 0);  // some of the documents did run onto a second page
  }

  // A table longer than a page repeats its header at the top of the next page.
  void aLongTableRepeatsItsHeader() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    {
      QPdfWriter writer(path);
      writer.setPageLayout(ReportPageLayout(QPageSize::A4));
      QTextDocument document;
      DocumentBuilder build(document, QFont(), DocumentPageSize(writer.pageLayout()));
      // 120 rows run over more than one page.
      fillWithTable(build, 3, 120);
      QString failure;
      QVERIFY2(PrintDocument(document, writer, QStringLiteral("Footer"), &failure),
               qPrintable(failure));
    }
    const int pages = pdfPageCount(path);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
      const QStringList lines =
          pdfLayoutText(path, page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      int header = -1;
      for (int i = 0; i < lines.size() && header < 0; ++i)
        if (lines[i].simplified() == QStringLiteral("Loss path Unit Living")) header = i;
      QVERIFY2(header >= 0, qPrintable(QString::number(page)));
      QVERIFY2(header + 1 < lines.size() &&
                   lines[header + 1].simplified() == QStringLiteral("Windows Btu/hr 280"),
               qPrintable(QString::number(page)));
    }
  }

  // Wherever the foot of a page falls, a drawing lies inside one page: it moves whole to the
  // next page where it does not fit, with its title where it has one.
  void aDrawingNeverSplitsAcrossAPageBreak() {
    const QPageLayout a4 = ReportPageLayout(QPageSize::A4);
    const QSizeF page = DocumentPageSize(a4);
    int moved = 0;
    for (int lines = 0; lines <= 60; lines += 3) {
      QTextDocument document;
      DocumentBuilder build(document, QFont(), page);
      for (int i = 1; i <= lines; ++i) build.paragraph(QStringLiteral("Line %1").arg(i));
      // A half-page titled drawing, then an untitled one twice the page height that must come out
      // scaled to at most 0.6 of a page.
      build.drawing(sampleDrawing(page.height() * 0.5));
      Drawing untitled = sampleDrawing(page.height() * 2);  // scaled down to fit
      untitled.title.clear();
      build.drawing(untitled);
      PaginateDocument(document, a4);
      // Both drawings' rectangles are given in document coordinates, so pageOf applies to them.
      const std::vector<QRectF> rects = DrawingRects(document);
      QCOMPARE(rects.size(), std::size_t(2));
      for (const QRectF& rect : rects) {
        QVERIFY2(pageOf(document, rect.top()) == pageOf(document, rect.bottom() - 0.5),
                 qPrintable(QStringLiteral("after %1 lines").arg(lines)));
        // Each drawing must fit the page width, with half a pixel of slack.
        QVERIFY(rect.left() >= -0.5 && rect.right() <= page.width() + 0.5);
        QVERIFY(rect.height() <= page.height() * 0.6 + 0.5);
      }
      // Counts documents where the first drawing starts past the first page.
      if (pageOf(document, rects.front().top()) > 0) ++moved;
    }
    QVERIFY(moved > 0);
  }

  // A drawing is printed by its own paint code: in a PDF it stays lines and text, no image.
  // Drawn, not pasted in as an image; and whatever precedes it (here, sometimes enough to move
  // it to the next page), what follows the drawing is printed too.
  void aDrawingIsVectorGraphicsInAPdf() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.pdf"));
    int moved = 0;
    // Steps of 6 lines up to 60, on Letter paper.
    for (int lines = 0; lines <= 60; lines += 6) {
      const QString where = QStringLiteral("after %1 lines").arg(lines);
      {
        // The same path is rewritten on each pass; the scope closes the file before it is read.
        QPdfWriter writer(path);
        writer.setPageLayout(ReportPageLayout(QPageSize::Letter));
        QTextDocument document;
        DocumentBuilder build(document, QFont(), DocumentPageSize(writer.pageLayout()));
        for (int i = 1; i <= lines; ++i) build.paragraph(QStringLiteral("Line %1").arg(i));
        build.heading(2, QStringLiteral("Pictures"));
        build.drawing(sampleDrawing(200));
        build.heading(3, QStringLiteral("After the drawing"));
        for (int i = 1; i <= 40; ++i) build.paragraph(QStringLiteral("Text goes on %1.").arg(i));
        QString failure;
        QVERIFY2(PrintDocument(document, writer, QString(), &failure), qPrintable(failure));
        // Checked while the document is still alive, before the scope ends.
        if (pageOf(document, DrawingRects(document).front().top()) > 0) ++moved;
      }
      // No images at all: the drawing reached the PDF through its paint code as lines and text.
      QCOMPARE(pdfImageCount(path), 0);
      // Text broken across lines is flattened before the searches.
      const QString text = flattened(pdfText(path));
      QVERIFY2(text.contains(QStringLiteral("Drawn on paper")), qPrintable(where));
      QVERIFY(text.contains(QStringLiteral("A drawing")));  // its title
      for (const QString& after :
           {QStringLiteral("After the drawing"), QStringLiteral("Text goes on 1."),
            QStringLiteral("Text goes on 40.")})
        QVERIFY2(text.contains(after), qPrintable(where + QStringLiteral(": ") + text));
    }
    // At least one pass must have moved the drawing to a later page.
    QVERIFY(moved > 0);
  }
};

VIRELOFT_UI_TEST(DocumentPrintingTest)
#include "documentprinting_test.moc"
