// Renders the README pictures of the program's windows, offscreen:
//   vireloft_screenshots <output folder>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "app/moduleset.h"
#include "shell/launcher.h"
#include "shell/modulewindow.h"
#include "shell/numericfield.h"
#include "shell/shell.h"

namespace {

bool save(QWidget* window, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  const bool saved = window->grab().save(folder.filePath(name));
  if (!saved) qWarning("could not write %s", qPrintable(folder.filePath(name)));
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

  vireloft::shell::Shell shell(vireloft::app::createModuleWindow);
  shell.setQuitHandler([] {});
  shell.start();
  bool ok = save(shell.launcher(), folder, QStringLiteral("launcher.png"));

  using vireloft::shell::ModuleId;
  shell.showModule(ModuleId::Fluids);
  QWidget* fluids = shell.module(ModuleId::Fluids);
  fluids->findChild<QComboBox*>(QStringLiteral("FluidCombo"))->setCurrentIndex(6);
  auto* temperature =
      fluids->findChild<vireloft::shell::NumericField*>(QStringLiteral("SYSTEMP(1)"));
  temperature->setTextWhole(QStringLiteral("140"));
  temperature->validate();
  ok = save(fluids, folder, QStringLiteral("fluids.png")) && ok;

  for (ModuleId id :
       {ModuleId::RoomLoad, ModuleId::Baseboard, ModuleId::Circuit, ModuleId::Expansion}) {
    shell.showModule(id);
    QWidget* window = shell.module(id);
    ok = save(window, folder, window->objectName() + QStringLiteral(".png")) && ok;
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
    ok = save(window->findChild<QWidget*>(name), folder, name + QStringLiteral(".png")) && ok;
  }
  return ok ? 0 : 1;
}
