#pragma once
// The design report as a document, for paper:
//   1. the title block: the project, who prepared it, the date, the program and its version, the
//      design file with the fingerprint of its content (the first 12 hex digits of its SHA-256,
//      which `sha256sum` prints for the file; marked when the windows hold changes not saved);
//   2. "Design conditions and assumptions": per tool the conditions it works to and what its
//      models assume;
//   3. one section per tool, each starting a page: its inputs and results as tables (value and
//      unit in columns of their own), the warnings its window shows, its drawings and curves,
//      and "How the figures are found": its formulas in words and symbols, each worked with the
//      design's own numbers;
//   4. a closing note: what the report is for, the models its figures come from, and lines for
//      a signature and a date.
// documentprinting.h prints it with a footer on every page: the design file, its fingerprint and
// the program's version, beside "Page n of N".

#include <QByteArray>
#include <QDateTime>
#include <QPageSize>
#include <QString>
#include <vector>

#include "report/documentbuilder.h"
#include "report/reportcontent.h"

class QFont;
class QPagedPaintDevice;
class QTextDocument;

namespace vireloft::app {

inline constexpr const char* ReportHeading = "Vireloft design report";

struct ReportTitle {
  QString designFile;  // the design's file name, empty while no design file is open
  QDateTime printedAt;
  QString preparedBy;  // free texts the user gives; empty ones are left out
  QString project;
  QString fingerprint;   // DesignFingerprint of the design file's content; empty without one
  bool unsaved = false;  // the windows hold changes not saved to the design file
};

struct ToolReport {
  report::Section section;
  std::vector<report::Drawing> pictures;
};

// "Vireloft design report", and " - <file>" while a design file is open: the PDF's title.
QString ReportName(const ReportTitle& title);

// The footer of every page: "house.vireloft · SHA-256 3f2a9c0b71de · Vireloft 1.02"; without a
// design file "Vireloft design report · Vireloft 1.02".
QString FooterText(const ReportTitle& title);

// The first 12 hex digits of the SHA-256 of `content`.
QString DesignFingerprint(const QByteArray& content);
// The same of the file at `path`; empty when it cannot be read.
QString FileFingerprint(const QString& path);

// "Vireloft 1.02".
QString ProgramText();

// The date and time of the title block, in the user's locale.
QString PrintedAtText(const QDateTime& when);

// Fills `document` with the report in `font`, for pages `pageWidth` document pixels wide.
void BuildReportDocument(QTextDocument& document, const ReportTitle& title,
                         const std::vector<ToolReport>& tools, const QFont& font, double pageWidth);

// Prints the report on `device`, laid out for its pages, with the footer on every page. Returns
// false with the reason when the device failed.
bool PrintReport(QPagedPaintDevice& device, const ReportTitle& title,
                 const std::vector<ToolReport>& tools, const QFont& font, QString* failure);

// Writes the report as a PDF file of `paper` pages at `path`, no printer needed. A file already
// there is replaced only once the whole report is written; on failure it is left as it was.
bool WriteReportPdf(const QString& path, QPageSize::PageSizeId paper, const ReportTitle& title,
                    const std::vector<ToolReport>& tools, const QFont& font, QString* failure);

}  // namespace vireloft::app
