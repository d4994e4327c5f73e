/*
 * Drives the baseboard data dialog through the baseboard window the way a user would. init builds
 * a fresh shell and loads the Baseboard module. open(k) clicks the window's bbdatacmd(k) button
 * and picks up the dialog by its object name, so the field and list helpers work only after an
 * open. The tests cover the dialog's defaults and where it is placed, silent clamping in its
 * fields, what Accept stores and recalculates, Accept's own range check, the three ways to drop
 * edits, and how a long room name is shown.
 */
#include "baseboard/baseboarddatadialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>

#include "baseboard/baseboardschematic.h"
#include "baseboard/baseboardwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::baseboard::BaseboardDataDialog;
using vireloft::baseboard::BaseboardSchematic;
using vireloft::baseboard::BaseboardWindow;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
using vireloft::shell::kit::ResultLabel;
using namespace vireloft::testing;

class BaseboardDataDialogTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  // Set by init and cleared by cleanup, so no pointer outlives the shell it came from.
  BaseboardWindow* window_ = nullptr;
  BaseboardDataDialog* dialog_ = nullptr;

  // The count goes into NUMBERBB and is committed with Enter, so the window runs its own test on
  // it before the next step.
  void rooms(const QString& count) {
    auto* f = find<NumericField>(window_, QStringLiteral("NUMBERBB"));
    typeInto(f, count);
    pressEnter(f);
  }
  // Clicking sends the mouse event through the button's normal click path. The dialog is then
  // looked up among the window's children rather than taken from the click.
  void open(int k) {
    QTest::mouseClick(find<QAbstractButton>(window_, arrayName("bbdatacmd", k)), Qt::LeftButton);
    dialog_ = window_->findChild<BaseboardDataDialog*>(QStringLiteral("bbdatafm"));
    QVERIFY(dialog_);
    QVERIFY(dialog_->isVisible());
    activate(dialog_);
  }
  NumericField* field(const QString& name) { return find<NumericField>(dialog_, name); }
  SelectionList* types() { return find<SelectionList>(dialog_, QStringLiteral("bbtypecombo")); }
  void click(const QString& name) {
    QTest::mouseClick(find<QAbstractButton>(dialog_, name), Qt::LeftButton);
  }
  // Enter makes the field run its own test, which can rewrite the text (typing 50 as the load
  // shows 100). typeInto alone leaves the text as typed.
  void enter(const QString& name, const QString& text) {
    typeInto(field(name), text);
    pressEnter(field(name));
  }
  // Reads the name label over the baseboard at position k in the main window, not a field of the
  // dialog.
  QString roomName(int k) { return find<QLabel>(window_, arrayName("Roomnamelb", k))->text(); }

 private slots:
  void init() {
    window_ = qobject_cast<BaseboardWindow*>(fixture_.makeShell().loadModule(ModuleId::Baseboard));
    QVERIFY(window_);
    activate(window_);
  }
  void cleanup() {
    fixture_.tearDown();
    // Both pointers are cleared so the next test cannot touch widgets of the torn-down shell.
    window_ = nullptr;
    dialog_ = nullptr;
  }

  // Two rooms are set first so that position 1, the second room, is in use. Its default name has
  // two spaces ("Room  2"), and its type list starts at index 3 out of 52 entries.
  void openingPositionTwoShowsItsDefaultRoomBesideItsBaseboard() {
    rooms(QStringLiteral("2"));
    open(1);
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Baseboard Data Entry"));
    QCOMPARE(dialog_->position(), 1);
    // While the dialog is open the main window is disabled and only the dialog takes input.
    QVERIFY(!window_->isEnabled());
    QVERIFY(dialog_->isEnabled());
    QCOMPARE(field("roomnametxt")->text(), QStringLiteral("Room  2"));
    QCOMPARE(field("loadtxt")->text(), QStringLiteral("5000"));
    QCOMPARE(field("Roomairtemptxt")->text(), QStringLiteral("70"));
    QCOMPARE(types()->count(), 52);
    QCOMPARE(types()->currentIndex(), 3);
    QCOMPARE(types()->currentText(), QStringLiteral("ARGO Designer Series (1\" / 810)"));
    QCOMPARE(types()->itemText(14), QStringLiteral("Generic (3/4\"/ 550)"));
    QCOMPARE(types()->itemText(15), QStringLiteral("Generic (3/4\" / 600)"));
    const QList<QPair<QString, QString>> captions = {
        {"roomframelb", "Room Name"},        {"bbframetype", "Baseboard Type"},
        {"loadframelb", "Design Load"},      {"Label1", "Btu/hr"},
        {"Roomairtemplbl", "Room Air Temp"}, {"Label2", "\u00b0F"}};
    for (const auto& [name, text] : captions) QCOMPARE(find<QLabel>(dialog_, name)->text(), text);
    QCOMPARE(find<QAbstractButton>(dialog_, "Closebbcmd")->text(), QStringLiteral("Accept"));
    QCOMPARE(find<QAbstractButton>(dialog_, "CancelButton")->text(), QStringLiteral("Cancel"));

    // Beside the second baseboard, not over it, and whole on the main window's screen.
    auto* schematic = find<BaseboardSchematic>(window_, QStringLiteral("Schematic"));
    // The second baseboard's symbol, in schematic coordinates, is mapped to the screen so it can
    // be compared with the dialog's frame in the same coordinates.
    const QRect symbol = schematic->layout().positions[1].baseboard.toAlignedRect();
    const QRect baseboard(schematic->mapToGlobal(symbol.topLeft()), symbol.size());
    QVERIFY(!dialog_->frameGeometry().intersects(baseboard));
    QVERIFY(window_->screen()->availableGeometry().contains(dialog_->frameGeometry()));
  }

  // Load is held to 100..200000 and room air to 45..90. A value inside the range, such as 70.5, is
  // shown as typed.
  void loadAndRoomAirClampSilently_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("load 50") << "loadtxt"
                             << "50"
                             << "100";
    QTest::newRow("load 250000") << "loadtxt"
                                 << "250000"
                                 << "200000";
    QTest::newRow("room air 30") << "Roomairtemptxt"
                                 << "30"
                                 << "45";
    QTest::newRow("room air 95") << "Roomairtemptxt"
                                 << "95"
                                 << "90";
    QTest::newRow("room air 70.5") << "Roomairtemptxt"
                                   << "70.5"
                                   << "70.5";
  }
  void loadAndRoomAirClampSilently() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    open(0);
    // The beep count is taken before typing, so the comparison below proves that clamping makes no
    // beep.
    const int before = beeps();
    enter(name, typed);
    QCOMPARE(field(name)->text(), shown);
    QCOMPARE(beeps(), before);
  }

  // The dialog shows room air as typed, but the stored value is a whole number rounded half to
  // even: 70.5 becomes 70 and 71.5 becomes 72.
  void acceptStoresTheRoomAndShowsItsNameAtOnce_data() {
    QTest::addColumn<QString>("roomAir");
    QTest::addColumn<int>("stored");
    QTest::newRow("70.5 to the even 70") << "70.5" << 70;
    QTest::newRow("71.5 to the even 72") << "71.5" << 72;
  }
  void acceptStoresTheRoomAndShowsItsNameAtOnce() {
    QFETCH(QString, roomAir);
    QFETCH(int, stored);
    rooms(QStringLiteral("2"));
    open(1);
    typeInto(field("roomnametxt"), QStringLiteral("Den with a long name"));
    // The name field keeps only the first 16 characters of the 20 typed.
    QCOMPARE(field("roomnametxt")->text(), QStringLiteral("Den with a long "));  // 16 at most
    enter("roomnametxt", QStringLiteral("Den"));
    enter("loadtxt", QStringLiteral("4500.5"));
    enter("Roomairtemptxt", roomAir);
    types()->setCurrentIndex(25);
    // Taken just before Accept, so exactly one recalculation is expected from it.
    const int recalculated = window_->recalculations();
    click(QStringLiteral("Closebbcmd"));
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    QCOMPARE(window_->recalculations(), recalculated + 1);
    QCOMPARE(roomName(1), QStringLiteral("Den"));
    QCOMPARE(roomName(0), QStringLiteral("Room  1"));
    const auto& room = window_->system().zones[0].rooms[1];
    QCOMPARE(room.roomName, std::string("Den"));
    QCOMPARE(room.designLoad, 4500.5f);
    QCOMPARE(room.roomAirTemperature, stored);
    QCOMPARE(room.baseboardType, 25);
    // Circuit heat follows at once: 4500.5 plus the other room's default 5000 is 9500.5, shown
    // rounded with a thousands separator.
    QCOMPARE(find<QLineEdit>(window_, QStringLiteral("Circuitheat"))->text(),
             QStringLiteral("9,501"));

    // Reopening shows the stored values: room air comes back as the rounded whole number, not as
    // typed.
    open(1);
    QCOMPARE(field("roomnametxt")->text(), QStringLiteral("Den"));
    QCOMPARE(field("loadtxt")->text(), QStringLiteral("4500.5"));
    QCOMPARE(field("Roomairtemptxt")->text(), QString::number(stored));
    QCOMPARE(types()->currentIndex(), 25);
  }

  // setTextWhole skips the fields' own tests, so only Accept's check sees these values. 250000 and
  // 101 are outside its range and the room keeps its previous 5000 and 70.
  void acceptResetsValuesTheFieldTestsHaveNotSeen() {
    open(0);
    // Written without the fields' own tests, as if they had never lost the focus.
    field("loadtxt")->setTextWhole(QStringLiteral("250000"));
    field("Roomairtemptxt")->setTextWhole(QStringLiteral("101"));
    click(QStringLiteral("Closebbcmd"));
    const auto& room = window_->system().zones[0].rooms[0];
    QCOMPARE(room.designLoad, 5000.0f);
    QCOMPARE(room.roomAirTemperature, 70);

    // 50 and 95 lie outside the fields' ranges, which would clamp them to 100 and 90, but inside
    // Accept's range, so they are stored as given. room still refers to the same stored room.
    open(0);
    field("loadtxt")->setTextWhole(QStringLiteral("50"));  // inside Accept's wider range
    field("Roomairtemptxt")->setTextWhole(QStringLiteral("95"));
    click(QStringLiteral("Closebbcmd"));
    QCOMPARE(room.designLoad, 50.0f);
    QCOMPARE(room.roomAirTemperature, 95);
  }

  void cancelTheCloseBoxAndEscapeDropTheEdits_data() {
    // The three ways of leaving without Accept must all behave alike.
    QTest::addColumn<int>("how");  // 0 Cancel, 1 close box, 2 Escape
    QTest::newRow("Cancel") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
  }
  void cancelTheCloseBoxAndEscapeDropTheEdits() {
    QFETCH(int, how);
    open(0);
    enter("roomnametxt", QStringLiteral("Kitchen"));
    enter("loadtxt", QStringLiteral("9000"));
    types()->setCurrentIndex(7);
    const int recalculated = window_->recalculations();
    if (how == 0) click(QStringLiteral("CancelButton"));
    if (how == 1) QVERIFY(dialog_->close());
    if (how == 2) QTest::keyClick(dialog_, Qt::Key_Escape);
    QVERIFY(!dialog_->isVisible());
    QVERIFY(window_->isEnabled());
    // No recalculation, and neither the label nor the stored room changes.
    QCOMPARE(window_->recalculations(), recalculated);
    QCOMPARE(roomName(0), QStringLiteral("Room  1"));

    open(0);
    QCOMPARE(field("roomnametxt")->text(), QStringLiteral("Room  1"));
    QCOMPARE(field("loadtxt")->text(), QStringLiteral("5000"));
    QCOMPARE(types()->currentIndex(), 3);
    // After reopening, the list still holds 52 entries and is not filled a second time.
    QCOMPARE(types()->count(), 52);
  }

  void aLongNameShowsItsBeginningAboveTheBaseboard() {
    open(0);
    // Sixteen wide letters, the most the name field takes, are too wide for the label above the
    // baseboard.
    const QString name = QStringLiteral("WWWWWWWWWWWWWWWW");
    enter("roomnametxt", name);
    click(QStringLiteral("Closebbcmd"));
    auto* label = find<ResultLabel>(window_, QStringLiteral("Roomnamelb(0)"));
    QCOMPARE(label->text(), name);
    // The label keeps the whole name in text() and the tooltip, but shows its beginning ending in
    // an ellipsis (U+2026).
    QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QVERIFY(label->shownText().startsWith(QStringLiteral("WW")));
    QCOMPARE(label->toolTip(), name);
  }
};

VIRELOFT_UI_TEST(BaseboardDataDialogTest)
#include "baseboarddatadialog_test.moc"
