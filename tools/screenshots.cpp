// Renders the README pictures of the program's windows, offscreen:
//   vireloft_screenshots <output folder>
// With QT_SCALE_FACTOR=2 in the environment the pictures are taken at twice the size and named
// <name>@2x.png; with --dark they show a dark desktop theme and are named <name>-dark.png.
// report.png is the first page of the design report of the windows shown, on A4 paper, and
// report-formulas.png the page where its first tool shows how its figures are found.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "app/moduleset.h"
#include "app/reportactions.h"
#include "report/documentprinting.h"
#include "shell/kit/numericfield.h"
#include "shell/launcher.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  const bool saved = window->grab().save(folder.filePath(name));
  if (!saved) qWarning("could not write %s", qPrintable(folder.filePath(name)));
  return saved;
}

// A dark desktop theme: every role dark, every text light.
QPalette darkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Offscreen, on a screen large enough for every window at twice the size (the offscreen
  // platform's own screen of 800 x 800 pixels would make the windows open smaller).
  QTemporaryFile screen(QDir::tempPath() + QStringLiteral("/vireloft-screen-XXXXXX.json"));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QByteArray platform("offscreen");
    if (screen.open()) {
      screen.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, )"
                   R"("height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
      screen.flush();
      platform += ":configfile=" + QFile::encodeName(screen.fileName());
    }
    qputenv("QT_QPA_PLATFORM", platform);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool dark = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--dark");
  if (dark) QApplication::setPalette(darkPalette());
  const QString suffix = dark                                ? QStringLiteral("-dark.png")
                         : qgetenv("QT_SCALE_FACTOR") == "2" ? QStringLiteral("@2x.png")
                                                             : QStringLiteral(".png");

  vireloft::shell::Shell shell(vireloft::app::createModuleWindow);
  shell.setQuitHandler([] {});
  shell.start();
  bool ok = save(shell.launcher(), folder, QStringLiteral("launcher") + suffix);

  using vireloft::shell::ModuleId;
  shell.showModule(ModuleId::Fluids);
  QWidget* fluids = shell.module(ModuleId::Fluids);
  fluids->findChild<QComboBox*>(QStringLiteral("FluidCombo"))->setCurrentIndex(6);
  auto* temperature =
      fluids->findChild<vireloft::shell::NumericField*>(QStringLiteral("SYSTEMP(1)"));
  temperature->setTextWhole(QStringLiteral("140"));
  temperature->validate();
  ok = save(fluids, folder, QStringLiteral("fluids") + suffix) && ok;

  for (ModuleId id :
       {ModuleId::RoomLoad, ModuleId::Baseboard, ModuleId::Circuit, ModuleId::Expansion}) {
    shell.showModule(id);
    QWidget* window = shell.module(id);
    ok = save(window, folder, window->objectName() + suffix) && ok;
  }

  // The report of the five tools just shown: its first page, as printed, and the page that shows
  // how the first tool's figures are found.
  auto* room = shell.module(ModuleId::RoomLoad);
  vireloft::app::ReportActions* report = vireloft::app::ReportActions::of(*room);
  const vireloft::app::ReportTitle title =
      report->title({QStringLiteral("J. Smith"), QStringLiteral("Smith residence")});
  const QPageLayout a4 = vireloft::report::ReportPageLayout(QPageSize::A4);
  QTextDocument document;
  vireloft::app::BuildReportDocument(document, title, report->toolReports(),
                                     vireloft::app::ReportActions::reportFont(),
                                     vireloft::report::DocumentPageSize(a4).width());
  const double scale = suffix.startsWith(QStringLiteral("@2x")) ? 2.0 : 1.0;
  vireloft::report::PaginateDocument(document, a4);
  int formulas = 1;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.text() != QStringLiteral("How the figures are found")) continue;
    const double top = document.documentLayout()->blockBoundingRect(block).top();
    formulas = static_cast<int>(std::floor(top / document.pageSize().height())) + 1;
    break;
  }
  const std::pair<int, QString> pages[] = {{1, QStringLiteral("report")},
                                           {formulas, QStringLiteral("report-formulas")}};
  for (const auto& [number, name] : pages) {
    const QImage page = vireloft::report::RenderDocumentPage(
        document, a4, number, vireloft::app::FooterText(title), scale);
    const QString pagePath = folder.filePath(name + suffix);
    if (!page.save(pagePath)) {
      qWarning("could not write %s", qPrintable(pagePath));
      ok = false;
    }
  }

  // The pump and system curves of both simulators: the baseboard zone as it starts, the circuit
  // with two branches and its bypass valve open.
  shell.showModule(ModuleId::Circuit);
  QWidget* circuit = shell.module(ModuleId::Circuit);
  auto* branches =
      circuit->findChild<vireloft::shell::NumericField*>(QStringLiteral("NumberofBranchestxt"));
  branches->setTextWhole(QStringLiteral("2"));
  branches->validate();
  circuit->findChild<QAbstractButton*>(QStringLiteral("BypassOnOption"))->click();
  for (ModuleId id : {ModuleId::Baseboard, ModuleId::Circuit}) {
    shell.showModule(id);
    QWidget* window = shell.module(id);
    window->findChild<QAction*>(QStringLiteral("ShowCurves"))->setChecked(true);
    const QString name = id == ModuleId::Baseboard ? QStringLiteral("BaseboardCurves")
                                                   : QStringLiteral("CircuitCurves");
    ok = save(window->findChild<QWidget*>(name), folder, name + suffix) && ok;
  }
  return ok ? 0 : 1;
}
