/*
 * Adds print, PDF, CSV and clipboard commands to a module window and carries them out.
 * installReportActions makes a ReportActions child of the window and wires four FILE menu entries
 * to its methods. That object also watches the window's Show events to remember whether it has
 * been shown, and toolReports reads this flag on every window to choose the tools a report holds.
 * Printing and PDF export share askHeader, title and toolReports. Every dialog, file choice,
 * settings store and clock is reached through ReportServices, and DefaultReportServices supplies
 * the desktop ones.
 */
#include "app/reportactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/reportsections.h"
#include "app/resultformats.h"
#include "app/windowresults.h"
#include "report/documentprinting.h"
#include "shell/kit/feedback.h"
#include "shell/kit/filesaving.h"
#include "shell/kit/qtext.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace vireloft::app {
namespace {

using shell::ModuleId;

// Settings keys that keep the last title-block texts between runs.
const QString PreparedByKey = QStringLiteral("report/preparedBy");
const QString ProjectKey = QStringLiteral("report/project");
// Appended when a chosen path lacks them; the check ignores case.
const QString PdfSuffix = QStringLiteral(".pdf");
const QString CsvSuffix = QStringLiteral(".csv");

// The window's FILE menu; a new one first in the menu bar when it has none.
QMenu* fileMenu(shell::ModuleWindow& window) {
  // findChild searches all descendants by object name. A new menu gets that same name, so a later
  // call finds it instead of making a second one. It is inserted before the bar's first action, or
  // appended when the bar is empty.
  if (auto* menu = window.findChild<QMenu*>(QStringLiteral("FileMenu"))) return menu;
  auto* menu = new QMenu(QStringLiteral("FILE"), &window);
  menu->setObjectName(QStringLiteral("FileMenu"));
  QMenuBar* bar = window.menuBar();
  const QList<QAction*> items = bar->actions();
  bar->insertMenu(items.isEmpty() ? nullptr : items.front(), menu);
  return menu;
}

// Qt::WindowShortcut limits the shortcut to the window holding the menu, so each module window's
// copy of a command answers only in its own window.
QAction* addCommand(QMenu* menu, const char* text, const QString& name,
                    const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(QString::fromUtf8(text));
  action->setObjectName(name);
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
  }
  return action;
}

}  // namespace

// With these defaults no design file is ever reported, so suggestedPath always uses the documents
// folder and the title is never marked unsaved.
ReportServices DefaultReportServices() {
  ReportServices s;
  s.askHeader = [](QWidget* parent, const ReportHeader& remembered) -> std::optional<ReportHeader> {
    ReportHeaderDialog dialog(remembered, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.header();
  };
  s.choosePdfFile = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QString::fromUtf8(ExportReportText), suggested,
                                        QStringLiteral("PDF files (*.pdf)"));
  };
  s.chooseCsvFile = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QString::fromUtf8(ExportCsvText), suggested,
                                        QStringLiteral("CSV files (*.csv)"));
  };
  s.preview = [](QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QString::fromUtf8(PrintReportText));
    // paint is captured by reference; this is valid because exec below blocks until the dialog
    // closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(target); });
    dialog.exec();
  };
  s.settings = [] {
    return std::make_unique<QSettings>(QStringLiteral("Lernova"), QStringLiteral("Vireloft"));
  };
  s.designFile = [] { return QString(); };
  s.designModified = [] { return false; };
  s.now = [] { return QDateTime::currentDateTime(); };
  return s;
}

bool InReport(ModuleId id, bool windowShown, bool designFileOpen) {
  // For example, a Fluids window that was never shown, with no design file open, is left out; the
  // room load tool is always included.
  return id == ModuleId::RoomLoad || windowShown || designFileOpen;
}

ReportActions::ReportActions(shell::ModuleWindow& window, ReportServices services)
    : QObject(&window), window_(window), services_(std::move(services)) {
  setObjectName(QStringLiteral("ReportActions"));
  // Starts from the current visibility, because a window already on screen sends no further Show
  // event; the filter catches later ones. Being a child of the window, this object ends with it.
  shown_ = window.isVisible();
  window.installEventFilter(this);
}

ReportActions* ReportActions::of(const shell::ModuleWindow& window) {
  // Finds only direct children, which is where the constructor puts a ReportActions.
  return window.findChild<ReportActions*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ReportActions::eventFilter(QObject* watched, QEvent* event) {
  // Only observes: once set, shown_ is never cleared, so a window that was shown and then closed
  // still counts. The event is passed on unchanged.
  if (watched == &window_ && event->type() == QEvent::Show) shown_ = true;
  return QObject::eventFilter(watched, event);
}

QFont ReportActions::reportFont() {
  QFont font = QApplication::font();
  // The application's font family at 9 points.
  font.setPointSizeF(9.0);
  return font;
}

std::vector<ToolReport> ReportActions::toolReports() {
  shell::Shell& shell = window_.shell();
  const bool fileOpen = !services_.designFile().isEmpty();
  const QFont font = reportFont();
  std::vector<ToolReport> tools;
  for (ModuleId id : shell::ModuleLoadOrder) {
    const bool always = InReport(id, false, fileOpen);
    // Tools that are always included are loaded on demand; any other tool is considered only if
    // its window already exists. The first InReport call, with shown set to false, is what decides
    // whether to load.
    shell::ModuleWindow* window = always ? shell.loadModule(id) : shell.module(id);
    if (!window) continue;
    const ReportActions* actions = of(*window);
    // A window now hidden still counts if its ReportActions saw it shown.
    const bool shown = window->isVisible() || (actions && actions->windowShown());
    if (!InReport(id, shown, fileOpen)) continue;
    tools.push_back({ToolSection(*window), ToolPictures(*window, font)});
  }
  // The Design Summary goes first and the heating-season section last, around the tools in load
  // order.
  if (std::optional<report::Section> summary = DesignSummarySection(window_))
    tools.insert(tools.begin(), ToolReport{std::move(*summary), {}});
  if (std::optional<SeasonSectionReport> season = HeatingSeasonSection(window_, fileOpen))
    tools.push_back(ToolReport{std::move(season->section), {season->chart}});
  return tools;
}

ReportTitle ReportActions::title(const ReportHeader& header) const {
  ReportTitle title;
  title.designFile = services_.designFile();
  title.printedAt = services_.now();
  title.preparedBy = header.preparedBy;
  title.project = header.project;
  title.fingerprint = FileFingerprint(title.designFile);
  // Marked unsaved only when a file is open and a designModified service exists and returns true;
  // an empty std::function is never called.
  title.unsaved =
      !title.designFile.isEmpty() && services_.designModified && services_.designModified();
  return title;
}

std::optional<ReportHeader> ReportActions::askHeader() {
  // A fresh settings object for each call. The texts are written back only when the user accepts,
  // so cancelling keeps the previous ones.
  std::unique_ptr<QSettings> settings = services_.settings();
  const ReportHeader remembered = {settings->value(PreparedByKey).toString(),
                                   settings->value(ProjectKey).toString()};
  std::optional<ReportHeader> header = services_.askHeader(&window_, remembered);
  if (header) {
    settings->setValue(PreparedByKey, header->preparedBy);
    settings->setValue(ProjectKey, header->project);
  }
  return header;
}

QString ReportActions::suggestedPdfPath() const {
  return suggestedPath(PdfSuffix, QStringLiteral("Vireloft report"));
}

QString ReportActions::suggestedPath(const QString& suffix, const QString& untitled) const {
  const QString design = services_.designFile();
  if (!design.isEmpty()) {
    const QFileInfo file(design);
    // completeBaseName drops only the last suffix: "/d/house.v1.vld" gives "/d/house.v1.pdf".
    return file.dir().filePath(file.completeBaseName() + suffix);
  }
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(untitled + suffix);
}

void ReportActions::printReport() {
  // The header comes first, so cancelling does nothing. The title and the tools are computed once
  // before the preview, so every repaint of the preview draws the same snapshot.
  const std::optional<ReportHeader> header = askHeader();
  if (!header) return;
  const ReportTitle reportTitle = title(*header);
  const std::vector<ToolReport> tools = toolReports();
  QPrinter printer(QPrinter::HighResolution);
  // Without a default printer the page layout follows the paper used in the locale's territory;
  // with one, only the margins change.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    printer.setPageLayout(report::ReportPageLayout(report::LocalPaperSize(QLocale().territory())));
  } else {
    // The printer's own paper, with the report's margins.
    printer.setPageMargins(QMarginsF(report::ReportMarginMm, report::ReportMarginMm,
                                     report::ReportMarginMm, report::ReportMarginMm),
                           QPageLayout::Millimeter);
  }
  printer.setDocName(ReportName(reportTitle));
  // The paint callback runs each time the preview or the printer asks for pages, and it reports
  // each failure with its reason.
  services_.preview(&window_, printer, [&](QPrinter* target) {
    QString failure;
    if (PrintReport(*target, reportTitle, tools, reportFont(), &failure)) return;
    shell::showMessage(
        &window_, QString::fromUtf8(PrintReportText),
        QStringLiteral("The report could not be printed. %1\n\nThe design is unchanged: print "
                       "again, or export the report as PDF.")
            .arg(failure));
  });
}

void ReportActions::exportReport() {
  const std::optional<ReportHeader> header = askHeader();
  if (!header) return;
  // Cancelling either the header or the file choice ends the command with nothing written.
  QString path = services_.choosePdfFile(&window_, suggestedPdfPath());
  if (path.isEmpty()) return;
  // "plan" becomes "plan.pdf", while "plan.PDF" is kept as it is.
  if (!path.endsWith(PdfSuffix, Qt::CaseInsensitive)) path += PdfSuffix;
  QString failure;
  if (writeReportPdf(path, *header, &failure)) return;
  shell::showMessage(&window_, QString::fromUtf8(ExportReportText),
                     QStringLiteral("The report could not be written to %1. %2\n\nThe design is "
                                    "unchanged, and so is any file of that name.")
                         .arg(QDir::toNativeSeparators(path), failure));
}

bool ReportActions::writeReportPdf(const QString& path, const ReportHeader& header,
                                   QString* failure) {
  // Uses the locale's paper size, not a printer's, and builds the title and the tools afresh.
  return WriteReportPdf(path, report::LocalPaperSize(QLocale().territory()), title(header),
                        toolReports(), reportFont(), failure);
}

void ReportActions::exportCsv() {
  // Asks for no header. The CSV covers the results of the shell's windows, not only this one.
  QString path = services_.chooseCsvFile(
      &window_, suggestedPath(CsvSuffix, QStringLiteral("Vireloft results")));
  if (path.isEmpty()) return;
  if (!path.endsWith(CsvSuffix, Qt::CaseInsensitive)) path += CsvSuffix;
  const std::string csv = ResultsCsv({{{}, {}, WindowResults(window_.shell())}}, false);
  const QString failure = shell::kit::saveFile(path, QByteArray::fromStdString(csv));
  // saveFile returns an empty string on success; otherwise the string is the reason, which is
  // shown in the message.
  if (failure.isEmpty()) return;
  shell::showMessage(&window_, QString::fromUtf8(ExportCsvText),
                     QStringLiteral("The results could not be written to %1: %2.\n\nThe design is "
                                    "unchanged, and so is any file of that name.")
                         .arg(QDir::toNativeSeparators(path), failure));
}

void ReportActions::copyResults() {
  // Only this window's section, both as tab-separated text and as HTML.
  const report::Section section = ToolSection(window_);
  auto* data = new QMimeData;
  // Allocated with new because the clipboard takes ownership of the QMimeData.
  data->setText(shell::qs(report::TabSeparatedText(section)));
  // The charset declaration lets readers of the HTML decode characters outside ASCII.
  data->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n") +
                shell::qs(report::SectionHtml(section)) + QStringLiteral("</body></html>\n"));
  QApplication::clipboard()->setMimeData(data);
}

ReportActions* installReportActions(shell::ModuleWindow& window, ReportServices services) {
  auto* actions = new ReportActions(window, std::move(services));
  QMenu* menu = fileMenu(window);
  // A separator only when the menu already has entries, so a new menu does not begin with a line.
  if (!menu->actions().isEmpty()) menu->addSeparator();
  // The ReportActions is the receiver of each connection, so the commands stop acting once it is
  // destroyed.
  QObject::connect(addCommand(menu, PrintReportText, QStringLiteral("PrintReport"),
                              QKeySequence(Qt::CTRL | Qt::Key_P)),
                   &QAction::triggered, actions, &ReportActions::printReport);
  QObject::connect(addCommand(menu, ExportReportText, QStringLiteral("ExportReport")),
                   &QAction::triggered, actions, &ReportActions::exportReport);
  QObject::connect(addCommand(menu, ExportCsvText, QStringLiteral("ExportCsv")),
                   &QAction::triggered, actions, &ReportActions::exportCsv);
  QObject::connect(addCommand(menu, CopyResultsText, QStringLiteral("CopyResults"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                   &QAction::triggered, actions, &ReportActions::copyResults);
  return actions;
}

}  // namespace vireloft::app
