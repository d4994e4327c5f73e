#include "shell/kit/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "shell/kit/accessibility.h"

namespace vireloft::shell::kit {

namespace {

const char* const EscapeClosesProperty = "vireloftEscapeCloses";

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
