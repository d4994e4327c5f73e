#include "shell/kit/numericfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <optional>
#include <utility>

#include "shell/kit/feedback.h"
#include "shell/kit/paint/panelcache.h"
#include "shell/kit/qtext.h"
#include "text/numbertext.h"

namespace vireloft::shell {
namespace {

// Refuses user edits that would make the text longer than the limit. A longer text the program
// wrote itself stays acceptable, so editing away from it is still checked against the limit.
class LengthLimit : public QValidator {
 public:
  LengthLimit(const int* limit, const QString* written, QObject* parent)
      : QValidator(parent), limit_(limit), written_(written) {}
  State validate(QString& input, int&) const override {
    if (*limit_ <= 0 || input.size() <= *limit_ || input == *written_) return Acceptable;
    return Invalid;
  }

 private:
  const int* limit_;
  const QString* written_;
};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

enum class HistoryKey { None, Undo, Redo };

HistoryKey historyKey(const QKeyEvent* event) {
  const QKeyCombination keys = event->keyCombination();
  if (keys == (Qt::CTRL | Qt::Key_Z)) return HistoryKey::Undo;
  if (keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || keys == (Qt::CTRL | Qt::Key_Y))
    return HistoryKey::Redo;
  return HistoryKey::None;
}

bool windowLevelFocusChange(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

class Flag {
 public:
  explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
  ~Flag() { flag_ = false; }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

NumericField::NumericField(QWidget* parent) : QLineEdit(parent) {
  usePanelCache(this);
  setValidator(new LengthLimit(&maxChars_, &written_, this));
  // An edit of the user's is announced before the change of text it makes: the text committed so
  // far stays the field's value until the entry is validated.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!edited_) committed_ = text;
  });
  // Whatever the window system did with the focus events, an edited field is validated as soon
  // as the focus is anywhere else in its window, before that control is used.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (edited_ && now && now != this && now->window() == window()) validate();
  });
}

NumericField::NumericField(const QString& objectName, const QString& text,
                           fields::CharClass charClass, int maxChars, QWidget* parent)
    : NumericField(parent) {
  setObjectName(objectName);
  setTextWhole(text);
  charClass_ = charClass;
  maxChars_ = maxChars;
}

NumericField::NumericField(const fields::FieldProfile& profile, QWidget* parent)
    : NumericField(profile.index < 0 ? qs(profile.name) : arrayName(profile.name, profile.index),
                   qs(profile.text), profile.charClass, profile.maxChars, parent) {
  focusSelectLength_ = profile.focusSelect;
  setRule(profile.rule);
}

void NumericField::setUnit(const QString& unit) {
  unit_ = unit;
  setToolTip(acceptedText());
}

QString NumericField::acceptedText() const {
  if (validation_ || rule_.checks.empty()) {
    return maxChars_ > 0 ? QStringLiteral("Any text up to %1 characters").arg(maxChars_)
                         : QStringLiteral("Any text");
  }
  // A limit the rule compares in single precision is written as the field writes such a value:
  // the shortest text of the single value (1.42, not 1.4199999570846558).
  struct Limit {
    double value;
    bool single;
    QString text() const {
      return qs(single ? text::shortestText(static_cast<float>(value))
                       : text::canonicalText(value));
    }
  };
  std::optional<Limit> lower;
  std::optional<Limit> upper;
  for (const fields::Check& check : rule_.checks) {
    if (!check.limit) continue;
    const Limit limit{check.limit(), check.singlePrecision};
    if (check.test == fields::Check::Test::Below) {
      if (!lower || limit.value > lower->value) lower = limit;
    } else {
      if (!upper || limit.value < upper->value) upper = limit;
    }
  }
  const QString unit = unit_.isEmpty() ? QString() : QLatin1Char(' ') + unit_;
  if (lower && upper)
    return QStringLiteral("Accepted: %1 to %2%3").arg(lower->text(), upper->text(), unit);
  if (lower) return QStringLiteral("Accepted: %1 or more%2").arg(lower->text(), unit);
  if (upper) return QStringLiteral("Accepted: up to %1%2").arg(upper->text(), unit);
  return QStringLiteral("Any number%1").arg(unit);
}

bool NumericField::event(QEvent* event) {
  // The limits may depend on other fields: the tip is written afresh whenever it is shown.
  if (event->type() == QEvent::ToolTip) setToolTip(acceptedText());
  if (event->type() == QEvent::ShortcutOverride) {
    // Undo and Redo keys are the field's while it has typing of its own to take back or make
    // again; otherwise the window's shortcuts take them.
    auto* key = static_cast<QKeyEvent*>(event);
    const HistoryKey history = historyKey(key);
    if (history != HistoryKey::None) {
      key->setAccepted(edited_ &&
                       (history == HistoryKey::Undo ? isUndoAvailable() : isRedoAvailable()));
      return true;
    }
  }
  return QLineEdit::event(event);
}

void NumericField::setMaxChars(int maxChars) { maxChars_ = maxChars; }

void NumericField::setRule(fields::FieldRule rule) {
  rule_ = std::move(rule);
  validation_ = nullptr;
}

void NumericField::setValidation(std::function<void()> validation) {
  validation_ = std::move(validation);
}

void NumericField::setTextWhole(const QString& text) {
  // The field never sets QLineEdit's own maximum length, so setText keeps the text whole.
  written_ = text;
  setText(text);
  // What the program writes is committed, and replaces an entry being typed.
  edited_ = false;
  committed_ = text;
}

void NumericField::writeQuietly(const QString& text) {
  const QSignalBlocker quiet(this);
  setTextWhole(text);
}

double NumericField::value() const { return text::readNumber(str(committed_)); }

void NumericField::selectStart() {
  setSelection(0, qMin(focusSelectLength_, static_cast<int>(text().size())));
}

void NumericField::validate() {
  if (validating_) return;
  Flag running(validating_);
  edited_ = false;
  committed_ = text();  // what the rule corrects follows it
  if (validation_) {
    validation_();
  } else {
    runRule();
  }
  committed_ = text();
  emit committed();
}

void NumericField::runRule() {
  const auto result = fields::validate(str(text()), rule_);
  const QString corrected = qs(result.text);
  if (corrected != text()) setTextWhole(corrected);
  for (const auto& feedback : result.feedback) {
    if (feedback.kind == fields::Feedback::Kind::Beep) {
      beep();
    } else {
      showMessage(window(), qs(feedback.message.title), qs(feedback.message.text));
    }
  }
  // Selected again for the next entry while the field has the focus; a field that lost it shows
  // no selection, and the focus selects its text again when it comes back.
  if (rule_.reselect && hasFocus()) selectStart();
}

void NumericField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (windowLevelFocusChange(event->reason())) return;
  selectStart();
  selectAfterClick_ = event->reason() == Qt::MouseFocusReason;
  emit focusGained();
}

void NumericField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  selectAfterClick_ = false;
  if (windowLevelFocusChange(event->reason())) return;
  validate();
}

void NumericField::keyPressEvent(QKeyEvent* event) {
  if (isEnter(event->key())) {
    event->accept();  // Enter inserts nothing; its release validates
    return;
  }
  if (const HistoryKey history = historyKey(event); history != HistoryKey::None) {
    // Only typing not yet validated is taken back: a committed value belongs to the design.
    event->accept();
    if (!edited_) return;
    if (history == HistoryKey::Undo) {
      undo();
    } else {
      redo();
    }
    return;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 &&
                         typed.at(0).unicode() != 127 &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (printable) {
    for (const char32_t c : typed.toUcs4()) {
      if (!fields::acceptsTypedCharacter(charClass_, c)) {
        event->accept();
        return;
      }
    }
    const auto kept = text().size() - selectedText().size();
    if (maxChars_ > 0 && kept + typed.size() > maxChars_) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void NumericField::keyReleaseEvent(QKeyEvent* event) {
  if (isEnter(event->key())) {
    event->accept();
    if (!event->isAutoRepeat()) validate();
    return;
  }
  QLineEdit::keyReleaseEvent(event);
}

void NumericField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  // A click that brought the focus keeps the focus selection unless it dragged a selection.
  if (selectAfterClick_ && !hasSelectedText()) selectStart();
  selectAfterClick_ = false;
}

}  // namespace vireloft::shell
