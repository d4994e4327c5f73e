/*
 * Builds the benchmark's cases for the five module windows. Each case names the module, gives a
 * set-up that drives the shown window into a richer state, and lists the inputs to time on it. The
 * set-ups take the same path as the timed inputs: they find a control by object name, type through
 * a Driver and settle, so the window reaches its state through its own handlers. A control that is
 * not found is skipped without a message here.
 */
#include "modulecases.h"

#include <QAbstractButton>
#include <QTreeWidget>

#include "measure.h"
#include "shell/modulewindow.h"

namespace vireloft::bench {

using shell::ModuleId;

QWidget* findControl(QWidget* window, const QString& name) {
  // A window's own control; a dialog of the window may use the same name.
  for (QWidget* w : window->findChildren<QWidget*>(name))
    if (w->window() == window) return w;
  return nullptr;
}

namespace {

// Enters `text` into a field as a user would: typed, then Enter.
void enter(QWidget* window, const QString& field, const QString& text) {
  QWidget* control = findControl(window, field);
  if (!control) return;
  // A Driver with a single value: run 0 types that value and run 0 presses Enter.
  Driver driver(control, {field, Action::Enter, {text}});
  driver.prepare(0);
  driver.send(0);
  settle();
}

void click(QWidget* window, const QString& button) {
  // qobject_cast of a null pointer yields null, so a button that is not found does nothing, and
  // the loop still settles.
  if (auto* b = qobject_cast<QAbstractButton*>(findControl(window, button))) b->click();
  settle();
}

void selectRoom(QWidget* window, int index) {
  if (auto* list = qobject_cast<QTreeWidget*>(findControl(window, QStringLiteral("TV1"))))
    list->setCurrentItem(list->topLevelItem(index));
  settle();
}

// Three rooms that differ, so that choosing another room changes what the window shows; the
// second is current.
void threeRooms(shell::ModuleWindow& w) {
  // Indoortemp and Area(0) are typed after the first click, and Indoortemp and Area(1) after the
  // second, so the rooms get different temperatures and areas.
  click(&w, QStringLiteral("ADDROOM"));
  enter(&w, QStringLiteral("Indoortemp"), QStringLiteral("68"));
  enter(&w, QStringLiteral("Area(0)"), QStringLiteral("420"));
  click(&w, QStringLiteral("ADDROOM"));
  enter(&w, QStringLiteral("Indoortemp"), QStringLiteral("72"));
  enter(&w, QStringLiteral("Area(1)"), QStringLiteral("35"));
  selectRoom(&w, 1);
}

// A first tube line in use, so that its volume is part of the results.
void firstTubeLine(shell::ModuleWindow& w) {
  enter(&w, QStringLiteral("PipeLengthExp(0)"), QStringLiteral("100"));
}

void fourBaseboards(shell::ModuleWindow& w) {
  enter(&w, QStringLiteral("NUMBERBB"), QStringLiteral("4"));
}

void threeBranchesWithHeadersAndValves(shell::ModuleWindow& w) {
  enter(&w, QStringLiteral("NumberofBranchestxt"), QStringLiteral("3"));
  click(&w, QStringLiteral("Defineheader"));
  click(&w, QStringLiteral("Showbalancevalves"));
}

Input enterValues(const QString& control, const QString& a, const QString& b) {
  return {control, Action::Enter, {a, b}};
}

Input leaveValues(const QString& control, const QString& a, const QString& b) {
  return {control, Action::Leave, {a, b}};
}

Input step(const QString& control) { return {control, Action::Step, {}}; }

}  // namespace

std::vector<WindowCase> windowCases() {
  // Converts the ASCII object names and values below to QString.
  const auto s = [](const char* text) { return QString::fromLatin1(text); };
  // Each case gives the module, the window title, the set-up (empty for Fluids) and then its
  // inputs. Every Enter or Leave input has two values that alternate run by run, and every step
  // goes Down, then Up.
  return {
      {ModuleId::Fluids,
       s("Fluid Properties"),
       {},
       {enterValues(s("SYSTEMP(1)"), s("80"), s("90")),
        leaveValues(s("SYSTEMP(1)"), s("80"), s("90")), step(s("FluidCombo"))}},
      {ModuleId::Expansion,
       s("Expansion Tank"),
       firstTubeLine,
       {enterValues(s("SYSTEMP(0)"), s("180"), s("190")),
        enterValues(s("PipeLengthExp(0)"), s("100"), s("120")),
        enterValues(s("StaticPressure"), s("5"), s("6")), step(s("Fluidexpansion")),
        step(s("pipingsizeExpansion(0)"))}},
      {ModuleId::RoomLoad,
       s("Room Heat Load"),
       threeRooms,
       {enterValues(s("OutdoorTemp"), s("0"), s("-5")),
        enterValues(s("Indoortemp"), s("68"), s("70")),
        enterValues(s("Area(0)"), s("400"), s("440")), step(s("TV1"))}},
      {ModuleId::Baseboard,
       s("Series Baseboard"),
       fourBaseboards,
       {enterValues(s("Inlettemp"), s("180"), s("170")),
        leaveValues(s("Inlettemp"), s("180"), s("170")), step(s("Circulatorcombo")),
        step(s("Fluid"))}},
      {ModuleId::Circuit,
       s("Hydronic Circuit"),
       threeBranchesWithHeadersAndValves,
       {enterValues(s("Inlettemp"), s("180"), s("170")), step(s("Circulatorcombo")),
        step(s("Fluid")), step(s("BalanceVScroll(0)"))}},
  };
}

}  // namespace vireloft::bench
