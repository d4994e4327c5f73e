#include <QAbstractSlider>
#include <QComboBox>
#include <QWheelEvent>

#include "shell/kit/numericfield.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"

using vireloft::shell::ModuleId;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using namespace vireloft::testing;

namespace {

// Where a list or a slider stands: its selection or its value.
int position(QWidget* control) {
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentIndex();
  if (auto* slider = qobject_cast<QAbstractSlider*>(control)) return slider->value();
  return -1;
}

void setPosition(QWidget* control, int where) {
  if (auto* list = qobject_cast<QComboBox*>(control)) list->setCurrentIndex(where);
  if (auto* slider = qobject_cast<QAbstractSlider*>(control)) slider->setValue(where);
}

// One notch of the mouse wheel over `control`, which leaves the keyboard focus where it is.
void turnWheel(QWidget* control, int notch) {
  const QPointF inside = QRectF(control->rect()).center();
  QWheelEvent wheel(inside, control->mapToGlobal(inside), QPoint(), QPoint(0, notch), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(control, &wheel);
}

}  // namespace

// A recalculation that runs while a value is still being typed, such as one the mouse wheel
// starts over a list or a slider, uses every field's last committed value: a value no rule has
// accepted never reaches a result, a report or a design file.
class EntryBeingTypedTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;

  ModuleWindow* start(ModuleId tool) {
    vireloft::shell::Shell& shell = fixture_.makeShell();
    shell.LoadAllModules();
    shell.showModule(tool);
    ModuleWindow* window = shell.module(tool);
    activate(window);
    return window;
  }

 private slots:
  void cleanup() { fixture_.tearDown(); }

  void theWheelOverAListOrASliderUsesTheLastCommittedValues_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("wheeled");
    const auto row = [](const char* name, ModuleId tool, const char* field, const char* typed,
                        const char* wheeled) {
      QTest::newRow(name) << int(tool) << field << typed << wheeled;
    };
    row("baseboard supply, circulator", ModuleId::Baseboard, "Inlettemp", "999", "Circulatorcombo");
    row("baseboard supply, fluid", ModuleId::Baseboard, "Inlettemp", "999", "Fluid");
    row("circuit supply, circulator", ModuleId::Circuit, "Inlettemp", "319999", "Circulatorcombo");
    row("circuit supply, fluid", ModuleId::Circuit, "Inlettemp", "319999", "Fluid");
    row("circuit supply, balancing valve", ModuleId::Circuit, "Inlettemp", "319999",
        "BalanceVScroll(0)");
    row("tank relief, fluid", ModuleId::Expansion, "Relief", "999", "Fluidexpansion");
    row("tank tube length, tube", ModuleId::Expansion, "PipeLengthExp(0)", "99999",
        "pipingsizeExpansion(0)");
    row("fluid temperature, fluid", ModuleId::Fluids, "SYSTEMP(1)", "999", "FluidCombo");
  }
  void theWheelOverAListOrASliderUsesTheLastCommittedValues() {
    QFETCH(int, tool);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, wheeled);
    const auto id = static_cast<ModuleId>(tool);

    // Typed without Enter, then the wheel.
    ModuleWindow* window = start(id);
    auto* entry = find<NumericField>(window, field);
    typeInto(entry, typed);
    QWidget* control = find<QWidget>(window, wheeled);
    const int before = position(control);
    turnWheel(control, -120);
    if (position(control) == before) turnWheel(control, 120);
    const int after = position(control);
    QVERIFY(after != before);
    QVERIFY(entry->hasFocus());
    QCOMPARE(entry->text(), typed);  // still being typed
    const QStringList shown = shownState(window);

    // The same choice made with the field as it was, then the same entry typed.
    ModuleWindow* again = start(id);
    setPosition(find<QWidget>(again, wheeled), after);
    typeInto(find<NumericField>(again, field), typed);
    QCOMPARE(shownState(again), shown);
  }
};

VIRELOFT_UI_TEST(EntryBeingTypedTest)
#include "entrybeingtyped_test.moc"
