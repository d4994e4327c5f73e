/*
 * Tests how StartProgram, fed by ParseCommandLine with main's argument list, sets up the shell.
 * With no design file only the launcher shows and no tool window is loaded. With a readable design
 * every tool window is loaded, hidden behind the launcher, and holds that design. With a path that
 * cannot be opened, one message names the file and its reason, and the program starts as if no
 * file had been given. Each test gets a fresh shell from the fixture in init and tears it down in
 * cleanup, so nothing carries over between tests.
 */
#include "app/program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/programdesign.h"
#include "shell/designdocument.h"
#include "shell/kit/qtext.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::app::CommandLine;
using vireloft::app::ParseCommandLine;
using vireloft::app::StartProgram;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using namespace vireloft::testing;

namespace {

// Built by joining string literals with the build's source folder, so these tests need the source
// tree on disk.
const QString Example = QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft");

// The part of a tool window's title before " - " and the file name.
QString titleOf(ModuleId id) { return vireloft::shell::qs(vireloft::shell::moduleInfo(id).title); }

}  // namespace

// The start of the program as main makes it: `vireloft`, or `vireloft house.vireloft`.
class ProgramTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;

  // Valid only between init and cleanup, while the fixture holds a shell.
  vireloft::shell::Shell& shell() { return *fixture_.shell(); }
  void start(const std::vector<std::string>& arguments) {
    // Goes through ParseCommandLine as main does, so parsing is covered too; the first argument is
    // the program's name.
    StartProgram(shell(), ParseCommandLine(arguments));
  }

 private slots:
  void init() { fixture_.makeShell(); }
  void cleanup() { fixture_.tearDown(); }

  void withoutADesignFileTheLauncherComesAloneAsEver() {
    start({"vireloft"});
    QVERIFY(shell().launcher()->isVisible());
    // A null module means that tool was never loaded.
    for (ModuleId id : ModuleLoadOrder) QVERIFY(!shell().module(id));
  }

  void theExampleDesignOpensBehindTheLauncher() {
    start({"vireloft", Example.toStdString()});  // no message: the example needs no correction
    QVERIFY(shell().launcher()->isVisible());
    QCOMPARE(shell().document().filePath(), Example);
    for (ModuleId id : ModuleLoadOrder) {
      QVERIFY(shell().module(id));
      // Loaded yet hidden: the launcher stays the only visible window until a tool is chosen.
      QVERIFY(!shell().module(id)->isVisible());
      QCOMPARE(shell().module(id)->windowTitle(),
               titleOf(id) + QStringLiteral(" - example.vireloft"));
    }
    // The tools hold exactly the design the file holds, as the program writes it.
    QFile file(Example);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The texts are compared byte for byte, so a hand edit to the example file that changes only
    // spacing or order makes this fail.
    QCOMPARE(QString::fromStdString(vireloft::app::ProgramDesign(shell()).currentDesign()),
             QString::fromUtf8(file.readAll()));

    // Choosing a tool on the launcher shows it with the design.
    shell().chooseModule(ModuleId::RoomLoad);
    QWidget* rooms = shell().module(ModuleId::RoomLoad);
    QVERIFY(rooms->isVisible());
    QCOMPARE(find<QLineEdit>(rooms, "Roomname")->text(), QStringLiteral("Kitchen"));
    QCOMPARE(find<QLineEdit>(rooms, "OutdoorTemp")->text(), QStringLiteral("-5"));
    QCOMPARE(rooms->windowTitle(),
             titleOf(ModuleId::RoomLoad) + QStringLiteral(" - example.vireloft"));
  }

  void aDesignFileThatCannotBeOpenedIsNamedAndTheProgramStartsAsEver() {
    QTemporaryDir folder;
    // The folder exists but the file is never made, so the path names a missing file.
    const QString missing = folder.filePath(QStringLiteral("house.vireloft"));
    MessageWatcher messages;
    start({"vireloft", missing.toStdString()});
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text,
             QStringLiteral("\"house.vireloft\" could not be opened.\n\nThe file does not exist."));
    QVERIFY(shell().launcher()->isVisible());
    // A failed open leaves the document without a path.
    QVERIFY(shell().document().filePath().isEmpty());
    for (ModuleId id : ModuleLoadOrder) QVERIFY(!shell().module(id));
  }

  void aDesignPathThatIsNoFileOrNoNameIsRefusedAtOnceWithItsReason_data() {
    QTest::addColumn<QByteArray>("name");  // in a folder of the test's; empty: the folder itself
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << QByteArray("pipe.vireloft") << "It is a named pipe, not a file.";
    QTest::newRow("folder") << QByteArray() << "It is a folder, not a file.";
    QTest::newRow("not UTF-8") << QByteArray("h\xe4us.vireloft")
                               << "Its name is not valid UTF-8 text: rename the file, then open "
                                  "it.";
    // 300 bytes is more than a single name may have on common file systems, so the open fails with
    // the system's "File name too long" text.
    QTest::newRow("too long") << QByteArray(300, 'h') << "It cannot be read: File name too long.";
  }
  void aDesignPathThatIsNoFileOrNoNameIsRefusedAtOnceWithItsReason() {
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Kept as raw bytes in the local encoding, so the invalid name reaches the file system
    // unchanged.
    const QByteArray base = QFile::encodeName(folder.path());
    const QByteArray path = name.isEmpty() ? base : base + '/' + name;
    // Only the pipe row makes something on disk here; the folder row uses the temporary folder
    // itself, and the too-long row leaves nothing.
    if (name.endsWith("pipe.vireloft")) QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    if (name.contains('\xe4')) {
      // The invalid name is created through POSIX open on its raw bytes, so the refusal comes from
      // the name and not from a missing file.
      const int made = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
      QVERIFY(made >= 0);
      ::close(made);
    }
    MessageWatcher messages;
    start({"vireloft", path.toStdString()});
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    // The expected name is derived the same way the message shows it; for the folder row it is the
    // temporary folder's last component.
    const QString shown = QFileInfo(QFile::decodeName(path)).fileName();
    QCOMPARE(seen[0].text, QStringLiteral("\"%1\" could not be opened.\n\n%2").arg(shown, reason));
    QVERIFY(shell().launcher()->isVisible());
    for (ModuleId id : ModuleLoadOrder) QVERIFY(!shell().module(id));
  }
};

VIRELOFT_UI_TEST(ProgramTest)
#include "program_test.moc"
