/*
 * Checks the printed design report from start to finish. BuildReportDocument fills a QTextDocument
 * from a ReportTitle and a list of tool sections, and PaginateDocument lays that document out on
 * pages. DrawingRects then gives where each drawing landed, and WriteReportPdf writes a PDF whose
 * pages are read back as text. Every slot builds its own document from the same sample title and
 * tools, so the expected strings, page counts and drawing sizes all follow from those two helpers.
 */
#include "app/reportdocument.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "report/documentprinting.h"
#include "support/pdftext.h"
#include "support/uitest.h"
#include "text/version.h"

using namespace vireloft::testing;
using namespace vireloft::app;
namespace report = vireloft::report;

namespace {

// The SHA-256 of "abc" begins ba7816bf8f01 (FIPS 180-2, appendix B.1).
const QString AbcFingerprint = QStringLiteral("ba7816bf8f01");

// The design file is given as a full path so the title test can check that only the file's name,
// not its folder, reaches the report.
ReportTitle sampleTitle() {
  return {QStringLiteral("/home/me/designs/smith house.vireloft"),
          QDateTime(QDate(2024, 3, 5), QTime(14, 30)),
          QStringLiteral("J. Smith"),
          QStringLiteral("Smith residence"),
          AbcFingerprint,
          false};
}

// Paints a solid rectangle of exactly the given size, so its laid-out rectangle shows whether the
// report kept or scaled it. The lambda captures width and height by value because painting runs
// later, after this function has returned.
report::Drawing block(double width, double height) {
  return {QStringLiteral("A block"), QSizeF(width, height),
          [width, height](QPainter& p) { p.fillRect(QRectF(0, 0, width, height), Qt::darkBlue); }};
}

// The tank section fills every kind of content once: a list, a warning, a model, conditions,
// assumptions and a working. The rooms section has a table and a model but no warning, so the
// order test can find each heading after the one before.
std::vector<ToolReport> sampleTools() {
  report::Section tank;
  tank.title = "Expansion Tank Sizer";
  tank.parts.push_back(report::ListPart(
      "Results", {{"Expansion tank size", "0.77", "gal"}, {"Tank", "N/A", "gal"}}));
  tank.warnings = {"Static Head pressure is larger then pressure relief valve setting."};
  tank.model = "diaphragm tank sizing";
  tank.conditions.push_back(
      report::ListPart("Expansion tank", {{"Relief valve setting", "30", "psi"}}));
  tank.assumptions = {"The atmosphere is 14.7 psi."};
  // The last list holds the worked lines; the order test expects one of them after the report's
  // workings heading.
  tank.workings.push_back({"Acceptance",
                           "The tank takes the fluid's growth.",
                           "Vt = Vs \u00d7 e",
                           {"Vt = 10.00 \u00d7 0.077 = 0.77 gal"}});
  report::Section rooms;
  rooms.title = "Room Heat Load Estimator";
  rooms.parts.push_back(report::TablePart("Heat loss by room", {"Loss path", "Unit", "Den", "Bath"},
                                          {{"Windows", "Btu/hr", "280", "1,300"}}));
  rooms.model = "steady heat loss";
  // Rooms come first with a 300 by 100 drawing that the page keeps as it is. The tank's 1000 by
  // 200 drawing is wider than an A4 page, so it must be scaled to the page while keeping its 5 to
  // 1 shape.
  return {{rooms, {block(300, 100)}}, {tank, {block(1000, 200)}}};
}

}  // namespace

class ReportDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // The project, who prepared it, the date, the program and its version, the design file and
  // its fingerprint.
  void theTitleBlockShowsItsWork() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), {}, QFont(), 680);
    const QString text = document.toPlainText();
    // The heading must be the document's very first line, so nothing may come before it.
    QVERIFY(text.startsWith(QStringLiteral("Vireloft design report\n")));
    for (const QString& shown :
         {QStringLiteral("Smith residence"), QStringLiteral("J. Smith"),
          PrintedAtText(sampleTitle().printedAt), QStringLiteral("Vireloft " VIRELOFT_VERSION),
          QStringLiteral("smith house.vireloft"), QStringLiteral("SHA-256 ba7816bf8f01")})
      QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in:\n") + text));
    QVERIFY(!text.contains(QStringLiteral("/home/me")));  // the file's name, not where it is
    // The report's name joins the heading and the design file's name with a dash; without a file
    // it is the heading alone, as the bare case below shows.
    QCOMPARE(ReportName(sampleTitle()),
             QStringLiteral("Vireloft design report - smith house.vireloft"));
    // The footer joins the file name, the fingerprint and the program version with middle dots;
    // the PDF test expects these same pieces on every page.
    QCOMPARE(
        FooterText(sampleTitle()),
        QStringLiteral(
            "smith house.vireloft \u00b7 SHA-256 ba7816bf8f01 \u00b7 Vireloft " VIRELOFT_VERSION));

    // No design file and no free texts: no file is named, and the texts are left out.
    ReportTitle bare = sampleTitle();
    bare.designFile.clear();
    bare.fingerprint.clear();
    // A prepared-by made only of blanks must count as empty and drop its line, just as the cleared
    // project does.
    bare.preparedBy = QStringLiteral("  ");
    bare.project.clear();
    BuildReportDocument(document, bare, {}, QFont(), 680);
    QVERIFY(document.toPlainText().contains(QStringLiteral("not been saved to a file")));
    QVERIFY(!document.toPlainText().contains(QStringLiteral("Prepared by")));
    QVERIFY(!document.toPlainText().contains(QStringLiteral("Project")));
    QCOMPARE(ReportName(bare), QStringLiteral("Vireloft design report"));
    // With no file named, the footer starts with the report heading in place of the file name and
    // fingerprint.
    QCOMPARE(FooterText(bare),
             QStringLiteral("Vireloft design report \u00b7 Vireloft " VIRELOFT_VERSION));
    bare.designFile = sampleTitle().designFile;
    bare.fingerprint = AbcFingerprint;
    // Marking the title unsaved adds a note to the footer once a file is named again.
    bare.unsaved = true;
    QVERIFY(FooterText(bare).contains(QStringLiteral("(changes not saved)")));
  }

  void theFingerprintIsTheStartOfTheFilesSha256() {
    // Bytes and a file holding the same bytes give the same 12 hex digits, the start of the
    // 64-digit digest.
    QCOMPARE(DesignFingerprint("abc"), AbcFingerprint);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("abc.vireloft"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    QCOMPARE(FileFingerprint(path), AbcFingerprint);
    // A missing file and an empty path both give an empty fingerprint instead of an error.
    QVERIFY(FileFingerprint(dir.filePath(QStringLiteral("missing"))).isEmpty());
    QVERIFY(FileFingerprint(QString()).isEmpty());
  }

  // Title block, conditions, each tool on a page of its own, the closing note.
  void theReportsPartsInTheirOrder() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), sampleTools(), QFont(), 680);
    const QString text = document.toPlainText();
    const QStringList order = {QStringLiteral("Vireloft design report"),
                               QStringLiteral("Design conditions and assumptions"),
                               QStringLiteral("Relief valve setting"),
                               QStringLiteral("The atmosphere is 14.7 psi."),
                               QStringLiteral("Room Heat Load Estimator"),
                               QStringLiteral("Heat loss by room"),
                               QStringLiteral("Expansion Tank Sizer"),
                               QStringLiteral("Static Head pressure is larger"),
                               QStringLiteral("How the figures are found"),
                               QStringLiteral("Vt = 10.00 \u00d7 0.077 = 0.77 gal"),
                               QStringLiteral("Closing note"),
                               QStringLiteral("teaching and for preliminary design"),
                               QStringLiteral("Expansion Tank Sizer: diaphragm tank sizing."),
                               QStringLiteral("Signature:"),
                               QStringLiteral("Date:")};
    // The search start moves past each match, so every part must appear after the one before it. A
    // part that is missing or out of order fails, and the message shows the text searched so far.
    qsizetype at = 0;
    for (const QString& part : order) {
      const qsizetype found = text.indexOf(part, at);
      QVERIFY2(found >= 0, qPrintable(part + QStringLiteral(" not after ") + text.left(at)));
      at = found + part.size();
    }
    // "None shown." directly under the Warnings heading is what a tool without warnings gets.
    QVERIFY(text.contains(QStringLiteral("Warnings\nNone shown.")));  // the rooms have none
    // Each tool starts a new page.
    int breaks = 0;
    // Only blocks that force a page break before them are counted: one per tool, two here, so the
    // title and the conditions stay before the first break.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++breaks;
    QCOMPARE(breaks, 2);
    report::PaginateDocument(document, report::ReportPageLayout(QPageSize::A4));
    // Two forced breaks give at least three pages once the document is laid out on A4.
    QVERIFY(document.pageCount() >= 3);
  }

  // A drawing narrower than the page keeps its size; a wider one is scaled to the page width.
  void picturesFitThePageWidth() {
    QTextDocument document;
    BuildReportDocument(document, sampleTitle(), sampleTools(), QFont(), 680);
    report::PaginateDocument(document, report::ReportPageLayout(QPageSize::A4));
    // The rectangles are read after A4 pagination, in drawing order: rooms first, then tank.
    const std::vector<QRectF> rects = report::DrawingRects(document);
    QCOMPARE(rects.size(), std::size_t(2));
    QCOMPARE(rects[0].size(), QSizeF(300, 100));
    const double width = report::DocumentPageSize(report::ReportPageLayout(QPageSize::A4)).width();
    // The tank's drawing is scaled to the page width w, so its height must be w/5; both are
    // checked to within half a unit.
    QVERIFY(qAbs(rects[1].width() - width) < 0.5);
    QVERIFY(qAbs(rects[1].height() - width / 5) < 0.5);
  }

  void aPdfOfTheReportCarriesItsFooterOnEveryPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString failure;
    // The failure text is printed only if the write fails.
    QVERIFY2(
        WriteReportPdf(path, QPageSize::Letter, sampleTitle(), sampleTools(), QFont(), &failure),
        qPrintable(failure));
    const int pages = pdfPageCount(path);
    QVERIFY(pages >= 3);
    // Pages are numbered from 1, and each page must show "Page n of N" with the true total, along
    // with the footer's pieces.
    for (int page = 1; page <= pages; ++page) {
      const QString text = flattened(pdfText(path, page));
      QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
               qPrintable(text));
      QVERIFY(text.contains(QStringLiteral("smith house.vireloft")));
      QVERIFY(text.contains(QStringLiteral("SHA-256 ba7816bf8f01")));
      QVERIFY(text.contains(QStringLiteral("Vireloft " VIRELOFT_VERSION)));
    }
    const QString all = flattened(pdfText(path));
    QVERIFY(all.contains(QStringLiteral("0.77 gal")));
    QVERIFY(all.contains(QStringLiteral("J. Smith")));
    QCOMPARE(pdfImageCount(path), 0);  // the drawings are drawn, not pasted in
  }

  // A file that cannot be written leaves what was there as it was.
  void aFailedExportLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    QString failure;
    // The folder "missing" is never created, so the write cannot open its file. The call must
    // return false, fill in a reason, and leave no partial file behind.
    QVERIFY(!WriteReportPdf(dir.filePath(QStringLiteral("missing/report.pdf")), QPageSize::A4,
                            sampleTitle(), sampleTools(), QFont(), &failure));
    QVERIFY(!failure.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/report.pdf"))));
  }
};

VIRELOFT_UI_TEST(ReportDocumentTest)
#include "reportdocument_test.moc"
