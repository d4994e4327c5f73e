// A window test that meets modal windows it does not expect; uitest_test runs it and checks that
// the watchdog fails exactly those tests, at once, and that the run goes on.

#include <QDialog>
#include <QMessageBox>

#include "shell/kit/feedback.h"
#include "support/uitest.h"

using namespace vireloft::testing;

class WatchdogProbe : public QObject {
  Q_OBJECT

 private slots:
  void anUnexpectedMessageBoxFailsTheTest() {
    vireloft::shell::showMessage(nullptr, QStringLiteral("Stray message"),
                                 QStringLiteral("Nobody expects this box"));
    qInfo("the test went on after the message box");
  }

  void aMessageWatcherDoesNotTakeOtherModalWindows() {
    MessageWatcher messages;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("StrayDialog"));
    dialog.setWindowTitle(QStringLiteral("Stray dialog"));
    dialog.exec();
    QCOMPARE(messages.count(), 0);
    qInfo("the test went on after the dialog");
  }

  // Runs after the failed tests: they were closed and the run went on.
  void anExpectedMessageIsAnsweredAndRead() {
    MessageWatcher messages;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Expected"), QStringLiteral("On purpose"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    QCOMPARE(box.exec(), int(QMessageBox::Ok));  // OK, not the default button
    vireloft::shell::showMessage(nullptr, QStringLiteral("Second"),
                                 QStringLiteral("Also expected"));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].title, QStringLiteral("Expected"));
    QCOMPARE(seen[0].text, QStringLiteral("On purpose"));
    QCOMPARE(seen[1].title, QStringLiteral("Second"));
  }
};

VIRELOFT_UI_TEST(WatchdogProbe)
#include "watchdogprobe.moc"
