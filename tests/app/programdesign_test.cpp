/*
 * Tests ProgramDesign, which moves a design between the shell's five tool windows and design text:
 * collect reads a Design out of the windows, currentDesign and startDesign give texts, and
 * openDesign and readDesign put a text back. makeADesign enters values through the widgets as a
 * user would. The tests then check what the windows show after Save As, New and Open, what collect
 * returns, and how refused or corrected texts are handled. init loads every module into a fresh
 * shell. host() builds a ProgramDesign over whatever shell the fixture holds at that moment.
 */
#include "app/programdesign.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include "app/designfile.h"
#include "shell/designdocument.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "shell/modulewindow.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::app::Design;
using vireloft::app::ProgramDesign;
using vireloft::shell::DesignDocument;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

// The design of the five windows: collected from them, written to a file and opened in them again.
class ProgramDesignTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  // A member, so the folder stays for the whole test object and holds the saved file while it is
  // opened again.
  QTemporaryDir folder_;

  ModuleWindow* window(ModuleId id) { return fixture_.shell()->module(id); }
  DesignDocument& document() { return fixture_.shell()->document(); }
  // Built anew at each call, so it follows a shell that a test remakes partway through.
  ProgramDesign host() { return ProgramDesign(*fixture_.shell()); }

  void enter(ModuleId id, const QString& name, const QString& text) {
    auto* field = find<NumericField>(window(id), name);
    typeInto(field, text);
    // Enter commits the typed value, as a user would commit it.
    pressEnter(field);
  }
  void choose(ModuleId id, const QString& name, int index) {
    // A programmatic index change still emits currentIndexChanged, so the window reacts as it
    // would to a user's choice.
    find<QComboBox>(window(id), name)->setCurrentIndex(index);
  }
  // QAbstractButton covers both push and option buttons.
  void click(ModuleId id, const QString& name) { find<QAbstractButton>(window(id), name)->click(); }

  // What every window shows, each activated first (a window refreshes a few texts then).
  QList<QStringList> shown() {
    QList<QStringList> all;
    for (ModuleId id : ModuleLoadOrder) {
      activate(window(id));
      // One list per window in ModuleLoadOrder order, so index m of two results always refers to
      // the same window.
      all << shownState(window(id));
    }
    return all;
  }

  // The resistance labels of the circuit drawing (Label15) keep the number of decimals of the
  // input that last changed them (a balancing slider writes "12.28", showing the valves "12.284");
  // an opened design has them as showing the valves writes them. Their values are compared, to
  // the shorter text's last decimal.
  static void compareShown(const QStringList& opened, const QStringList& made) {
    QCOMPARE(opened.size(), made.size());
    for (int i = 0; i < opened.size(); ++i) {
      if (opened[i].startsWith(QStringLiteral("Label15(")) && opened[i] != made[i]) {
        const QString name = opened[i].section(QLatin1Char(' '), 0, 0);
        QCOMPARE(name, made[i].section(QLatin1Char(' '), 0, 0));
        // Everything after the first space is read as the number. For example, "12.28" against
        // "12.284" differs by 0.004 and passes.
        const double difference = opened[i].section(QLatin1Char(' '), 1).toDouble() -
                                  made[i].section(QLatin1Char(' '), 1).toDouble();
        // The tolerance is half a unit of the second decimal.
        QVERIFY2(qAbs(difference) <= 0.005,
                 qPrintable(opened[i] + QStringLiteral(" / ") + made[i]));
        continue;
      }
      // Every other entry must match exactly.
      QCOMPARE(opened[i], made[i]);
    }
  }

  // Inputs typed, chosen and clicked in every window, as a user makes a design.
  void makeADesign() {
    using M = ModuleId;
    // Each window is activated before its inputs, since activation refreshes some texts.
    activate(window(M::RoomLoad));
    enter(M::RoomLoad, "Roomname", "Living");
    enter(M::RoomLoad, "OutdoorTemp", "-12");
    enter(M::RoomLoad, "Area(0)", "420");
    click(M::RoomLoad, "FloorOption(1)");
    enter(M::RoomLoad, "Floors(0)", "180");
    // Adds the first room so that the following inputs go to a second room; collect expects two
    // rooms, the first named Living and the second with floor type 2.
    click(M::RoomLoad, "ADDROOM");
    enter(M::RoomLoad, "Roomname", "Kitchen");
    enter(M::RoomLoad, "Indoortemp", "68");
    enter(M::RoomLoad, "AirChange", "0.6");
    click(M::RoomLoad, "FloorOption(2)");
    click(M::RoomLoad, "AddBasementload");

    activate(window(M::Baseboard));
    enter(M::Baseboard, "Inlettemp", "190");
    choose(M::Baseboard, "Fluid", 6);
    enter(M::Baseboard, "zonestxt", "2");
    enter(M::Baseboard, "NUMBERBB", "3");
    // Chosen before Zonenumbertxt moves to another zone; collect expects circulator 40 in
    // zones[0].
    choose(M::Baseboard, "Circulatorcombo", 40);
    enter(M::Baseboard, "Zonenumbertxt", "2");
    enter(M::Baseboard, "NUMBERBB", "2");
    find<QAction>(window(M::Baseboard), "UseIBRHEF")->trigger();

    activate(window(M::Circuit));
    enter(M::Circuit, "Inlettemp", "170");  // every piping segment computed for it
    enter(M::Circuit, "NumberofBranchestxt", "3");
    click(M::Circuit, "Defineheader");
    click(M::Circuit, "Showbalancevalves");
    // collect expects this value in balanceSliders[1].
    find<QSlider>(window(M::Circuit), "BalanceVScroll(1)")->setValue(120);
    // collect expects branchOn[2] to be false after this.
    click(M::Circuit, "Offbranchoption(2)");
    click(M::Circuit, "BypassOnOption");
    choose(M::Circuit, "Bypasscombo", 3);
    choose(M::Circuit, "Circulatorcombo", 90);
    find<QAction>(window(M::Circuit), "ShowResistance")->trigger();

    activate(window(M::Expansion));
    enter(M::Expansion, "PipeLengthExp(0)", "120");
    choose(M::Expansion, "pipingsizeExpansion(0)", 5);
    enter(M::Expansion, "PipeLengthExp(2)", "35.5");
    enter(M::Expansion, "SYSTEMP(0)", "200");
    enter(M::Expansion, "Relief", "45");
    choose(M::Expansion, "Fluidexpansion", 6);
    enter(M::Expansion, "BoilerVolumeMisc", "15");

    activate(window(M::Fluids));
    choose(M::Fluids, "FluidCombo", 4);
    enter(M::Fluids, "SYSTEMP(1)", "140");
  }

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    // LoadAllModules makes every window exist, so window(id) is never null in these tests.
    fixture_.makeShell().LoadAllModules();
  }
  void cleanup() { fixture_.tearDown(); }

  void aFreshStartHoldsTheStartDesign() {
    // On a fresh shell, both the current design and the start design are the text of a default
    // Design.
    QCOMPARE(host().currentDesign(), vireloft::app::WriteDesign(Design{}));
    QCOMPARE(host().startDesign(), vireloft::app::WriteDesign(Design{}));
  }

  void everyWindowShowsAfterOpeningWhatItShowedBeforeSaving() {
    const QList<QStringList> atStart = shown();
    makeADesign();
    const QList<QStringList> made = shown();
    // The made design must change something visible, or the round trip would prove nothing.
    QVERIFY(made != atStart);

    const QString path = folder_.filePath(QStringLiteral("house.vireloft"));
    // The lambda replaces the file dialog and returns the fixed path, so saving runs without a
    // modal dialog.
    document().setSaveDialog([path](QWidget*, const QString&) { return path; });
    find<QAction>(window(ModuleId::Fluids), "SaveDesignAs")->trigger();
    QVERIFY(QFileInfo::exists(path));

    find<QAction>(window(ModuleId::Fluids), "NewDesign")->trigger();
    // New must bring back exactly what a fresh start shows.
    QCOMPARE(shown(), atStart);

    document().setOpenDialog([path](QWidget*, const QString&) { return path; });
    // Opened from a different window than the one that saved, since the design belongs to all the
    // windows.
    find<QAction>(window(ModuleId::Expansion), "OpenDesign")->trigger();
    const QList<QStringList> opened = shown();
    for (int m = 0; m < opened.size(); ++m) {
      compareShown(opened[m], made[m]);
      // A failed QCOMPARE returns only from compareShown, so the loop checks for a failure itself
      // and stops at the first one.
      if (QTest::currentTestFailed()) return;
    }
    // A design just opened counts as unmodified.
    QVERIFY(!document().isModified());
  }

  void aDesignIsCollectedFromEveryWindow() {
    makeADesign();
    const Design design = host().collect();
    // The std::size_t{2} and std::int16_t{} literals give both QCOMPARE arguments the same type,
    // as QCOMPARE requires.
    QCOMPARE(design.roomLoad.Rooms.size(), std::size_t{2});
    QCOMPARE(design.roomLoad.Rooms[0].Name, std::string("Living"));
    QCOMPARE(design.roomLoad.Rooms[1].FloorType, std::int16_t{2});
    QCOMPARE(design.roomLoad.DesignOutdoorTemp, -12.0f);
    QVERIFY(design.roomLoad.AddBasementLoad);
    QCOMPARE(design.baseboard.system.zoneCount, 2);
    QCOMPARE(design.baseboard.system.zones[0].circulatorIndex, std::int16_t{40});
    QCOMPARE(design.baseboard.supply.fluidIndex, std::int16_t{6});
    QVERIFY(design.baseboard.system.useHeatingEffectFactor);
    QCOMPARE(design.circuit.inputs.supplyTemperature, 170.0f);
    QCOMPARE(design.circuit.numberOfBranches, std::int16_t{3});
    QCOMPARE(design.circuit.balanceSliders[1], std::int16_t{120});
    QVERIFY(!design.circuit.branchOn[2]);
    QVERIFY(design.circuit.showResistance);
    // 35.5 is exact in binary floating point, so comparing exactly is sound.
    QCOMPARE(design.expansion.tubeLength[2], 35.5);
    QCOMPARE(design.expansion.fluid, std::int16_t{6});
    QCOMPARE(design.fluids.temperature, 140.0f);
  }

  void openingLoadsTheWindowsNotYetLoadedAndShowsTheDesignThere() {
    // Replaces the shell with one that has nothing loaded; host() below is built over this new
    // shell.
    fixture_.makeShell();  // nothing loaded, as while the launcher is on screen
    Design design;
    design.expansion.reliefSetting = 42;
    design.fluids.fluid = 3;
    const auto opening = host().openDesign(vireloft::app::WriteDesign(design));
    QVERIFY(opening.error.empty());
    // 42 and 3 need no correction, so the list of corrections is empty.
    QVERIFY(opening.corrections.empty());
    for (ModuleId id : ModuleLoadOrder) {
      QVERIFY(window(id));
      QVERIFY(!window(id)->isVisible());
    }
    QCOMPARE(find<QLineEdit>(window(ModuleId::Expansion), "Relief")->text(), QStringLiteral("42"));
    QCOMPARE(find<QComboBox>(window(ModuleId::Fluids), "FluidCombo")->currentIndex(), 3);
  }

  void aRefusedTextLeavesEveryWindowAsItWas() {
    makeADesign();
    const QList<QStringList> before = shown();
    const std::string design = host().currentDesign();
    // Four texts to refuse: empty, an object without a format, an unknown version, and a text
    // where a number belongs.
    for (const char* text : {"", "{}", "{\"format\": \"vireloft-design\", \"version\": 2}",
                             "{\"format\": \"vireloft-design\", \"version\": 1, "
                             "\"expansion\": {\"miscVolume\": \"ten\"}}"}) {
      const auto opening = host().openDesign(text);
      QVERIFY2(!opening.error.empty(), text);
    }
    // Neither the design text nor any window changes, so a refusal leaves nothing half applied.
    QCOMPARE(host().currentDesign(), design);
    QCOMPARE(shown(), before);
  }

  void aDesignReadChangesNoWindowUntilItIsOpenedAsRead() {
    const QList<QStringList> before = shown();
    ProgramDesign reader = host();
    const auto reading = reader.readDesign(
        "{\"format\": \"vireloft-design\", \"version\": 1, \"expansion\": {\"reliefSetting\": "
        "80}}");
    // readDesign only checks and corrects the text; the windows change only when open is called.
    QVERIFY(reading.refusal.empty());
    QCOMPARE(reading.corrections,
             std::vector<std::string>{"Expansion Tank Sizer: relief valve setting: 80 -> 50"});
    // Reading alone leaves every window as it was, even though the reading holds a correction.
    QCOMPARE(shown(), before);
    reading.open();
    // The corrected value is what open puts in the window.
    QCOMPARE(find<QLineEdit>(window(ModuleId::Expansion), "Relief")->text(), QStringLiteral("50"));
  }

  void theCorrectionsOfAnOpeningAreReportedAsLines() {
    const auto opening = host().openDesign(
        "{\"format\": \"vireloft-design\", \"version\": 1,"
        " \"expansion\": {\"reliefSetting\": 80}, \"fluids\": {\"temperature\": 20}}");
    QVERIFY(opening.error.empty());
    // The opening still succeeds, and one line is reported per corrected value, naming its tool,
    // the field, and the old and new values.
    QCOMPARE(opening.corrections,
             (std::vector<std::string>{"Expansion Tank Sizer: relief valve setting: 80 -> 50",
                                       "Fluid Properties Calculator: temperature: 20 -> 32"}));
    QCOMPARE(find<QLineEdit>(window(ModuleId::Expansion), "Relief")->text(), QStringLiteral("50"));
  }
};

VIRELOFT_UI_TEST(ProgramDesignTest)
#include "programdesign_test.moc"
