/*
 * Drives the Area Volume Calculator dialog through a Room Load window that a ShellFixture builds
 * for each test. init loads the room module and activates it. open() clicks the room's
 * AreaVolume(button), finds the calculator by object name among the room's children and activates
 * it. Helpers type feet and inches, click named buttons and pick the output radio button. The
 * tests check which frame shows, the results, adding to and clearing the red output, writing back
 * on Accept with the room's own checks, that Cancel or close leaves the room unchanged, and what
 * is kept between openings.
 */
#include "roomload/areavolumecalc.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "roomload/roomloadwindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::roomload::AreaVolumeCalc;
using vireloft::roomload::RoomLoadWindow;
using vireloft::shell::arrayName;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

class AreaVolumeCalcTest : public QObject {
  Q_OBJECT

 private:
  // Builds the shell in init and tears it down in cleanup, so each test starts from a newly loaded
  // room.
  ShellFixture fixture_;
  RoomLoadWindow* room_ = nullptr;
  // Null until open() finds the dialog.
  AreaVolumeCalc* calc_ = nullptr;

  // Opens the calculator with the room window's AreaVolume(button).
  void open(int button) {
    QTest::mouseClick(find<QPushButton>(room_, arrayName("AreaVolume", button)), Qt::LeftButton);
    calc_ = room_->findChild<AreaVolumeCalc*>(QStringLiteral("AreaVolumeCalc"));
    QVERIFY(calc_);
    activate(calc_);
  }

  QString shown(const QString& name) { return find<QLineEdit>(calc_, name)->text(); }
  QString roomText(const QString& name) { return find<NumericField>(room_, name)->text(); }

  // Types over a field's text; an empty text empties it.
  static void type(NumericField* field, const QString& text) {
    // typeInto handles a non-empty text; an empty one is cleared by select-all and Backspace.
    typeInto(field, text);
    if (!text.isEmpty()) return;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
  }

  // Commits the feet field with Enter and the inches field by moving focus back to feet, before
  // any result is read.
  void dimension(int j, const QString& feet, const QString& inches) {
    auto* ft = find<NumericField>(calc_, arrayName("InputFt", j));
    auto* in = find<NumericField>(calc_, arrayName("Inputin", j));
    type(ft, feet);
    pressEnter(ft);
    type(in, inches);
    leaveTo(ft);
  }

  void clickCalc(const QString& name) {
    QTest::mouseClick(find<QAbstractButton>(calc_, name), Qt::LeftButton);
  }

  void chooseOutput(int n) {
    auto* option = find<QRadioButton>(calc_, arrayName("OutPutOption", n));
    // Clicks near the left edge of the option at half its height.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
  }

  bool isRed(int n) {
    auto* option = find<QRadioButton>(calc_, arrayName("OutPutOption", n));
    // The chosen output shows a red background; the others don't.
    return option->palette().color(option->backgroundRole()) == QColor(Qt::red);
  }

 private slots:
  void init() {
    room_ = qobject_cast<RoomLoadWindow*>(
        fixture_.makeShell().loadModule(vireloft::shell::ModuleId::RoomLoad));
    QVERIFY(room_);
    activate(room_);
  }
  void cleanup() { fixture_.tearDown(); }

  void openingFromTheConductionFrameShowsTheRectangle() {
    open(0);
    QCOMPARE(calc_->windowTitle(), QStringLiteral("Area Volume Calculator "));
    QVERIFY(calc_->isVisible());
    QVERIFY(!room_->isEnabled());
    QVERIFY(calc_->isEnabled());
    // Of the eight shape frames, only the rectangle's shows after opening from button 0.
    for (int k = 0; k < 8; ++k)
      QCOMPARE(find<QGroupBox>(calc_, arrayName("AreaVolumeFrame", k))->isVisible(), k == 0);
    QCOMPARE(find<QGroupBox>(calc_, "AreaVolumeFrame(0)")->title(),
             QStringLiteral("Rectangle Area"));
    QCOMPARE(shown("Area(0)"), QStringLiteral("1.0"));
    // The six outputs open with the room window's current values, such as wall area 500 and room
    // volume 2000.
    const QStringList outputs = {"500", "20", "10", "50", "50", "2000"};
    for (int n = 0; n < 6; ++n) QCOMPARE(shown(arrayName("RoomAreaOutput", n)), outputs[n]);
    QVERIFY(find<QRadioButton>(calc_, "OutPutOption(0)")->isChecked());
    QVERIFY(isRed(0));
    QVERIFY(!isRed(1));
  }

  void openingFromTheAirLeakageFrameShowsTheFlatCeilingRoom() {
    open(1);
    QVERIFY(find<QGroupBox>(calc_, "AreaVolumeFrame(6)")->isVisible());
    QVERIFY(find<QGroupBox>(calc_, "AreaVolumeFrame(0)")->isHidden());
    QCOMPARE(shown("Area(6)"), QStringLiteral("1.0"));
    // Opening from button 1 makes shape 6, the flat ceiling room, the active one.
    QCOMPARE(calc_->activeShape(), 6);
  }

  void shapesShowTheirResults_data() {
    QTest::addColumn<int>("shape");
    // The dimensions are flattened triples of index, feet and inches.
    QTest::addColumn<QStringList>("inputs");  // j, feet, inches, ...
    QTest::addColumn<QString>("result");
    // clang-format off
    //             case                       shape   dimensions: j, feet, inches, ...            result
    QTest::newRow("design trapezoid")    << 1 << QStringList{}                                    << ".8";
    QTest::newRow("10 ft 6 in by 12 ft") << 0 << QStringList{"0", "10", "6", "1", "12", "0"}      << "126";
    QTest::newRow("2 ft 6 in by 3 ft")   << 0 << QStringList{"0", "2", "6", "1", "3", "0"}        << "7.5";
    QTest::newRow("circle of 3 in")      << 5 << QStringList{"10", "0", "3"}                      << "0.0";
    QTest::newRow("exactly 0.1")         << 0 << QStringList{"0", ".1", "0", "1", "1", "0"}       << ".1";
    // Empty feet and inches count as zero, so the triangle gives "0.0".
    QTest::newRow("empty inputs")        << 2 << QStringList{"5", "", ""}                         << "0.0";
    QTest::newRow("sloped room")         << 7 << QStringList{"14", "12", "0", "15", "8", "0",
                                                             "16", "10", "0", "17", "20", "0"}    << "2000";
    // clang-format on
  }
  void shapesShowTheirResults() {
    QFETCH(int, shape);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    open(0);
    // The shape's button switches the frame before its dimensions are typed.
    clickCalc(arrayName("AreaVolumecmd", shape));
    QVERIFY(find<QGroupBox>(calc_, arrayName("AreaVolumeFrame", shape))->isVisible());
    // i + 2 < size reads only complete triples.
    for (int i = 0; i + 2 < inputs.size(); i += 3)
      dimension(inputs[i].toInt(), inputs[i + 1], inputs[i + 2]);
    QCOMPARE(shown(arrayName("Area", shape)), result);
  }

  void addToTotalTwiceThenClearTotal() {
    open(0);
    dimension(0, "8", "0");
    dimension(1, "12", "0");
    QCOMPARE(shown("Area(0)"), QStringLiteral("96.0"));
    clickCalc("AddTotal");
    clickCalc("AddTotal");
    QCOMPARE(shown("RoomAreaOutput(0)"), QStringLiteral("692.0"));  // 500 + 2 x 96
    clickCalc("ClearTotal");
    // Clear Total zeroes only the red output; the ceiling output keeps its 20.
    QCOMPARE(shown("RoomAreaOutput(0)"), QStringLiteral("0.0"));
    QCOMPARE(shown("RoomAreaOutput(1)"), QStringLiteral("20"));
  }

  void theOutputChosenTurnsRedAndTakesTheTotal() {
    open(1);
    chooseOutput(5);
    QVERIFY(isRed(5));
    QVERIFY(!isRed(0));
    // The flat room is 8 × 12 × 15 = 1440, added to the volume's 2000 to give 3440.0, while the
    // wall output keeps 500.
    dimension(11, "8", "0");
    dimension(12, "12", "0");
    dimension(13, "15", "0");
    clickCalc("AddTotal");
    QCOMPARE(shown("RoomAreaOutput(5)"), QStringLiteral("3440.0"));
    QCOMPARE(shown("RoomAreaOutput(0)"), QStringLiteral("500"));
  }

  void acceptWritesBackAndTestsEachRoomField() {
    open(0);
    MessageWatcher messages;
    // Clearing the wall and adding 2 × 5 leaves the wall total at 10.0, and the ceiling output
    // rises from 50 to 60.
    clickCalc("ClearTotal");
    dimension(0, "2", "0");
    dimension(1, "5", "0");
    clickCalc("AddTotal");
    QCOMPARE(shown("RoomAreaOutput(0)"), QStringLiteral("10.0"));
    chooseOutput(3);
    clickCalc("AddTotal");  // the ceiling grows by 10
    clickCalc("Acceptcmd");
    // The wall total of 10 draws one "Wall Area too small" message, and the room's wall field ends
    // at 30 while the ceiling takes 60.
    const auto seen = messages.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Wall Area too small"));
    QCOMPARE(roomText("Area(0)"), QStringLiteral("30"));
    QCOMPARE(roomText("Area(3)"), QStringLiteral("60"));
    // The state struct is checked as well as the fields, so the write-back reaches the room's
    // data.
    QCOMPARE(room_->state().Rooms[0].WallArea, 30.0f);
    QCOMPARE(room_->state().Rooms[0].CeilingArea, 60.0f);
    QVERIFY(room_->isEnabled());
    QVERIFY(calc_->isHidden());
  }

  void anOversizedTotalIsResetByTheRoomWindow() {
    open(0);
    MessageWatcher messages;
    chooseOutput(3);
    // The 999 × 999 area added to the ceiling's 50 draws "Area too large", and the room window
    // sets the ceiling to 0.
    dimension(0, "999", "0");
    dimension(1, "999", "0");
    clickCalc("AddTotal");
    clickCalc("Acceptcmd");
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Area too large"));
    QCOMPARE(roomText("Area(3)"), QStringLiteral("0"));
  }

  void cancelLeavesTheRoomUnchanged() {
    open(1);
    chooseOutput(5);
    clickCalc("AddTotal");
    // Cancel drops the added volume: RoomVolume stays 2000 and the first heat loss text keeps
    // "4,134".
    clickCalc("CancelButton");
    QCOMPARE(roomText("RoomVolume"), QStringLiteral("2000"));
    QVERIFY(room_->isEnabled());
    QVERIFY(calc_->isHidden());
    QCOMPARE(find<QLineEdit>(room_, "Totalheatloss(0)")->text(), QStringLiteral("4,134"));
  }

  void theRValueListStaysUsableWhileTheCalculatorIsOpen() {
    QTest::mouseClick(find<QPushButton>(room_, "ListRvalues"), Qt::LeftButton);
    QWidget* list = room_->findChild<QWidget*>(QStringLiteral("MaterialsRValueFRM"));
    QVERIFY(list);
    // The room is activated again so that open() clicks reach it; the calculator disables the room
    // but leaves the R-value list and its controls enabled.
    activate(room_);
    open(0);
    QVERIFY(!room_->isEnabled());
    QVERIFY(list->isEnabled());
    QVERIFY(find<QWidget>(list, "Text1")->isEnabled());
    clickCalc("CancelButton");
    QVERIFY(room_->isEnabled());
    QVERIFY(list->isEnabled());
  }

  void theCloseBoxActsLikeCancel() {
    open(0);
    clickCalc("ClearTotal");
    // After Clear Total, closing the window keeps the room's wall at 500, as Cancel does.
    calc_->close();
    QVERIFY(calc_->isHidden());
    QVERIFY(room_->isEnabled());
    QCOMPARE(roomText("Area(0)"), QStringLiteral("500"));
  }

  void inputsSurviveAndTotalsAreReloadedOnTheNextOpening() {
    open(0);
    dimension(0, "3", "0");
    chooseOutput(2);
    clickCalc("AddTotal");
    clickCalc("CancelButton");
    // The dimension input survives (area 3 × 1 = "3.0"), but output 2 is reloaded as 10 rather
    // than 13, and red returns to the wall output.
    open(0);
    QCOMPARE(find<NumericField>(calc_, "InputFt(0)")->text(), QStringLiteral("3"));
    QCOMPARE(shown("Area(0)"), QStringLiteral("3.0"));
    QCOMPARE(shown("RoomAreaOutput(2)"), QStringLiteral("10"));
    QVERIFY(isRed(0));
  }

  void theActiveOutputIsWallAgainAfterSwitchingWindows() {
    open(0);
    chooseOutput(2);
    QVERIFY(isRed(2));
    QWidget other;
    other.setObjectName(QStringLiteral("Other"));
    // Switching to another window and back checks option 0 again and moves the red to it.
    activate(&other);
    activate(calc_);
    QVERIFY(find<QRadioButton>(calc_, "OutPutOption(0)")->isChecked());
    QVERIFY(isRed(0));
    QVERIFY(!isRed(2));
  }

  void everyControlCarriesItsNameAndCaption() {
    open(0);
    const QList<QPair<QString, QString>> buttons = {
        {"AddTotal", "Add to Total"},
        {"ClearTotal", "Clear Total"},
        {"Acceptcmd", "Accept all changes   EXIT"},
        {"CancelButton", "Cancel all changes  EXIT"},
        {"OutPutOption(0)", "Wall Area"},
        {"OutPutOption(5)", "Room Volume"},
    };
    for (const auto& [name, caption] : buttons)
      QCOMPARE(find<QAbstractButton>(calc_, name)->text(), caption);
    QCOMPARE(find<QAbstractButton>(calc_, "AddTotal")->toolTip(),
             QStringLiteral("ADD this Area/Volume to the Area/Volume indicated in RED"));
    QCOMPARE(find<QAbstractButton>(calc_, "CancelButton")->toolTip(),
             QStringLiteral("Cancel all changes and EXIT Area Volume Calculator"));
    QCOMPARE(find<QGroupBox>(calc_, "Frame2")->title(), QStringLiteral("Area to be Calculated"));
    for (int k = 0; k < 8; ++k) {
      QVERIFY(find<QWidget>(calc_, arrayName("Picture1", k)));
      QVERIFY(find<QAbstractButton>(calc_, arrayName("AreaVolumecmd", k)));
    }
    // All 18 dimension pairs exist: each feet field takes up to 3 characters and each inches field
    // starts at "0".
    for (int j = 0; j < 18; ++j) {
      QCOMPARE(find<NumericField>(calc_, arrayName("InputFt", j))->maxChars(), 3);
      QCOMPARE(find<NumericField>(calc_, arrayName("Inputin", j))->text(), QStringLiteral("0"));
    }
    // The trapezoid's shorter side starts at .5, the 0.5 ft used in the logic tests.
    QCOMPARE(find<NumericField>(calc_, "InputFt(3)")->text(), QStringLiteral(".5"));
  }
};

// Registers the class as a Qt test that runs its private slots, with init and cleanup around each
// one.
VIRELOFT_UI_TEST(AreaVolumeCalcTest)
#include "areavolumecalc_test.moc"
