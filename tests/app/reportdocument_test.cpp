#include "app/reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "report/documentprinting.h"
#include "support/pdftext.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using namespace vireloft::app;
namespace report = vireloft::report;

namespace {

ReportTitle sampleTitle() {
  return {QStringLiteral("/home/me/designs/smith house.vireloft"),
          QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QStringLiteral("J. Smith"),
          QStringLiteral("Smith residence")};
}

QImage picture(int width, int height) {
  QImage image(width * 2, height * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::darkBlue);
  return image;
}

std::vector<ToolReport> sampleTools() {
  report::Section tank;
  tank.title = "Expansion Tank Sizer";
  tank.parts.push_back(report::ListPart(
      "Results", {{"Expansion Tank Size", ".8", "gallons"}, {"Tank", "N/A", "gallons"}}));
  tank.warnings = {"Static Head pressure is larger then pressure relief valve setting."};
  report::Section rooms;
  rooms.title = "Room Heat Load Estimator";
  rooms.parts.push_back(report::TablePart("Heat loss by room", {"Loss path", "Den", "Bath"},
                                          {{"Windows", "280 Btu/hr (7 %)", "1,300 Btu/hr"}}));
  return {{rooms, {picture(300, 100)}}, {tank, {picture(1000, 200)}}};
}

// The images of the document, with the size each is laid out at.
QList<QSizeF> imageSizes(const QTextDocument& document) {
  QList<QSizeF> sizes;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
        sizes << QSizeF(image.width(), image.height());
      }
  return sizes;
}

}  // namespace

class ReportDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void theTitleBlockNamesTheDesignDateAndAuthor() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), {}, QFont(), 680);
    const QString text = document.toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Vireloft design report\n")));
    QVERIFY(text.contains(QStringLiteral("smith house.vireloft")));
    QVERIFY(!text.contains(QStringLiteral("/home/me")));  // the file's name, not where it is
    QVERIFY(text.contains(PrintedAtText(sampleTitle().printedAt)));
    QVERIFY(text.contains(QStringLiteral("2024")));
    QVERIFY(text.contains(QStringLiteral("Prepared by\tJ. Smith")) ||
            text.contains(QStringLiteral("Prepared by\nJ. Smith")));
    QVERIFY(text.contains(QStringLiteral("Smith residence")));
    QCOMPARE(ReportName(sampleTitle()),
             QStringLiteral("Vireloft design report - smith house.vireloft"));

    // No design file and no free texts: neither is named.
    ReportTitle bare = sampleTitle();
    bare.designFile.clear();
    bare.preparedBy = QStringLiteral("  ");
    bare.project.clear();
    BuildReportDocument(document, bare, {}, QFont(), 680);
    QVERIFY(!document.toPlainText().contains(QStringLiteral("Design")));
    QVERIFY(!document.toPlainText().contains(QStringLiteral("Prepared by")));
    QVERIFY(!document.toPlainText().contains(QStringLiteral("Project")));
    QCOMPARE(ReportName(bare), QStringLiteral("Vireloft design report"));
  }

  void eachToolOnAPageOfItsOwnWithValuesUnitsAndWarnings() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), sampleTools(), QFont(), 680);
    const QString text = document.toPlainText();
    QVERIFY(text.indexOf(QStringLiteral("Room Heat Load Estimator")) <
            text.indexOf(QStringLiteral("Expansion Tank Sizer")));
    QVERIFY(text.contains(QStringLiteral(".8 gallons")));
    QVERIFY(!text.contains(QStringLiteral("N/A gallons")));
    QVERIFY(text.contains(QStringLiteral("1,300 Btu/hr")));
    QVERIFY(text.contains(
        QStringLiteral("Static Head pressure is larger then pressure relief valve setting.")));
    // The second tool starts a new page.
    int breaks = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++breaks;
    QCOMPARE(breaks, 1);
    vireloft::report::PaginateDocument(document, vireloft::report::ReportPageLayout(QPageSize::A4));
    QVERIFY(document.pageCount() >= 2);
  }

  // A picture narrower than the page keeps its size; a wider one is scaled to the page width.
  void picturesFitThePageWidth() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), sampleTools(), QFont(), 680);
    QCOMPARE(imageSizes(document), (QList<QSizeF>{QSizeF(300, 100), QSizeF(680, 136)}));
  }

  void aPdfOfTheReportHasItsTextAndAPageNumberOnEveryPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString failure;
    QVERIFY2(
        WriteReportPdf(path, QPageSize::Letter, sampleTitle(), sampleTools(), QFont(), &failure),
        qPrintable(failure));
    const int pages = pdfPageCount(path);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
      const QString text = pdfText(path, page);
      QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
               qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("Vireloft design report - smith house.vireloft")));
    }
    const QString all = flattened(pdfText(path));
    QVERIFY(all.contains(QStringLiteral(".8 gallons")));
    QVERIFY(all.contains(QStringLiteral("J. Smith")));
  }

  // A file that cannot be written leaves what was there as it was.
  void aFailedExportLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    QString failure;
    QVERIFY(!WriteReportPdf(dir.filePath(QStringLiteral("missing/report.pdf")), QPageSize::A4,
                            sampleTitle(), sampleTools(), QFont(), &failure));
    QVERIFY(!failure.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/report.pdf"))));
  }
};

VIRELOFT_UI_TEST(ReportDocumentTest)
#include "reportdocument_test.moc"
