/*
 * Checks how a module window is printed. In init, each test builds a shell through the fixture and
 * loads all modules, and cleanup tears it down, so no windows carry over between tests. One test
 * prints the fluids window into a PDF file and expects the window image on the clipboard as well.
 * The other presses a window's Print Screen button and checks two things: the clipboard image, and
 * the message shown to the user, which depends on whether the machine has a default printer.
 */
#include "shell/printing.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::shell::ModuleId;
using vireloft::shell::Shell;

class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    shell_ = &fixture_.makeShell();
    shell_->LoadAllModules();
  }
  void cleanup() { fixture_.tearDown(); }

  void aWindowPrintsToAPdfPageAndStaysOnTheClipboard() {
    QWidget* window = shell_->module(ModuleId::Fluids);
    activate(window);
    // Putting known text on the clipboard first lets the last check prove that printing replaced
    // it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fluids.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QString failure;
    QVERIFY2(vireloft::shell::PrintWindowImageOn(window, printer, &failure), qPrintable(failure));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    QVERIFY(pdf.size() > 10000);  // the page carries the window image
    const QImage image = QApplication::clipboard()->image();
    // The clipboard image is in device pixels, so at a pixel ratio of 2 a 792x546 window gives a
    // 1584x1092 image.
    QCOMPARE(image.size(), window->size() * window->devicePixelRatio());
    QVERIFY(QApplication::clipboard()->text() != QStringLiteral("before"));
  }

  void printScreenTakesTheWindowWhoseButtonWasPressed() {
    QWidget* circuit = shell_->module(ModuleId::Circuit);
    QWidget* fluids = shell_->module(ModuleId::Fluids);
    // The circuit window is sized apart from the fluids window by odd amounts, so the clipboard
    // image can match only the window whose button was pressed.
    circuit->resize(fluids->width() + 37, fluids->height() + 11);
    activate(circuit);
    MessageWatcher messages;
    find<QAbstractButton>(circuit, "PrintScreen")->click();
    QCOMPARE(QApplication::clipboard()->image().size(),
             circuit->size() * circuit->devicePixelRatio());
    const auto seen = messages.take();
    // The outcome depends on the machine running the test, so both the printer and the no-printer
    // branch count as a pass.
    if (QPrinterInfo::defaultPrinter().isNull()) {
      // Without a printer the user is told, and the program goes on.
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen[0].title, QStringLiteral("Print Screen"));
      QVERIFY(seen[0].text.contains(QStringLiteral("No default printer")));
    } else {
      QCOMPARE(seen.size(), 0);
    }
    QVERIFY(circuit->isVisible());
  }

 private:
  ShellFixture fixture_;
  Shell* shell_ = nullptr;
};

VIRELOFT_UI_TEST(PrintingTest)
#include "printing_test.moc"
