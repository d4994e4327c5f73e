#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "app/designfile.h"
#include "app/endsignals.h"
#include "app/program.h"
#include "shell/designdocument.h"
#include "shell/kit/numericfield.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::app::ParseCommandLine;
using vireloft::app::StartProgram;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

namespace {

const QString Example = QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft");
const QString Restore =
    QStringLiteral("The last session ended without saving. Restore its design?");

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString recoveryPath() { return QDir(dataFolder()).filePath(QStringLiteral("recovery.vireloft")); }
QString sessionsFolder() { return QDir(dataFolder()).filePath(QStringLiteral("sessions")); }

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The expansion tank of a design file's text; the start design when it is none.
vireloft::expansion::ExpansionDesign tankOf(const QByteArray& text) {
  const auto reading = vireloft::app::ReadDesign(text.toStdString());
  return reading.design ? reading.design->expansion : vireloft::expansion::ExpansionDesign{};
}

bool holdsBothEdits(const QByteArray& text) {
  const auto tank = tankOf(text);
  return tank.reliefSetting == 41.0 && tank.tubeLength[3] == 12.0;
}

QStringList sessionFiles() { return QDir(sessionsFolder()).entryList(QDir::Files); }

// The copy a running program keeps of its design, once it holds both edits.
bool aRunningCopyHoldsBothEdits() {
  const QDir folder(sessionsFolder());
  for (const QString& name : folder.entryList({QStringLiteral("*.vireloft")}, QDir::Files))
    if (holdsBothEdits(contents(folder.filePath(name)))) return true;
  return false;
}

// A run of a program in the tests' home, so that its data folder is the one this test reads.
class Run {
 public:
  explicit Run(const QString& program, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QDir::home().filePath(QStringLiteral(".qttest/share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir::home().filePath(QStringLiteral(".qttest/config")));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, arguments);
  }
  ~Run() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Waits for the run's two edits to be entered.
  bool edited() {
    QByteArray out;
    while (!out.contains("edited\n")) {
      if (!process_.waitForReadyRead(10000)) return false;
      out += process_.readAllStandardOutput();
    }
    return true;
  }
  void send(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
  bool ended() { return process_.waitForFinished(10000); }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

}  // namespace

// Runs ended from outside: a signal ends one as EXIT does; one killed leaves its work for the next
// start to offer.
class ProgramEndTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;

  QString relief() {
    return find<QLineEdit>(fixture_.shell()->module(ModuleId::Expansion), "Relief")->text();
  }

 private slots:
  void init() {
    QDir(dataFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(dataFolder()));
  }
  void cleanup() { fixture_.tearDown(); }

  void aSignalEndsARunAsExitDoesAndItsRecoveryCopyHoldsBothEdits_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
  }
  void aSignalEndsARunAsExitDoesAndItsRecoveryCopyHoldsBothEdits() {
    QFETCH(int, number);
    Run run(QStringLiteral(EDITED_RUN));
    QVERIFY(run.edited());
    run.send(number);
    QVERIFY(run.ended());
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 0);
    QVERIFY(holdsBothEdits(contents(recoveryPath())));
    QCOMPARE(modeOf(recoveryPath()), 0600);
    QCOMPARE(sessionFiles(), QStringList());  // ended normally: nothing to offer at the next start
  }

  void theProgramItselfEndsOnASignalKeepingTheDesignItOpened() {
    Run run(QStringLiteral(VIRELOFT_PROGRAM), {Example});
    // Up once its session has begun: the start is over and the signals are its own.
    QTRY_VERIFY_WITH_TIMEOUT(!sessionFiles().isEmpty(), 10000);
    run.send(SIGTERM);
    QVERIFY(run.ended());
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process().exitCode(), 0);
    QCOMPARE(contents(recoveryPath()), contents(Example));
  }

  void aRunKilledAfterTwoEditsIsOfferedAtTheNextStart_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("Restore") << true;
    QTest::newRow("Discard") << false;
  }
  void aRunKilledAfterTwoEditsIsOfferedAtTheNextStart() {
    QFETCH(bool, restore);
    {
      Run run(QStringLiteral(EDITED_RUN));
      QVERIFY(run.edited());
      // Shortly after the edits, never at each key, the run keeps its own copy of them.
      QTRY_VERIFY_WITH_TIMEOUT(aRunningCopyHoldsBothEdits(), 5000);
      run.send(SIGKILL);
      QVERIFY(run.ended());
      QCOMPARE(run.process().exitStatus(), QProcess::CrashExit);
    }
    // The next start, as main makes it.
    vireloft::shell::Shell& shell = fixture_.makeShell();
    MessageWatcher messages(restore ? QMessageBox::Ok : QMessageBox::Discard);
    StartProgram(shell, ParseCommandLine({"vireloft"}));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
    QCOMPARE(seen[0].text, Restore);
    QVERIFY(shell.launcher()->isVisible());
    if (restore) {
      QCOMPARE(relief(), QStringLiteral("41"));
      QCOMPARE(find<QLineEdit>(shell.module(ModuleId::Expansion), "PipeLengthExp(3)")->text(),
               QStringLiteral("12"));
      QVERIFY(shell.document().filePath().isEmpty());
    } else {
      QVERIFY(!shell.module(ModuleId::Expansion));
    }
    // Either way the design is the recovery copy now, and is offered no more.
    QVERIFY(holdsBothEdits(contents(recoveryPath())));
    QCOMPARE(modeOf(recoveryPath()), 0600);
    fixture_.makeShell();
    MessageWatcher none;
    StartProgram(*fixture_.shell(), ParseCommandLine({"vireloft"}));
    QCOMPARE(none.count(), 0);
  }

  void aRunWhoseDisplayIsLostKeepsItsLastEditsForTheNextStart() {
    {
      Run run(QStringLiteral(EDITED_RUN));
      QVERIFY(run.edited());
      run.process().write("exit\n");  // at once: before the run's copy would follow the edits
      QVERIFY(run.ended());
      QCOMPARE(run.process().exitCode(), 1);
    }
    QVERIFY(aRunningCopyHoldsBothEdits());
    MessageWatcher messages;
    StartProgram(fixture_.makeShell(), ParseCommandLine({"vireloft"}));
    QCOMPARE(messages.take().value(0).text, Restore);
    QCOMPARE(relief(), QStringLiteral("41"));
  }

  void aRunStillGoingIsNotOfferedAndNeitherIsOneThatLeftWhatOpens() {
    Run other(QStringLiteral(EDITED_RUN));
    QVERIFY(other.edited());
    QTRY_VERIFY_WITH_TIMEOUT(aRunningCopyHoldsBothEdits(), 5000);
    {
      MessageWatcher none;
      StartProgram(fixture_.makeShell(), ParseCommandLine({"vireloft"}));
      QCOMPARE(none.count(), 0);  // the other run goes on: its copy is its own
    }
    fixture_.tearDown();
    other.send(SIGKILL);
    QVERIFY(other.ended());

    // Started with the very design the killed run held, nothing differs: nothing to ask.
    const QString same = QDir(dataFolder()).filePath(QStringLiteral("same.vireloft"));
    {
      QFile file(same);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const QDir folder(sessionsFolder());
      file.write(contents(
          folder.filePath(folder.entryList({QStringLiteral("*.vireloft")}, QDir::Files).value(0))));
    }
    MessageWatcher none;
    StartProgram(fixture_.makeShell(), ParseCommandLine({"vireloft", same.toStdString()}));
    QCOMPARE(none.count(), 0);
    QCOMPARE(relief(), QStringLiteral("41"));
  }

  void theHandlersEndTheRunInItsEventLoopAndStepAsideWithTheShell() {
    vireloft::shell::Shell& shell = fixture_.makeShell();
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);  // the test library's own handling
    vireloft::app::EndOnSignals(shell);
    struct sigaction during {};
    ::sigaction(SIGTERM, nullptr, &during);
    QVERIFY(during.sa_handler != before.sa_handler);
    shell.showModule(ModuleId::Expansion);
    QWidget* tank = shell.module(ModuleId::Expansion);
    activate(tank);
    auto* field = find<NumericField>(tank, "Relief");
    typeInto(field, QStringLiteral("41"));
    pressEnter(field);
    ::raise(SIGTERM);  // to this process: its handler only writes to the pipe
    QCOMPARE(fixture_.quits(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(fixture_.quits(), 1, 2000);
    QCOMPARE(tankOf(contents(recoveryPath())).reliefSetting, 41.0);
    fixture_.tearDown();
    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    QVERIFY(now.sa_handler == before.sa_handler);
  }
};

VIRELOFT_UI_TEST(ProgramEndTest)
#include "programend_test.moc"
