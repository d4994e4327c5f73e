#pragma once
// The design report as a document: the title block, then one section per tool, each on a page
// of its own: the tool's inputs and results as two-column tables (caption | text and unit) and
// tables, the warnings the window shows, and the tool's pictures, scaled down to the page width
// where wider. shell/documentprinting.h prints it with a footer on every page.

#include <QDateTime>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <vector>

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
};

struct ToolReport {
  report::Section section;
  std::vector<QImage> pictures;  // each with its device pixel ratio
};

// "Vireloft design report", and " - <file>" while a design file is open: the footer's text.
QString ReportName(const ReportTitle& title);

// The date and time of the title block, in the user's locale.
QString PrintedAtText(const QDateTime& when);

// Fills `document` with the report in `font`, for pages `pageWidth` document pixels wide.
void BuildReportDocument(QTextDocument& document, const ReportTitle& title,
                         const std::vector<ToolReport>& tools, const QFont& font, double pageWidth);

// Prints the report on `device`, laid out for its pages, with the report's name and the page
// number at the foot of every page. Returns false with the reason when the device failed.
bool PrintReport(QPagedPaintDevice& device, const ReportTitle& title,
                 const std::vector<ToolReport>& tools, const QFont& font, QString* failure);

// Writes the report as a PDF file of `paper` pages at `path`, no printer needed. A file already
// there is replaced only once the whole report is written; on failure it is left as it was.
bool WriteReportPdf(const QString& path, QPageSize::PageSizeId paper, const ReportTitle& title,
                    const std::vector<ToolReport>& tools, const QFont& font, QString* failure);

}  // namespace vireloft::app
