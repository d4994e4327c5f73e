/*
 * Drives the design comparison window through the shell as a user would: the example design is
 * opened in the tools, a copy with two changed values is written to a temporary folder, and the
 * CompareDesign action compares the open design with that copy. The comparer's open dialog is
 * replaced by a lambda that returns the copy's path, so no dialog appears. The tests check the
 * rows against CompareDesigns run on the two files' own solved results, the live update while
 * shown and the pause while hidden, the clipboard text and HTML, refusal of a non-design file, and
 * accessible names. init writes the copy and makes a fresh shell before each test; cleanup tears
 * the shell down, then deletes the folder.
 */
#include "app/designcomparison.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <nlohmann/json.hpp>

#include "app/designresults.h"
#include "shell/designdocument.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using namespace vireloft::app;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::qs;

namespace {

// The same file is opened in the tools and read directly for the expected rows, so both sides of
// each check start from identical input.
const QString Example = QStringLiteral(VIRELOFT_SOURCE_DIR "/docs/example.vireloft");

// An unreadable file gives an empty array instead of an error; callers hand the bytes straight to
// a JSON parser or to ReadDesign.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the top-level items, the section headings, whose text sits in column 0.
QStringList headings(QTreeWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(0);
  return texts;
}

// Every row under the headings: item, this design, other design, difference.
QStringList rowsOf(QTreeWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* heading = list->topLevelItem(i);
    for (int j = 0; j < heading->childCount(); ++j) {
      QStringList cells;
      // The four cells are joined with " | " so a test can match a whole row as one string, for
      // example "Supply temperature | 170 °F | 160 °F | -10 °F".
      for (int c = 0; c < 4; ++c) cells << heading->child(j)->text(c);
      rows << cells.join(QLatin1String(" | "));
    }
  }
  return rows;
}

}  // namespace

// "Compare With…": another design file beside the design in the tools.
class DesignComparisonTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;
  // Held by pointer so init can make a fresh folder for each test and cleanup can destroy it,
  // which by QTemporaryDir's default removes the folder and the copy in it.
  std::unique_ptr<QTemporaryDir> folder_;
  QString copy_;  // the example with another baseboard supply temperature and kitchen window

  vireloft::shell::Shell& shell() { return *fixture_.shell(); }
  ModuleWindow* window(ModuleId id) { return shell().module(id); }
  DesignComparer& comparer() { return *DesignComparer::of(shell()); }

  // The example in the tools, the baseboard simulator on screen.
  void openExample() {
    // All modules are loaded so the room load window exists when a test later switches to it;
    // processEvents at the end lets work queued by opening the file run before the windows are
    // read.
    shell().LoadAllModules();
    shell().showModule(ModuleId::Baseboard);
    activate(window(ModuleId::Baseboard));
    QVERIFY(shell().document().openFile(window(ModuleId::Baseboard), Example));
    QCoreApplication::processEvents();
  }
  DesignComparison* compareWithCopy() {
    // The dialog is swapped for a lambda that ignores its arguments and returns the copy's path,
    // so triggering CompareDesign compares with the copy without user input.
    comparer().setOpenDialog([this](QWidget*, const QString&) { return copy_; });
    find<QAction>(window(ModuleId::Baseboard), QStringLiteral("CompareDesign"))->trigger();
    DesignComparison* shown = comparer().window();
    if (!shown || !shown->isVisible()) QTest::qFail("no comparison shown", __FILE__, __LINE__);
    return shown;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    // The copy differs from the example in two values only: the baseboard supply temperature
    // becomes 160 °F where the example has 170, and the window area of room index 1, the kitchen,
    // becomes 30 sq ft where the example has 24.
    nlohmann::json copy = nlohmann::json::parse(contents(Example).toStdString());
    copy["baseboard"]["supply"]["temperature"] = 160;
    copy["roomLoad"]["Rooms"][1]["WindowArea"] = 30;
    copy_ = folder_->filePath(QStringLiteral("alternative.vireloft"));
    QFile file(copy_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(copy.dump(2)));
    file.close();
    fixture_.makeShell();
  }
  void cleanup() {
    fixture_.tearDown();
    folder_.reset();
  }

  // The windows' own states give the rows the design file's do (designresults.h; the values
  // themselves are worked out by hand in comparisontable_test.cpp).
  void theWindowListsWhatDiffersAsTheDesignsOwnResultsDo() {
    openExample();
    DesignComparison* comparison = compareWithCopy();
    QCOMPARE(comparison->objectName(), QStringLiteral("DesignComparison"));
    // The expected rows come from the files alone: each is read, solved and listed, and the two
    // lists compared, the chain the window must match from the tools' own state.
    const DesignReading mine = ReadDesign(contents(Example).toStdString());
    const DesignReading theirs = ReadDesign(contents(copy_).toStdString());
    const std::vector<ComparisonRow> expected = CompareDesigns(
        ResultLists(SolveDesign(*mine.design)), ResultLists(SolveDesign(*theirs.design)));
    QCOMPARE(comparison->rows().size(), expected.size());
    // Pinning the count keeps the loop from passing when both sides agree on too few rows.
    QCOMPARE(expected.size(), std::size_t{26});  // 2 inputs, 8 room and 16 baseboard results
    for (std::size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(comparison->rows()[i].item, expected[i].item);
      QCOMPARE(comparison->rows()[i].thisText, expected[i].thisText);
      QCOMPARE(comparison->rows()[i].otherText, expected[i].otherText);
    }
    auto* list = find<QTreeWidget>(comparison, QStringLiteral("ComparisonList"));
    QCOMPARE(headings(list), QStringList({QStringLiteral("Room Heat Load Estimator: inputs"),
                                          QStringLiteral("Room Heat Load Estimator: results"),
                                          QStringLiteral("Series Baseboard Simulator: inputs"),
                                          QStringLiteral("Series Baseboard Simulator: results")}));
    // The difference is other minus this: 160 - 170 gives -10, shown signed and with the unit.
    QVERIFY(rowsOf(list).contains(
        QStringLiteral("Supply temperature | 170 \u00b0F | 160 \u00b0F | -10 \u00b0F")));
    QVERIFY(find<QLabel>(comparison, QStringLiteral("ComparedFile"))
                ->text()
                .contains(QStringLiteral("alternative.vireloft")));
    QVERIFY(!find<QLabel>(comparison, QStringLiteral("NoDifferences"))->isVisible());

    // With results only ticked the two input rows drop out: 26 - 2 leaves 24 rows under the two
    // results headings.
    find<QCheckBox>(comparison, QStringLiteral("ResultsOnly"))->setChecked(true);
    QCOMPARE(headings(list), QStringList({QStringLiteral("Room Heat Load Estimator: results"),
                                          QStringLiteral("Series Baseboard Simulator: results")}));
    QCOMPARE(rowsOf(list).size(), 24);
  }

  // While shown, the comparison follows the tools: the supply temperature typed as the other
  // design has it leaves only the kitchen's window and the loads it changes.
  void theComparisonFollowsTheToolsWhileShown() {
    openExample();
    DesignComparison* comparison = compareWithCopy();
    auto* list = find<QTreeWidget>(comparison, QStringLiteral("ComparisonList"));
    activate(window(ModuleId::Baseboard));
    auto* supply = find<NumericField>(window(ModuleId::Baseboard), QStringLiteral("Inlettemp"));
    // Entering 160 makes the supply match the copy, so every baseboard row goes; what stays is the
    // kitchen window input and its 8 room results, 9 rows.
    typeInto(supply, QStringLiteral("160"));
    pressEnter(supply);
    QCoreApplication::processEvents();
    QCOMPARE(headings(list), QStringList({QStringLiteral("Room Heat Load Estimator: inputs"),
                                          QStringLiteral("Room Heat Load Estimator: results")}));
    QCOMPARE(rowsOf(list).size(), 9);
    QCOMPARE(rowsOf(list).first(),
             QStringLiteral("Kitchen: Windows: area | 24 sq ft | 30 sq ft | +6 sq ft"));

    ModuleWindow* rooms = window(ModuleId::RoomLoad);
    // Area(1) is the field whose value 30 clears the kitchen window row; once it matches, the list
    // is empty and the no-differences label shows instead.
    shell().switchModule(*window(ModuleId::Baseboard), ModuleId::RoomLoad);
    activate(rooms);
    auto* windows = find<NumericField>(rooms, QStringLiteral("Area(1)"));
    typeInto(windows, QStringLiteral("30"));
    pressEnter(windows);
    QCoreApplication::processEvents();
    QCOMPARE(list->topLevelItemCount(), 0);
    auto* same = find<QLabel>(comparison, QStringLiteral("NoDifferences"));
    QVERIFY(same->isVisible());
    QCOMPARE(same->text(), QStringLiteral("The two designs have the same inputs and results."));

    // Hidden, it is left alone; shown again, it compares again.
    comparison->hide();
    typeInto(windows, QStringLiteral("24"));
    pressEnter(windows);
    QCoreApplication::processEvents();
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(comparer().compareFile(rooms, copy_));
    QCOMPARE(rowsOf(list).size(), 9);
  }

  void copyTablePutsTheRowsOnTheClipboardAsTextAndHtml() {
    openExample();
    DesignComparison* comparison = compareWithCopy();
    // The text form is a title line naming the compared file, a header line, then one
    // tab-separated line per row; the HTML form holds the same rows as a table.
    QTest::mouseClick(find<QPushButton>(comparison, QStringLiteral("CopyComparison")),
                      Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString text = data->text();
    QVERIFY(text.startsWith(QStringLiteral("Design comparison with alternative.vireloft\n")));
    QVERIFY(text.contains(QStringLiteral("Item\tThis design\tOther design\tDifference\n")));
    QVERIFY(
        text.contains(QStringLiteral("Kitchen: Windows: area\t24 sq ft\t30 sq ft\t+6 sq ft\n")));
    QVERIFY(
        text.contains(QStringLiteral("Zone 2: Total baseboard in circuit\t11 ft\t13 ft\t+2 ft\n")));
    const QString html = data->html();
    QVERIFY(html.contains(QStringLiteral("<table")));
    QVERIFY(html.contains(QStringLiteral("<td>Kitchen: Windows: area</td>")));

    // Copying follows the results-only filter, so the kitchen window input row is left out.
    find<QCheckBox>(comparison, QStringLiteral("ResultsOnly"))->setChecked(true);
    find<QPushButton>(comparison, QStringLiteral("CopyComparison"))->click();
    QVERIFY(
        !QApplication::clipboard()->mimeData()->text().contains(QStringLiteral("Windows: area")));
  }

  void aFileThatIsNoDesignIsRefusedWithItsReason() {
    openExample();
    // A plain text file that is not JSON, written in the test's own folder.
    const QString notes = folder_->filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a design");
    file.close();
    MessageWatcher messages;
    // compareFile returns false, exactly one message names the file, and no comparison window is
    // created.
    QVERIFY(!comparer().compareFile(window(ModuleId::Baseboard), notes));
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].text.startsWith(QStringLiteral("\"notes.txt\" could not be compared.")));
    QVERIFY(!comparer().window());
  }

  void everyControlOfTheWindowIsNamedForScreenReaders() {
    openExample();
    DesignComparison* comparison = compareWithCopy();
    // The object name is passed to QVERIFY2 so a failure says which control lacks an accessible
    // name.
    for (const char* name :
         {"ComparisonList", "ResultsOnly", "CopyComparison", "CloseComparison"}) {
      QWidget* control = find<QWidget>(comparison, QLatin1String(name));
      QAccessibleInterface* ax = QAccessible::queryAccessibleInterface(control);
      QVERIFY2(ax && !ax->text(QAccessible::Name).isEmpty(), name);
    }
    QTest::mouseClick(find<QPushButton>(comparison, QStringLiteral("CloseComparison")),
                      Qt::LeftButton);
    QVERIFY(!comparison->isVisible());
  }
};

VIRELOFT_UI_TEST(DesignComparisonTest)
#include "designcomparison_test.moc"
