#include "report/documentprinting.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "support/pdftext.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using namespace vireloft::report;

class DocumentPrintingTest : public QObject {
  Q_OBJECT

  // A document of `paragraphs` numbered paragraphs.
  static void fill(QTextDocument& document, int paragraphs) {
    QString html;
    for (int i = 1; i <= paragraphs; ++i) html += QStringLiteral("<p>Paragraph %1</p>").arg(i);
    document.setHtml(html);
  }

 private slots:
  void reportsAreOnLetterWhereLetterIsTheCustom_data() {
    QTest::addColumn<int>("territory");
    QTest::addColumn<int>("paper");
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
    QCOMPARE(a4.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    const QSizeF page = DocumentPageSize(a4);
    QVERIFY(qAbs(page.width() - 180 / 25.4 * 96) < 0.5);
    QVERIFY(qAbs(page.height() - (267 / 25.4 * 96 - FooterHeight)) < 0.5);
    const QSizeF letter = DocumentPageSize(ReportPageLayout(QPageSize::Letter));
    QVERIFY(qAbs(letter.width() - (8.5 - 30 / 25.4) * 96) < 0.5);
  }

  void everyPageCarriesTheFooterAndItsNumber() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    QTextDocument document;
    fill(document, 150);
    int pages = 0;
    {
      QPdfWriter writer(path);
      writer.setPageLayout(ReportPageLayout(QPageSize::A4));
      pages = PaginateDocument(document, writer.pageLayout());
      QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
      QString failure;
      QVERIFY2(PrintDocument(document, writer, QStringLiteral("Footer text"), &failure),
               qPrintable(failure));
    }
    QCOMPARE(pdfPageCount(path), pages);
    for (int page = 1; page <= pages; ++page) {
      const QString text = pdfText(path, page);
      QVERIFY2(text.contains(PageNumberText(page, pages)), qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("Footer text")));
    }
    // Every paragraph is printed, once.
    const QString all = pdfText(path);
    for (int i : {1, 75, 150}) QCOMPARE(all.count(QStringLiteral("Paragraph %1\n").arg(i)), 1);
  }

  void aPrinterThatCannotStartSaysSo() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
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
    QCOMPARE(page.size(), QSize(qRound(210 / 25.4 * 96 * 2), qRound(297 / 25.4 * 96 * 2)));
    const int margin = qRound(15 / 25.4 * 96 * 2);
    int inked = 0;
    bool marginWhite = true;
    for (int y = 0; y < page.height(); y += 2)
      for (int x = 0; x < page.width(); x += 2) {
        const bool white = page.pixel(x, y) == qRgb(255, 255, 255);
        if (x < margin - 2 || y < margin - 2) marginWhite = marginWhite && white;
        if (!white) ++inked;
      }
    QVERIFY(marginWhite);
    QVERIFY(inked > 100);
    QVERIFY(RenderDocumentPage(document, a4, 2, QString(), 1.0).isNull());
    QVERIFY(RenderDocumentPage(document, a4, 0, QString(), 1.0).isNull());
  }

  void pageNumberText() { QCOMPARE(PageNumberText(2, 5), QStringLiteral("Page 2 of 5")); }
};

VIRELOFT_UI_TEST(DocumentPrintingTest)
#include "documentprinting_test.moc"
