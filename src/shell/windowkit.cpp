/*
 * Gives the program's windows a shared look and shared keyboard behaviour. Tone colours are chosen
 * for contrast against the current palette, and a palette watcher on the application object keeps
 * them current. Result boxes and labels elide text that does not fit and then show the whole text
 * as a tool tip; a one-entry ShownText cache saves measuring on each paint. Group-box frames paint
 * through a picture cache, and warning frames carry a property that shownWarnings looks for. An
 * application-wide filter names each window's controls for accessibility from their layout
 * neighbours every time the window is shown, and handles Return on push buttons and Escape.
 */
#include "shell/windowkit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHashFunctions>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "shell/icons.h"
#include "shell/numericfield.h"
#include "shell/panelcache.h"

namespace vireloft::shell {

// Rounds to the nearest whole pixel, with halves going away from zero.
int pixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

double twipsFromPixels(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace vireloft::shell

namespace vireloft::shell::kit {

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is linearised, then weighted most
// towards green, so black gives 0 and white gives 1.
double luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// One background for a light palette and one for a dark palette per tone; a tone outside the
// switch gets an invalid QColor.
QColor background(Tone tone, bool dark) {
  switch (tone) {
    case Tone::Result: return dark ? QColor(0x1d, 0x3d, 0x5e) : QColor(0xcf, 0xe8, 0xff);
    case Tone::Warning: return dark ? QColor(0x8a, 0x4a, 0x00) : QColor(0xff, 0xb0, 0x4c);
  }
  return {};
}

// The pair is chosen from the application palette for this widget, not from its own palette, so a
// tone applied earlier does not decide light or dark. It is written into all three colour groups
// so that inactive and disabled widgets keep it, and autoFill makes the widget paint its Window
// colour.
void apply(QWidget* widget, Tone tone) {
  const ColourPair pair = colours(tone, QApplication::palette(widget));
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
      palette.setColor(group, role, pair.background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
      palette.setColor(group, role, pair.text);
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Keeps the painted widgets' colours in step with the application palette. The application
// object hears of every new application palette, also while the windows are hidden.
class PaletteWatcher : public QObject {
 public:
  // Created on first use and parented to the application object, which deletes it; the QPointer
  // then turns null and the next call makes a new watcher.
  static PaletteWatcher& instance() {
    static QPointer<PaletteWatcher> watcher;
    if (!watcher) watcher = new PaletteWatcher;
    return *watcher;
  }

  // Colours the widget at once and remembers it for later palette changes; a widget added twice is
  // recoloured twice.
  void add(QWidget* widget, Tone tone) {
    apply(widget, tone);
    painted_.push_back({widget, tone});
  }

 protected:
  // Drops destroyed widgets, then reapplies each remaining tone. It never consumes the event, so
  // the application and other filters still receive it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      std::erase_if(painted_, [](const Painted& p) { return p.widget.isNull(); });
      for (const Painted& p : painted_) apply(p.widget, p.tone);
    }
    return false;
  }

 private:
  PaletteWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

  struct Painted {
    // Turns null when the widget is destroyed, which is how the erase step finds dead entries.
    QPointer<QWidget> widget;
    Tone tone;
  };
  std::vector<Painted> painted_;
};

}  // namespace

// Lightness runs from 0 to 255, and below 128 counts as dark; a grey at exactly 128 is light.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Runs from 1 for equal luminance to 21 for black against white; the 0.05 added to each side keeps
// the ratio finite for black.
double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text is black or white, whichever contrasts more with the background, and black wins a tie. For
// example, a near-white background with luminance near 1 gives about 21 against black and about 1
// against white, so the text is black.
ColourPair colours(Tone tone, const QPalette& palette) {
  const QColor back = background(tone, isDark(palette));
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return {back, contrastRatio(back, black) >= contrastRatio(back, white) ? black : white};
}

// A fixed pair, the same whatever the palette.
PictureColours pictureColours() { return {QColor(0xf7, 0xf9, 0xfb), QColor(0x3c, 0x46, 0x50)}; }

// Five colours for each palette; the last has an alpha value, so what lies under it shows through.
ChartColours chartColours(bool dark) {
  if (dark)
    return {QColor(0x26, 0x2a, 0x31), QColor(0x8a, 0xb4, 0xff), QColor(0x7b, 0xd3, 0x89),
            QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xa7, 0x26, 0x50)};
  return {QColor(Qt::white), QColor(0x1f, 0x4e, 0x9c), QColor(0x2e, 0x7d, 0x32),
          QColor(0xc6, 0x28, 0x28), QColor(0xff, 0x98, 0x00, 0x46)};
}

ColourPair barColours() { return {QColor(220, 0, 0), QColor(120, 0, 0)}; }

// Unlike apply, this registers the widget with the watcher, so the widget follows later palette
// changes too.
void paint(QWidget* widget, Tone tone) { PaletteWatcher::instance().add(widget, tone); }

// Link text gets its own colour and an underline, and other kinds are white. Only Body gets a
// fixed 14-pixel size; the others keep their font size. The colour goes into all three groups, so
// a disabled label keeps it.
void onPicture(QLabel* label, PictureText kind) {
  QPalette palette = label->palette();
  const QColor colour = kind == PictureText::Link ? QColor(0xff, 0xe6, 0x80) : QColor(Qt::white);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::WindowText, colour);
  label->setPalette(palette);
  QFont font = label->font();
  if (kind == PictureText::Body) font.setPixelSize(14);
  font.setUnderline(kind == PictureText::Link);
  label->setFont(font);
}

namespace {

// Whether `text` surely fits in `width` without being laid out: every character is one the
// program's fonts all hold (Latin-1), and the characters' advances, with a pixel to spare for
// kerning, add up to no more than the width.
bool surelyFits(const QString& text, int width, const QFontMetricsF& metrics) {
  for (const QChar c : text)
    if (c.unicode() > 0xff) return false;
  // Quick accept: if every character were as wide as the widest glyph, the text plus one pixel
  // would still fit. For example, 10 characters with maxWidth 8 need 81, and this passes for a
  // width of 81.
  if (text.size() * metrics.maxWidth() + 1 <= width) return true;
  // Starts at 1 for the spare kerning pixel and stops as soon as the sum passes the width.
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

}  // namespace

// Holds one entry: the same text and width return the stored result without measuring. The font is
// not part of the key, so callers call forget() when the font changes. Text that is not surely
// fitting goes to Qt's right elision, which may still return it whole.
const QString& ShownText::of(const QString& text, int width, const QFont& font) {
  if (width == width_ && text == text_) return shown_;
  text_ = text;
  width_ = width;
  shown_ = surelyFits(text, width, QFontMetricsF(font))
               ? text
               : QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
  return shown_;
}

// Read-only and focused only by a click, so Tab passes it by.
ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
  usePanelCache(this);
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  paint(this, Tone::Result);
  // A text too long for the box shows its beginning, however it was written.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Setting text leaves the cursor at the end, which would scroll the box to the tail of the
    // text; position 0 shows the start.
    setCursorPosition(0);
    updateToolTip();
  });
}

// Skips equal text, so textChanged does not fire and the cursor and the tip are left as they are.
void ResultBox::setResult(const QString& text) {
  if (text != this->text()) setText(text);
}

// The same rectangle gives the width used to decide elision and the place where elided text is
// drawn, so the two agree.
QRect ResultBox::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  constexpr int HorizontalMargin = 2;  // px, as the line edit leaves beside its text
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
}

QString ResultBox::shownText() const {
  // -1 means not yet measured; resize, font and style changes set it back to -1 so that the next
  // call measures again.
  if (areaWidth_ < 0) areaWidth_ = textArea().width();
  return shown_.of(text(), areaWidth_, font());
}

// Text that fits is painted by QLineEdit, with its cursor and selection. Otherwise the style draws
// only the frame, and the elided text is drawn over it, left-aligned and vertically centred,
// without cursor or selection.
void ResultBox::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  if (shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void ResultBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  areaWidth_ = -1;
  // Whether the text still fits, and so whether there is a tip, depends on the new width.
  updateToolTip();
}

void ResultBox::showEvent(QShowEvent* event) {
  QLineEdit::showEvent(event);
  updateToolTip();
}

void ResultBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // Either change can alter glyph widths or the contents rectangle, so the measured width, the
  // cached elision and the tip are all renewed.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    areaWidth_ = -1;
    shown_.forget();
    updateToolTip();
  }
}

// A hidden box's tip is written when it is shown.
void ResultBox::updateToolTip() {
  // No tip when the whole text is shown; otherwise the tip holds the full text.
  if (isVisible()) setTip(this, shownText() == text() ? QString() : text());
}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {}

void ResultLabel::setResult(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  updateToolTip();
}

// The width is read from contentsRect on each call, so a resize needs no reset; the cache
// re-elides whenever the width differs.
QString ResultLabel::shownText() const { return shown_.of(text(), contentsRect().width(), font()); }

void ResultLabel::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  // Keeps the label's vertical alignment but forces left alignment, so the elided text starts at
  // the left edge.
  p.drawText(contentsRect(), (alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, shown);
}

void ResultLabel::resizeEvent(QResizeEvent* event) {
  // Only the tip needs renewing here, because shownText reads the new width itself.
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
    // The font is not part of the cache key, so the cached elision has to be dropped.
    shown_.forget();
    updateToolTip();
  }
}

void ResultLabel::updateToolTip() {
  if (isVisible()) setTip(this, shownText() == text() ? QString() : text());
}

// An empty name leaves the object name unset; the same holds for frame, commandButton and
// optionButton.
QLabel* caption(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

// Always sets the name, even an empty one, and fixes the width, so the layout never widens the box
// for long text.
ResultBox* resultBox(QWidget* parent, const QString& name, int width) {
  auto* box = new ResultBox(parent);
  box->setObjectName(name);
  box->setFixedWidth(width);
  return box;
}

Frame::Frame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void Frame::paintEvent(QPaintEvent* event) {
  // As QGroupBox paints itself, through the cache: drawn again only when what the style draws
  // changes (title, state, sub-controls; size, palette and font are the cache's own checks).
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // Hashes the option fields the style draws from. A different hash forces a new drawing, and an
  // equal hash reuses the cached picture.
  const quint64 version =
      qHashMulti(0, option.text, option.state.toInt(), option.subControls.toInt(),
                 option.activeSubControls.toInt(), option.features.toInt(), option.lineWidth,
                 option.midLineWidth, option.textAlignment.toInt());
  picture_.paint(this, event->region(), version, [this, &option](QPainter& p) {
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
  });
}

void Frame::hideEvent(QHideEvent* event) {
  QGroupBox::hideEvent(event);
  picture_.hidden(this);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title) {
  auto* box = new Frame(title, parent);
  if (!name.isEmpty()) box->setObjectName(name);
  return box;
}

namespace {

// Marks the warning frames, so that shownWarnings finds them.
constexpr const char* WarningFrameProperty = "vireloftWarningFrame";

}  // namespace

// The property is what lets shownWarnings tell warning frames from other group boxes. Child labels
// inherit the bold font unless they set their own font, as highFlowNote does.
QGroupBox* warningFrame(QWidget* parent, const QString& name, const QString& title) {
  QGroupBox* box = frame(parent, name, title);
  box->setProperty(WarningFrameProperty, true);
  paint(box, Tone::Warning);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  return box;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  if (!name.isEmpty()) button->setObjectName(name);
  // Reachable by both Tab and click, so Return on a focused button works through the keyboard
  // filter.
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// Gives one string per warning frame that belongs to this window itself (not a child window) and
// would be visible with it. Each string is the frame's visible non-blank label texts, joined with
// spaces and with whitespace collapsed; a frame with no such labels adds an empty string. A null
// window gives an empty list.
QStringList shownWarnings(const QWidget* window) {
  QStringList warnings;
  if (!window) return warnings;
  for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (!box->property(WarningFrameProperty).toBool() || box->window() != window ||
        !box->isVisibleTo(window))
      continue;
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (label->isVisibleTo(box) && !label->text().trimmed().isEmpty()) texts << label->text();
    warnings << texts.join(QLatin1Char(' ')).simplified();
  }
  return warnings;
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& text) {
  auto* option = new QRadioButton(text, parent);
  if (!name.isEmpty()) option->setObjectName(name);
  return option;
}

namespace {

// Trailing marks are removed repeatedly. For example, "Flow rate : =" loses "=", is trimmed to
// "Flow rate :", then loses ":" and becomes "Flow rate".
QString cleaned(QString caption) {
  caption = caption.simplified();
  while (caption.endsWith(QLatin1Char('=')) || caption.endsWith(QLatin1Char(':')))
    caption = caption.chopped(1).trimmed();
  return caption;
}

// A control a user can reach (a label, a frame or a plain panel is none).
bool isControl(QWidget* w) {
  // The focus test also admits click-only widgets such as result boxes.
  return w && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
         (w->focusPolicy() & Qt::ClickFocus) && w->metaObject() != &QWidget::staticMetaObject;
}

// Searches depth-first from the end, so it finds the label nearest the right or bottom of a nested
// layout, which is the one next to a control that follows it.
QLabel* lastLabel(QLayoutItem* item) {
  if (!item) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(item->widget())) return label;
  if (QLayout* inner = item->layout()) {
    for (int i = inner->count() - 1; i >= 0; --i)
      if (QLabel* label = lastLabel(inner->itemAt(i))) return label;
  }
  return nullptr;
}

// Searches from the start, so it finds the label right after a preceding control, which is where a
// unit stands.
QLabel* firstLabel(QLayoutItem* item) {
  if (!item) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(item->widget())) return label;
  if (QLayout* inner = item->layout()) {
    for (int i = 0; i < inner->count(); ++i)
      if (QLabel* label = firstLabel(inner->itemAt(i))) return label;
  }
  return nullptr;
}

// Searches every label in the control's window, so a buddy set up anywhere counts, and the control
// is then left alone.
bool hasBuddy(QWidget* control) {
  for (QLabel* label : control->window()->findChildren<QLabel*>())
    if (label->buddy() == control) return true;
  return false;
}

// `line`: the control's row counted from its column heading, for rows without a caption.
void name(QWidget* control, QLabel* caption, QLabel* header, QLabel* unit, bool sharedRow,
          int line) {
  // This runs before the early return, so even named controls get their unit; with no unit label
  // the unit is set empty.
  if (auto* field = qobject_cast<NumericField*>(control))
    field->setUnit(unit ? cleaned(unit->text()) : QString());
  // Buttons speak their own caption.
  if (qobject_cast<QAbstractButton*>(control) || !control->accessibleName().isEmpty() ||
      !control->accessibleDescription().isEmpty() || hasBuddy(control))
    return;
  // On Linux a list box is announced by its current entry and its label (the buddy relation);
  // an item view only by its own name. Line edits take either.
  const bool list = qobject_cast<QComboBox*>(control) != nullptr;
  const bool view = qobject_cast<QAbstractItemView*>(control) != nullptr;
  QString text;
  // Several controls share this row's caption, so the column heading tells them apart; for
  // example, caption "Supply" with heading "Temperature:" gives "Supply, Temperature".
  if (caption && sharedRow && header) {
    text = cleaned(caption->text()) + QStringLiteral(", ") + cleaned(header->text());
  } else if (caption && !view) {
    caption->setBuddy(control);  // read live: captions that change keep the name right
    return;
  } else if (caption) {
    text = cleaned(caption->text());
  } else if (header) {
    text = cleaned(header->text()) + QStringLiteral(", line %1").arg(line);
  }
  if (text.isEmpty()) {
    // Alone in a frame, a control is what the frame's title says.
    for (QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
      if (auto* frame = qobject_cast<QGroupBox*>(up)) {
        text = cleaned(frame->title());
        break;
      }
    }
  }
  if (text.isEmpty()) return;
  if (list) {
    control->setAccessibleDescription(text);
  } else {
    control->setAccessibleName(text);
  }
}

// For each control cell, the caption is the label of the nearest cell to its left in the same row.
// The unit is the first label in the cell just past its column span. The header is the label in
// the topmost row of the same starting column. A row counts as shared when it holds more than one
// control, the cell's own control included.
void labelGrid(QGridLayout* grid) {
  struct Cell {
    QLayoutItem* item;
    int row, column, columns;
  };
  std::vector<Cell> cells;
  for (int i = 0; i < grid->count(); ++i) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(i, &row, &column, &rows, &columns);
    cells.push_back({grid->itemAt(i), row, column, columns});
  }
  for (const Cell& cell : cells) {
    QWidget* control = cell.item->widget();
    if (!isControl(control)) continue;
    QLabel* caption = nullptr;
    QLabel* header = nullptr;
    QLabel* unit = nullptr;
    int captionColumn = -1, headerRow = cell.row, controlsInRow = 0;
    for (const Cell& other : cells) {
      if (other.row == cell.row && isControl(other.item->widget())) ++controlsInRow;
      if (other.row == cell.row && other.column < cell.column && other.column > captionColumn) {
        if (QLabel* label = lastLabel(other.item)) {
          caption = label;
          captionColumn = other.column;
        }
      }
      if (other.row == cell.row && other.column == cell.column + cell.columns)
        unit = firstLabel(other.item);
      if (other.column == cell.column && other.row < headerRow) {
        if (QLabel* label = lastLabel(other.item)) {
          header = label;
          headerRow = other.row;
        }
      }
    }
    name(control, caption, header, unit, controlsInRow > 1, cell.row - headerRow);
  }
}

// In a row, the caption is the nearest label before the control, and the unit is the first label
// after it. In a column, only a label directly above counts, and no unit is taken.
void labelBox(QBoxLayout* box) {
  const bool row =
      box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
  for (int i = 0; i < box->count(); ++i) {
    QWidget* control = box->itemAt(i)->widget();
    if (!isControl(control)) continue;
    QLabel* caption = nullptr;
    if (row) {
      for (int j = i - 1; j >= 0 && !caption; --j) caption = lastLabel(box->itemAt(j));
      // A row of its own under a heading: the heading is the caption.
      if (auto* column = qobject_cast<QBoxLayout*>(box->parent()); !caption && column) {
        const int at = column->indexOf(box);
        if (at > 0) caption = qobject_cast<QLabel*>(column->itemAt(at - 1)->widget());
      }
    } else if (i > 0) {
      caption = qobject_cast<QLabel*>(box->itemAt(i - 1)->widget());  // a heading right above
    }
    QLabel* unit = row && i + 1 < box->count() ? firstLabel(box->itemAt(i + 1)) : nullptr;
    name(control, caption, nullptr, unit, false, 0);
  }
}

// Walks nested layouts recursively; layouts that belong to child widgets are left to
// labelControls.
void labelLayout(QLayout* layout) {
  if (!layout) return;
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) labelGrid(grid);
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) labelBox(box);
  for (int i = 0; i < layout->count(); ++i) labelLayout(layout->itemAt(i)->layout());
}

const char* const EscapeClosesProperty = "vireloftEscapeCloses";

// Watches every object in the application. On a window's Show event it names the window's
// controls, so this happens at each showing. Named controls are skipped, which makes repeats
// harmless.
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
    // The keypad flag is masked out, so the keypad Enter counts as an unmodified key.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Only when the widget receiving the key is itself an enabled push button; the key is
      // consumed so that no default button also fires.
      if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isEnabled()) {
        button->animateClick();
        return true;
      }
    }
    if (plain && key->key() == Qt::Key_Escape) {
      QWidget* window = widget->window();
      // The popup check leaves Escape to an open list or menu, so the window is not closed
      // underneath it.
      if (window->property(EscapeClosesProperty).toBool() && !QApplication::activePopupWidget()) {
        window->close();
        return true;
      }
    }
    return false;
  }
};

}  // namespace

// Names controls through the window's own layout and the layouts of its descendants, skipping
// widgets that are separate windows. Then a second pass covers what layouts miss: fields with no
// tip get an empty unit, and buttons with no text and no name take their tool tip as their name.
void labelControls(QWidget* window) {
  labelLayout(window->layout());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() && w != window) continue;
    labelLayout(w->layout());
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Fields placed outside a layout still tell what they accept.
    if (auto* field = qobject_cast<NumericField*>(w); field && field->toolTip().isEmpty())
      field->setUnit(QString());
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button && button->text().isEmpty() && button->accessibleName().isEmpty())
      button->setAccessibleName(button->toolTip());
  }
}

// Later calls do nothing while the filter exists; the application object owns it.
void installKeyboardConventions() {
  static QPointer<KeyboardConventions> installed;
  if (installed) return;
  installed = new KeyboardConventions(qApp);
  qApp->installEventFilter(installed);
}

// Only sets the mark; it has an effect once installKeyboardConventions has run.
void closeOnEscape(QWidget* window) { window->setProperty(EscapeClosesProperty, true); }

const char* const AboutTitle = "About Vireloft";

// Shows both the Qt version the program was built with and the one loaded at run time, which can
// differ.
QString aboutText() {
  return QStringLiteral(
             "<p><b>Vireloft 1.02</b><br>Lernova teaching edition</p>"
             "<p>Design of hot-water heating systems: room heat loss, series baseboard zones, "
             "parallel branch circuits, expansion tanks and fluid properties.</p>"
             "<p>Built with Qt %1; running on Qt %2.<br>"
             "Licence: free to use and to copy for teaching, learning and design work, "
             "without warranty. Qt is used under the GNU LGPL version 3.</p>")
      .arg(QString::fromLatin1(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

// A modal box on the stack; the call returns when the user closes it.
void showAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setWindowTitle(QString::fromLatin1(AboutTitle));
  box.setObjectName(QStringLiteral("AboutVireloft"));
  box.setTextFormat(Qt::RichText);
  box.setText(aboutText());
  box.setIconPixmap(programIcon().pixmap(64, 64));
  box.exec();
}

const char* const HighFlowNoteText =
    "NOTE: The circulator is currently operating at low head and high flow rate. It suggests "
    "checking validity of the current head and flow rate with circulator manufacturer before "
    "basing design on this operating condition.";

// A warning frame holding the note as word-wrapped text. The text is set back to a plain weight so
// that only the frame title stays bold. The note starts hidden until the shell's high-flow update
// shows it.
QGroupBox* highFlowNote(QWidget* parent) {
  QGroupBox* note = warningFrame(parent, QStringLiteral("NoteHignFlow"), QStringLiteral("Warning"));
  auto* layout = new QVBoxLayout(note);
  QLabel* text = caption(note, QString::fromUtf8(HighFlowNoteText));
  QFont plain = text->font();
  plain.setBold(false);
  text->setFont(plain);
  text->setWordWrap(true);
  layout->addWidget(text);
  note->hide();
  return note;
}

}  // namespace vireloft::shell::kit
