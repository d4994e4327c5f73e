#include "app/reportsections.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using namespace vireloft::testing;
using vireloft::app::PictureScale;
using vireloft::app::ToolPictures;
using vireloft::app::ToolSection;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
namespace kit = vireloft::shell::kit;

namespace {

// Every result the window shows: the text of each result box and result label shown in the
// window itself, by name. A baseboard's length reads "9 ft" in the report where the schematic
// writes "Length= 9 ft".
QList<QPair<QString, QString>> shownResults(QWidget* window) {
  QList<QPair<QString, QString>> results;
  QList<QWidget*> outputs;
  for (auto* box : window->findChildren<kit::ResultBox*>()) outputs << box;
  for (auto* label : window->findChildren<kit::ResultLabel*>()) outputs << label;
  for (QWidget* output : outputs) {
    if (output->window() != window || !output->isVisibleTo(window)) continue;
    QString text = qobject_cast<QLineEdit*>(output) ? qobject_cast<QLineEdit*>(output)->text()
                                                    : qobject_cast<QLabel*>(output)->text();
    if (output->objectName().startsWith(QStringLiteral("BBlengthLB")))
      text.remove(QStringLiteral("Length= "));
    if (!text.isEmpty()) results.append({output->objectName(), text});
  }
  return results;
}

QString sectionText(const ModuleWindow& window) {
  return QString::fromStdString(vireloft::report::TabSeparatedText(ToolSection(window)));
}

}  // namespace

class ReportSectionsTest : public QObject {
  Q_OBJECT

  ModuleWindow* show(ModuleId id) {
    fixture_.shell()->showModule(id);
    return fixture_.shell()->module(id);
  }
  static void enter(QWidget* window, const QString& name, const QString& text) {
    auto* field = find<NumericField>(window, name);
    field->setTextWhole(text);
    field->validate();
  }
  // Every result the window shows is in its section, with the text the window shows.
  static void expectEveryShownResult(ModuleWindow* window) {
    const QString report = sectionText(*window);
    const auto results = shownResults(window);
    QVERIFY(results.size() >= 4);
    for (const auto& [name, text] : results)
      QVERIFY2(report.contains(text),
               qPrintable(QStringLiteral("%1 shows '%2', not in:\n%3").arg(name, text, report)));
  }

  ShellFixture fixture_;

 private slots:
  void init() { fixture_.makeShell(); }
  void cleanup() { fixture_.tearDown(); }

  void everyWindowsResultsAreInItsSection_data() {
    QTest::addColumn<int>("module");
    QTest::newRow("room load") << int(ModuleId::RoomLoad);
    QTest::newRow("baseboard") << int(ModuleId::Baseboard);
    QTest::newRow("circuit") << int(ModuleId::Circuit);
    QTest::newRow("expansion") << int(ModuleId::Expansion);
    QTest::newRow("fluids") << int(ModuleId::Fluids);
  }
  void everyWindowsResultsAreInItsSection() {
    QFETCH(int, module);
    ModuleWindow* window = show(static_cast<ModuleId>(module));
    expectEveryShownResult(window);
    QVERIFY(ToolSection(*window).warnings.empty());
  }

  // The same with every option of the windows that brings more results.
  void moreRoomsBaseboardsAndBranchesAreInTheSections() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    find<QPushButton>(rooms, QStringLiteral("ADDROOM"))->click();
    find<QPushButton>(rooms, QStringLiteral("ADDROOM"))->click();
    find<QRadioButton>(rooms, QStringLiteral("FloorOption(2)"))->click();
    find<QRadioButton>(rooms, QStringLiteral("AddBasementload"))->click();
    expectEveryShownResult(rooms);

    ModuleWindow* baseboard = show(ModuleId::Baseboard);
    enter(baseboard, QStringLiteral("NUMBERBB"), QStringLiteral("4"));
    expectEveryShownResult(baseboard);

    ModuleWindow* circuit = show(ModuleId::Circuit);
    enter(circuit, QStringLiteral("NumberofBranchestxt"), QStringLiteral("3"));
    find<QRadioButton>(circuit, QStringLiteral("Showbalancevalves"))->click();
    find<QRadioButton>(circuit, QStringLiteral("Defineheader"))->click();
    find<QRadioButton>(circuit, QStringLiteral("BypassOnOption"))->click();
    find<QAction>(circuit, QStringLiteral("ShowResistance"))->trigger();
    expectEveryShownResult(circuit);
  }

  // 5 psi wanted 100 ft above the tank needs 48 psi of air: above a 30 psi relief valve.
  void aShownWarningIsInTheSectionAndAHiddenOneIsNot() {
    ModuleWindow* tank = show(ModuleId::Expansion);
    enter(tank, QStringLiteral("DistanceTop"), QStringLiteral("100"));
    QCOMPARE(ToolSection(*tank).warnings,
             std::vector<std::string>{
                 "Static Head pressure is larger then pressure relief valve setting."});
    enter(tank, QStringLiteral("DistanceTop"), QStringLiteral("10"));
    QVERIFY(ToolSection(*tank).warnings.empty());

    // Four rooms on 135 F water return it at 126 F.
    ModuleWindow* baseboard = show(ModuleId::Baseboard);
    enter(baseboard, QStringLiteral("NUMBERBB"), QStringLiteral("4"));
    enter(baseboard, QStringLiteral("Inlettemp"), QStringLiteral("135"));
    QCOMPARE(
        ToolSection(*baseboard).warnings,
        std::vector<std::string>{"Fluid temperature entering boiler is less than 130 Deg. F."});
  }

  void everyPictureAtTwiceTheWindowsResolution() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    find<QPushButton>(rooms, QStringLiteral("ADDROOM"))->click();
    const QFont font = rooms->font();
    const std::vector<QImage> graphs = ToolPictures(*rooms, font);
    QCOMPARE(graphs.size(), std::size_t(2));  // a bar graph per room
    for (const QImage& graph : graphs) {
      QCOMPARE(graph.devicePixelRatio(), PictureScale);
      QVERIFY(graph.width() > 200 * PictureScale);
    }

    const std::pair<ModuleId, const char*> drawn[] = {{ModuleId::Baseboard, "Schematic"},
                                                      {ModuleId::Circuit, "CircuitDrawing"},
                                                      {ModuleId::Expansion, "Image1"}};
    for (const auto& [id, name] : drawn) {
      ModuleWindow* window = show(id);
      const std::vector<QImage> pictures = ToolPictures(*window, font);
      QCOMPARE(pictures.size(), std::size_t(1));
      QCOMPARE(pictures.front().devicePixelRatio(), PictureScale);
      QCOMPARE(pictures.front().size(),
               find<QWidget>(window, QString::fromUtf8(name))->size() * PictureScale);
    }
    QVERIFY(ToolPictures(*show(ModuleId::Fluids), font).empty());
  }
};

VIRELOFT_UI_TEST(ReportSectionsTest)
#include "reportsections_test.moc"
