/*
 * Exercises the FILE menu end to end: window titles, New, Open, Save and Save As, the question
 * before changes are lost, the recent designs and the recovery copy. Each test gets its own
 * temporary folder and starts with the application data and settings cleared; startRun then builds
 * a shell with every tool loaded, shows the expansion tank tool, and installs file dialogs that
 * fail the test if they appear. saveAs and some tests install dialogs that answer with a chosen
 * path. Saved files are read back and parsed with the design reader to check what they hold.
 */
#include "shell/designdocument.h"

#include <sys/stat.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/designfile.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/launcher.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/fulldisk.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::shell::DesignDocument;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

namespace {

const QString TankTitle = QStringLiteral("Expansion Tank Sizer    Lernova  V. 1.02");

// A file that cannot be opened reads as empty, so a file that must not exist can be compared with
// an empty array.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper only; the caller carries on after a failure, though
// the test is already marked failed.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The file's permission bits, or −1 when stat fails, for checking that copies are readable by
// their owner only (0600).
int modeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The expansion tank design of a design file's text.
vireloft::expansion::ExpansionDesign tankOf(const QByteArray& text) {
  const auto reading = vireloft::app::ReadDesign(text.toStdString());
  // A text that does not read as a design fails the test with the reader's error and yields a
  // default design.
  if (!reading.design) {
    QTest::qFail(qPrintable(QString::fromStdString(reading.error)), __FILE__, __LINE__);
    return {};
  }
  return reading.design->expansion;
}

}  // namespace

// The FILE menu and what it does for every tool: titles, saving, opening, the question before
// changes are lost, the recent designs and the recovery copy.
class DesignDocumentTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  std::unique_ptr<QTemporaryDir> folder_;

  DesignDocument& document() { return fixture_.shell()->document(); }
  ModuleWindow* tank() { return fixture_.shell()->module(ModuleId::Expansion); }
  QString path(const QString& name) { return folder_->filePath(name); }
  // Menu actions are looked up in the tank window; every tool window carries the same set, as the
  // first test checks.
  QAction* item(const QString& name) { return find<QAction>(tank(), name); }
  // The relief valve field, whose start value is 30 in every run.
  QString relief() { return find<QLineEdit>(tank(), "Relief")->text(); }

  // A new run of the program: a fresh shell with every module loaded and the tank on screen.
  void startRun() {
    // LoadAllModules makes every tool so titles and menus can be checked in each; the dialogs
    // installed next fail any path that would stop to ask a user for a file.
    fixture_.makeShell().LoadAllModules();
    document().setSaveDialog([](QWidget*, const QString&) {
      QTest::qFail("no save dialog was expected", __FILE__, __LINE__);
      return QString();
    });
    document().setOpenDialog([](QWidget*, const QString&) {
      QTest::qFail("no open dialog was expected", __FILE__, __LINE__);
      return QString();
    });
    fixture_.shell()->showModule(ModuleId::Expansion);
    activate(tank());
  }
  void enter(const QString& name, const QString& text) {
    auto* field = find<NumericField>(tank(), name);
    typeInto(field, text);
    pressEnter(field);
  }
  void saveAs(const QString& file) {
    // The chosen path is captured by value, so the dialog keeps answering with it until a later
    // call replaces the dialog.
    document().setSaveDialog([file](QWidget*, const QString&) { return file; });
    item("SaveDesignAs")->trigger();
  }
  QStringList titles() {
    QStringList all;
    // Titles in module load order, matched against toolTitles, which uses the same order.
    for (ModuleId id : ModuleLoadOrder) all << fixture_.shell()->module(id)->windowTitle();
    return all;
  }
  // Each tool's own title with an optional suffix such as " - house.vireloft*".
  static QStringList toolTitles(const QString& suffix = {}) {
    QStringList all;
    for (ModuleId id : ModuleLoadOrder)
      all << vireloft::shell::qs(vireloft::shell::moduleInfo(id).title) + suffix;
    return all;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Each test starts with no recent designs and no recovery copy (in the tests' own home).
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings(QStringLiteral("Vireloft"), QStringLiteral("Vireloft")).clear();
    startRun();
  }
  void cleanup() {
    fixture_.tearDown();
    folder_.reset();
  }

  void theFileMenuComesFirstInEveryToolWindow() {
    for (ModuleId id : ModuleLoadOrder) {
      ModuleWindow* window = fixture_.shell()->module(id);
      // The menu bar holds FILE, then EDIT, then the EXIT action, in every tool window.
      QMenu* file = window->menuBar()->actions().constFirst()->menu();
      QVERIFY(file);
      QCOMPARE(file->objectName(), QStringLiteral("FileMenu"));
      QCOMPARE(file->title(), QStringLiteral("FILE"));
      QCOMPARE(window->menuBar()->actions().at(1)->menu()->objectName(),
               QStringLiteral("EditMenu"));
      QCOMPARE(window->menuBar()->actions().at(2)->objectName(), QStringLiteral("EXIT"));
      const struct {
        const char* name;
        const char* text;
        QKeySequence keys;
      } items[] = {{"NewDesign", "New", QKeySequence(QStringLiteral("Ctrl+N"))},
                   {"OpenDesign", "Open…", QKeySequence(QStringLiteral("Ctrl+O"))},
                   {"SaveDesign", "Save", QKeySequence(QStringLiteral("Ctrl+S"))},
                   {"SaveDesignAs", "Save As…", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
                   {"RecoverDesign", "Recover Last Design", QKeySequence()}};
      for (const auto& expected : items) {
        QAction* action = find<QAction>(window, QLatin1String(expected.name));
        QCOMPARE(action->text(), QString::fromUtf8(expected.text));
        QCOMPARE(action->shortcut(), expected.keys);
        QVERIFY(file->actions().contains(action));
      }
      auto* recent = find<QMenu>(window, "RecentDesigns");
      QCOMPARE(recent->title(), QStringLiteral("Recent Designs"));
      QVERIFY(file->actions().contains(recent->menuAction()));
      QVERIFY(!recent->isEnabled());                                  // nothing opened or saved yet
      QVERIFY(!find<QAction>(window, "RecoverDesign")->isEnabled());  // nothing kept yet
    }
  }

  void theTitlesNameTheDesignFileOnceThereIsOneAndMarkUnsavedChanges() {
    QCOMPARE(titles(), toolTitles());
    // Without a file no mark appears, even after a change.
    enter("Relief", "40");
    QCOMPARE(titles(), toolTitles());  // no file: the tools' own titles, changes or not

    saveAs(path("house.vireloft"));
    QCOMPARE(titles(), toolTitles(QStringLiteral(" - house.vireloft")));
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - house.vireloft"));
    enter("Relief", "42");
    QCOMPARE(titles(), toolTitles(QStringLiteral(" - house.vireloft*")));
    enter("Relief", "40");  // back to what the file holds
    QCOMPARE(titles(), toolTitles(QStringLiteral(" - house.vireloft")));
    enter("Relief", "44");
    // Ctrl+S writes to the current file without a dialog, and the title loses its change mark.
    QTest::keyClick(tank(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(titles(), toolTitles(QStringLiteral(" - house.vireloft")));
    QCOMPARE(tankOf(contents(path("house.vireloft"))).reliefSetting, 44.0);

    // New: the start of the program, in the same place, with the tools' own titles again.
    const QRect place = tank()->geometry();
    // The wait lets the tool become visible again before its place and values are compared.
    QTest::keyClick(tank(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(tank()->isVisible(), 2000);
    QCOMPARE(tank()->geometry(), place);
    QCOMPARE(relief(), QStringLiteral("30"));
    QCOMPARE(titles(), toolTitles());
    QVERIFY(document().filePath().isEmpty());
  }

  void saveAsAddsTheSuffixAndTakesTheEntryStillBeingTyped() {
    auto* field = find<NumericField>(tank(), "PipeLengthExp(0)");
    typeInto(field, QStringLiteral("12345"));  // no Enter yet, and beyond the 10000 ft limit
    const int beepsBefore = beeps();
    // The name has no suffix, so .vireloft is added; the value still being typed is clamped to
    // 10,000 with one beep before the file is written.
    saveAs(path("house"));
    // Checked as Enter would check it, then saved.
    QCOMPARE(beeps(), beepsBefore + 1);
    QCOMPARE(field->text(), QStringLiteral("10000"));
    QCOMPARE(document().filePath(), path("house.vireloft"));
    QCOMPARE(tankOf(contents(path("house.vireloft"))).tubeLength[0], 10000.0);
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - house.vireloft"));
    // A name with a suffix of its own keeps it.
    saveAs(path("house.v2"));
    QVERIFY(QFileInfo::exists(path("house.v2")));
  }

  void aFailedSaveKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason");
    // The file system takes the name but no name longer, so the file written beside it, whole
    // before it replaces the old one, cannot be made.
    QTest::newRow("no room beside the file")
        << QString(246, QLatin1Char('h')) + QStringLiteral(".vireloft") << true
        << QStringLiteral("File name too long.\n\nThe file keeps what it held before.");
    QTest::newRow("no such folder") << QStringLiteral("gone/house.vireloft") << false
                                    << QStringLiteral(
                                           "the folder %1 does not exist.\n\n"
                                           "Nothing was written.");
  }
  void aFailedSaveKeepsTheOldFileAndSaysWhy() {
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    const QString file = path(name);
    const QByteArray old = "the design saved before\n";
    if (oldFile) writeFile(file, old);
    enter("Relief", "40");
    MessageWatcher messages;
    saveAs(file);
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
    if (reason.contains(QStringLiteral("%1")))
      reason = reason.arg(folder_->filePath(QStringLiteral("gone")));
    QCOMPARE(
        seen[0].text,
        QStringLiteral("\"%1\" could not be saved: %2").arg(QFileInfo(file).fileName(), reason));
    // Either the old bytes or no file at all remain, and no other file, such as a partly written
    // one, is left in the folder.
    QCOMPARE(contents(file), oldFile ? old : QByteArray());
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             oldFile ? QStringList{QFileInfo(file).fileName()} : QStringList());
    // A failed Save As does not adopt the new name: the design still has no file, so the titles
    // are the tools' own.
    QVERIFY(document().filePath().isEmpty());
    QCOMPARE(titles(), toolTitles());
  }

  void aFileThatIsNotADesignIsRefusedAndTheDesignStays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // empty: no such file
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << "notes.vireloft" << QByteArray("Relief 40\n")
                              << "This file is not a Vireloft design: it is not JSON text "
                                 "(syntax error at line 1, column 1).";
    QTest::newRow("another format")
        << "other.vireloft" << QByteArray("{\"format\": \"spreadsheet\", \"version\": 1}")
        << "This file is not a Vireloft design: its format is \"spreadsheet\", not "
           "\"vireloft-design\".";
    QTest::newRow("a newer program's")
        << "newer.vireloft" << QByteArray("{\"format\": \"vireloft-design\", \"version\": 7}")
        << "This design was saved by a newer version of Vireloft (design file version 7); this "
           "version opens version 1 files.";
    QTest::newRow("no such file") << "missing.vireloft" << QByteArray()
                                  << "The file does not exist.";
  }
  void aFileThatIsNotADesignIsRefusedAndTheDesignStays() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    if (!bytes.isEmpty()) writeFile(path(name), bytes);
    saveAs(path("house.vireloft"));
    enter("Relief", "40");
    // A saved file and a change since give Open a reason to ask; the single message received shows
    // the refusal came first and no save question followed.
    const QStringList before = shownState(tank());
    document().setOpenDialog([this, name](QWidget*, const QString&) { return path(name); });
    MessageWatcher messages;
    item("OpenDesign")->trigger();  // refused before the changes to house.vireloft are asked about
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
    QCOMPARE(seen[0].text, QStringLiteral("\"%1\" could not be opened.\n\n%2").arg(name, reason));
    QCOMPARE(shownState(tank()), before);
    QCOMPARE(document().filePath(), path("house.vireloft"));
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - house.vireloft*"));
  }

  void aFolderIsRefusedAsADesign() {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("designs.vireloft")));
    MessageWatcher messages;
    // openFile returns false for a folder and says so in one message.
    QVERIFY(!document().openFile(tank(), path("designs.vireloft")));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("\"designs.vireloft\" could not be opened.\n\n"
                                          "It is a folder, not a file."));
  }

  // Values outside their limits are corrected as typing them would be, each listed as old -> new
  // in one message, and the design then differs from the file, hence the change mark.
  void theCorrectionsOfAnOpenedDesignComeInOneMessage() {
    writeFile(path("typed.vireloft"),
              "{\"format\": \"vireloft-design\", \"version\": 1,"
              " \"expansion\": {\"reliefSetting\": 80, \"staticPressure\": -3}}");
    MessageWatcher messages;
    QVERIFY(document().openFile(tank(), path("typed.vireloft")));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text,
             QStringLiteral("\"typed.vireloft\" was opened with these corrections, as if its "
                            "values had been typed:\n\n"
                            "Expansion Tank Sizer: static pressure: -3 -> 0\n"
                            "Expansion Tank Sizer: relief valve setting: 80 -> 50"));
    QCOMPARE(relief(), QStringLiteral("50"));
    // The tools hold what the file does not: a change to save.
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - typed.vireloft*"));
  }

  // 16 corrections, four tube lengths plus three rooms times four values, are more than the
  // message shows at once; all 16 lines go into the detailed text.
  void manyCorrectionsAreShortenedWithAllOfThemInTheDetails() {
    // Four tube lengths and four values of each of three rooms beyond their limits.
    const QByteArray room =
        "{\"IndoorTemp\": 99, \"Volume\": 600000, \"AirChanges\": 11, "
        "\"WallRValue\": 200}";
    writeFile(path("long.vireloft"),
              "{\"format\": \"vireloft-design\", \"version\": 1, \"expansion\": {\"tubeLength\": "
              "[20000, 20000, 20000, 20000]}, \"roomLoad\": {\"Rooms\": [" +
                  room + ", " + room + ", " + room + "]}}");
    QString details;
    // The callback copies the message box's detailed text and accepts the box, so openFile can
    // return; any other modal is left alone.
    ExpectModal expect([&details](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      details = box->detailedText();
      box->accept();
      return true;
    });
    QVERIFY(document().openFile(tank(), path("long.vireloft")));
    const QStringList lines = details.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 16);
    QVERIFY(
        lines.contains(QStringLiteral("Expansion Tank Sizer: tube line 4, length: 20000 -> "
                                      "10000")));
  }

  void exitAndTheCloseBoxAskBeforeChangesToTheFileAreLost_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<double>("saved");  // the relief setting in the file afterwards
    for (bool closeBox : {false, true}) {
      const char* how = closeBox ? "close box" : "EXIT";
      // Save writes the typed 45; Discard and Cancel leave the 30 saved first; only Cancel keeps
      // the program running.
      QTest::addRow("%s, Save", how) << closeBox << int(QMessageBox::Save) << true << 45.0;
      QTest::addRow("%s, Discard", how) << closeBox << int(QMessageBox::Discard) << true << 30.0;
      QTest::addRow("%s, Cancel", how) << closeBox << int(QMessageBox::Cancel) << false << 30.0;
    }
  }
  void exitAndTheCloseBoxAskBeforeChangesToTheFileAreLost() {
    QFETCH(bool, closeBox);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(double, saved);
    saveAs(path("house.vireloft"));
    // The entry is still being typed when the user ends the program: it is a change too.
    typeInto(find<NumericField>(tank(), "Relief"), QStringLiteral("45"));
    // The watcher answers the question with the row's button.
    MessageWatcher messages(static_cast<QMessageBox::StandardButton>(answer));
    if (closeBox) {
      tank()->close();
    } else {
      find<QAction>(tank(), "EXIT")->trigger();
    }
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
    QCOMPARE(seen[0].text, QStringLiteral("Save changes to house.vireloft?"));
    // quits counts the program's end: once after Save or Discard, never after Cancel.
    QCOMPARE(fixture_.quits(), ends ? 1 : 0);
    QCOMPARE(tank() != nullptr && tank()->isVisible(), !ends);
    QCOMPARE(tankOf(contents(path("house.vireloft"))).reliefSetting, saved);
  }

  void withoutAFileOrWithoutChangesTheProgramEndsWithoutAQuestion() {
    enter("Relief", "40");
    // Ctrl+Q with a change but no file ends the program at once, with no question.
    QTest::keyClick(tank(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(fixture_.quits(), 1);

    // A new run with a saved, unchanged design: the close box ends it without a question, and
    // quits counts 1 again for this run.
    startRun();
    saveAs(path("house.vireloft"));
    tank()->close();
    QCOMPARE(fixture_.quits(), 1);
  }

  void newAndOpenAskBeforeChangesToTheFileAreLost() {
    // Cancel keeps the changed design; Discard starts anew without writing, so the file still
    // holds the 30 saved first.
    saveAs(path("house.vireloft"));
    enter("Relief", "40");
    {
      MessageWatcher messages(QMessageBox::Cancel);
      item("NewDesign")->trigger();
      QCOMPARE(messages.take().size(), 1);
    }
    QCOMPARE(relief(), QStringLiteral("40"));  // kept
    {
      MessageWatcher messages(QMessageBox::Discard);
      item("NewDesign")->trigger();
      QCOMPARE(messages.take().size(), 1);
    }
    QCOMPARE(relief(), QStringLiteral("30"));
    QCOMPARE(tankOf(contents(path("house.vireloft"))).reliefSetting, 30.0);
  }

  // EXIT ends the run and keeps the design as a recovery copy, which the next run offers through
  // Recover Last Design.
  void theRecoveryCopyBringsBackTheDesignOfARunEndedByExit() {
    enter("Relief", "41");
    enter("PipeLengthExp(3)", "12");
    find<QAction>(tank(), "EXIT")->trigger();
    QCOMPARE(fixture_.quits(), 1);
    // The recovery copy exists at once after EXIT, before any new run starts.
    QVERIFY(document().hasRecoveryCopy());

    startRun();  // the next run starts at the start values
    QCOMPARE(relief(), QStringLiteral("30"));
    QVERIFY(item("RecoverDesign")->isEnabled());
    item("RecoverDesign")->trigger();
    QCOMPARE(relief(), QStringLiteral("41"));
    QCOMPARE(find<QLineEdit>(tank(), "PipeLengthExp(3)")->text(), QStringLiteral("12"));
    QCOMPARE(titles(), toolTitles());  // a recovered design has no file
    QVERIFY(document().filePath().isEmpty());
  }

  // A run that ends with no change leaves the earlier recovery copy, so 41 comes back two runs
  // later.
  void aRunEndedAtTheStartValuesKeepsTheEarlierRecoveryCopy() {
    enter("Relief", "41");
    tank()->close();
    startRun();
    find<QAction>(tank(), "EXIT")->trigger();  // nothing typed in this run
    startRun();
    item("RecoverDesign")->trigger();
    QCOMPARE(relief(), QStringLiteral("41"));
  }

  // The design opened from the launcher reaches the recovery copy when closing the launcher ends
  // the run.
  void aRunEndedFromTheLauncherKeepsItsDesignToo() {
    fixture_.makeShell().start();
    // The file holds a default design whose only change is a relief setting of 47.
    writeFile(path("house.vireloft"), QByteArray::fromStdString(vireloft::app::WriteDesign([] {
                vireloft::app::Design design;
                design.expansion.reliefSetting = 47;
                return design;
              }())));
    QVERIFY(document().openFile(fixture_.shell()->launcher(), path("house.vireloft")));
    fixture_.shell()->launcher()->close();
    QCOMPARE(fixture_.quits(), 1);
    QCOMPARE(tankOf(contents(document().recoveryPath())).reliefSetting, 47.0);
  }

  void workNotSavedAnywhereIsKeptBeforeNewReplacesIt() {
    // Discarding a design that has no file still keeps it as the recovery copy, so recovering
    // brings back 43.
    enter("Relief", "43");
    {
      MessageWatcher messages(QMessageBox::Discard);
      item("NewDesign")->trigger();
      QCOMPARE(messages.take().size(), 1);
    }
    QCOMPARE(relief(), QStringLiteral("30"));
    item("RecoverDesign")->trigger();  // the recovered design is the start's no more: no question
    QCOMPARE(relief(), QStringLiteral("43"));
  }

  void newAndOpenAskBeforeAChangedDesignWithoutAFileIsDiscarded() {
    // At the start values nothing is asked.
    item("NewDesign")->trigger();
    const QString other = path(QStringLiteral("other.vireloft"));
    writeFile(other, QByteArray::fromStdString(vireloft::app::WriteDesign({})));
    typeInto(find<NumericField>(tank(), "Relief"), QStringLiteral("44"));  // not yet entered
    {
      MessageWatcher messages(QMessageBox::Cancel);
      item("NewDesign")->trigger();
      const auto seen = messages.take();
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen[0].title, QStringLiteral("Vireloft"));
      QCOMPARE(seen[0].text, QStringLiteral("Discard the unsaved design?"));
    }
    QCOMPARE(relief(), QStringLiteral("44"));  // kept, and entered as leaving the field would
    {
      MessageWatcher messages(QMessageBox::Cancel);
      // Open asks the same question; Cancel leaves both the typed value and the design's lack of a
      // file.
      QVERIFY(!document().openFile(tank(), other));
      QCOMPARE(messages.take().size(), 1);
    }
    QCOMPARE(relief(), QStringLiteral("44"));
    QVERIFY(document().filePath().isEmpty());
    {
      MessageWatcher messages(QMessageBox::Discard);
      // Discard opens the file, whose start values replace the typed 44.
      QVERIFY(document().openFile(tank(), other));
      QCOMPARE(messages.take().size(), 1);
    }
    QCOMPARE(relief(), QStringLiteral("30"));
    QCOMPARE(document().filePath(), other);
    // EXIT still ends such a design without a question; its recovery copy keeps it.
    enter("Relief", "45");
    // The design now has a file, yet EXIT after New and a change still asks nothing, and the
    // recovery copy holds 46.
    QVERIFY(document().saveTo(tank(), other));
    item("NewDesign")->trigger();
    enter("Relief", "46");
    find<QAction>(tank(), "EXIT")->trigger();
    QCOMPARE(fixture_.quits(), 1);
    QCOMPARE(tankOf(contents(document().recoveryPath())).reliefSetting, 46.0);
  }

  void aFullDiskLeavesTheDesignFileWholeAndSaysWhy_data() {
    QTest::addColumn<bool>("realDisk");
    QTest::newRow("a write that fails part-way") << false;
    QTest::newRow("a file system that is full") << true;
  }
  void aFullDiskLeavesTheDesignFileWholeAndSaysWhy() {
    QFETCH(bool, realDisk);
    // The real-disk row needs a small file system of its own and is skipped, with the reason,
    // where one cannot be mounted.
    SmallDisk disk(64);
    if (realDisk && !disk.mounted()) QSKIP(qPrintable(disk.whyNot()));
    const QString file = realDisk ? disk.filePath(QStringLiteral("house.vireloft"))
                                  : path(QStringLiteral("house.vireloft"));
    enter("Relief", "40");
    saveAs(file);
    const QByteArray saved = contents(file);
    QCOMPARE(tankOf(saved).reliefSetting, 40.0);
    enter("Relief", "42");
    MessageWatcher messages;
    {
      // Either failure lasts only for the Ctrl+S: the disk is filled, or writes fail after half
      // the size of the saved file, and the block's end removes the FailingWrites.
      std::unique_ptr<FailingWrites> failing;
      if (realDisk) {
        disk.fillLeaving(0);
      } else {
        failing = std::make_unique<FailingWrites>(saved.size() / 2);
      }
      QTest::keyClick(tank(), Qt::Key_S, Qt::ControlModifier);
    }
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("\"house.vireloft\" could not be saved: No space left on "
                                          "device.\n\nThe file keeps what it held before."));
    QCOMPARE(contents(file), saved);
    // Only house.vireloft remains: no partly written file is left beside it.
    QCOMPARE(QFileInfo(file).dir().entryList({QStringLiteral("house*")}, QDir::Files),
             QStringList{QStringLiteral("house.vireloft")});
    // The change is still unsaved, so the change mark stays in the title.
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - house.vireloft*"));
  }

  void aFullDiskLeavesTheRecoveryCopyAsItWas() {
    enter("Relief", "41");
    find<QAction>(tank(), "EXIT")->trigger();
    const QByteArray kept = contents(document().recoveryPath());
    QCOMPARE(tankOf(kept).reliefSetting, 41.0);
    // The recovery copy is readable and writable by its owner only.
    QCOMPARE(modeOf(document().recoveryPath()), 0600);
    startRun();
    enter("Relief", "42");
    {
      FailingWrites full(100);
      // A recovery copy that cannot be written only logs a warning; ignoreMessage both requires
      // that warning and keeps it from failing the test.
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression(QStringLiteral("recovery copy .* could not be "
                                                             "written: No space left on device")));
      find<QAction>(tank(), "EXIT")->trigger();
    }
    QCOMPARE(contents(document().recoveryPath()), kept);
  }

  void aPipeADeviceOrAFolderIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo"
                                << "It is a named pipe, not a file.";
    QTest::newRow("device") << "device"
                            << "It is a device, not a file.";
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file.";
    QTest::newRow("name too long") << "long"
                                   << "It cannot be read: File name too long.";
  }
  void aPipeADeviceOrAFolderIsRefusedAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString file = path(QStringLiteral("house.vireloft"));
    // An ordinary open of a named pipe blocks until a writer comes, and /dev/zero never ends, so
    // both must be refused by their kind.
    if (kind == QLatin1String("fifo")) {
      QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (kind == QLatin1String("device")) {
      file = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("folder")) {
      QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("house.vireloft")));
    } else {
      // 300 characters exceed the file name limit, so the file cannot even be read.
      file = path(QString(300, QLatin1Char('h')) + QStringLiteral(".vireloft"));
    }
    MessageWatcher messages;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!document().openFile(tank(), file));
    QVERIFY(clock.elapsed() < 5000);  // never waits for a writer or reads without end
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QStringLiteral("\"%1\" could not be opened.\n\n%2")
                               .arg(QFileInfo(file).fileName(), reason));
    // Nothing was loaded: the relief keeps its start value.
    QCOMPARE(relief(), QStringLiteral("30"));
  }

  void aRunKeepsACopyOfItsDesignShortlyAfterEachChangeAndDropsItAtItsEnd() {
    // A session keeps a copy of the design at sessionCopyPath while it runs.
    document().startSession(tank());
    QVERIFY(document().sessionRunning());
    const QString copy = document().sessionCopyPath();
    auto* field = find<NumericField>(tank(), "Relief");
    typeInto(field, QStringLiteral("41"));
    // 1.5 s pass with no copy while the value is only typed; after Enter and one more change the
    // copy appears within 3 s.
    QTest::qWait(1500);
    QVERIFY(!QFileInfo::exists(copy));  // a value being typed is no change yet
    pressEnter(field);
    enter("PipeLengthExp(3)", "12");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), 3000);
    const auto kept = tankOf(contents(copy));
    QCOMPARE(kept.reliefSetting, 41.0);
    QCOMPARE(kept.tubeLength[3], 12.0);
    QCOMPARE(modeOf(copy), 0600);
    find<QAction>(tank(), "EXIT")->trigger();
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!document().sessionRunning());
    // Ending the run removes the copy and leaves its folder empty, while the recovery copy keeps
    // the last design.
    QCOMPARE(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files), QStringList());
    QCOMPARE(tankOf(contents(document().recoveryPath())).tubeLength[3], 12.0);
  }

  void theLauncherOpensRecentAndRecoveredDesignsWithoutATool() {
    enter("Relief", "47");
    saveAs(path(QStringLiteral("house.vireloft")));
    find<QAction>(tank(), "EXIT")->trigger();
    fixture_.makeShell().start();
    QWidget* launcher = fixture_.shell()->launcher();
    QMenu* file = find<QMenu>(launcher, "FileMenu");
    QCOMPARE(file->title(), QStringLiteral("FILE"));
    QCOMPARE(find<QAction>(launcher, "OpenDesign")->text(), QStringLiteral("Open…"));
    QCOMPARE(find<QAction>(launcher, "OpenDesign")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(find<QMenu>(launcher, "RecentDesigns")->title(), QStringLiteral("Recent Designs"));
    QVERIFY(find<QAction>(launcher, "RecoverDesign")->isEnabled());
    // The recent list is built when the FILE menu is about to show, so the signal is emitted here
    // before RecentDesign(0) is looked up.
    emit file->aboutToShow();
    find<QAction>(launcher, "RecentDesign(0)")->trigger();
    QVERIFY(launcher->isVisible());  // the design opens behind it
    QCOMPARE(fixture_.shell()->document().filePath(), path(QStringLiteral("house.vireloft")));
    QCOMPARE(relief(), QStringLiteral("47"));
    document().setOpenDialog(
        [this](QWidget*, const QString&) { return path(QStringLiteral("house.vireloft")); });
    find<QAction>(launcher, "OpenDesign")->trigger();
    QCOMPARE(document().filePath(), path(QStringLiteral("house.vireloft")));
    // Recovering drops the file name; the copy written at EXIT holds 47.
    find<QAction>(launcher, "RecoverDesign")->trigger();
    QVERIFY(document().filePath().isEmpty());
    QCOMPARE(relief(), QStringLiteral("47"));
  }

  void recentDesignsListTheLastFiveSavedOrOpened() {
    // Six saves, relief 31 to 36, keep only the five newest, newest first, so house1 drops out.
    for (int i = 1; i <= 6; ++i) {
      enter("Relief", QString::number(30 + i));
      saveAs(path(QStringLiteral("house%1.vireloft").arg(i)));
    }
    QCOMPARE(document().recentDesigns(),
             (QStringList{path("house6.vireloft"), path("house5.vireloft"), path("house4.vireloft"),
                          path("house3.vireloft"), path("house2.vireloft")}));
    auto* recent = find<QMenu>(tank(), "RecentDesigns");
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->actions().size(), 5);
    QCOMPARE(recent->actions().at(0)->text(), QStringLiteral("&1 house6.vireloft"));
    QCOMPARE(recent->actions().at(4)->text(), QStringLiteral("&5 house2.vireloft"));

    // Every window's menu lists them; opening one puts it first.
    find<QAction>(fixture_.shell()->module(ModuleId::RoomLoad), "RecentDesign(2)")->trigger();
    // RecentDesign(2) was house4, the third entry; opening it moves it first: house4, house6,
    // house5, house3, house2.
    QCOMPARE(relief(), QStringLiteral("34"));
    QCOMPARE(tank()->windowTitle(), TankTitle + QStringLiteral(" - house4.vireloft"));
    QCOMPARE(document().recentDesigns().constFirst(), path("house4.vireloft"));

    // A design that is gone is refused and leaves the list.
    QVERIFY(QFile::remove(path("house5.vireloft")));
    MessageWatcher messages;
    // RecentDesign(2) is now house5, whose file was removed: it is refused with one message and
    // dropped, leaving four entries.
    find<QAction>(tank(), "RecentDesign(2)")->trigger();
    QCOMPARE(messages.take().size(), 1);
    QVERIFY(!document().recentDesigns().contains(path("house5.vireloft")));
    QCOMPARE(recent->actions().size(), 4);
  }
};

VIRELOFT_UI_TEST(DesignDocumentTest)
#include "designdocument_test.moc"
