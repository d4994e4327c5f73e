// The window tests' watchdog, seen from outside: the probe (watchdogprobe.cpp) meets modal windows
// no test expects, and must fail exactly those tests, naming the windows, and run on to the end.

#include "support/uitest.h"

#include <QProcess>

using namespace vireloft::testing;

class UiTestSupportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(WATCHDOG_PROBE), {});
    QVERIFY2(probe.waitForStarted(), WATCHDOG_PROBE);
    // A generous bound: without the watchdog the probe would wait for a user for ever.
    finished_ = probe.waitForFinished(30000);
    if (!finished_) {
      probe.kill();
      probe.waitForFinished();
    }
    output_ = QString::fromLocal8Bit(probe.readAll());
    exitCode_ = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
  }

  void theProbeEndsInsteadOfWaitingOnItsDialogs() {
    QVERIFY2(finished_, qPrintable(output_));
    QCOMPARE(exitCode_, 2);  // its two tests with an unexpected window failed, nothing crashed
  }

  void theProbeReportsEachTestAsExpected_data() {
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("a stray message box fails its test with title and text")
        << "FAIL!  : WatchdogProbe::anUnexpectedMessageBoxFailsTheTest() "
           "unexpected modal window 'Stray message': Nobody expects this box";
    QTest::newRow("the box was closed and its test went on")
        << "QINFO  : WatchdogProbe::anUnexpectedMessageBoxFailsTheTest() "
           "the test went on after the message box";
    QTest::newRow("a message watcher leaves other modal windows to the watchdog")
        << "FAIL!  : WatchdogProbe::aMessageWatcherDoesNotTakeOtherModalWindows() "
           "unexpected modal window 'Stray dialog': <QDialog 'StrayDialog'>";
    QTest::newRow("the dialog was closed and its test went on")
        << "QINFO  : WatchdogProbe::aMessageWatcherDoesNotTakeOtherModalWindows() "
           "the test went on after the dialog";
    QTest::newRow("expected messages are answered and read")
        << "PASS   : WatchdogProbe::anExpectedMessageIsAnsweredAndRead()";
    QTest::newRow("every test ran")
        << "Totals: 3 passed, 2 failed, 0 skipped";
    // clang-format on
  }
  void theProbeReportsEachTestAsExpected() {
    QFETCH(QString, line);
    QVERIFY2(output_.contains(line), qPrintable(output_));
  }

 private:
  bool finished_ = false;
  int exitCode_ = -1;
  QString output_;
};

VIRELOFT_UI_TEST(UiTestSupportTest)
#include "uitest_test.moc"
