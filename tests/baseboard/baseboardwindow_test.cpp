/*
 * Drives the baseboard simulator window the way a user would and checks what it shows. Tests type
 * into numeric fields, click buttons and dialogs, step the zone spinner and pick list entries,
 * then compare labels, read-only result boxes, warning panels, menus and the pump and system
 * curves window against expected texts. Each test gets a window from a new shell in init, and
 * cleanup tears the fixture down, so no state carries from one test to the next. The helpers look
 * children up by object name, often an indexed name built by arrayName. They also wrap the input
 * sequences the window needs, such as pressing Enter to commit a typed value, or accepting a
 * dialog before going on in the main window.
 */
#include "baseboard/baseboardwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTextEdit>

#include "baseboard/baseboardschematic.h"
#include "baseboard/updownspinner.h"
#include "shell/helpwindow.h"
#include "shell/kit/curveswindow.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"
#include "text/numbertext.h"

using vireloft::baseboard::BaseboardDesign;
using vireloft::baseboard::BaseboardSchematic;
using vireloft::baseboard::BaseboardWindow;
using vireloft::baseboard::UpDownSpinner;
using vireloft::shell::arrayName;
using vireloft::shell::CurvesWindow;
using vireloft::shell::ModuleId;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
using vireloft::shell::kit::ResultBox;
using vireloft::shell::kit::ResultLabel;
using namespace vireloft::testing;

namespace {

// Unit suffix that follows every outlet temperature and that the drop-unit label shows once the
// window has been activated; written as an escape so the source stays ASCII.
const QString Degrees = QStringLiteral("\u00b0F");

}  // namespace

// Qt Test class: each private slot is a test case run between init and cleanup, and each slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class BaseboardWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the shells under test; makeShell builds one and tearDown discards them, so window_ must
  // not be used after tearDown.
  ShellFixture fixture_;
  // Non-owning pointer to the baseboard module of the latest shell; it is reassigned whenever a
  // test builds another shell.
  BaseboardWindow* window_ = nullptr;

  NumericField* field(const QString& name) { return find<NumericField>(window_, name); }
  SelectionList* list(const QString& name) { return find<SelectionList>(window_, name); }
  QString label(const QString& name) { return find<QLabel>(window_, name)->text(); }
  QString box(const QString& name) { return find<QLineEdit>(window_, name)->text(); }
  QString length(int k) { return label(arrayName("BBlengthLB", k)); }
  QString outlet(int k) { return label(arrayName("BBtempout", k)); }
  // isVisibleTo(window_) asks whether the widget would be visible whenever the window is, so the
  // check depends only on the widget's own and its ancestors' hidden flags, not on the window
  // being on screen.
  bool shown(const QString& name) { return find<QWidget>(window_, name)->isVisibleTo(window_); }

  // Types the text and then commits it with Enter, which is what makes the window take the entry
  // and recalculate. Typing an empty string changes nothing, so the old text is selected and
  // erased with Backspace first; the "no rooms" row relies on this to submit a blank field.
  void enter(const QString& name, const QString& typed) {
    NumericField* f = field(name);
    typeInto(f, typed);
    if (typed.isEmpty()) {
      f->selectAll();
      QTest::keyClick(f, Qt::Key_Backspace);
    }
    pressEnter(f);
  }

  // A radio button is clicked 6 pixels from its left edge at mid-height, next to its indicator,
  // rather than at the centre of a possibly wide caption; every other button is clicked at its
  // centre.
  void click(QWidget* root, const QString& name) {
    auto* button = find<QAbstractButton>(root, name);
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }

  // A positive step clicks the centre of the up arrow, zero or a negative step the down arrow;
  // each click moves the displayed zone by one, within 1 and the number of zones.
  void spin(int step) {
    auto* spinner = find<UpDownSpinner>(window_, QStringLiteral("zonenumberUpDown1"));
    QTest::mouseClick(spinner, Qt::LeftButton, {},
                      (step > 0 ? spinner->upRect() : spinner->downRect()).center());
  }

  // Opens the piping dialog, types `length` ft of tube and accepts it.
  void acceptTubeLength(const QString& tubeLength) {
    click(window_, QStringLiteral("piping"));
    QWidget* dialog = find<QWidget>(window_, QStringLiteral("Pipingdata"));
    QVERIFY(dialog->isVisible());
    // The dialog must be active so that the typed keys and Enter reach its field rather than the
    // main window.
    activate(dialog);
    auto* f = find<NumericField>(dialog, QStringLiteral("Pipingtxt(0)"));
    typeInto(f, tubeLength);
    pressEnter(f);
    // Pipingcmd accepts the entry; afterwards the dialog must be hidden and the main window
    // enabled again, which the entries that follow in the main window need.
    click(dialog, QStringLiteral("Pipingcmd"));
    QVERIFY(!dialog->isVisible());
    QVERIFY(window_->isEnabled());
  }

  // Opens the data dialog of position k + 1, types the room's air temperature and accepts it.
  void acceptRoomAir(int k, const QString& roomAir) {
    // k is zero-based; every position opens the same dialog object, named bbdatafm, for the room
    // at that position.
    click(window_, arrayName("bbdatacmd", k));
    QWidget* dialog = find<QWidget>(window_, QStringLiteral("bbdatafm"));
    QVERIFY(dialog->isVisible());
    activate(dialog);
    auto* f = find<NumericField>(dialog, QStringLiteral("Roomairtemptxt"));
    typeInto(f, roomAir);
    pressEnter(f);
    // Closebbcmd closes the dialog, keeping the air temperature that Enter committed for that
    // room.
    click(dialog, QStringLiteral("Closebbcmd"));
    QVERIFY(!dialog->isVisible());
  }

  // Texts of the first n length labels in position order, for comparing several rooms at once; the
  // later positions still exist, only hidden.
  QStringList lengths(int n) {
    QStringList texts;
    for (int k = 0; k < n; ++k) texts << length(k);
    return texts;
  }
  // Texts of the first n outlet temperature labels in position order, each ending in the degree
  // suffix.
  QStringList outlets(int n) {
    QStringList texts;
    for (int k = 0; k < n; ++k) texts << outlet(k);
    return texts;
  }

  // The pump and system curves window, shown through its VIEW item.
  CurvesWindow* openCurves() {
    // The ShowCurves item is checkable and toggles the window, so calling this while the window is
    // already shown would hide it; each test calls it once, on a window that has just been built.
    find<QAction>(window_, QStringLiteral("ShowCurves"))->trigger();
    auto* curves = find<CurvesWindow>(window_, QStringLiteral("BaseboardCurves"));
    // qFail records the failure but does not leave the caller, so a window that was not found is
    // returned as null for the caller's QVERIFY.
    if (curves && !curves->isVisible())
      QTest::qFail("the curves window did not open", __FILE__, __LINE__);
    return curves;
  }
  // Flow and head of "Operating point: F gpm at H ft".
  static std::pair<double, double> operatingPoint(CurvesWindow* curves) {
    // Built once; both numbers must have exactly two decimals, and only the head may be negative.
    // "Operating point: 5.93 gpm at 9.46 ft" yields {5.93, 9.46}.
    static const QRegularExpression sentence(
        QStringLiteral("^Operating point: (\\d+\\.\\d\\d) gpm at (-?\\d+\\.\\d\\d) ft$"));
    const QString text = find<QLabel>(curves, QStringLiteral("OperatingPointText"))->text();
    const QRegularExpressionMatch match = sentence.match(text);
    // On no match the failure is recorded with the whole text as message; the empty captures then
    // convert to 0.0.
    if (!match.hasMatch()) QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
  }
  // The window's flow text ("5.9 gpm") is the label's flow to one decimal.
  void expectFlowAgrees(CurvesWindow* curves) {
    // Three renderings of the same flow must agree. The main label uses the "##.0 gpm" format, so
    // 5.93 shows as "5.9 gpm". The sentence is compared after formatting with "#0.00" and parsing
    // back, so both sides of the double comparison are rounded the same way.
    const double flow = curves->curves().operatingPoint.flow;
    QCOMPARE(label("GPMlb"),
             QString::fromStdString(vireloft::text::formatNumber(flow, "##.0 gpm")));
    QCOMPARE(operatingPoint(curves).first,
             QString::fromStdString(vireloft::text::formatNumber(flow, "#0.00")).toDouble());
    // The fourth series of the chart must be the operating-point scatter series; static_cast does
    // no check. It must hold exactly one point, at the operating point's flow and head.
    const auto* point = static_cast<QScatterSeries*>(curves->chart()->series().at(3));
    QCOMPARE(point->points(),
             (QList<QPointF>{QPointF(flow, curves->curves().operatingPoint.head)}));
  }

  // Flushes posted layout requests several times over, because laying out one widget can post new
  // requests for its parents; eight passes bound the loop.
  static void settleLayouts() {
    for (int pass = 0; pass < 8; ++pass)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }

 private slots:
  void init() {
    // loadModule returns the module window under a base type; qobject_cast gives null if it is not
    // a BaseboardWindow, and QVERIFY then stops the test.
    window_ = qobject_cast<BaseboardWindow*>(fixture_.makeShell().loadModule(ModuleId::Baseboard));
    QVERIFY(window_);
    // Activation changes what the window shows, such as the degree sign in Label10, so every test
    // starts from an activated window.
    activate(window_);
  }
  void cleanup() {
    // Destroys the shells and their windows; the pointer is cleared because it now dangles.
    fixture_.tearDown();
    window_ = nullptr;
  }

  // Round trip: a design read from a window with two zones, four rooms, a changed room, a longer
  // tube, another circulator, a higher supply temperature and the heating effect factor must show
  // identically when applied to a new window.
  void aDesignTakenFromTheWindowShowsTheSameInAFreshWindow() {
    enter(QStringLiteral("zonestxt"), QStringLiteral("2"));
    enter(QStringLiteral("NUMBERBB"), QStringLiteral("4"));
    acceptRoomAir(2, QStringLiteral("64"));
    acceptTubeLength(QStringLiteral("240"));
    enter(QStringLiteral("Zonenumbertxt"), QStringLiteral("2"));
    // Zone 2 is displayed here, so index 12 becomes zone 2's circulator while zone 1 keeps its
    // own.
    list(QStringLiteral("Circulatorcombo"))->setCurrentIndex(12);
    enter(QStringLiteral("Inlettemp"), QStringLiteral("160"));
    find<QAction>(window_, QStringLiteral("UseIBRHEF"))->trigger();
    const BaseboardDesign design = window_->design();
    // Snapshot of everything the window shows, taken while zone 2 is displayed.
    const QStringList made = shownState(window_);

    // Another shell from the same fixture gives a window that has seen none of the entries above.
    window_ = qobject_cast<BaseboardWindow*>(fixture_.makeShell().loadModule(ModuleId::Baseboard));
    activate(window_);
    window_->applyDesign(design);
    // Applying the design must also restore the displayed zone, or the snapshot would differ.
    QCOMPARE(shownState(window_), made);
    // Back in zone 1: its own circulator, rooms and piping.
    spin(-1);
    // 87 is the default circulator index, which zone 1 never changed.
    QCOMPARE(list(QStringLiteral("Circulatorcombo"))->currentIndex(), 87);
    // zones is zero-based, so zones[0] is zone 1 and rooms[2] is the third room, set through
    // position 2.
    QCOMPARE(window_->system().zones[0].baseboardCount, 4);
    QCOMPARE(window_->system().zones[0].rooms[2].roomAirTemperature, 64);
    QCOMPARE(window_->system().zones[0].pipingCounts[0], 240);
  }

  // Defaults: one zone with one room, supply 180, the default circulator and water, giving 5.9
  // gpm, a 9 ft baseboard and a 5,000 Btu/hr load.
  void startsWithOneZoneOfOneDefaultRoom() {
    QCOMPARE(window_->objectName(), QStringLiteral("Baseboard"));
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("Series Baseboard Simulator    Lernova  V. 1.02"));
    QCOMPARE(field("zonestxt")->text(), QStringLiteral("1"));
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("1"));
    QCOMPARE(field("NUMBERBB")->text(), QStringLiteral("1"));
    QCOMPARE(field("Inlettemp")->text(), QStringLiteral("180"));
    QCOMPARE(list("Circulatorcombo")->currentText(), QStringLiteral("Taco 007"));
    QCOMPARE(list("Fluid")->currentText(), QStringLiteral("Water"));

    QCOMPARE(label("GPMlb"), QStringLiteral("5.9 gpm"));
    QCOMPARE(label("Roomnamelb(0)"), QStringLiteral("Room  1"));
    QCOMPARE(length(0), QStringLiteral("Length= 9 ft"));
    QCOMPARE(outlet(0), QStringLiteral("177") + Degrees);
    QCOMPARE(box("TotalBBLength"), QStringLiteral("9"));
    QCOMPARE(box("TempDrop"), QStringLiteral("2.0"));
    QCOMPARE(box("Circuitheat"), QStringLiteral("5,000"));
    QCOMPARE(label("Texttotalheatload"), QStringLiteral("5,000"));
    QCOMPARE(label("Pipesizelabel"), QStringLiteral("3/4\"    M Copper Tube"));
    QCOMPARE(label("Label10"), Degrees);  // the window has been activated

    // Twelve positions exist; only the first one's button and labels are shown.
    for (int k = 0; k < 12; ++k) {
      for (const char* name : {"bbdatacmd", "Roomnamelb", "BBlengthLB", "BBtempout"})
        QCOMPARE(shown(arrayName(name, k)), k == 0);
    }
    // No default input triggers any of the four warning panels.
    for (const char* warning :
         {"warningoverload", "Warningtemperature", "FrameHighvelocity", "NoteHignFlow"})
      QVERIFY2(!shown(QString::fromUtf8(warning)), warning);
    QVERIFY(find<QAction>(window_, "DonotuseIBRHEF")->isChecked());
    QVERIFY(!find<QAction>(window_, "UseIBRHEF")->isChecked());
    // The schematic draws one baseboard per room of the displayed zone.
    QCOMPARE(find<BaseboardSchematic>(window_, "Schematic")->drawnCount(), 1);
  }

  void theDropUnitTurnsIntoTheDegreeSignOnActivation() {
    // Discards the window that init activated, so the new one can be read before its first
    // activation.
    fixture_.tearDown();
    window_ = qobject_cast<BaseboardWindow*>(fixture_.makeShell().loadModule(ModuleId::Baseboard));
    // Before activation the label still holds the plain "Deg F" text.
    QCOMPARE(label("Label10"), QStringLiteral("Deg F"));
    activate(window_);
    QCOMPARE(label("Label10"), Degrees);
  }

  // Four rooms in series: each room takes heat from the water that leaves the one before, so the
  // outlets fall from 177 to 172 while every length stays 9 ft.
  void fourRoomsInSeriesCoolTheWaterRoomByRoom() {
    enter("NUMBERBB", "4");
    QCOMPARE(find<BaseboardSchematic>(window_, "Schematic")->drawnCount(), 4);
    for (int k = 0; k < 12; ++k) {
      QCOMPARE(shown(arrayName("bbdatacmd", k)), k < 4);
      QCOMPARE(shown(arrayName("BBtempout", k)), k < 4);
    }
    QCOMPARE(lengths(4), QStringList(4, QStringLiteral("Length= 9 ft")));
    QCOMPARE(outlets(4),
             QStringList({"177" + Degrees, "176" + Degrees, "174" + Degrees, "172" + Degrees}));
    QCOMPARE(label("Roomnamelb(3)"), QStringLiteral("Room  4"));
    QCOMPARE(box("TotalBBLength"), QStringLiteral("36"));
    QCOMPARE(box("TempDrop"), QStringLiteral("7.7"));
    // Four rooms at 5,000 Btu/hr each give 20,000 for the circuit and, with a single zone, for the
    // whole system.
    QCOMPARE(box("Circuitheat"), QStringLiteral("20,000"));
    QCOMPARE(label("Texttotalheatload"), QStringLiteral("20,000"));

    // Back to two: the last two positions go, the schematic follows.
    enter("NUMBERBB", "2");
    QCOMPARE(find<BaseboardSchematic>(window_, "Schematic")->drawnCount(), 2);
    QVERIFY(shown("BBlengthLB(1)"));
    QVERIFY(!shown("BBlengthLB(2)"));
    // Two rooms remain, at 5,000 Btu/hr each.
    QCOMPARE(box("Circuitheat"), QStringLiteral("10,000"));
  }

  // The zones column is the number of zones to set up before the entry; name is the field, typed
  // the input and shows the text it must hold afterwards.
  void fieldsClampSilently_data() {
    QTest::addColumn<int>("zones");  // zones in the system before the entry
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shows");
    // Out-of-range input snaps to the nearest bound: zones to 1..2, the displayed zone to 1..zone
    // count, rooms to 1..4 (blank counts as below), and supply to 90..250.
    QTest::newRow("three zones") << 1 << "zonestxt"
                                 << "3"
                                 << "2";
    QTest::newRow("no zones") << 1 << "zonestxt"
                              << "0"
                              << "1";
    QTest::newRow("zone 5 of 2") << 2 << "Zonenumbertxt"
                                 << "5"
                                 << "2";
    QTest::newRow("zone 0") << 2 << "Zonenumbertxt"
                            << "0"
                            << "1";
    QTest::newRow("zone 2 of 1") << 1 << "Zonenumbertxt"
                                 << "2"
                                 << "1";
    QTest::newRow("seven rooms") << 1 << "NUMBERBB"
                                 << "7"
                                 << "4";
    QTest::newRow("no rooms") << 1 << "NUMBERBB"
                              << ""
                              << "1";
    QTest::newRow("supply 300") << 1 << "Inlettemp"
                                << "300"
                                << "250";
    QTest::newRow("supply 50") << 1 << "Inlettemp"
                               << "50"
                               << "90";
    // A value in range is left exactly as typed, trailing point included.
    QTest::newRow("supply as typed") << 1 << "Inlettemp"
                                     << "99."
                                     << "99.";
  }
  void fieldsClampSilently() {
    QFETCH(int, zones);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shows);
    // Only 1 and 2 occur in the rows; 2 means the system first gets a second zone.
    if (zones == 2) enter("zonestxt", "2");
    // Clamping must be silent: the beep count may not change during the entry.
    const int beeped = beeps();
    enter(name, typed);
    QCOMPARE(field(name)->text(), shows);
    QCOMPARE(field(name)->selectedText(), shows);  // selected again for the next entry
    QCOMPARE(beeps(), beeped);
  }

  void fieldsTakeTheirCharactersOnly() {
    // Typed without Enter, so nothing is clamped. The supply field takes digits and one point,
    // three characters at most: the letter is refused and, once "12." is in, the 5 no longer fits.
    typeInto(field("Inlettemp"), QStringLiteral("1a2.5"));
    QCOMPARE(field("Inlettemp")->text(), QStringLiteral("12."));  // three characters at most
    // The integer fields refuse both the point and the letter, and the trailing 3 does not fit, so
    // "1.x23" leaves "12"; zonestxt at least is limited to two characters.
    for (const char* name : {"zonestxt", "Zonenumbertxt", "NUMBERBB"}) {
      typeInto(field(QString::fromUtf8(name)), QStringLiteral("1.x23"));
      QCOMPARE(field(QString::fromUtf8(name))->text(), QStringLiteral("12"));
    }
  }

  // Dropping to one zone while zone 2 is displayed must show zone 1 again with its default
  // circulator, while zone 2's choice stays stored.
  void fewerZonesBringBackZoneOneWithItsOwnCirculator() {
    enter("zonestxt", "2");
    enter("Zonenumbertxt", "2");
    list("Circulatorcombo")->setCurrentIndex(75);
    enter("zonestxt", "1");
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("1"));
    QCOMPARE(list("Circulatorcombo")->currentIndex(), 87);
    QCOMPARE(label("GPMlb"), QStringLiteral("5.9 gpm"));
    // displayedZone counts from 1 while zones counts from 0, so zone 2's circulator is in
    // zones[1].
    QCOMPARE(window_->system().displayedZone, 1);
    QCOMPARE(window_->system().zones[1].circulatorIndex, 75);
  }

  void eachZoneKeepsItsCirculatorRoomsAndResults() {
    enter("zonestxt", "2");
    // The spinner moves the displayed zone to 2 and leaves the focus in the zone field.
    spin(+1);
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("2"));
    QVERIFY(field("Zonenumbertxt")->hasFocus());
    enter("NUMBERBB", "3");
    SelectionList* circulators = list("Circulatorcombo");
    circulators->setFocus(Qt::TabFocusReason);
    // The down arrow moves the list from 87 to the next entry, 88, which is also a change of
    // selection.
    QTest::keyClick(circulators, Qt::Key_Down);  // "Taco 008": stronger, more flow
    QCOMPARE(circulators->currentIndex(), 88);
    const QString zoneTwoFlow = label("GPMlb");
    QVERIFY(zoneTwoFlow != QStringLiteral("5.9 gpm"));
    // The system total sums both zones, 5,000 for zone 1 and 15,000 for zone 2's three rooms,
    // while Circuitheat shows only the displayed zone.
    QCOMPARE(label("Texttotalheatload"), QStringLiteral("20,000"));
    QCOMPARE(box("Circuitheat"), QStringLiteral("15,000"));

    // Going back to zone 1 restores its circulator, single room, flow and load, and hides the
    // extra positions.
    spin(-1);
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("1"));
    QCOMPARE(circulators->currentIndex(), 87);
    QCOMPARE(field("NUMBERBB")->text(), QStringLiteral("1"));
    QCOMPARE(label("GPMlb"), QStringLiteral("5.9 gpm"));
    QCOMPARE(box("Circuitheat"), QStringLiteral("5,000"));
    QVERIFY(!shown("BBlengthLB(1)"));
    spin(-1);  // no zone 0: the spinner stops at 1
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("1"));

    // Typing the zone number restores zone 2 just as the spinner does.
    enter("Zonenumbertxt", "2");
    QCOMPARE(circulators->currentIndex(), 88);
    QCOMPARE(field("NUMBERBB")->text(), QStringLiteral("3"));
    QCOMPARE(label("GPMlb"), zoneTwoFlow);
    spin(+1);  // no zone 3
    QCOMPARE(field("Zonenumbertxt")->text(), QStringLiteral("2"));
  }

  // At 90 °F the water is too close to the room air for any baseboard to be sized, so the
  // calculation is suspended: lengths are 0, every outlet stays at the supply, the total is blank
  // and the drop shows ".0".
  void aSupplyOfNinetyDegreesSuspendsTheSizing() {
    enter("NUMBERBB", "4");
    enter("Inlettemp", "90");
    QVERIFY(shown("warningoverload"));
    QCOMPARE(lengths(4), QStringList(4, QStringLiteral("Length= 0 ft")));
    QCOMPARE(outlets(4), QStringList(4, "90" + Degrees));
    QCOMPARE(box("TotalBBLength"), QString());
    QCOMPARE(box("TempDrop"), QStringLiteral(".0"));
    auto* overload = find<QGroupBox>(window_, "warningoverload");
    QCOMPARE(overload->title(), QStringLiteral("Warning!"));
    QStringList texts;
    for (const QLabel* l : overload->findChildren<QLabel*>()) texts << l->text();
    QCOMPARE(texts, QStringList({"System fluid temperature has dropped to within 5 degrees F of "
                                 "the room air temperature. Calculations have been suspended. "
                                 "To eliminate this, do one or more of the following:",
                                 "1. Increase supply temperature", "2. Decrease loads",
                                 "3. Increase flow rate", "4. Reduce room air temperatures"}));
    // A usable supply recalculates everything, hides the warning and brings back the 36 ft total.
    enter("Inlettemp", "180");
    QVERIFY(!shown("warningoverload"));
    QCOMPARE(box("TotalBBLength"), QStringLiteral("36"));
  }

  // A cooler supply needs longer baseboards, longer still further down the series; the warning
  // appears once the last outlet, which is the water returning to the boiler, falls below 130 °F:
  // 131 does not trigger it, 126 does.
  void aCoolSupplyWithFourRoomsWarnsOfTheReturnTemperature() {
    enter("NUMBERBB", "4");
    enter("Inlettemp", "140");
    QCOMPARE(lengths(4),
             QStringList({"Length= 17 ft", "Length= 18 ft", "Length= 18 ft", "Length= 19 ft"}));
    QCOMPARE(outlet(3), QStringLiteral("131") + Degrees);
    QVERIFY(!shown("Warningtemperature"));
    enter("Inlettemp", "135");
    QCOMPARE(lengths(4),
             QStringList({"Length= 19 ft", "Length= 20 ft", "Length= 21 ft", "Length= 22 ft"}));
    QCOMPARE(outlet(3), QStringLiteral("126") + Degrees);
    QVERIFY(shown("Warningtemperature"));
    auto* warning = find<QGroupBox>(window_, "Warningtemperature");
    QCOMPARE(warning->title(), QStringLiteral("Warning!"));
    QCOMPARE(warning->findChild<QLabel*>()->text(),
             QStringLiteral("Fluid temperature entering boiler is less than 130 Deg. F."));
    // The return warning alone does not suspend the sizing.
    QVERIFY(!shown("warningoverload"));
  }

  void aShortTubeRunShowsTheVelocityWarning() {
    // A shorter tube has less resistance, so the flow rises to 7.3 gpm and the velocity to 4.5
    // ft/sec, above the limit of 4.
    acceptTubeLength(QStringLiteral("100"));
    QCOMPARE(label("GPMlb"), QStringLiteral("7.3 gpm"));
    QVERIFY(shown("FrameHighvelocity"));
    QCOMPARE(label("VelocityLb"), QStringLiteral("4.5"));
    auto* frame = find<QGroupBox>(window_, "FrameHighvelocity");
    QCOMPARE(frame->title(), QStringLiteral("Warning!"));
    QStringList texts;
    for (const QLabel* l : frame->findChildren<QLabel*>()) texts << l->text();
    QCOMPARE(texts, QStringList({"Current Velocity", " V=", "4.5", "ft/sec",
                                 "Flow velocities above 4 ft/sec are not recommended."}));
    QVERIFY(!shown("NoteHignFlow"));
    // At 150 ft the velocity is back within the limit and the panel hides.
    acceptTubeLength(QStringLiteral("150"));
    QVERIFY(!shown("FrameHighvelocity"));
  }

  void theHeatingEffectItemsArePairedWithOneMarked() {
    auto* use = find<QAction>(window_, "UseIBRHEF");
    auto* doNotUse = find<QAction>(window_, "DonotuseIBRHEF");
    QCOMPARE(use->text(), QStringLiteral("Use IBR Heating Effect Factor"));
    QCOMPARE(doNotUse->text(), QStringLiteral("Do Not Use Heating Effect Factor"));
    QVERIFY(use->isCheckable() && doNotUse->isCheckable());
    // Both items belong to one exclusive group, so marking one unmarks the other.
    QVERIFY(use->actionGroup() && use->actionGroup() == doNotUse->actionGroup());
    QVERIFY(use->actionGroup()->isExclusive());
    auto* settings = find<QMenu>(window_, "Settings");
    QCOMPARE(settings->title(), QStringLiteral("SETTINGS"));
    auto* ibr = find<QMenu>(window_, "IBR");
    QCOMPARE(ibr->title(), QStringLiteral("IBR"));
    QCOMPARE(ibr->actions(), QList<QAction*>({use, doNotUse}));
    QVERIFY(window_->menuBar()->actions().contains(settings->menuAction()));

    // With the heating effect factor the default room needs 8 ft instead of 9 ft.
    use->trigger();
    QVERIFY(use->isChecked() && !doNotUse->isChecked());
    QCOMPARE(length(0), QStringLiteral("Length= 8 ft"));
    // In an exclusive group, triggering the checked item leaves it checked rather than toggling it
    // off.
    use->trigger();  // marking it again keeps it marked
    QVERIFY(use->isChecked() && !doNotUse->isChecked());
    doNotUse->trigger();
    QVERIFY(!use->isChecked() && doNotUse->isChecked());
    QCOMPARE(length(0), QStringLiteral("Length= 9 ft"));
  }

  void theHighFlowNoteIsSharedThroughTheShell() {
    acceptTubeLength(QStringLiteral("1"));  // next to no resistance: the end of the curve
    QVERIFY(shown("NoteHignFlow"));
    auto* note = find<QGroupBox>(window_, "NoteHignFlow");
    QCOMPARE(note->title(), QStringLiteral("Warning"));
    // The window hands this same panel to the shell, which shares it between simulators.
    QCOMPARE(window_->highFlowNote(), note);
    // The other simulator's calculation hides this window's note; its next one shows it again.
    fixture_.shell()->UpdateHighFlowWarning(ModuleId::Circuit, true);
    QVERIFY(!shown("NoteHignFlow"));
    // Any committed entry recalculates, even when the value is unchanged, and shows the note again
    // while the flow is still at the end of the curve.
    enter("Inlettemp", "180");
    QVERIFY(shown("NoteHignFlow"));
    // A normal tube length takes the flow off the end of the curve, so the note goes.
    acceptTubeLength(QStringLiteral("150"));
    QVERIFY(!shown("NoteHignFlow"));
  }

  // Each real change of input must cost exactly one recalculation, and focus changes alone none.
  void aNewSelectionRecalculatesOnceAndTheFocusAloneNever() {
    SelectionList* fluids = list("Fluid");
    auto* piping = find<QPushButton>(window_, "piping");
    fluids->setFocus(Qt::TabFocusReason);
    int before = window_->recalculations();
    // The down arrow selects the second fluid, which changes the flow.
    QTest::keyClick(fluids, Qt::Key_Down);
    QCOMPARE(fluids->currentIndex(), 1);
    QCOMPARE(window_->recalculations(), before + 1);
    const QString glycolFlow = label("GPMlb");
    QVERIFY(glycolFlow != QStringLiteral("5.9 gpm"));

    // Focus in and out of both lists: nothing is recalculated.
    before = window_->recalculations();
    for (const char* name : {"Fluid", "Circulatorcombo"}) {
      list(QString::fromUtf8(name))->setFocus(Qt::TabFocusReason);
      // Moving the focus away from a list must not count as a new selection.
      leaveTo(piping);
    }
    QCOMPARE(window_->recalculations(), before);

    // Selecting water again, in code rather than by key, recalculates too: the flow returns to 5.9
    // gpm.
    fluids->setCurrentIndex(0);
    QCOMPARE(label("GPMlb"), QStringLiteral("5.9 gpm"));
    // One typed entry, one recalculation; writing the same results again changes no text.
    before = window_->recalculations();
    enter("Inlettemp", "180");
    QCOMPARE(window_->recalculations(), before + 1);
  }

  // The rooms are sized one after another along the series: the first, at 45 °F air, still gets a
  // length, while the water that reaches the second, at 90 °F air, is too cool for any.
  void whenLaterRoomsAreTooWarmTheirBaseboardsAreNotSized() {
    enter("NUMBERBB", "2");
    acceptRoomAir(0, QStringLiteral("45"));
    acceptRoomAir(1, QStringLiteral("90"));
    enter("Inlettemp", "95");
    // The first room is sized; the water reaching the second is too cool for any length.
    QVERIFY(shown("warningoverload"));
    QVERIFY(length(0) != QStringLiteral("Length= 0 ft"));
    QCOMPARE(length(1), QStringLiteral("Length= 0 ft"));
    // A room without baseboard takes no heat, so the water leaves it at the temperature it arrived
    // with.
    QCOMPARE(outlet(1), outlet(0));
    // Because the first room was sized, the total is not blanked as it is when every room fails.
    QVERIFY(box("TotalBBLength") != QString());
  }

  void theHelpButtonShowsTheBaseboardHelpWithTheEnforcedRanges() {
    click(window_, QStringLiteral("Help"));
    // The shell owns the help windows and hands out the one for this simulator.
    auto* help = fixture_.shell()->help(vireloft::shell::HelpId::Baseboard);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->objectName(), QStringLiteral("HelpFormbb"));
    QVERIFY(window_->isVisible());
    const QString text = find<QTextEdit>(help, "license")->toPlainText();
    // The topics include the same ranges the fields clamp to, and the operating point of the
    // default zone shown in the curves window.
    for (const char* topic :
         {"GENERAL", "INPUTS", "RESULTS", "WARNING MESSAGES", "PRINT SCREEN", "1 or 2", "1 to 4",
          "90 to 250 degrees F", "up to 16 characters", "100 to 200000 Btu/hr",
          "45 to 90 degrees F", "1 to 5000 ft", "0 to 100", "PUMP AND SYSTEM CURVES", "\"VIEW\"",
          "Operating point: 5.93 gpm at 9.46 ft"})
      QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
  }

  void everyNamedControlCarriesItsCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const QList<QPair<QString, QString>> rows = {
        {"zonelbl", "Total zones in system (1 - 2)"},
        {"Zonenumberlbl", "Displayed zone"},
        {"Lblnumber", " Rooms in this zone (1 - 4)"},
        {"Inlet", "Supply Temp  "},
        {"Label16", "\u00b0 F"},
        {"Circulatorlabel", "Circulator"},
        {"fluidlabel", "Fluid Type"},
        {"Label13", "System Fluid"},
        {"piping", "Piping Data"},
        {"Label3", "Flow rate"},
        {"Label4", "Piping Size/Type"},
        {"Label8", "Total baseboard in circuit ="},
        {"Label11", "ft"},
        {"Label7", "Circuit temperature drop    ="},
        {"Label6", "Total circuit heat load        ="},
        {"Label9", "Btu/hr"},
        {"Label5", "Total System Load          (all zones)"},
        {"Labeltotalheatloadunits", "Btu/hr"},
        {"warningoverload", "Warning!"},
        {"Warningtemperature", "Warning!"},
        {"FrameHighvelocity", "Warning!"},
        {"NoteHignFlow", "Warning"},
    };
    for (const auto& row : rows) QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    // One row for each of the twelve room buttons, all with the same caption.
    for (int k = 0; k < 12; ++k)
      QTest::newRow(qPrintable(arrayName("bbdatacmd", k)))
          << arrayName("bbdatacmd", k) << QStringLiteral("Baseboard Data");
  }
  void everyNamedControlCarriesItsCaption() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The name may belong to a label, a button or a group box, so the lookup is untyped and
    // shownCaption reads whichever caption that control shows.
    QObject* control = findNamed(window_, name);
    QVERIFY(control);
    QCOMPARE(shownCaption(control), caption);
  }

  void outputsAreResultControlsAndTheListsHoldTheCatalogues() {
    // Outputs are result controls, not input widgets.
    for (const char* name : {"GPMlb", "Pipesizelabel", "Texttotalheatload", "VelocityLb"})
      QVERIFY2(find<ResultLabel>(window_, QString::fromUtf8(name)), name);
    for (int k = 0; k < 12; ++k) {
      for (const char* name : {"Roomnamelb", "BBlengthLB", "BBtempout"})
        QVERIFY(find<ResultLabel>(window_, arrayName(name, k)));
    }
    // The three totals are result boxes the user cannot edit.
    for (const char* name : {"TotalBBLength", "TempDrop", "Circuitheat"})
      QVERIFY2(find<ResultBox>(window_, QString::fromUtf8(name))->isReadOnly(), name);
    SelectionList* circulators = list("Circulatorcombo");
    // The circulator catalogue holds 105 entries and the fluid list 9; the first, a middle and the
    // last entry are checked by text.
    QCOMPARE(circulators->count(), 105);
    QCOMPARE(circulators->itemText(0), QStringLiteral("Armstrong Astro 30/30B"));
    QCOMPARE(circulators->itemText(43), QStringLiteral("Grundfos UPS15-58 spd.3)"));
    QCOMPARE(circulators->itemText(104), QStringLiteral("Taco 138"));
    QCOMPARE(list("Fluid")->count(), 9);
    QCOMPARE(list("Fluid")->itemText(8), QStringLiteral("50% Propylene Glycol"));
    // Not editable, so only catalogue entries can be chosen.
    QVERIFY(!circulators->isEditable());
    QCOMPARE(field("zonestxt")->maxChars(), 2);
    QCOMPARE(field("Inlettemp")->maxChars(), 3);
    QVERIFY(find<UpDownSpinner>(window_, "zonenumberUpDown1"));
  }

  void fitsTheModuleSizeWithEveryWarningShown() {
    // A tube of 1 ft puts the circulator at the end of its curve and the velocity far above 4;
    // four rooms on a supply of 131 °F bring the return below 130 °F; an overload then keeps the
    // return warning.
    enter("NUMBERBB", "4");
    // Four rooms and a 1 ft tube: the circulator runs at the end of its curve and the velocity is
    // high.
    acceptTubeLength(QStringLiteral("1"));
    enter("Inlettemp", "131");
    QVERIFY(shown("Warningtemperature"));
    // Dropping to 90 °F then adds the overload while the return warning stays, so all four panels
    // are shown together.
    enter("Inlettemp", "90");
    for (const char* warning :
         {"warningoverload", "Warningtemperature", "FrameHighvelocity", "NoteHignFlow"})
      QVERIFY2(shown(QString::fromUtf8(warning)), warning);
    // Pending layouts must be applied before sizes and positions are measured.
    settleLayouts();

    // The module size; the content scrolls on a smaller screen, at this size it needs no scrolling.
    verifyModuleSize(window_);
    // If the window does not have the module size, the placement checks that follow would only
    // repeat that failure.
    if (QTest::currentTestFailed()) return;

    QWidget* area = find<QWidget>(window_, "moduleArea");
    const QRect inside = area->rect();
    QList<QWidget*> panels;
    for (QWidget* w : area->findChildren<QWidget*>()) {
      // Hidden widgets take no room, so only visible ones are checked.
      if (!w->isVisible()) continue;
      // Object name, text and title of the widget form the failure message; a missing property
      // adds an empty string.
      const QString what = w->objectName() + QLatin1Char(' ') + w->property("text").toString() +
                           w->property("title").toString();
      // Whole inside the module area, with the room its text needs.
      const QRect placed(w->mapTo(area, QPoint(0, 0)), w->size());
      QVERIFY2(inside.contains(placed), qPrintable(what));
      verifyTextHasRoom(w, what);
      // A wrapped label must be at least as tall as its text needs at its current width.
      if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap())
        QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(what));
      // The group boxes are collected to check that they do not overlap.
      if (qobject_cast<QGroupBox*>(w)) panels << w;
    }
    // The panels stand beside and below each other, never on the schematic or each other.
    QCOMPARE(panels.size(), 4);
    const QRect schematic = find<QWidget>(window_, "Schematic")->geometry();
    for (int i = 0; i < panels.size(); ++i) {
      QVERIFY(!panels[i]->geometry().intersects(schematic));
      for (int j = i + 1; j < panels.size(); ++j)
        QVERIFY(!panels[i]->geometry().intersects(panels[j]->geometry()));
    }
    // Captions and results on the schematic show their whole texts.
    for (ResultLabel* result : area->findChildren<ResultLabel*>()) {
      if (result->isVisible())
        QVERIFY2(result->shownText() == result->text(), qPrintable(result->objectName()));
    }
  }

  // Pump and system curves

  void theViewMenuShowsAndHidesTheCurvesWindow() {
    // The VIEW menu comes second to last in the menu bar, just before HELP, and holds the
    // checkable curves item.
    auto* view = find<QMenu>(window_, QStringLiteral("ViewMenu"));
    QCOMPARE(view->title(), QStringLiteral("VIEW"));
    const QList<QAction*> menus = window_->menuBar()->actions();
    QCOMPARE(menus.at(menus.size() - 2), view->menuAction());  // just before HELP
    auto* item = find<QAction>(window_, QStringLiteral("ShowCurves"));
    QVERIFY(view->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("Pump and System Curves"));
    QVERIFY(item->isCheckable() && !item->isChecked());
    auto* curves = find<CurvesWindow>(window_, QStringLiteral("BaseboardCurves"));
    QVERIFY(curves && !curves->isVisible());

    // Ctrl+K shows the curves window and marks the item.
    QTest::keyClick(window_, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(curves->isVisible());
    QVERIFY(item->isChecked());
    QCOMPARE(curves->windowTitle(),
             QStringLiteral("Pump and System Curves - Series Baseboard Simulator"));
    QCOMPARE(label("GPMlb"), QStringLiteral("5.9 gpm"));  // the window itself is unchanged
    activate(curves);
    // The same shortcut works from the curves window and hides it again, unmarking the item.
    QTest::keyClick(curves, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!curves->isVisible());
    QVERIFY(!item->isChecked());

    item->trigger();
    QVERIFY(curves->isVisible());
    // Closing the curves window also unmarks the item and leaves the simulator running.
    curves->close();
    QVERIFY(!item->isChecked());
    QVERIFY(window_->isVisible());  // closing the chart does not end the program
    QCOMPARE(fixture_.quits(), 0);
  }

  void theDefaultZonesOperatingPointAgreesWithItsFlow() {
    // With the defaults the operating point is 5.93 gpm at 9.46 ft, and the chart is titled with
    // the selected circulator.
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    QCOMPARE(find<QLabel>(curves, QStringLiteral("OperatingPointText"))->text(),
             QStringLiteral("Operating point: 5.93 gpm at 9.46 ft"));
    expectFlowAgrees(curves);
    QCOMPARE(curves->chart()->title(), QStringLiteral("Taco 007"));
  }

  void aNewCirculatorOrTubeLengthMovesThePointAtOnce() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    const int before = window_->recalculations();
    // A new circulator recalculates once and at the same time updates the shown chart and its
    // operating point.
    list("Circulatorcombo")->setCurrentIndex(88);  // "Taco 008": stronger, more flow
    QCOMPARE(window_->recalculations(), before + 1);
    QCOMPARE(curves->chart()->title(), QStringLiteral("Taco 008"));
    const auto stronger = operatingPoint(curves);
    QVERIFY(stronger.first > 5.93);
    expectFlowAgrees(curves);

    acceptTubeLength(QStringLiteral("300"));  // twice the loss: less flow, more head
    const auto longer = operatingPoint(curves);
    // The longer tube moves the point along the pump curve toward less flow and more head.
    QVERIFY(longer.first < stronger.first);
    QVERIFY(longer.second > stronger.second);
    expectFlowAgrees(curves);
  }

  void aCurveThatRisesFirstIsPlottedOverItsWholeRange() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    // The pump curve is the second series; it must start at 8.0 ft at zero flow, rise to about
    // 8.3825 ft and end at 32.48 gpm, so no part is cut off.
    list("Circulatorcombo")->setCurrentIndex(2);  // "Armstrong S-25": up to 8.38 ft, then down
    const auto* pump = static_cast<QLineSeries*>(curves->chart()->series().at(1));
    const QList<QPointF> points = pump->points();
    QCOMPARE(points.front(), QPointF(0.0, 8.0));
    QVERIFY(qAbs(points.back().x() - 32.48) < 1e-5);
    double top = 0.0;
    // All heads are positive, so starting the maximum at 0.0 does not change the result.
    for (const QPointF& p : points) top = std::max(top, p.y());
    QVERIFY(qAbs(top - 8.382531) < 1e-4);
    expectFlowAgrees(curves);
  }

  void aHiddenChartIsFedOnlyWhenShownAgain() {
    CurvesWindow* curves = openCurves();
    QVERIFY(curves);
    // While hidden, the chart is not updated, so it still shows the old circulator after the
    // change.
    curves->close();
    list("Circulatorcombo")->setCurrentIndex(88);
    QCOMPARE(curves->chart()->title(), QStringLiteral("Taco 007"));  // nothing drawn meanwhile
    // Showing it again brings it up to date with the current circulator and operating point.
    find<QAction>(window_, QStringLiteral("ShowCurves"))->trigger();
    QCOMPARE(curves->chart()->title(), QStringLiteral("Taco 008"));
    expectFlowAgrees(curves);

    // It leaves with its simulator window and comes back with it.
    fixture_.shell()->switchModule(*window_, ModuleId::Circuit);
    // Switching to another simulator hides the curves window, and switching back shows it again.
    QVERIFY(!curves->isVisible());
    fixture_.shell()->switchModule(*fixture_.shell()->module(ModuleId::Circuit),
                                   ModuleId::Baseboard);
    QVERIFY(curves->isVisible());
  }
};

// The moc output is included after this because the Q_OBJECT class is declared in this source
// file.
VIRELOFT_UI_TEST(BaseboardWindowTest)
#include "baseboardwindow_test.moc"
