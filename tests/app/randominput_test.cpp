/*
 * Drives the five tool windows with a fixed-seed random sequence of user actions and checks after
 * each one that the windows and their results stay consistent. act picks one action for the
 * visible tool window, or for its open dialog, and returns a short description of it. check then
 * inspects every loaded window and records each problem as text tagged with the step. The loop
 * stops after Steps steps or once ten problems are recorded, and reports them all together.
 * Because the generator is seeded with a constant, a failing step repeats on every run as long as
 * the sequence of picks stays the same.
 */
#include <QAbstractSlider>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>
#include <QXYSeries>
#include <cmath>
#include <random>

#include "shell/kit/curveswindow.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/results.h"
#include "shell/kit/tooldialog.h"
#include "shell/modules.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"
#include "support/shellfixture.h"
#include "support/uitest.h"
#include "text/numbertext.h"

using vireloft::shell::CurvesWindow;
using vireloft::shell::ModuleId;
using vireloft::shell::ModuleLoadOrder;
using vireloft::shell::ModuleWindow;
using vireloft::shell::NumericField;
using vireloft::shell::ToolDialog;
using namespace vireloft::testing;

namespace {

// The number of actions in one run; changing it or Seed changes which inputs are tried.
constexpr int Steps = 600;
// Any change to the seed, or to the order in which act calls pick, changes the whole sequence.
constexpr unsigned Seed = 30;

// Texts a user may type or paste: within the limits, beyond them, and no number at all.
const char* const Typed[] = {"",    "0",      "1",     "5",      "12", "70",  "180",   "250",
                             "999", "99999",  "1e9",   "0.0001", ".",  "-5",  "12abc", "1.2.3",
                             "45",  "319999", "50000", "0.1",    "3",  "100", "-60",   "7"};

// Parses a shown text with the program's own number reader, so shown results are read back the
// same way the program reads typed numbers.
double readNumber(const QString& text) { return vireloft::text::readNumber(text.toStdString()); }

// The controls of type T within `area` that a user can reach: in its own window, shown, enabled.
template <typename T>
QList<T*> usable(QWidget* area) {
  QList<T*> found;
  for (T* w : area->findChildren<T*>())
    if (w->window() == area->window() && w->isVisible() && w->isEnabled()) found << w;
  return found;
}

}  // namespace

// A seeded run of random inputs over the five tools, their dialogs and their charts: typed values
// (entered or left as typed), the wheel over lists and sliders, option buttons, command buttons,
// dialogs opened and left, tools switched, charts shown. After every input the program must hold
// together: one tool window on screen, a window disabled only while one of its dialogs is open,
// no dialog or chart without its tool, and no result that cannot be.
class RandomInputTest : public QObject {
  Q_OBJECT

 private:
  ShellFixture fixture_;
  std::mt19937 random_{Seed};
  QStringList problems_;

  // Uniform over 0 to count - 1; any() returns null on an empty list, so it never calls this with
  // zero.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  template <typename T>
  T* any(const QList<T*>& list) {
    // A null result makes the chosen case fall through to "nothing".
    return list.isEmpty() ? nullptr : list.at(pick(static_cast<int>(list.size())));
  }

  // The first visible window in load order; check requires that there is exactly one.
  ModuleWindow* current() {
    for (ModuleId id : ModuleLoadOrder)
      if (ModuleWindow* w = fixture_.shell()->module(id); w && w->isVisible()) return w;
    return nullptr;
  }
  // Finds only dialogs that are children of the tool window.
  ToolDialog* openDialog(ModuleWindow* window) {
    for (ToolDialog* dialog : window->findChildren<ToolDialog*>())
      if (dialog->isVisible()) return dialog;
    return nullptr;
  }

  QString act(ModuleWindow* window) {
    ToolDialog* dialog = openDialog(window);
    QWidget* target = dialog ? static_cast<QWidget*>(dialog) : window;
    // While a dialog is open, only cases 0 to 3 are drawn and they act on the dialog's controls,
    // so no tool switch and no chart happen then.
    switch (pick(dialog ? 4 : 6)) {
      case 0:
        if (NumericField* field = any(usable<NumericField>(target))) {
          // One of the 24 texts in Typed, drawn with equal chance.
          const QString text = QString::fromLatin1(Typed[pick(std::size(Typed))]);
          typeInto(field, text);
          if (text.isEmpty()) {
            field->selectAll();
            // An empty text types nothing, so the field's text is selected and erased to leave it
            // empty.
            QTest::keyClick(field, Qt::Key_Backspace);
          }
          // Half the time the text is left uncommitted, to test inputs a user typed but never
          // entered.
          const bool enter = pick(2) == 0;
          if (enter) pressEnter(field);
          return QStringLiteral("%1 \"%2\"%3")
              .arg(field->objectName(), text, enter ? QStringLiteral(" Enter") : QString());
        }
        break;
      case 1: {
        QList<QWidget*> wheeled;
        for (QComboBox* list : usable<QComboBox>(target)) wheeled << list;
        for (QAbstractSlider* slider : usable<QAbstractSlider>(target))
          if (!qobject_cast<QScrollBar*>(slider)) wheeled << slider;
        if (QWidget* control = any(wheeled)) {
          const QPointF inside = QRectF(control->rect()).center();
          // Qt measures angleDelta in eighths of a degree, so 120 is one notch of 15 degrees; the
          // sign picks the direction.
          const int notch = pick(2) ? 120 : -120;
          QWheelEvent wheel(inside, control->mapToGlobal(inside), QPoint(), QPoint(0, notch),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
          // sendEvent delivers the event at once, before act returns.
          QApplication::sendEvent(control, &wheel);
          return QStringLiteral("wheel %1 over %2").arg(notch).arg(control->objectName());
        }
        break;
      }
      case 2:
        if (QRadioButton* option = any(usable<QRadioButton>(target))) {
          option->click();
          return QStringLiteral("option %1").arg(option->objectName());
        }
        break;
      case 3: {
        // The tool's own commands; the frame's buttons are not in its area.
        if (QPushButton* button =
                any(usable<QPushButton>(dialog ? target : window->moduleArea()))) {
          button->click();
          return QStringLiteral("click %1").arg(button->objectName());
        }
        break;
      }
      case 4: {
        // An index from 0 to 4 over the five tools; it may pick the tool already shown.
        const ModuleId to = ModuleLoadOrder[static_cast<std::size_t>(pick(5))];
        fixture_.shell()->switchModule(*window, to);
        // Activates the newly shown window so the next inputs reach it.
        if (ModuleWindow* now = current()) activate(now);
        return QStringLiteral("tool %1").arg(int(to));
      }
      case 5:
        // Only tools that have a ShowCurves action draw a chart here.
        if (auto* show = window->findChild<QAction*>(QStringLiteral("ShowCurves"))) {
          show->trigger();
          return QStringLiteral("curves");
        }
        break;
    }
    return QStringLiteral("nothing");
  }

  void check(const QString& step) {
    const auto problem = [&](const QString& what) {
      problems_ << step + QStringLiteral(": ") + what;
    };
    QList<ModuleWindow*> shown;
    for (ModuleId id : ModuleLoadOrder) {
      ModuleWindow* w = fixture_.shell()->module(id);
      if (!w) continue;
      if (w->isVisible()) shown << w;
      // A dialog that stays on screen after its tool window has gone is a problem.
      for (ToolDialog* dialog : w->findChildren<ToolDialog*>())
        if (dialog->isVisible() && !w->isVisible())
          problem(dialog->objectName() + " without its tool");
      for (CurvesWindow* curves : w->findChildren<CurvesWindow*>()) {
        if (curves->isVisible() && !w->isVisible())
          problem(curves->objectName() + " without its tool");
        // Every point of every XY series must be a finite number.
        for (QAbstractSeries* series : curves->chart()->series())
          if (auto* xy = qobject_cast<QXYSeries*>(series))
            for (const QPointF& p : xy->points())
              if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                problem(curves->objectName() + " has a point that is no number");
      }
    }
    if (shown.size() != 1) {
      problem(QStringLiteral("%1 tool windows on screen").arg(shown.size()));
      // The checks below need a single window, so they stop here.
      return;
    }
    ModuleWindow* window = shown.front();
    // A disabled window is allowed only while one of its dialogs is on screen.
    if (!window->isEnabled() && !openDialog(window)) problem("window disabled with no dialog open");
    // The word boundaries keep "inf" inside words such as "info" from matching; case-insensitive
    // matching also catches "NaN" and "-INF".
    static const QRegularExpression noNumber(QStringLiteral("\\b(nan|inf)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto text = [window](const char* name) -> QString {
      auto* w = window->findChild<QWidget*>(QLatin1String(name));
      // Missing or hidden controls give an empty text, so the checks below skip them.
      if (!w || !w->isVisibleTo(window)) return {};
      if (auto* label = qobject_cast<QLabel*>(w)) return label->text().trimmed();
      if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().trimmed();
      return {};
    };
    for (QWidget* result : window->findChildren<QWidget*>()) {
      QString shownText;
      // Only ResultLabel and ResultBox are checked; any other widget leaves the text empty, which
      // never matches.
      if (auto* label = qobject_cast<vireloft::shell::kit::ResultLabel*>(result))
        shownText = label->text();
      if (auto* box = qobject_cast<vireloft::shell::kit::ResultBox*>(result))
        shownText = box->text();
      if (noNumber.match(shownText).hasMatch())
        problem(result->objectName() + " shows " + shownText);
    }
    const QString name = window->objectName();
    if (name == QLatin1String("Baseboard")) {
      const double supply = window->findChild<NumericField*>(QStringLiteral("Inlettemp"))->value();
      for (int k = 0; k < 4; ++k) {
        const QByteArray outlet = QStringLiteral("BBtempout(%1)").arg(k).toLatin1();
        const QString t = text(outlet.constData());
        // An outlet may not be hotter than the supply; 0.05 allows for rounding in the shown text.
        // With a supply of 180, "180.04" passes and "180.1" is a problem.
        if (!t.isEmpty() && readNumber(t) > supply + 0.05)
          problem(QStringLiteral("outlet %1 above the supply %2").arg(t).arg(supply));
        const QByteArray length = QStringLiteral("BBlengthLB(%1)").arg(k).toLatin1();
        // A shown value that starts with '-' counts as negative.
        if (text(length.constData()).startsWith(QLatin1Char('-'))) problem("negative length");
      }
      for (const char* positive : {"GPMlb", "TotalBBLength"})
        if (text(positive).startsWith(QLatin1Char('-'))) problem(QLatin1String(positive) + " < 0");
    }
    if (name == QLatin1String("Circalc")) {
      const double supply = window->findChild<NumericField*>(QStringLiteral("Inlettemp"))->value();
      for (int i = 0; i < 3; ++i) {
        const QByteArray flow = QStringLiteral("FlowrateBranch(%1)").arg(i).toLatin1();
        if (text(flow.constData()).startsWith(QLatin1Char('-'))) problem("negative branch flow");
        const QByteArray output = QStringLiteral("BTUHR(%1)").arg(i).toLatin1();
        // A negative output counts as a problem only when the supply is above 90.
        if (supply > 90 && text(output.constData()).startsWith(QLatin1Char('-')))
          problem(QStringLiteral("negative output %1 at a supply of %2")
                      .arg(text(output.constData()))
                      .arg(supply));
      }
    }
  }

 private slots:
  void init() {
    fixture_.makeShell().LoadAllModules();
    fixture_.shell()->showModule(ModuleId::RoomLoad);
    activate(fixture_.shell()->module(ModuleId::RoomLoad));
  }
  void cleanup() { fixture_.tearDown(); }

  void seededRandomInputsKeepEveryWindowUsableAndEveryResultSound() {
    // Every message box is closed with Ok so the run never blocks on one; returning false leaves
    // any other modal window unanswered by this handler.
    ExpectModal answerAll([](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      box->done(QMessageBox::Ok);
      return true;
    });
    for (int step = 0; step < Steps && problems_.size() < 10; ++step) {
      ModuleWindow* window = current();
      QVERIFY(window);
      const QString what = act(window);
      // Lets queued updates take effect before check looks at the windows.
      QCoreApplication::processEvents();
      check(QStringLiteral("step %1 (%2 in %3)").arg(step).arg(what, window->objectName()));
    }
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
  }
};

VIRELOFT_UI_TEST(RandomInputTest)
#include "randominput_test.moc"
