/*
 * Turns a design's title details and each tool's report content into a QTextDocument through
 * report::DocumentBuilder, then prints it on a paged device or saves it as a PDF file.
 * BuildReportDocument is the single path into the builder, and it always adds the parts in this
 * order: the title block, the conditions section, one section per tool (each starting a new page)
 * and the closing note. PrintReport builds the document at the device's page width and passes it,
 * with the footer from FooterText, to report::PrintDocument. WriteReportPdf runs PrintReport
 * against a PDF writer held in memory and saves the bytes only after printing succeeds.
 */
#include "app/reportdocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>

#include "report/documentprinting.h"
#include "shell/kit/filesaving.h"
#include "shell/kit/qtext.h"
#include "text/version.h"

namespace vireloft::app {
namespace {

using shell::qs;

// A SHA-256 hash is 64 hex digits. Both fingerprint functions keep only the first 12, and the
// title block states that count.
constexpr int FingerprintDigits = 12;        // hex digits of the SHA-256 shown
// Traced through BuildReportDocument: a page 600 px wide gets a drawing box 600 × 0.85 / 0.6 = 850
// px high. Its 0.6 share is 510 px, which is 0.85 of the width.
constexpr double DrawingHeightShare = 0.85;  // of the page's width: about 0.6 of its height

// Only the file name is kept, so a path's folders never reach the title block, the footer or the
// PDF title.
QString designName(const ReportTitle& title) { return QFileInfo(title.designFile).fileName(); }

void titleBlock(report::DocumentBuilder& build, const ReportTitle& title) {
  build.heading(1, QString::fromUtf8(ReportHeading));
  std::vector<report::Row> rows;
  const auto row = [&rows](const char* caption, const QString& text) {
    rows.push_back({caption, shell::str(text), {}});
  };
  // Project and Prepared by rows appear only when their text holds more than white space, and the
  // trimmed text is what is shown. Date and Program rows are always present.
  if (!title.project.trimmed().isEmpty()) row("Project", title.project.trimmed());
  if (!title.preparedBy.trimmed().isEmpty()) row("Prepared by", title.preparedBy.trimmed());
  row("Date", PrintedAtText(title.printedAt));
  row("Program", ProgramText());
  // With no design file there is no fingerprint row at all. With one, an empty fingerprint (what
  // FileFingerprint returns for an unreadable file) becomes a sentence saying so; otherwise the
  // digits are followed by an ellipsis and the digit count.
  if (title.designFile.isEmpty()) {
    row("Design file", QStringLiteral("None: the design has not been saved to a file"));
  } else {
    row("Design file", designName(title));
    QString fingerprint =
        title.fingerprint.isEmpty()
            ? QStringLiteral("The file could not be read")
            : QStringLiteral("SHA-256 ") + title.fingerprint +
                  QStringLiteral("\u2026 (the first %1 hex digits)").arg(FingerprintDigits);
    // The unsaved note is appended to whichever fingerprint text was chosen, including the
    // unreadable-file sentence.
    if (title.unsaved)
      fingerprint += QStringLiteral("; the report shows changes not saved to the file");
    row("Design file fingerprint", fingerprint);
  }
  build.rows(rows);
}

// A section's parts: a list as label | value | unit, a table with its header.
void parts(report::DocumentBuilder& build, const std::vector<report::Part>& list, int level) {
  // Each part gets its own heading at `level`, one below its section's heading. A table part
  // writes its columns and cells; any other part writes its label, value and unit rows.
  for (const report::Part& part : list) {
    build.heading(level, qs(part.heading));
    if (part.isTable()) {
      build.table(part.columns, part.cells);
    } else {
      build.rows(part.rows);
    }
  }
}

void conditionsSection(report::DocumentBuilder& build, const std::vector<ToolReport>& tools) {
  build.heading(2, QStringLiteral("Design conditions and assumptions"));
  build.paragraph(QStringLiteral(
      "The conditions each tool of this design works to, and what its models assume. The "
      "figures that follow hold for these conditions only."));
  for (const ToolReport& tool : tools) {
    const report::Section& section = tool.section;
    // A tool with neither conditions nor assumptions gets no heading here, so it adds nothing to
    // this section.
    if (section.conditions.empty() && section.assumptions.empty()) continue;
    build.heading(3, qs(section.title));
    parts(build, section.conditions, 4);
    QStringList assumptions;
    for (const std::string& assumption : section.assumptions) assumptions << qs(assumption);
    build.bullets(assumptions);
  }
}

void workings(report::DocumentBuilder& build, const report::Section& section) {
  // A section without workings gets no "How the figures are found" heading.
  if (section.workings.empty()) return;
  build.heading(3, QStringLiteral("How the figures are found"));
  for (const report::Working& working : section.workings) {
    build.heading(4, qs(working.title));
    build.paragraph(qs(working.words));
    build.formula(qs(working.symbols));
    // Each working shows its words, then its formula in symbols, then one formula line for each
    // step of the example worked with the design's numbers.
    build.note(QStringLiteral("With this design's numbers:"));
    for (const std::string& line : working.example) build.formula(qs(line));
  }
}

void toolSection(report::DocumentBuilder& build, const ToolReport& tool) {
  const report::Section& section = tool.section;
  // The page break comes before the heading, so every tool section starts on a new page.
  build.pageBreak();
  build.heading(2, qs(section.title));
  parts(build, section.parts, 3);
  // The warnings heading is always written, with "None shown." for an empty list, so a reader can
  // tell "no warnings" apart from a part left out.
  build.heading(3, qs(report::WarningsHeading));
  if (section.warnings.empty()) {
    build.paragraph(QStringLiteral("None shown."));
  } else {
    QStringList warnings;
    for (const std::string& warning : section.warnings) warnings << qs(warning);
    build.bullets(warnings);
  }
  // Drawings come after the warnings and before the workings, in the order ToolPictures returned
  // them.
  for (const report::Drawing& drawing : tool.pictures) build.drawing(drawing);
  workings(build, section);
}

void closingNote(report::DocumentBuilder& build, const std::vector<ToolReport>& tools) {
  build.heading(2, QStringLiteral("Closing note"));
  build.paragraph(QStringLiteral(
      "This report is for teaching and for preliminary design. Its figures come from the models "
      "named below, with the inputs and conditions stated in it; they are estimates, to be "
      "checked against the equipment makers' data and the codes that apply before a system is "
      "built."));
  QStringList models;
  // Only tools that name a model are listed, each written as "title: model.".
  for (const ToolReport& tool : tools)
    if (!tool.section.model.empty())
      models << qs(tool.section.title) + QStringLiteral(": ") + qs(tool.section.model) +
                    QLatin1Char('.');
  build.bullets(models);
  // Three signature lines are the last content the builder receives.
  build.signatureLine(QStringLiteral("Checked by:"));
  build.signatureLine(QStringLiteral("Signature:"));
  build.signatureLine(QStringLiteral("Date:"));
}

}  // namespace

QString ReportName(const ReportTitle& title) {
  QString name = QString::fromUtf8(ReportHeading);
  // Example: a design file at designs/house.vireloft gives "Vireloft design report -
  // house.vireloft"; with no file, just the heading.
  if (!title.designFile.isEmpty()) name += QStringLiteral(" - ") + designName(title);
  return name;
}

QString ProgramText() { return QStringLiteral("Vireloft " VIRELOFT_VERSION); }

QString FooterText(const ReportTitle& title) {
  const QString separator = QStringLiteral(" \u00b7 ");
  // Without a design file the footer falls back to the heading and the program, and any
  // fingerprint or unsaved flag in `title` is not shown.
  if (title.designFile.isEmpty())
    return QString::fromUtf8(ReportHeading) + separator + ProgramText();
  QString footer = designName(title);
  // The fingerprint and " (changes not saved)" are each added only when present, so a saved,
  // readable file gives "house.vireloft · SHA-256 <12 digits> · <program>".
  if (!title.fingerprint.isEmpty())
    footer += separator + QStringLiteral("SHA-256 ") + title.fingerprint;
  if (title.unsaved) footer += QStringLiteral(" (changes not saved)");
  return footer + separator + ProgramText();
}

// Hashes the whole byte array at once. toHex gives lowercase digits and left keeps the first 12,
// the same text FileFingerprint gives for a file holding these bytes.
QString DesignFingerprint(const QByteArray& content) {
  return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256)
                                 .toHex()
                                 .left(FingerprintDigits));
}

QString FileFingerprint(const QString& path) {
  QFile file(path);
  // An empty path, a file that cannot be opened, or a read error while hashing (below) all give an
  // empty string, which titleBlock shows as "could not be read".
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex().left(FingerprintDigits));
}

QString PrintedAtText(const QDateTime& when) {
  // A default-constructed QLocale follows the application's default locale: the long date format,
  // then ", ", then the short time format.
  const QLocale locale;
  return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
         locale.toString(when.time(), QLocale::ShortFormat);
}

void BuildReportDocument(QTextDocument& document, const ReportTitle& title,
                         const std::vector<ToolReport>& tools, const QFont& font,
                         double pageWidth) {
  // A drawing is at most 0.6 of the page's height high (DocumentBuilder::drawing): here
  // DrawingHeightShare of its width.
  report::DocumentBuilder build(document, font,
                                QSizeF(pageWidth, pageWidth * DrawingHeightShare / 0.6));
  // Each tool appears twice, once in the conditions section and once in its own section, both
  // times in the order of `tools`.
  titleBlock(build, title);
  conditionsSection(build, tools);
  for (const ToolReport& tool : tools) toolSection(build, tool);
  closingNote(build, tools);
}

bool PrintReport(QPagedPaintDevice& device, const ReportTitle& title,
                 const std::vector<ToolReport>& tools, const QFont& font, QString* failure) {
  QTextDocument document;
  // The document is laid out for the width of the device's page, so drawings are sized for that
  // paper. The footer is built from the same title.
  BuildReportDocument(document, title, tools, font,
                      report::DocumentPageSize(device.pageLayout()).width());
  return report::PrintDocument(document, device, FooterText(title), failure);
}

// The one place the report's PDF file is written: whole or not at all.
bool WriteReportPdf(const QString& path, QPageSize::PageSizeId paper, const ReportTitle& title,
                    const std::vector<ToolReport>& tools, const QFont& font, QString* failure) {
  // The whole report is made in memory; the file is written only once it is complete.
  QBuffer pdf;
  // Printing into a buffer means a failure part way through leaves any file at `path` untouched.
  pdf.open(QIODevice::WriteOnly);
  {
    // The writer exists only inside this block, so it is destroyed before the buffer's bytes are
    // read below. If printing fails, the function returns from inside the block, nothing is saved,
    // and `failure` is left as PrintReport set it.
    QPdfWriter writer(&pdf);
    writer.setPageLayout(report::ReportPageLayout(paper));
    // The PDF's title and creator reuse ReportName and ProgramText.
    writer.setTitle(ReportName(title));
    writer.setCreator(ProgramText());
    if (!PrintReport(writer, title, tools, font, failure)) return false;
  }
  // saveFile returns an empty string on success, otherwise a message. The message is capitalised
  // and given a full stop for `failure`, which may be null.
  QString problem = shell::kit::saveFile(path, pdf.data());
  if (problem.isEmpty()) return true;
  problem[0] = problem[0].toUpper();  // a sentence of its own in the message
  if (failure) *failure = problem + QLatin1Char('.');
  return false;
}

}  // namespace vireloft::app
