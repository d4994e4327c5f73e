/*
 * Drives the piping data dialog through the baseboard window as a user would. Clicking the
 * window's piping button opens it, fields are typed and committed with Enter, and Accept, Cancel,
 * the close box or Escape end it. Each test starts from a fresh shell with the baseboard module
 * loaded and tears it down afterwards, so stored zone data never carries from one test to the
 * next. Checks read both the dialog's widgets and the window's stored system, and count beeps and
 * window recalculations to show which actions only validate and which calculate.
 */
#include "baseboard/pipingdatadialog.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "baseboard/baseboardwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::baseboard::BaseboardWindow;
using vireloft::baseboard::PipingDataDialog;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
using namespace vireloft::testing;

class PipingDataDialogTest : public QObject {
  Q_OBJECT

 private:
  // Builds the shell in init and is torn down in cleanup; window_ and dialog_ point into it and
  // are only valid between those two calls.
  ShellFixture fixture_;
  BaseboardWindow* window_ = nullptr;
  PipingDataDialog* dialog_ = nullptr;

  // The dialog is looked up after each click rather than kept from an earlier opening, and it is
  // activated so that later key clicks and focus changes reach it.
  void open() {
    QTest::mouseClick(find<QAbstractButton>(window_, QStringLiteral("piping")), Qt::LeftButton);
    dialog_ = window_->findChild<PipingDataDialog*>(QStringLiteral("Pipingdata"));
    QVERIFY(dialog_);
    QVERIFY(dialog_->isVisible());
    activate(dialog_);
  }
  // Field 0 is the tube length and fields 1 to 10 are the fitting counts, eleven in all, matching
  // pipingCounts in the stored zone.
  NumericField* piping(int i) { return find<NumericField>(dialog_, arrayName("Pipingtxt", i)); }
  QStringList pipingTexts() {
    QStringList texts;
    for (int i = 0; i < 11; ++i) texts << piping(i)->text();
    return texts;
  }
  QRadioButton* option(const QString& name) { return find<QRadioButton>(dialog_, name); }
  SelectionList* tubes() { return find<SelectionList>(dialog_, QStringLiteral("pipingsize")); }
  // A radio button reacts only to clicks on its indicator or text, so it is clicked 6 pixels in
  // from its left edge, where the indicator sits; other buttons are clicked at their centre.
  void click(const QString& name) {
    auto* button = find<QAbstractButton>(dialog_, name);
    const bool isOption = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      isOption ? QPoint(6, button->height() / 2) : button->rect().center());
  }
  // An empty entry is made by selecting the field's text and erasing it with Backspace. Enter is
  // pressed in every case so the entry is committed before the caller checks the result.
  void type(int i, const QString& text) {
    typeInto(piping(i), text);
    if (text.isEmpty()) {
      piping(i)->selectAll();
      QTest::keyClick(piping(i), Qt::Key_Backspace);
    }
    pressEnter(piping(i));
  }

 private slots:
  void init() {
    // loadModule's result is cast to the window type; a failed cast leaves window_ null and stops
    // the test at the next check.
    window_ = qobject_cast<BaseboardWindow*>(fixture_.makeShell().loadModule(ModuleId::Baseboard));
    QVERIFY(window_);
    activate(window_);
  }
  void cleanup() {
    fixture_.tearDown();
    window_ = nullptr;
    dialog_ = nullptr;
  }

  // On opening, the main window is disabled while the dialog stays enabled, and the default tube
  // (index 2 of the 22 sizes) is preselected. The twelve captions Label2(0) to Label2(11) label
  // the tube list and then the eleven fields in order.
  void theFirstOpeningShowsZoneOnesStoredPiping() {
    open();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Piping Data for Zone 1"));
    QVERIFY(!window_->isEnabled());
    QVERIFY(dialog_->isEnabled());
    QVERIFY(option("Pipingdetailoption")->isChecked());
    QVERIFY(!option("IBRoption")->isChecked());
    QCOMPARE(option("Pipingdetailoption")->text(), QStringLiteral("Detail Method"));
    QCOMPARE(option("IBRoption")->text(), QStringLiteral("IBR Approximate Method"));
    QCOMPARE(tubes()->count(), 22);
    QCOMPARE(tubes()->currentText(), QStringLiteral("3/4\"    M Copper Tube"));
    QCOMPARE(piping(0)->text(), QStringLiteral("150"));  // the zone's length, not "100"
    for (int i = 1; i < 11; ++i) QCOMPARE(piping(i)->text(), QStringLiteral("0"));
    for (int i = 1; i < 11; ++i) QVERIFY(piping(i)->isVisible());
    QVERIFY(!find<QGroupBox>(dialog_, QStringLiteral("Pipesizechange"))->isVisible());

    const QStringList captions = {
        "Tubing Size in Circuit",   "Total Length of Tubing ( Ft.)", "Number of 90 Deg. Elbows",
        "Number of 45 Deg. Elbows", "Number of Straight Tees",       "Number of Side port Tees",
        "Number of Gate Valves",    "Number of Globe Valves",        "Number of Ball Valves",
        "Number of Angle Valves",   "Number of Reducing Coupling",   "Number of Flow Check Valves"};
    for (int i = 0; i < 12; ++i)
      QCOMPARE(find<QLabel>(dialog_, arrayName("Label2", i))->text(), captions[i]);
    QCOMPARE(find<QAbstractButton>(dialog_, "Pipingcmd")->text(), QStringLiteral("Accept"));
    QCOMPARE(find<QAbstractButton>(dialog_, "CancelButton")->text(), QStringLiteral("Cancel"));

    // In the middle of the screen that holds the main window, whole on it (within the window
    // frame, which is not known before the dialog is first shown).
    const QRect screen = window_->screen()->availableGeometry();
    const QRect placed = dialog_->frameGeometry();
    QVERIFY(screen.contains(placed));
    QVERIFY(qAbs(placed.center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(placed.center().y() - screen.center().y()) <= 4);
  }

  // Field 0, the length, is held to 1 to 5000 ft, and a fitting count to at most 100. An
  // out-of-range or empty entry is replaced by the nearer limit and beeps once. An entry at a
  // limit, or a fraction such as 2.5, is left as typed with no beep.
  void outOfRangeEntriesBecomeTheLimitWithABeep_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeped");
    QTest::newRow("6000 ft") << 0 << "6000"
                             << "5000" << 1;
    QTest::newRow("0 ft") << 0 << "0"
                          << "1" << 1;
    QTest::newRow("no length") << 0 << ""
                               << "1" << 1;
    QTest::newRow("5000 ft") << 0 << "5000"
                             << "5000" << 0;
    QTest::newRow("150 elbows") << 1 << "150"
                                << "100" << 1;
    QTest::newRow("100 check valves") << 10 << "100"
                                      << "100" << 0;
    QTest::newRow("2.5 tees") << 3 << "2.5"
                              << "2.5" << 0;
  }
  // beeps() and recalculations() are running counters, so each check compares the change across
  // the typing, not an absolute value.
  void outOfRangeEntriesBecomeTheLimitWithABeep() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeped);
    open();
    const int recalculated = window_->recalculations();
    const int before = beeps();
    type(field, typed);
    QCOMPARE(piping(field)->text(), shown);
    QCOMPARE(beeps() - before, beeped);
    QCOMPARE(window_->recalculations(), recalculated);  // validation calculates nothing
  }

  // Switching to the IBR method hides fields 1 to 10 and their captions Label2(2) to Label2(11),
  // but not their values. The count of 3 typed into field 4 is still stored on Accept, and it
  // shows again when the detail method is picked on a later opening.
  void theIbrMethodHidesTheFittingsButKeepsThem() {
    open();
    type(4, QStringLiteral("3"));
    click(QStringLiteral("IBRoption"));
    QVERIFY(option("IBRoption")->isChecked());
    for (int i = 1; i < 11; ++i) {
      QVERIFY(!piping(i)->isVisible());
      QVERIFY(!find<QLabel>(dialog_, arrayName("Label2", i + 1))->isVisible());
    }
    QVERIFY(piping(0)->isVisible());
    QVERIFY(tubes()->isVisible());
    QVERIFY(find<QLabel>(dialog_, "Label2(0)")->isVisible());
    QVERIFY(find<QLabel>(dialog_, "Label2(1)")->isVisible());

    click(QStringLiteral("Pipingcmd"));
    const auto& zone = window_->system().zones[0];
    QVERIFY(!zone.detailMethod);
    QCOMPARE(zone.pipingCounts[4], 3);

    open();
    QVERIFY(option("IBRoption")->isChecked());
    QVERIFY(!piping(4)->isVisible());
    click(QStringLiteral("Pipingdetailoption"));
    QVERIFY(piping(4)->isVisible());
    QCOMPARE(piping(4)->text(), QStringLiteral("3"));
  }

  // On Accept the fractional counts become whole numbers: 2.5 is stored as 2 and 3.5 as 4, halves
  // going to the even number. Accept also recalculates the window exactly once and shows the
  // chosen tube, index 3, in the window's Pipesizelabel.
  void acceptStoresWholeCountsAndRecalculatesOnce() {
    open();
    type(0, QStringLiteral("100"));
    type(1, QStringLiteral("2.5"));
    type(2, QStringLiteral("3.5"));
    tubes()->setCurrentIndex(3);
    const int recalculated = window_->recalculations();
    click(QStringLiteral("Pipingcmd"));
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    QCOMPARE(window_->recalculations(), recalculated + 1);
    const auto& zone = window_->system().zones[0];
    QCOMPARE(zone.pipingCounts[0], 100);
    QCOMPARE(zone.pipingCounts[1], 2);
    QCOMPARE(zone.pipingCounts[2], 4);
    QCOMPARE(zone.tubeIndex, 3);
    QCOMPARE(find<QLabel>(window_, "Pipesizelabel")->text(),
             QStringLiteral("1\"       M Copper Tube"));

    open();
    QCOMPARE(pipingTexts(), QStringList({"100", "2", "4", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(tubes()->currentIndex(), 3);
  }

  void cancelTheCloseBoxAndEscapeDropTheEdits_data() {
    QTest::addColumn<int>("how");  // 0 Cancel, 1 close box, 2 Escape
    QTest::newRow("Cancel") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
  }
  // All three ways out discard the length, count, method and tube chosen in this opening,
  // recalculate nothing and re-enable the window. Reopening shows the stored 150 ft, the detail
  // method and tube index 2.
  void cancelTheCloseBoxAndEscapeDropTheEdits() {
    QFETCH(int, how);
    open();
    type(0, QStringLiteral("300"));
    type(5, QStringLiteral("7"));
    click(QStringLiteral("IBRoption"));
    tubes()->setCurrentIndex(12);
    const int recalculated = window_->recalculations();
    if (how == 0) click(QStringLiteral("CancelButton"));
    // close() returns true only when the dialog actually closes, so this also checks that it does
    // not refuse.
    if (how == 1) QVERIFY(dialog_->close());
    if (how == 2) QTest::keyClick(dialog_, Qt::Key_Escape);
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    QCOMPARE(window_->recalculations(), recalculated);

    open();
    QCOMPARE(pipingTexts(), QStringList({"150", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(option("Pipingdetailoption")->isChecked());
    QCOMPARE(tubes()->currentIndex(), 2);
  }

  // The note's shown state outlives both the dialog's closing and a change of zone. It appears the
  // first time the tube list gains focus, and once dismissed with Close Warning it stays hidden on
  // later focus, after Cancel and in zone 2. The zone count is raised to 2 first so that zone 2
  // can be selected later.
  void theCompatibilityNoteComesUpOncePerRun() {
    find<NumericField>(window_, QStringLiteral("zonestxt"))->setFocus();
    typeInto(find<NumericField>(window_, QStringLiteral("zonestxt")), QStringLiteral("2"));
    pressEnter(find<NumericField>(window_, QStringLiteral("zonestxt")));
    open();
    auto* note = find<QGroupBox>(dialog_, QStringLiteral("Pipesizechange"));
    QCOMPARE(note->title(), QStringLiteral("Warning!"));
    QVERIFY(!note->isVisible());
    // Opening the dialog alone leaves the note hidden; it waits for focus to reach the tube list.
    tubes()->setFocus(Qt::TabFocusReason);
    QVERIFY(note->isVisible());
    QVERIFY(dialog_->pipeSizeNoteShown());
    const QString text = find<QLabel>(note, QStringLiteral("PIPESIZEWARNING"))->text();
    QVERIFY(text.startsWith(QStringLiteral("  ")));
    QCOMPARE(text.trimmed(),
             QStringLiteral("Note that the baseboard size and pipe size needs to be compatible."));
    QCOMPARE(find<QAbstractButton>(note, QStringLiteral("Command1"))->text(),
             QStringLiteral("Close Warning"));
    click(QStringLiteral("Command1"));
    QVERIFY(!note->isVisible());
    piping(0)->setFocus(Qt::TabFocusReason);
    tubes()->setFocus(Qt::TabFocusReason);
    QVERIFY(!note->isVisible());
    click(QStringLiteral("CancelButton"));

    // Never again, in another zone either.
    find<NumericField>(window_, QStringLiteral("Zonenumbertxt"))->setFocus();
    typeInto(find<NumericField>(window_, QStringLiteral("Zonenumbertxt")), QStringLiteral("2"));
    pressEnter(find<NumericField>(window_, QStringLiteral("Zonenumbertxt")));
    open();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Piping Data for Zone 2"));
    tubes()->setFocus(Qt::TabFocusReason);
    QVERIFY(!note->isVisible());
  }

  // Zone 2's accepted length of 80 ft goes to zones[1], while zone 1 still opens with its own
  // stored 150 ft. The dialog therefore loads the displayed zone's piping on each opening.
  void eachZoneOpensWithItsOwnPiping() {
    auto* zones = find<NumericField>(window_, QStringLiteral("zonestxt"));
    typeInto(zones, QStringLiteral("2"));
    pressEnter(zones);
    auto* zone = find<NumericField>(window_, QStringLiteral("Zonenumbertxt"));
    typeInto(zone, QStringLiteral("2"));
    pressEnter(zone);
    open();
    type(0, QStringLiteral("80"));
    click(QStringLiteral("Pipingcmd"));
    typeInto(zone, QStringLiteral("1"));
    pressEnter(zone);
    open();
    QCOMPARE(piping(0)->text(), QStringLiteral("150"));
    QCOMPARE(window_->system().zones[1].pipingCounts[0], 80);
  }
};

VIRELOFT_UI_TEST(PipingDataDialogTest)
#include "pipingdatadialog_test.moc"
