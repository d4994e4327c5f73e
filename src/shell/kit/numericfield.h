#pragma once
// The typed-input field used for every number (and the few free-text names) of the program.
//
// - Typing is filtered by character class; pasted text is not filtered.
// - The field's character limit applies to what the user types, pastes or drops, never to what
//   the program writes (setTextWhole), so a normalised text is never cut short.
// - Focus selects the first characters of the text (10 unless configured), so typing replaces it.
// - Enter inserts nothing; releasing it validates. Losing the focus validates too, except when the
//   whole window loses it (another window or a message box came up). A field the user edited is
//   validated at the latest when the focus is next anywhere else in its window, even where the
//   window system delivers no focus-out to it.
// - Validation runs the field's rule (or its custom validation), then emits committed(), to which
//   the window ties its recalculation. A rule that selects the text again does so only while the
//   field has the focus: a field left shows no selection (the focus selects it when it returns). A
//   validation never runs inside another one, so a message box that takes the focus cannot start a
//   second validation.
// - The field's value is that of its committed text: the text as last validated or written by the
//   program. An entry still being typed counts only once validated, so a recalculation that runs
//   meanwhile (the mouse wheel over a list or a slider) never reads a value no rule accepted.
// - Ctrl+Z takes back typing not yet validated, and Ctrl+Shift+Z or Ctrl+Y makes it again; once
//   the entry is validated these keys are left to the window (the design's Undo and Redo), and
//   the field no longer takes back its committed value by itself.

#include <QLineEdit>
#include <functional>

#include "text/fieldrule.h"

namespace vireloft::shell {

class NumericField : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars)

 public:
  explicit NumericField(QWidget* parent = nullptr);
  NumericField(const QString& objectName, const QString& text, fields::CharClass charClass,
               int maxChars, QWidget* parent = nullptr);
  // A field as a tool's fields file describes it: name, design text, class, limit, focus
  // selection and rule.
  NumericField(const fields::FieldProfile& profile, QWidget* parent = nullptr);

  void setCharClass(fields::CharClass charClass) { charClass_ = charClass; }

  int maxChars() const { return maxChars_; }
  void setMaxChars(int maxChars);  // 0: no limit

  void setFocusSelectLength(int length) { focusSelectLength_ = length; }

  // The rule validated on Enter release and on focus loss.
  void setRule(fields::FieldRule rule);
  // A validation of the window's own; it replaces the rule.
  void setValidation(std::function<void()> validation);

  // Writes the text whole, whatever its length, without validating. Texts the program puts in
  // a field go through here, never through setText.
  void setTextWhole(const QString& text);
  // setTextWhole with the field's signals blocked: a text a window writes from code, which
  // neither validates nor recalculates anything.
  void writeQuietly(const QString& text);

  // The number the committed text holds, by the reading rule; while the field validates, the number
  // of the text being validated.
  double value() const;
  // The text as last validated or written by the program; an entry still being typed is not in
  // it yet.
  const QString& committedText() const { return committed_; }

  // Validates now and emits committed(); does nothing while a validation is running.
  void validate();
  // Whether the user changed the text since the last validation.
  bool editing() const { return edited_; }

  // Selects the first characters, as the focus does.
  void selectStart();

  // The unit shown beside the field ("° F"), for its tool tip.
  void setUnit(const QString& unit);
  // What the field accepts, from the rule that enforces it: "Accepted: 32 to 250 ° F", each limit
  // written as the field would write it ("1.42 to 8.52 psi"). Limits that depend on other fields
  // are read as they stand now.
  QString acceptedText() const;

 signals:
  void focusGained();
  void committed();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void runRule();

  fields::CharClass charClass_ = fields::CharClass::Decimal;
  int maxChars_ = 0;
  int focusSelectLength_ = 10;
  fields::FieldRule rule_;
  std::function<void()> validation_;
  QString written_;    // the last text the program wrote
  QString committed_;  // the text as last validated or written; see value()
  QString unit_;
  bool validating_ = false;
  bool edited_ = false;  // the user changed the text since the last validation
  bool selectAfterClick_ = false;
};

}  // namespace vireloft::shell
