/*
 * Tests the Design Summary window, where each room row has a "served by" list that links the room
 * to a baseboard position or circuit branch. Linking writes the room's load, name and indoor air
 * into the simulator and keeps them updated, and it moves the emitter's output, coverage and
 * reconciliation into the Summary. The tests first build and link a house, then change the
 * estimator, the simulators' dialogs and counts, or the design file, and check that the links, the
 * tools and the Summary agree. Results are read from labels by object name, built with arrayName
 * for the indexed rows. Other tests cover sending piping to the tank sizer, the report,
 * accessibility, contrast and scrolling.
 */
#include "app/summarywindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <nlohmann/json.hpp>

#include "app/connecteddesign.h"
#include "app/programdesign.h"
#include "app/reportactions.h"
#include "baseboard/baseboarddatadialog.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitwindow.h"
#include "circuit/pipingdialog.h"
#include "expansion/expansionwindow.h"
#include "roomload/roomloadwindow.h"
#include "shell/designdocument.h"
#include "shell/kit/colours.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::app::ConnectedDesign;
using vireloft::app::ProgramDesign;
using vireloft::app::SummaryWindow;
using vireloft::shell::arrayName;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::SelectionList;
using namespace vireloft::testing;

// The house (worked out by hand, 0 °F outside): Room 1 the default room, 4,133.66 Btu/hr;
// Room 2 the default room with 400 ft² of wall, 3,497.30 Btu/hr; Room 3 the default room at
// 68 °F, 4,015.55 Btu/hr; the building 11,646.51 Btu/hr. Rooms 1 and 2 on positions 1 and 2 of
// baseboard zone 1 (supply 180 °F, 5.9266 gpm): 7 and 6 ft, giving 4,273.05 and 3,590.77 Btu/hr;
// Room 3 on circuit branch 1, a fin-tube element of 10 ft rated 295 in a room at 68 °F:
// 7.2772 gpm, 2,350.44 Btu/hr, short by 1,665.12. At -10 °F outside the rooms lose 4,724.18,
// 3,996.91 and 4,606.08 Btu/hr (13,327.17 together); the baseboards take 8 and 7 ft and give
// 4,876.55 and 4,170.56 Btu/hr; the branch, its room air unchanged, still 2,350.44.
class SummaryWindowTest : public QObject {
  Q_OBJECT

  ShellFixture fixture_;

  // Each call goes through the current shell's ConnectedDesign, so these accessors stay valid
  // after init builds a new shell for every test.
  vireloft::shell::Shell& shell() { return *fixture_.shell(); }
  ConnectedDesign& connected() { return *ConnectedDesign::of(shell()); }
  vireloft::roomload::RoomLoadWindow* rooms() { return connected().roomWindow(); }
  vireloft::baseboard::BaseboardWindow* baseboards() { return connected().baseboardWindow(); }
  vireloft::circuit::CircuitWindow* circuit() { return connected().circuitWindow(); }
  vireloft::expansion::ExpansionTankWindow* tank() { return connected().tankWindow(); }
  SummaryWindow* summary() { return connected().summaryWindow(); }

  // Shows a tool and makes it the active window, so that typing reaches its fields.
  ModuleWindow* show(ModuleId id) {
    shell().showModule(id);
    ModuleWindow* window = shell().module(id);
    // Without activation, keys sent to a field could go to the previously active window.
    activate(window);
    return window;
  }

  // A radio button is clicked near its left edge at mid-height rather than at its centre. A
  // QVERIFY failure inside a helper returns from the helper only, not from the test.
  static void clickButton(QAbstractButton* button) {
    QVERIFY(button);
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      option ? QPoint(6, button->height() / 2) : button->rect().center());
  }

  // Typing alone changes nothing; the linked tools update when Enter commits the field.
  void enter(QWidget* window, const QString& name, const QString& typed) {
    auto* field = find<NumericField>(window, name);
    typeInto(field, typed);
    pressEnter(field);
  }

  // Only QLabels are read. A missing control, or one of another type, gives an empty string, which
  // is how an unlinked row's empty output and coverage compare.
  QString shownText(const QString& name) {
    QObject* control = findNamed(summary(), name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return {};
  }
  QString coverage(int i) { return shownText(arrayName("SummaryCoverage", i)); }
  QString output(int i) { return shownText(arrayName("SummaryOutput", i)); }
  SelectionList* servedBy(int i) {
    return find<SelectionList>(summary(), arrayName("ServedBy", i));
  }

  // A link is made by changing the list's current index, as the user's choice would. An entry
  // missing from the list fails with its name.
  void choose(int row, const QString& entry) {
    SelectionList* list = servedBy(row);
    const int index = list->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry + QStringLiteral(" is not offered")));
    list->setCurrentIndex(index);
  }

  // The baseboard simulator reports each position's length as text such as "Length= 7 ft".
  QString bbLength(int k) { return find<QLabel>(baseboards(), arrayName("BBlengthLB", k))->text(); }

  // The house typed into the tools, the Summary shown, the three rooms linked.
  void buildLinkedHouse() {
    ModuleWindow* estimator = show(ModuleId::RoomLoad);
    rooms()->AddRoom();
    enter(estimator, QStringLiteral("Area(0)"), QStringLiteral("400"));
    rooms()->AddRoom();
    enter(estimator, QStringLiteral("Indoortemp"), QStringLiteral("68"));
    ModuleWindow* simulator = show(ModuleId::Baseboard);
    enter(simulator, QStringLiteral("NUMBERBB"), QStringLiteral("2"));
    // No element length is typed here, unlike the season tests' 25 ft, so the branch keeps the 10
    // ft of fin-tube the figures above the class assume.
    show(ModuleId::Circuit);
    circuit()->OpenPipingDialog(vireloft::circuit::SegmentKind::Branch, 0);
    vireloft::circuit::PipingDialog* dialog = circuit()->pipingDialog();
    clickButton(find<QRadioButton>(dialog, arrayName("Heatemittertype", 1)));  // fin-tube
    clickButton(find<QPushButton>(dialog, QStringLiteral("Pipingcmd")));
    QVERIFY(!dialog->isVisible());

    connected().showSummary();
    activate(summary());
    // Rows are the estimator's rooms in order. Each entry text names the emitter and, for a
    // baseboard position, the room name the position holds at that moment.
    choose(0, QStringLiteral("Baseboard zone 1, position 1 (Room  1)"));
    choose(1, QStringLiteral("Baseboard zone 1, position 2 (Room  2)"));
    choose(2, QStringLiteral("Circuit branch 1 (fin-tube)"));
  }

 private slots:
  // All tools are loaded because the Summary reads the estimator, both simulators and the tank
  // sizer.
  void init() { fixture_.makeShell().LoadAllModules(); }
  void cleanup() { fixture_.tearDown(); }

  void everyToolHasTheSummaryInItsViewMenuBeforeHelp() {
    for (ModuleId id : vireloft::shell::ModuleLoadOrder) {
      ModuleWindow* window = show(id);
      auto* view = find<QMenu>(window, QStringLiteral("ViewMenu"));
      QCOMPARE(view->title(), QStringLiteral("VIEW"));
      // Every tool returns the same menu object, which the menu bar places second to last, before
      // HELP.
      QCOMPARE(window->viewMenu(), view);  // one VIEW menu, whoever asks
      const QList<QAction*> menus = window->menuBar()->actions();
      QCOMPARE(menus.at(menus.size() - 2), view->menuAction());
      auto* item = find<QAction>(window, QStringLiteral("ShowDesignSummary"));
      QVERIFY(view->actions().contains(item));
      QCOMPARE(item->text(), QStringLiteral("Design Summary"));
      QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    }
    QVERIFY(!summary()->isVisible());
    ModuleWindow* window = show(ModuleId::Expansion);
    // Ctrl+D reaches the shortcut because the window has just been activated by show().
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(summary()->isVisible());
    QCOMPARE(summary()->objectName(), QStringLiteral("DesignSummary"));
    QCOMPARE(summary()->windowTitle(), QStringLiteral("Design Summary"));
    QVERIFY(!summary()->windowIcon().isNull());
    summary()->close();
    QCOMPARE(fixture_.quits(), 0);  // closing the Summary does not end the program
    // The tool the Summary was opened from stays open after the Summary closes.
    QVERIFY(window->isVisible());
  }

  void withNothingLinkedEveryRoomIsShownNotAssigned() {
    connected().showSummary();
    QCOMPARE(shownText(QStringLiteral("SummaryRoomName(0)")), QStringLiteral("Room  1"));
    QCOMPARE(shownText(QStringLiteral("SummaryIndoor(0)")), QStringLiteral("70 \u00b0F"));
    // The default room's 4,133.66 Btu/hr is shown rounded to a whole number with a thousands
    // separator.
    QCOMPARE(shownText(QStringLiteral("SummaryLoad(0)")), QStringLiteral("4,134 Btu/hr"));
    QCOMPARE(servedBy(0)->currentText(), QStringLiteral("Not assigned"));
    // A fresh design offers three entries: "Not assigned", the one baseboard position, and the one
    // branch, labelled "no emitter" until an emitter type is chosen.
    QCOMPARE(servedBy(0)->count(), 3);  // not assigned, the one baseboard, the one branch
    QCOMPARE(servedBy(0)->itemText(1), QStringLiteral("Baseboard zone 1, position 1 (Room  1)"));
    QCOMPARE(servedBy(0)->itemText(2), QStringLiteral("Circuit branch 1 (no emitter)"));
    QCOMPARE(output(0), QString());
    QCOMPARE(coverage(0), QString());
    // Only as many rows are visible as there are rooms; the second row exists but is hidden.
    QVERIFY(!find<QWidget>(summary(), QStringLiteral("SummaryLoad(1)"))->isVisibleTo(summary()));
    QCOMPARE(shownText(QStringLiteral("SummaryReconciliation")),
             QStringLiteral("Emitters cover 0 of 4,134 Btu/hr (0 %): Room  1 not assigned"));
    // The tools are as they were: the default baseboard still sized for 5,000 Btu/hr.
    QCOMPARE(baseboards()->system().zones[0].rooms[0].designLoad, 5000.0f);
  }

  void theLinkedHouseShowsTheRoomsInTheSimulatorsAndReconciles() {
    buildLinkedHouse();
    // The positions hold the rooms' names, loads and temperatures; the lengths follow.
    const auto& zone = baseboards()->system().zones[0];
    QCOMPARE(zone.rooms[0].roomName, std::string("Room  1"));
    // The linked position holds the estimator's very TotalLoss value, not a rounded copy.
    QCOMPARE(zone.rooms[0].designLoad, rooms()->state().Rooms[0].TotalLoss);
    QCOMPARE(zone.rooms[1].designLoad, rooms()->state().Rooms[1].TotalLoss);
    QCOMPARE(zone.rooms[0].roomAirTemperature, std::int16_t{70});
    QCOMPARE(find<QLabel>(baseboards(), QStringLiteral("Roomnamelb(1)"))->text(),
             QStringLiteral("Room  2"));
    // With those loads the baseboards take 7 and 6 ft, sized at the zone's 180 °F supply.
    QCOMPARE(bbLength(0), QStringLiteral("Length= 7 ft"));
    QCOMPARE(bbLength(1), QStringLiteral("Length= 6 ft"));
    QCOMPARE(circuit()->state().emitters[0].roomAir, 68.0f);

    const QStringList loads = {"4,134 Btu/hr", "3,497 Btu/hr", "4,016 Btu/hr"};
    const QStringList outputs = {"4,273 Btu/hr", "3,591 Btu/hr", "2,350 Btu/hr"};
    // Percentages are cut off, not rounded: 4,273.05 / 4,133.66 is 103.4 %, 3,590.77 / 3,497.30 is
    // 102.7 % and shows 102 %, and 2,350.44 / 4,015.55 is 58.5 % and shows 58 %. The shortfall is
    // 4,015.55 - 2,350.44 = 1,665.11, shown as 1,665.
    const QStringList coverages = {"103 %", "102 %", "58 %, short by 1,665 Btu/hr"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(shownText(arrayName("SummaryLoad", i)), loads[i]);
      QCOMPARE(output(i), outputs[i]);
      QCOMPARE(coverage(i), coverages[i]);
    }
    QCOMPARE(shownText(QStringLiteral("SummaryIndoor(2)")), QStringLiteral("68 \u00b0F"));
    QCOMPARE(servedBy(2)->currentText(), QStringLiteral("Circuit branch 1 (fin-tube)"));
    // A position or branch serves one room: the others' lists no longer offer it.
    QCOMPARE(servedBy(0)->findText(QStringLiteral("Circuit branch 1 (fin-tube)")), -1);
    QCOMPARE(servedBy(2)->findText(QStringLiteral("Baseboard zone 1, position 1 (Room  1)")), -1);

    // The short room on the warning colour, the covered ones on the result colour.
    const QPalette palette = QApplication::palette();
    QCOMPARE(
        find<QWidget>(summary(), QStringLiteral("SummaryCoverage(2)"))
            ->palette()
            .color(QPalette::Window),
        vireloft::shell::kit::colours(vireloft::shell::kit::Tone::Warning, palette).background);
    QCOMPARE(find<QWidget>(summary(), QStringLiteral("SummaryCoverage(0)"))
                 ->palette()
                 .color(QPalette::Window),
             vireloft::shell::kit::colours(vireloft::shell::kit::Tone::Result, palette).background);

    QCOMPARE(shownText(QStringLiteral("SummaryBuilding")),
             QStringLiteral("Building design heat loss: 11,647 Btu/hr"));
    QCOMPARE(shownText(QStringLiteral("SummaryAssigned")),
             QStringLiteral("Loads assigned: 11,647 Btu/hr (3 rooms)"));
    QCOMPARE(shownText(QStringLiteral("SummaryUnassigned")),
             QStringLiteral("Loads not assigned: 0 Btu/hr (0 rooms)"));
    QCOMPARE(shownText(QStringLiteral("SummaryAssignedOutput")),
             QStringLiteral("Output of the assigned emitters: 10,214 Btu/hr"));
    QCOMPARE(shownText(QStringLiteral("SummaryZone(0)")),
             QStringLiteral("Series Baseboard Simulator, zone 1: 5.93 gpm at 9.46 ft, supply "
                            "180.0 \u00b0F, return 177.1 \u00b0F"));
    QVERIFY(!find<QWidget>(summary(), QStringLiteral("SummaryZone(1)"))->isVisibleTo(summary()));
    QCOMPARE(shownText(QStringLiteral("SummaryCircuit")),
             QStringLiteral("Hydronic Circuit Simulator: 7.28 gpm at 9.02 ft, supply 180.0 "
                            "\u00b0F, return 179.3 \u00b0F"));
    // Covered is 4,133.66 + 3,497.30 + 2,350.44 = 9,981.40; as a share of 11,646.51 that is 85.7
    // %, shown cut off as 85 %.
    QCOMPARE(shownText(QStringLiteral("SummaryReconciliation")),
             QStringLiteral("Emitters cover 9,981 of 11,647 Btu/hr (85 %): Room  3 short by "
                            "1,665 Btu/hr"));
    // The fluids line appears only when the tools use different fluids; here every tool keeps the
    // same one.
    QVERIFY(!find<QWidget>(summary(), QStringLiteral("SummaryFluids"))->isVisibleTo(summary()));
    // The circuit's design checks, counted as its own Design Checks window counts them.
    find<QAction>(circuit(), QStringLiteral("ShowChecks"))->trigger();
    const QString checks = find<QLabel>(circuit(), QStringLiteral("ChecksSummary"))->text();
    QVERIFY(!checks.isEmpty());
    // The count shown is the text of the circuit's own ChecksSummary label, so the two windows
    // cannot disagree.
    QCOMPARE(shownText(QStringLiteral("SummaryChecks")),
             QStringLiteral("Circuit design checks: ") + checks);
  }

  void aNewOutdoorTemperatureMovesTheLinkedLoadsLengthsAndSummaryAtOnce() {
    buildLinkedHouse();
    ModuleWindow* estimator = show(ModuleId::RoomLoad);
    enter(estimator, QStringLiteral("OutdoorTemp"), QStringLiteral("-10"));
    QCOMPARE(baseboards()->system().zones[0].rooms[0].designLoad,
             rooms()->state().Rooms[0].TotalLoss);
    // The colder day raises the loads, and the linked positions are resized to 8 and 7 ft without
    // any further step.
    QCOMPARE(bbLength(0), QStringLiteral("Length= 8 ft"));
    QCOMPARE(bbLength(1), QStringLiteral("Length= 7 ft"));
    const QStringList loads = {"4,724 Btu/hr", "3,997 Btu/hr", "4,606 Btu/hr"};
    const QStringList outputs = {"4,877 Btu/hr", "4,171 Btu/hr", "2,350 Btu/hr"};
    // 4,876.55 / 4,724.18 is 103.2 %, 4,170.56 / 3,996.91 is 104.3 %, and 2,350.44 / 4,606.08 is
    // 51.0 %. The branch's output stays at 2,350.44 because its room air is unchanged, so the
    // shortfall grows to 2,255.64, shown as 2,256.
    const QStringList coverages = {"103 %", "104 %", "51 %, short by 2,256 Btu/hr"};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(shownText(arrayName("SummaryLoad", i)), loads[i]);
      QCOMPARE(output(i), outputs[i]);
      QCOMPARE(coverage(i), coverages[i]);
    }
    // 4,724.18 + 3,996.91 + 2,350.44 = 11,071.53 of 13,327.17 is 83.07 %, shown as 83 %.
    QCOMPARE(shownText(QStringLiteral("SummaryReconciliation")),
             QStringLiteral("Emitters cover 11,072 of 13,327 Btu/hr (83 %): Room  3 short by "
                            "2,256 Btu/hr"));
    // A new name and indoor temperature follow too.
    enter(estimator, QStringLiteral("Indoortemp"), QStringLiteral("72"));  // room 3 shown
    QCOMPARE(circuit()->state().emitters[0].roomAir, 72.0f);
    auto* name = find<QLineEdit>(estimator, QStringLiteral("Roomname"));
    // SelectRoom counts from 1: room 1 is the room on position 1, zone rooms[0].
    rooms()->SelectRoom(1);
    typeInto(name, QStringLiteral("Living"));
    pressEnter(name);
    QCOMPARE(baseboards()->system().zones[0].rooms[0].roomName, std::string("Living"));
    QCOMPARE(shownText(QStringLiteral("SummaryRoomName(0)")), QStringLiteral("Living"));
  }

  void aLoadTypedInTheBaseboardDialogEndsThatLink() {
    buildLinkedHouse();
    ModuleWindow* simulator = show(ModuleId::Baseboard);
    QTest::mouseClick(find<QAbstractButton>(simulator, QStringLiteral("bbdatacmd(1)")),
                      Qt::LeftButton);
    // The simulator keeps one data dialog object, and the same pointer is used again for position
    // 1 below.
    vireloft::baseboard::BaseboardDataDialog* dialog = baseboards()->dataDialog();
    QVERIFY(dialog->isVisible());
    activate(dialog);
    enter(dialog, QStringLiteral("loadtxt"), QStringLiteral("3000"));
    clickButton(find<QPushButton>(dialog, QStringLiteral("Closebbcmd")));
    // A load typed by hand for a linked position replaces the room's load and ends that link; the
    // other two links remain.
    QCOMPARE(baseboards()->system().zones[0].rooms[1].designLoad, 3000.0f);
    QCOMPARE(servedBy(1)->currentText(), QStringLiteral("Not assigned"));
    QCOMPARE(connected().links().rooms.size(), 2u);
    // With room 2 unassigned, 4,133.66 + 2,350.44 = 6,484.10 is covered, which is 55.7 % of
    // 11,646.51, shown as 55 %.
    QCOMPARE(shownText(QStringLiteral("SummaryReconciliation")),
             QStringLiteral("Emitters cover 6,484 of 11,647 Btu/hr (55 %): Room  2 not assigned; "
                            "Room  3 short by 1,665 Btu/hr"));
    // The room no longer moves the position; the position keeps the load typed.
    show(ModuleId::RoomLoad);
    rooms()->SelectRoom(2);
    // Room 2 is now 300 ft² of wall, a change that no longer reaches the position, which keeps the
    // 3,000 typed.
    enter(shell().module(ModuleId::RoomLoad), QStringLiteral("Area(0)"), QStringLiteral("300"));
    QCOMPARE(baseboards()->system().zones[0].rooms[1].designLoad, 3000.0f);

    // Accepting the dialog of a linked position without another load or air keeps its link.
    show(ModuleId::Baseboard);
    QTest::mouseClick(find<QAbstractButton>(simulator, QStringLiteral("bbdatacmd(0)")),
                      Qt::LeftButton);
    activate(dialog);
    clickButton(find<QPushButton>(dialog, QStringLiteral("Closebbcmd")));
    // Accepting the dialog unchanged does not count as typing, so position 1 stays linked.
    QCOMPARE(servedBy(0)->currentText(), QStringLiteral("Baseboard zone 1, position 1 (Room  1)"));
  }

  void aRoomAirTypedInThePipingDialogEndsThatLink() {
    buildLinkedHouse();
    show(ModuleId::Circuit);
    circuit()->OpenPipingDialog(vireloft::circuit::SegmentKind::Branch, 0);
    vireloft::circuit::PipingDialog* dialog = circuit()->pipingDialog();
    activate(dialog);
    // The dialog shows the 68 °F the link wrote into the emitter.
    QCOMPARE(find<QLineEdit>(dialog, QStringLiteral("RoomairTxt"))->text(), QStringLiteral("68"));
    enter(dialog, QStringLiteral("RoomairTxt"), QStringLiteral("65"));
    clickButton(find<QPushButton>(dialog, QStringLiteral("Pipingcmd")));
    // A room air typed in the dialog replaces the linked room's value and ends the branch's link.
    QCOMPARE(circuit()->state().emitters[0].roomAir, 65.0f);
    QCOMPARE(servedBy(2)->currentText(), QStringLiteral("Not assigned"));
  }

  void erasingARoomEndsItsLinkAndTheRoomsListMovesUp() {
    buildLinkedHouse();
    show(ModuleId::RoomLoad);
    rooms()->SelectRoom(2);
    // Erasing room 2 drops its link, and the rows below move up a place in the Summary.
    rooms()->EraseRoom();
    QCOMPARE(connected().links().rooms.size(), 2u);
    QVERIFY(!vireloft::app::LinkOfEmitter(connected().links().rooms,
                                          vireloft::app::Emitter::Baseboard(1, 2)));
    // Room 3 is now the second row, still on its branch.
    QCOMPARE(shownText(QStringLiteral("SummaryRoomName(1)")), QStringLiteral("Room  3"));
    QCOMPARE(servedBy(1)->currentText(), QStringLiteral("Circuit branch 1 (fin-tube)"));
    QVERIFY(!find<QWidget>(summary(), QStringLiteral("ServedBy(2)"))->isVisibleTo(summary()));
    // The next room added takes the name "Room  2" again, unlinked.
    rooms()->AddRoom();
    QCOMPARE(shownText(QStringLiteral("SummaryRoomName(2)")), QStringLiteral("Room  2"));
    QCOMPARE(servedBy(2)->currentText(), QStringLiteral("Not assigned"));
  }

  void fewerPositionsOrBranchesEndTheLinksTheyTakeAway() {
    buildLinkedHouse();
    ModuleWindow* simulator = show(ModuleId::Baseboard);
    // Cutting the zone to one position ends the link of the position removed, and only that one.
    enter(simulator, QStringLiteral("NUMBERBB"), QStringLiteral("1"));
    QCOMPARE(servedBy(1)->currentText(), QStringLiteral("Not assigned"));
    QCOMPARE(servedBy(0)->currentText(), QStringLiteral("Baseboard zone 1, position 1 (Room  1)"));
    enter(simulator, QStringLiteral("NUMBERBB"), QStringLiteral("2"));
    // Raising the count again does not restore the link that was ended.
    QCOMPARE(servedBy(1)->currentText(), QStringLiteral("Not assigned"));  // not back by itself
    QCOMPARE(connected().links().rooms.size(), 2u);
  }

  void aSecondZoneIsOfferedAndItsPositionsLinkWithoutShowingIt() {
    ModuleWindow* simulator = show(ModuleId::Baseboard);
    // No house is built here: a second zone is added to the simulator, and only the default room
    // is linked, to zone 2.
    enter(simulator, QStringLiteral("zonestxt"), QStringLiteral("2"));
    connected().showSummary();
    choose(0, QStringLiteral("Baseboard zone 2, position 1 (Room  1)"));
    const auto& second = baseboards()->system().zones[1];
    QCOMPARE(second.rooms[0].designLoad, rooms()->state().Rooms[0].TotalLoss);
    // Linking does not change the zone the simulator shows.
    QCOMPARE(baseboards()->system().displayedZone, std::int16_t{1});
    // Zone 2 is calculated for the Summary: 4,133.66 Btu/hr takes 7 ft, like zone 1's would.
    QCOMPARE(output(0), QStringLiteral("4,273 Btu/hr"));
    QCOMPARE(shownText(QStringLiteral("SummaryZone(1)")).left(40),
             QStringLiteral("Series Baseboard Simulator, zone 2: 5.93"));
  }

  void theSummaryCalculatesOnlyWhileItIsShown() {
    connected().showSummary();
    const int shown = summary()->refreshes();
    enter(show(ModuleId::RoomLoad), QStringLiteral("Area(0)"), QStringLiteral("450"));
    // Every change made while the Summary is shown refreshes it at least once.
    QVERIFY(summary()->refreshes() > shown);
    summary()->close();
    const int hidden = summary()->refreshes();
    enter(shell().module(ModuleId::RoomLoad), QStringLiteral("Area(0)"), QStringLiteral("400"));
    // While the Summary is closed, changes leave the counter where it was.
    QCOMPARE(summary()->refreshes(), hidden);
    connected().showSummary();
    // Reopening brings in the change made while it was closed: the default room with 400 ft² of
    // wall loses 3,497.30 Btu/hr, the figure of room 2 above the class.
    QCOMPARE(shownText(QStringLiteral("SummaryLoad(0)")), QStringLiteral("3,497 Btu/hr"));
  }

  void sendPipingWritesTheTwoZonesAndThreeBranchesIntoTheTankSizer() {
    // Two zones (150 ft of 3/4" copper, 90 ft of 3/4" PEX) and three branches with headers
    // (100 ft of 3/4" copper, 60 ft of 1/2" PEX, 40 ft of 1/2" PEX-AL-PEX; headers of 10 and
    // 12 ft of 1.25" copper, one typed as a resistance; 25 ft of 1" copper common piping).
    vireloft::baseboard::BaseboardDesign zones = baseboards()->design();
    zones.system.zoneCount = 2;
    zones.system.zones[1].tubeIndex = 12;
    zones.system.zones[1].pipingCounts[0] = 90;
    baseboards()->applyDesign(zones);
    vireloft::circuit::CircuitDesign branches;
    branches.numberOfBranches = 3;
    branches.headerDefined = true;
    const auto tubes = [](std::int16_t tube, std::int16_t length) {
      vireloft::circuit::CircuitSegment segment;
      segment.piping.tubeIndex = tube;
      segment.piping.pipingCounts[0] = length;
      return segment;
    };
    branches.branchSegments = {tubes(2, 100), tubes(10, 60), tubes(18, 40)};
    // The third header segment is typed as a resistance, and tube 16 is missing from what is sent:
    // a segment given as a resistance adds no length.
    branches.headerSegments = {tubes(4, 10), tubes(4, 12), tubes(16, 300)};
    branches.headerSegments[2].useResistanceInput = true;
    branches.commonPiping = tubes(3, 25);
    circuit()->applyDesign(branches);

    connected().showSummary();
    clickButton(find<QPushButton>(summary(), QStringLiteral("SendPipingToTank")));
    // 250 ft of tube 2 (6.7125 gal), 90 ft of 12 (1.7046), 22 ft of 4 (1.49688), 25 ft of 3
    // (1.135) in the lines; 60 ft of 10 and 40 ft of 18 (0.99174 gal) into the volume.
    const QStringList lengths = {"250", "90", "22", "25"};
    const QList<int> tubesSent = {2, 12, 4, 3};
    // Volumes keep at most two decimals and drop trailing zeros: 1.7046 shows as "1.7", and
    // 1.49688 rounds to "1.5".
    const QStringList volumes = {"6.71", "1.7", "1.5", "1.14"};  // "##.##"
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(find<QLineEdit>(tank(), arrayName("PipeLengthExp", i))->text(), lengths[i]);
      QCOMPARE(find<SelectionList>(tank(), arrayName("pipingsizeExpansion", i))->currentIndex(),
               tubesSent[i]);
      QCOMPARE(find<QLineEdit>(tank(), arrayName("TubingVolume", i))->text(), volumes[i]);
    }
    // The 0.99174 gal of the branch tubes that have no tube line was added to the boiler and
    // miscellaneous volume, giving 10.99.
    QCOMPARE(find<QLineEdit>(tank(), QStringLiteral("BoilerVolumeMisc"))->text(),
             QStringLiteral("10.99"));
    // 10.99 + 6.71 + 1.70 + 1.50 + 1.14 = 22.04 gal
    QCOMPARE(find<QLineEdit>(tank(), QStringLiteral("TextResults(0)"))->text(),
             QStringLiteral("22."));
    QCOMPARE(shownText(QStringLiteral("SendPipingNote")),
             QStringLiteral("Sent 4 tube types to the Expansion Tank Sizer's tube lines; 0.99 gal "
                            "added to the boiler and miscellaneous volume for 60 ft of 1/2\" PEX "
                            "Tube and 40 ft of 1/2\" PEX-AL-PEX Tube."));
    // Sending again changes nothing; the simulators are untouched.
    clickButton(find<QPushButton>(summary(), QStringLiteral("SendPipingToTank")));
    // A second send leaves 10.99 rather than adding another 0.99, so the earlier addition is not
    // counted twice.
    QCOMPARE(find<QLineEdit>(tank(), QStringLiteral("BoilerVolumeMisc"))->text(),
             QStringLiteral("10.99"));
    QCOMPARE(baseboards()->system().zones[1].pipingCounts[0], std::int16_t{90});
  }

  void differentFluidsAreSaidInOneLine() {
    connected().showSummary();
    // Only the tank sizer's fluid is changed, to the one at index 6, named in the expected
    // sentence as 30% Propylene Glycol; both simulators keep water.
    find<SelectionList>(tank(), QStringLiteral("Fluidexpansion"))->setCurrentIndex(6);
    QVERIFY(find<QWidget>(summary(), QStringLiteral("SummaryFluids"))->isVisibleTo(summary()));
    QCOMPARE(shownText(QStringLiteral("SummaryFluids")),
             QStringLiteral("Different fluids: the Series Baseboard Simulator uses Water, the "
                            "Hydronic Circuit Simulator Water and the Expansion Tank Sizer 30% "
                            "Propylene Glycol."));
  }

  void aSavedDesignOpensAgainWithTheSameSummary() {
    buildLinkedHouse();
    const QStringList before = shownState(summary());
    ProgramDesign host(shell());
    const std::string saved = host.currentDesign();
    // The saved design carries the links under a "links" key.
    QVERIFY(saved.find("\"links\"") != std::string::npos);

    // Opening the start design clears every link and leaves a single room.
    QVERIFY(host.openDesign(host.startDesign()).error.empty());
    QVERIFY(connected().links().rooms.empty());
    QCOMPARE(servedBy(0)->currentText(), QStringLiteral("Not assigned"));
    QVERIFY(!find<QWidget>(summary(), QStringLiteral("ServedBy(1)"))->isVisibleTo(summary()));

    const ProgramDesign::Opening opened = host.openDesign(saved);
    QVERIFY(opened.error.empty());
    QVERIFY(opened.corrections.empty());
    QCOMPARE(connected().links().rooms.size(), 3u);
    // Reopening the saved text restores all three links and the Summary exactly, and saving again
    // gives the same text.
    QCOMPARE(shownState(summary()), before);
    QCOMPARE(host.currentDesign(), saved);
  }

  void aDesignOfThePreviousFormOpensUnchangedWithoutLinks() {
    QFile file(QStringLiteral(VIRELOFT_SOURCE_DIR "/tests/app/data/before-links.vireloft"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    ProgramDesign host(shell());
    const ProgramDesign::Opening opened = host.openDesign(text.toStdString());
    QVERIFY(opened.error.empty());
    QVERIFY(opened.corrections.empty());
    QVERIFY(connected().links().rooms.empty());
    // The tools hold the file's design as before: saving it adds the empty links, and the keys
    // the circuit had not yet then, at what they are without them.
    nlohmann::json now = nlohmann::json::parse(host.currentDesign());
    // Saving writes empty links with no tank volume added, even though the file had none.
    QCOMPARE(QString::fromStdString(now["links"].dump()),
             QStringLiteral(R"({"rooms":[],"tankVolumeAdded":0})"));
    now.erase("links");
    // Each key the circuit added since is removed after checking that it holds what the file
    // implies: temperatures hidden, no mixed supply, and a valve resistance of the balance slider
    // / 10.
    QVERIFY(now["circuit"]["showTemperatures"] == nlohmann::json(false));
    now["circuit"].erase("showTemperatures");
    for (nlohmann::json& branch : now["circuit"]["branches"]) {
      QVERIFY(branch["emitter"]["mixedSupply"] == nlohmann::json(false));
      branch["emitter"].erase("mixedSupply");
      // A valve's setting is its slider's.
      QVERIFY(branch["valveResistance"].get<double>() ==
              branch["balanceSlider"].get<double>() / 10.0);
      branch.erase("valveResistance");
      // The mixed supply temperature is removed without checking its value.
      branch["emitter"].erase("mixedSupplyTemperature");
    }
    // json::diff returns a JSON Patch from the file to what is saved now, so an empty patch means
    // the tools kept the file's design unchanged.
    const nlohmann::json differences =
        nlohmann::json::diff(nlohmann::json::parse(text.toStdString()), now);
    QVERIFY2(differences.empty(), differences.dump().c_str());
    connected().showSummary();
    for (int i = 0; i < 3; ++i)
      QCOMPARE(servedBy(i)->currentText(), QStringLiteral("Not assigned"));
  }

  void newEndsEveryLink() {
    buildLinkedHouse();
    TestHome home;
    {
      // The watcher answers the one prompt about the unsaved house with Discard; a second prompt
      // would change the count.
      MessageWatcher messages(QMessageBox::Discard);  // the linked house has no file
      shell().document().newDesign(summary());
      QCOMPARE(messages.take().size(), 1);
    }
    QVERIFY(connected().links().rooms.empty());
    // New clears the links, and the position goes back to the baseboard's own default of 5,000
    // Btu/hr.
    QCOMPARE(baseboards()->system().zones[0].rooms[0].designLoad, 5000.0f);
    QCOMPARE(shownText(QStringLiteral("SummaryReconciliation")),
             QStringLiteral("Emitters cover 0 of 4,134 Btu/hr (0 %): Room  1 not assigned"));
  }

  void theReportStartsWithTheSummaryOnceThereAreLinks() {
    ModuleWindow* window = show(ModuleId::RoomLoad);
    auto* actions = vireloft::app::ReportActions::of(*window);
    QVERIFY(actions);
    // With no links and the Summary never shown, the report opens with the estimator.
    QCOMPARE(QString::fromStdString(actions->toolReports().front().section.title),
             QStringLiteral("Room Heat Load Estimator"));  // nothing linked, Summary not shown
    buildLinkedHouse();
    const auto reports = actions->toolReports();
    const auto& first = reports.front().section;
    QCOMPARE(QString::fromStdString(first.title), QStringLiteral("Design Summary"));
    // Part 0 is the room table, whose row 2, column 3 holds room 3's emitter. Part 1's last row is
    // the reconciliation, the same text the window shows.
    QCOMPARE(first.parts.at(0).cells.at(2).at(3), std::string("Circuit branch 1 (fin-tube)"));
    QCOMPARE(first.parts.at(1).rows.back().text,
             std::string("Emitters cover 9,981 of 11,647 Btu/hr (85 %): Room  3 short by 1,665 "
                         "Btu/hr"));
    // The tools' sections follow the Summary in their own order.
    QCOMPARE(QString::fromStdString(reports.at(1).section.title),
             QStringLiteral("Room Heat Load Estimator"));
  }

  void everyControlIsNamedForScreenReaders() {
    buildLinkedHouse();
    QStringList names;
    for (int i = 0; i < 3; ++i)
      for (const char* base : {"SummaryRoomName", "SummaryIndoor", "SummaryLoad", "ServedBy",
                               "SummaryOutput", "SummaryCoverage"})
        names << arrayName(base, i);
    // Only zone 1's line is named here, as zone 2 is hidden in this house.
    names << "SummaryTotals"
          << "SummaryBuilding"
          << "SummaryAssigned"
          << "SummaryUnassigned"
          << "SummaryAssignedOutput"
          << "SummaryZone(0)"
          << "SummaryCircuit"
          << "SummaryChecks"
          << "SummaryReconciliation"
          << "SendPipingToTank";
    for (const QString& name : names) {
      auto* control = find<QWidget>(summary(), name);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
    // Row names say which room they belong to, and the coverage name also carries the value shown.
    QCOMPARE(find<QWidget>(summary(), QStringLiteral("ServedBy(2)"))->accessibleName(),
             QStringLiteral("Served by, Room  3"));
    QCOMPARE(find<QWidget>(summary(), QStringLiteral("SummaryCoverage(2)"))->accessibleName(),
             QStringLiteral("Coverage, Room  3: 58 %, short by 1,665 Btu/hr"));
  }

  void everyTextIsReadableInADarkTheme() {
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    buildLinkedHouse();
    for (QLabel* label : summary()->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(summary()) || label->text().isEmpty()) continue;
      const QPalette p = label->palette();
      // A label without its own background shows the dark window colour behind it. 4.5 : 1 is the
      // minimum WCAG contrast ratio for normal text.
      const QColor back =
          label->autoFillBackground() ? p.color(QPalette::Window) : dark.color(QPalette::Window);
      QVERIFY2(vireloft::shell::kit::contrastRatio(back, p.color(QPalette::WindowText)) >= 4.5,
               qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    }
    // The palette is restored only when every check passes, since a failed QVERIFY returns before
    // this point.
    QApplication::setPalette(before);
  }

  void theSummaryScrollsOnASmallScreen() {
    buildLinkedHouse();
    summary()->resize(420, 260);
    // The resize can take effect later, so the size is polled for up to 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(summary()->size(), QSize(420, 260), 2000);
    auto* scroller = find<QScrollArea>(summary(), QStringLiteral("summaryScroller"));
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    // At 420 x 260 the Summary's rows are also too wide, so it scrolls both ways.
    QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    QWidget* send = find<QWidget>(summary(), QStringLiteral("SendPipingToTank"));
    scroller->ensureWidgetVisible(send, 0, 0);
    const QRect shown(send->mapTo(scroller->viewport(), QPoint(0, 0)), send->size());
    // The whole button, not only its top, must fit in the viewport once it is scrolled to.
    QVERIFY(scroller->viewport()->rect().contains(shown));
  }
};

VIRELOFT_UI_TEST(SummaryWindowTest)
#include "summarywindow_test.moc"
