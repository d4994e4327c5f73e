#pragma once
// The report commands of every module window, in its FILE menu:
//   "Print Report…"           (PrintReport, Ctrl+P)       a print preview of the design report
//   "Export Report as PDF…"   (ExportReport)              the same report as a PDF file
//   "Export Results as CSV…"  (ExportCsv)                 every tool's inputs and results as a
//                                                         CSV file, as vireloft --results
//                                                         --format csv writes them
//   "Copy Results"            (CopyResults, Ctrl+Shift+C) this tool's inputs and results on the
//                                                         clipboard, as tab-separated text and as
//                                                         an HTML table
// Printing and exporting first ask for the title block's free texts ("Prepared by", "Project"),
// starting from those given last, which are remembered in the settings.
//
// Which tools the report holds (InReport): the Room Heat Load Estimator always; every other tool
// whose window has been shown in this run; and, while a design file is open, every tool (the file
// filled them all). Before the tools, right after the title block, the Design Summary while the
// design has links or once the Summary has been shown (DesignSummarySection).
//
// Everything that would open a window of the desktop or reach outside the program is a service
// (ReportServices), so that tests put their own in and no modal window ever opens.

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/reportdocument.h"
#include "app/reportheaderdialog.h"
#include "shell/modules.h"

class QPrinter;
class QSettings;
class QWidget;

namespace vireloft::shell {
class ModuleWindow;
}

namespace vireloft::app {

struct ReportServices {
  // The title block's free texts, starting from `remembered`; none when the user gives up.
  std::function<std::optional<ReportHeader>(QWidget* parent, const ReportHeader& remembered)>
      askHeader;
  // The PDF file to write, starting from `suggested`; empty when the user gives up.
  std::function<QString(QWidget* parent, const QString& suggested)> choosePdfFile;
  // The CSV file to write, the same way.
  std::function<QString(QWidget* parent, const QString& suggested)> chooseCsvFile;
  // Shows a print preview on `printer`; `paint` draws the report on the printer it is given (the
  // preview's pages, or the printer when the user prints).
  std::function<void(QWidget* parent, QPrinter& printer,
                     const std::function<void(QPrinter*)>& paint)>
      preview;
  // Where the title block's texts are remembered.
  std::function<std::unique_ptr<QSettings>()> settings;
  // The path of the design file open in the program; empty while none is.
  std::function<QString()> designFile;
  // Whether the windows hold changes not saved to that file (none: never).
  std::function<bool()> designModified;
  std::function<QDateTime()> now;
};

// The program's own: the "Report" dialog, a file dialog, QPrintPreviewDialog, the user's
// settings, no design file (the module set ties it and its changes to the shell's), the clock.
ReportServices DefaultReportServices();

// Whether a report holds tool `id`: see above.
bool InReport(shell::ModuleId id, bool windowShown, bool designFileOpen);

// The texts of a window's report commands, and the title of their messages.
inline constexpr const char* PrintReportText = "Print Report\u2026";
inline constexpr const char* ExportReportText = "Export Report as PDF\u2026";
inline constexpr const char* ExportCsvText = "Export Results as CSV\u2026";
inline constexpr const char* CopyResultsText = "Copy Results";

class ReportActions : public QObject {
  Q_OBJECT

 public:
  ReportActions(shell::ModuleWindow& window, ReportServices services);

  // The report commands of `window`; null when it has none.
  static ReportActions* of(const shell::ModuleWindow& window);

  ReportServices& services() { return services_; }
  // Whether the window has been shown since it was made.
  bool windowShown() const { return shown_; }

  // The sections and pictures of every tool the report holds, loading the windows it needs.
  std::vector<ToolReport> toolReports();
  // The title block for the free texts `header`, with the design file's fingerprint.
  ReportTitle title(const ReportHeader& header) const;
  // The font of the report's texts.
  static QFont reportFont();

  void printReport();   // PrintReport
  void exportReport();  // ExportReport
  void exportCsv();     // ExportCsv
  void copyResults();   // CopyResults

  // Writes the report with the title block's free texts `header` as a PDF file at `path`, as
  // ExportReport does once it is asked; false with the reason when it could not be written.
  bool writeReportPdf(const QString& path, const ReportHeader& header, QString* failure);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<ReportHeader> askHeader();
  QString suggestedPdfPath() const;
  // Beside the design file, under its name; else in the user's documents as `untitled`.
  QString suggestedPath(const QString& suffix, const QString& untitled) const;

  shell::ModuleWindow& window_;
  ReportServices services_;
  bool shown_ = false;
};

// Adds the four commands to the end of `window`'s FILE menu (the QMenu named "FileMenu"); a
// window without one gets a "FILE" menu first in its menu bar. Returns the commands' owner.
ReportActions* installReportActions(shell::ModuleWindow& window,
                                    ReportServices services = DefaultReportServices());

}  // namespace vireloft::app
