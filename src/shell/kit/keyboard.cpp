#include "shell/kit/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "shell/kit/accessibility.h"

namespace vireloft::shell::kit {

namespace {

const char* const EscapeClosesProperty = "vireloftEscapeCloses";

// The option buttons that exclude each other with `option`, itself included; empty when it
// excludes none.
QList<QAbstractButton*> exclusiveGroup(QRadioButton* option) {
  if (QButtonGroup* group = option->group())
    return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
  QList<QAbstractButton*> siblings;
  if (!option->autoExclusive() || !option->parentWidget()) return siblings;
  for (QRadioButton* other :
       option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (other->autoExclusive()) siblings << other;
  return siblings;
}

// Before Tab or Shift+Tab moves the focus in `window`: of each group of option buttons with a
// checked one the keyboard can reach, only that one takes the focus from Tab, so that the focus
// lands on the checked option (the arrow keys move within the group). Qt keeps the option that
// last had the focus as the one Tab reaches, which is not always the checked one.
void tabToCheckedOptions(QWidget* window) {
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    if (option->focusPolicy() == Qt::NoFocus) continue;
    const QAbstractButton* checked = nullptr;
    for (const QAbstractButton* button : exclusiveGroup(option))
      if (button->isChecked()) checked = button;
    if (!checked || !checked->isEnabled() || !checked->isVisibleTo(window)) continue;
    const Qt::FocusPolicy policy = option->focusPolicy();
    option->setFocusPolicy(option == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                             : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

class KeyboardConventions : public QObject {
 public:
  explicit KeyboardConventions(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      labelControls(static_cast<QWidget*>(watched));
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      tabToCheckedOptions(widget->window());
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isEnabled()) {
        // At once: a click deferred to after the button's pressed look could act in a window
        // that has meanwhile been hidden or shows a message box of its own.
        button->click();
        return true;
      }
    }
    if (plain && key->key() == Qt::Key_Escape) {
      QWidget* window = widget->window();
      if (window->property(EscapeClosesProperty).toBool() && !QApplication::activePopupWidget()) {
        window->close();
        return true;
      }
    }
    return false;
  }
};

}  // namespace

void installKeyboardConventions() {
  static QPointer<KeyboardConventions> installed;
  if (installed) return;
  installed = new KeyboardConventions(qApp);
  qApp->installEventFilter(installed);
}

void closeOnEscape(QWidget* window) { window->setProperty(EscapeClosesProperty, true); }

}  // namespace vireloft::shell::kit
