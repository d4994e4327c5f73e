#include "app/reportsections.h"

#include <QAction>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>

#include "circuit/circuitdrawing.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/pdftext.h"
#include "support/shellfixture.h"
#include "support/uitest.h"
#include "support/writtennumbers.h"

using namespace vireloft::testing;
using vireloft::app::ToolPictures;
using vireloft::app::ToolSection;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
namespace kit = vireloft::shell::kit;

namespace {

// Every result the window shows: the text of each result box and result label shown in the
// window itself, by name.
QList<QPair<QString, QString>> shownResults(QWidget* window) {
  QList<QPair<QString, QString>> results;
  QList<QWidget*> outputs;
  for (auto* box : window->findChildren<kit::ResultBox*>()) outputs << box;
  for (auto* label : window->findChildren<kit::ResultLabel*>()) outputs << label;
  for (QWidget* output : outputs) {
    if (output->window() != window || !output->isVisibleTo(window)) continue;
    const QString text = qobject_cast<QLineEdit*>(output) ? qobject_cast<QLineEdit*>(output)->text()
                                                          : qobject_cast<QLabel*>(output)->text();
    if (!text.isEmpty()) results.append({output->objectName(), text});
  }
  return results;
}

QString sectionText(const ModuleWindow& window) {
  return QString::fromStdString(vireloft::report::TabSeparatedText(ToolSection(window)));
}

// The texts a drawing writes, as its paint code draws them on a page of a PDF file, every run of
// blanks one blank.
QString drawnTexts(const vireloft::report::Drawing& drawing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("drawing.pdf"));
  {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const double scale = writer.width() / std::max(drawing.size.width(), 1.0);
    painter.scale(scale, scale);
    drawing.paint(painter);
  }
  return flattened(pdfText(path));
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
  // Every figure the window shows is in its section: each number of each result, as the report
  // writes it (to the window's last place, within one unit of it: "177°F" whole degrees rounded
  // down is the report's 177.99), and every result without a number as its text.
  static void expectEveryShownResult(ModuleWindow* window) {
    const QString report = sectionText(*window);
    const QList<WrittenNumber> numbers = writtenNumbers(report);
    const auto results = shownResults(window);
    QVERIFY(results.size() >= 4);
    for (const auto& [name, text] : results) {
      const QList<WrittenNumber> figures = writtenNumbers(text);
      if (figures.isEmpty())
        QVERIFY2(report.contains(text),
                 qPrintable(QStringLiteral("%1 shows '%2', not in:\n%3").arg(name, text, report)));
      for (const WrittenNumber& figure : figures)
        QVERIFY2(holdsFigure(numbers, figure),
                 qPrintable(QStringLiteral("%1 shows '%2', not in:\n%3").arg(name, text, report)));
    }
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

  // Each tool draws its own pictures on paper: a room's bar graph beside the room, a schematic and
  // the curves per baseboard zone, the circuit and its curves, the tank, the flask. Each writes
  // its figures and carries no control's text.
  void everyToolDrawsItsPicturesWithItsFiguresAndNoControl() {
    ModuleWindow* rooms = show(ModuleId::RoomLoad);
    find<QPushButton>(rooms, QStringLiteral("ADDROOM"))->click();
    const QFont font = rooms->font();
    const std::pair<ModuleId, std::size_t> counts[] = {{ModuleId::RoomLoad, 2},
                                                       {ModuleId::Baseboard, 2},
                                                       {ModuleId::Circuit, 2},
                                                       {ModuleId::Expansion, 1},
                                                       {ModuleId::Fluids, 1}};
    for (const auto& [id, count] : counts) {
      ModuleWindow* window = show(id);
      const std::vector<vireloft::report::Drawing> drawings = ToolPictures(*window, font);
      QCOMPARE(drawings.size(), count);
      QStringList buttons;
      for (auto* button : window->findChildren<QPushButton*>())
        if (button->window() == window && button->text().size() > 3) buttons << button->text();
      QVERIFY(buttons.contains(QStringLiteral("Print Screen")));
      for (const vireloft::report::Drawing& drawing : drawings) {
        QVERIFY(!drawing.title.isEmpty());
        QVERIFY(drawing.size.width() > 200 && drawing.size.height() > 100);
        const QString texts = drawnTexts(drawing);
        QVERIFY2(!texts.isEmpty(), qPrintable(drawing.title));
        for (const QString& button : buttons)
          QVERIFY2(!texts.contains(button),
                   qPrintable(drawing.title + QStringLiteral(": ") + button));
      }
    }
    // The figures on the drawings: the room's loss, the zone's flow, the tank's height.
    QVERIFY(drawnTexts(ToolPictures(*show(ModuleId::RoomLoad), font).front())
                .contains(QStringLiteral("2,991 Btu/hr")));
    QVERIFY(drawnTexts(ToolPictures(*show(ModuleId::Baseboard), font).front())
                .contains(QStringLiteral("5.93 gpm")));
    QVERIFY(drawnTexts(ToolPictures(*show(ModuleId::Expansion), font).front())
                .contains(QStringLiteral("H = 10 ft")));
  }

  // The circuit is drawn whole whatever its window went through: never shown, the drawing on paper
  // has the size of a drawing on paper, not of a widget that was never laid out.
  void theCircuitIsDrawnWholeWithoutItsWindowEverShown() {
    ModuleWindow* circuit = fixture_.shell()->loadModule(ModuleId::Circuit);
    QVERIFY(!circuit->isVisible());
    const QFont font = circuit->font();
    const std::vector<vireloft::report::Drawing> hidden = ToolPictures(*circuit, font);
    QCOMPARE(hidden.size(), std::size_t(2));
    QVERIFY(hidden.front().size.width() >= 600);
    show(ModuleId::Circuit);
    QCOMPARE(ToolPictures(*circuit, font).front().size, hidden.front().size);
  }
};

VIRELOFT_UI_TEST(ReportSectionsTest)
#include "reportsections_test.moc"
