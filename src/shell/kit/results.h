#pragma once
// Results: read-only text boxes and labels on the result colour. A result box takes the focus
// only by a click (so that its text can be selected and copied) and is never a tab stop. A text
// too long for its box or label shows its beginning and an ellipsis, never its tail.

#include <QLabel>
#include <QLineEdit>
#include <QString>

class QFont;

namespace vireloft::shell::kit {

// What a result shows of `text` in `width` pixels: the whole text, or its beginning and an
// ellipsis. The text is laid out only when it might not fit.
class ShownText {
 public:
  // The shown text; worked out again only when the text or the width changed since last time.
  const QString& of(const QString& text, int width, const QFont& font);
  // The font or the style changed: the next call works it out again.
  void forget() { width_ = -1; }

 private:
  QString text_;
  int width_ = -1;
  QString shown_;
};

// A read-only text box showing a result. A text too long for the box shows its beginning and an
// ellipsis ("…"), and the whole text in its tool tip; never its tail. The tip is kept up to date
// while the box is shown; a hidden box's tip is written when it is shown. While part of a long
// text is selected (to copy it), the box shows the whole text as a line edit does.
class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent = nullptr);

  // Shows `text`. The same text again changes nothing (and repaints nothing).
  void setResult(const QString& text);

  // What the box shows of its text at its present size.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QRect textArea() const;
  void updateToolTip();

  mutable ShownText shown_;
  mutable int areaWidth_ = -1;  // px, the text area's width; -1 until measured at this size
};

// A label showing a result, with the same rule for a text too long for it. Screen readers learn
// it as read-only text named by its accessible name (what the result is), with the result as
// its value.
class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent = nullptr);

  void setResult(const QString& text);
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void updateToolTip();

  mutable ShownText shown_;
};

ResultBox* resultBox(QWidget* parent, const QString& name, int width);

}  // namespace vireloft::shell::kit
