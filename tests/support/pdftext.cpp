/*
 * Runs poppler's command-line tools on a PDF file and turns their standard output into what a test
 * checks: the extracted text, the number of raster images and the number of pages. Every tool goes
 * through run(), whose null result marks a failed run. The two text readers then fail the running
 * test, while the counters return -1 or 0.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace vireloft::testing {
namespace {

// Runs `program` with `arguments` and returns its standard output; null on failure.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A run counts as failed when it has not ended within 30 seconds or could not start, when it
  // crashed, or when it exits non-zero. Each of these returns a null QString, which callers tell
  // apart from the empty text of a page without words.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString pdfText(const QString& path, int page) {
  QStringList arguments = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  // With page 0, -f and -l are left out, so pdftotext reads every page.
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
              << QString::number(page);
  // The output name "-" makes pdftotext write to standard output, which run() captures.
  arguments << path << QStringLiteral("-");
  const QString text = run(QStringLiteral(PDFTOTEXT_PROGRAM), arguments);
  // qFail records the failure but does not return from here, so the caller still gets the null
  // text and goes on.
  if (text.isNull())
    QTest::qFail(qPrintable(QStringLiteral("pdftotext could not read %1").arg(path)), __FILE__,
                 __LINE__);
  return text;
}

QString pdfLayoutText(const QString& path, int page) {
  const QString text =
      run(QStringLiteral(PDFTOTEXT_PROGRAM),
          {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"),
           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
           path, QStringLiteral("-")});
  if (text.isNull())
    QTest::qFail(qPrintable(QStringLiteral("pdftotext could not read %1").arg(path)), __FILE__,
                 __LINE__);
  return text;
}

int pdfImageCount(const QString& path) {
  // One line per image after the two lines of the table's heading.
  const QString list = run(QStringLiteral(PDFIMAGES_PROGRAM), {QStringLiteral("-list"), path});
  if (list.isNull()) return -1;
  // With three images, the listing has five non-empty lines, and 5 - 2 gives 3. The max keeps a
  // listing shorter than its heading at 0.
  return std::max<int>(
      0, static_cast<int>(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

int pdfPageCount(const QString& path) {
  const QString info = run(QStringLiteral(PDFINFO_PROGRAM), {path});
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
          .match(info);
  // When pdfinfo fails, info is null and nothing matches, so the result is 0. MultilineOption lets
  // ^ match the start of the Pages line anywhere in the output.
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QString flattened(const QString& text) { return text.simplified(); }

}  // namespace vireloft::testing
