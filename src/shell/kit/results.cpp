#include "shell/kit/results.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "shell/kit/colours.h"
#include "shell/kit/paint/panelcache.h"

namespace vireloft::shell::kit {

namespace {

constexpr int LineMargin = 2;  // px, as a line edit leaves beside its text

// Whether `text` surely fits in `width` without being laid out: every character is one the
// program's fonts all hold (Latin-1), and the characters' advances, with a pixel to spare for
// kerning, add up to no more than the width.
bool surelyFits(const QString& text, int width, const QFontMetricsF& metrics) {
  for (const QChar c : text)
    if (c.unicode() > 0xff) return false;
  if (text.size() * metrics.maxWidth() + 1 <= width) return true;
  qreal advance = 1;
  for (const QChar c : text) {
    advance += metrics.horizontalAdvance(c);
    if (advance > width) return false;
  }
  return true;
}

// Sets a tool tip only when it changes (setting one sends an event every time).
void setTip(QWidget* widget, const QString& tip) {
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

// What a screen reader learns of a result label: static text that cannot be edited, named for
// what it shows (its accessible name, else its text), with the result as its value.
class ResultLabelAccessible : public QAccessibleWidget {
 public:
  explicit ResultLabelAccessible(QWidget* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    const QString shown = static_cast<const QLabel*>(widget())->text();
    switch (t) {
      case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? shown : widget()->accessibleName();
      case QAccessible::Value: return shown;
      default: return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* resultLabelAccessible(const QString& className, QObject* object) {
  if (object && object->isWidgetType() &&
      className == QLatin1String(ResultLabel::staticMetaObject.className()))
    return new ResultLabelAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

const QString& ShownText::of(const QString& text, int width, const QFont& font) {
  if (width == width_ && text == text_) return shown_;
  text_ = text;
  width_ = width;
  shown_ = surelyFits(text, width, QFontMetricsF(font))
               ? text
               : QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
  return shown_;
}

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
  usePanelCache(this);
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  paint(this, Tone::Result);
  // A text too long for the box shows its beginning, however it was written.
  connect(this, &QLineEdit::textChanged, this, [this] {
    setCursorPosition(0);
    updateToolTip();
  });
}

void ResultBox::setResult(const QString& text) {
  if (text != this->text()) setText(text);
}

QRect ResultBox::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(LineMargin, 0, -LineMargin, 0);
}

QString ResultBox::shownText() const {
  if (areaWidth_ < 0) areaWidth_ = textArea().width();
  return shown_.of(text(), areaWidth_, font());
}

void ResultBox::paintEvent(QPaintEvent* event) {
  // A shortened text is drawn here as Qt would draw the shown text; a selection in it (made to
  // copy the text) is Qt's own drawing of the whole text.
  const QString shown = shownText();
  if (shown == text() || hasSelectedText()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
  // Where a line edit puts a left-aligned text that fits: its line centred in the text area with
  // the same rounding, the baseline at the font's exact ascent below it, the text after the font's
  // left bearing where there is room for it; so that the glyphs fall on the same pixels at any
  // pixel ratio.
  const QRect area = textArea();
  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = qMax(metrics.boundingRect(shown).height(), metrics.height());
  const int top = area.y() + (area.height() - lineHeight + 1) / 2;
  const int leftBearing = qMax(0, -metrics.minLeftBearing());
  const int used = metrics.horizontalAdvance(shown) + 1 + qMax(0, -metrics.minRightBearing());
  const int left = area.x() + (leftBearing + used <= area.width() ? leftBearing : 0);
  p.setClipRect(area.adjusted(-LineMargin, 0, LineMargin, 0));  // the line edit's contents
  p.setPen(palette().color(QPalette::Text));
  p.drawText(QPointF(left, top + QFontMetricsF(font()).ascent()), shown);
}

void ResultBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  areaWidth_ = -1;
  updateToolTip();
}

void ResultBox::showEvent(QShowEvent* event) {
  QLineEdit::showEvent(event);
  updateToolTip();
}

void ResultBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    areaWidth_ = -1;
    shown_.forget();
    updateToolTip();
  }
}

// A hidden box's tip is written when it is shown.
void ResultBox::updateToolTip() {
  if (isVisible()) setTip(this, shownText() == text() ? QString() : text());
}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
  static const bool accessible = (QAccessible::installFactory(&resultLabelAccessible), true);
  Q_UNUSED(accessible);
}

void ResultLabel::setResult(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  updateToolTip();
}

QString ResultLabel::shownText() const { return shown_.of(text(), contentsRect().width(), font()); }

void ResultLabel::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  if (shown == text() || hasSelectedText()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  p.drawText(contentsRect(), (alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, shown);
}

void ResultLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  updateToolTip();
}

void ResultLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  updateToolTip();
}

void ResultLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    shown_.forget();
    updateToolTip();
  }
}

void ResultLabel::updateToolTip() {
  if (isVisible()) setTip(this, shownText() == text() ? QString() : text());
}

ResultBox* resultBox(QWidget* parent, const QString& name, int width) {
  auto* box = new ResultBox(parent);
  box->setObjectName(name);
  box->setFixedWidth(width);
  return box;
}

}  // namespace vireloft::shell::kit
