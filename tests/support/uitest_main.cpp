// main() of the window tests: offscreen platform, a home folder of its own, C locale, the
// program's name, the modal-window watchdog; then the test named by the first argument, or every
// test of the executable when none is named.
//   shell_kit_ui_tests numericfield_test [test functions and Qt Test options]

#include <QApplication>
#include <QLocale>

#include "support/uitest.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vireloft::testing::TestHome home;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vireloft"));
  QLocale::setDefault(QLocale::c());
  vireloft::testing::DialogWatchdog watchdog;
  const int failed = vireloft::testing::runTests(argc, argv);
  return failed + watchdog.outsideTests();
}
