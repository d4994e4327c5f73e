/*
 * Measures how readable a window's text is as actually painted. paintedTexts grabs the window
 * once, and textPlace tells it where each visible, enabled control of that window draws its text
 * and in which colour. readText then finds the background and letter colours among the grabbed
 * pixels of that area, and their contrast comes from the same kit function the program uses.
 * unreadableTexts keeps the results below a threshold and formats one line per control.
 * darkDesktopPalette gives a full dark palette for running the same checks as under a dark
 * desktop.
 */
#include "support/contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "shell/kit/colours.h"

namespace vireloft::testing {

namespace {

// With Near = 24, a meant white (255) matches any painted channel from 231 up.
constexpr int Near = 24;  // a painted colour this close (in each channel) is the colour meant

// Where a control draws its text, in its own coordinates, and in which colour it means to.
struct TextPlace {
  QRect area;
  QColor meant;
};

// Names a control in a report: its object name when it has one, else its class name and the first
// 30 characters of its text.
QString describe(const QWidget* w, const QString& text) {
  if (!w->objectName().isEmpty()) return w->objectName();
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(w->metaObject()->className()), text.left(30));
}

// Tries the control types from most specific to least. The text-under-icon QToolButton,
// QRadioButton and QCheckBox all come before the general QAbstractButton branch, because each of
// them is also a QAbstractButton. Controls without text, and other types, get no place.
std::optional<TextPlace> textPlace(QWidget* w, QString* text) {
  const QPalette& p = w->palette();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label that shows a pixmap or only whitespace has no text worth checking.
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return std::nullopt;
    *text = label->text();
    return TextPlace{label->contentsRect(), p.color(label->foregroundRole())};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text().isEmpty()) return std::nullopt;
    *text = edit->text();
    return TextPlace{edit->rect().adjusted(2, 2, -2, -2), p.color(QPalette::Text)};
  }
  if (auto* option = qobject_cast<QRadioButton*>(w)) {
    if (option->text().isEmpty()) return std::nullopt;
    *text = option->text();
    QStyleOptionButton style;
    style.initFrom(option);
    return TextPlace{option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, w),
                     p.color(option->foregroundRole())};
  }
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    if (box->text().isEmpty()) return std::nullopt;
    *text = box->text();
    QStyleOptionButton style;
    style.initFrom(box);
    return TextPlace{box->style()->subElementRect(QStyle::SE_CheckBoxContents, &style, w),
                     p.color(box->foregroundRole())};
  }
  if (auto* tool = qobject_cast<QToolButton*>(w);
      tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tool->icon().isNull()) {
    if (tool->text().isEmpty()) return std::nullopt;
    *text = tool->text();
    // The text under the picture: the lines it takes at the button's foot.
    const int lines = static_cast<int>(tool->text().count(QLatin1Char('\n'))) + 1;
    const int height = lines * tool->fontMetrics().lineSpacing();
    const QRect inside = tool->rect().adjusted(3, 3, -3, -3);
    return TextPlace{QRect(inside.left(), std::max(inside.top(), inside.bottom() - height),
                           inside.width(), std::min(height, inside.height())),
                     p.color(QPalette::ButtonText)};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return std::nullopt;
    *text = button->text();
    return TextPlace{button->rect().adjusted(3, 3, -3, -3), p.color(QPalette::ButtonText)};
  }
  if (auto* list = qobject_cast<QComboBox*>(w)) {
    if (list->currentText().isEmpty()) return std::nullopt;
    *text = list->currentText();
    QStyleOptionComboBox style;
    style.initFrom(list);
    style.editable = list->isEditable();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &style, QStyle::SC_ComboBoxEditField, w);
    // An editable combo draws its text like a line edit, in Text; a plain one draws it like a
    // button, in ButtonText.
    return TextPlace{field, p.color(list->isEditable() ? QPalette::Text : QPalette::ButtonText)};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    if (frame->title().trimmed().isEmpty()) return std::nullopt;
    *text = frame->title();
    QStyleOptionGroupBox style;
    style.initFrom(frame);
    style.text = frame->title();
    // The label and frame sub-controls, title and alignment are filled in, so the style computes
    // the title rect the same way it does when painting the group box.
    style.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    style.textAlignment = frame->alignment();
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &style, QStyle::SC_GroupBoxLabel, w);
    return TextPlace{title, p.color(frame->foregroundRole())};
  }
  if (auto* edit = qobject_cast<QTextEdit*>(w)) {
    if (edit->document()->isEmpty()) return std::nullopt;
    *text = edit->toPlainText();
    return TextPlace{edit->viewport()->geometry(), p.color(QPalette::Text)};
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    if (edit->document()->isEmpty()) return std::nullopt;
    *text = edit->toPlainText();
    return TextPlace{edit->viewport()->geometry(), p.color(QPalette::Text)};
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    // A view without a model or rows shows no entry to measure.
    if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0) return std::nullopt;
    // The selected entry where there is one (its text on the highlight), else the first.
    QModelIndex entry = view->model()->index(0, 0, view->rootIndex());
    const QModelIndexList selected =
        view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList{};
    if (!selected.isEmpty()) entry = selected.first();
    *text = entry.data().toString();
    if (text->isEmpty()) return std::nullopt;
    // visualRect is in viewport coordinates; adding the viewport's position puts it in the view's
    // own coordinates, and the intersection keeps only the part inside the viewport.
    const QRect row = view->visualRect(entry).translated(view->viewport()->pos());
    return TextPlace{row & view->viewport()->geometry(),
                     p.color(selected.isEmpty() ? QPalette::Text : QPalette::HighlightedText)};
  }
  return std::nullopt;
}

// True only when all three channels lie within Near of each other; alpha is not compared.
bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= Near && std::abs(qGreen(a) - qGreen(b)) <= Near &&
         std::abs(qBlue(a) - qBlue(b)) <= Near;
}

// Counts each pixel colour in the area and takes the most frequent one as the background. The
// letters are the meant colour when any other pixel is near it, else the colour with the highest
// contrast to the background.
std::optional<PaintedText> readText(const QImage& grab, const QRect& pixels, const QColor& meant) {
  QHash<QRgb, int> counts;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[grab.pixel(x, y) | 0xff000000u];
  // An empty pixel rect yields no counts and so no reading.
  if (counts.isEmpty()) return std::nullopt;
  QRgb behind = counts.constBegin().key();
  // Only a strictly larger count replaces the candidate, so on a tie the colour met first in hash
  // order stays the background.
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
    if (it.value() > counts.value(behind)) behind = it.key();
  const QColor background(behind);
  // The meant colour where it is painted (and not the background itself), else the colour that
  // stands out most.
  std::optional<QColor> letters;
  double best = 0;
  QColor outstanding = background;
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
    if (it.key() == behind) continue;
    // The reported letters take the exact meant colour, not the painted shade found near it.
    if (near(it.key(), meant.rgb())) letters = meant;
    const double contrast = shell::kit::contrastRatio(QColor(it.key()), background);
    if (contrast > best) {
      best = contrast;
      outstanding = QColor(it.key());
    }
  }
  // Letters in the background's own colour: nothing stands out (or the meant colour is it).
  if (!letters && near(behind, meant.rgb())) letters = meant;
  const QColor shown = letters.value_or(outstanding);
  // The control name is left empty here; paintedTexts fills it in.
  return PaintedText{{}, shown, background, shell::kit::contrastRatio(shown, background)};
}

}  // namespace

QPalette darkDesktopPalette() {
  // QPalette(button, window) derives the other roles from these two colours; the lines below
  // override text, base, tooltip, highlight and disabled text colours.
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::ToolTipBase, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::ToolTipText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
  return dark;
}

QList<PaintedText> paintedTexts(QWidget* window) {
  QApplication::processEvents();  // repaints pending after the last change
  // Converting to RGB32 gives every pixel the same format, so equal colours count as one key in
  // readText.
  const QImage grab = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The grab is in device pixels, while control geometry is in logical pixels.
  const qreal ratio = grab.devicePixelRatio();
  QList<PaintedText> texts;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Controls belonging to another top-level window are not in this grab; hidden and disabled
    // controls are skipped too.
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    QString text;
    const std::optional<TextPlace> place = textPlace(w, &text);
    if (!place) continue;
    // Clipping to the visible region leaves out text that siblings cover or that is scrolled away.
    const QRect shown = place->area & w->visibleRegion().boundingRect();
    if (shown.isEmpty()) continue;
    const QRect inWindow(w->mapTo(window, shown.topLeft()), shown.size());
    // Scaling the outer edges maps logical pixels to device pixels without gaps. At ratio 1.5 a
    // rect from 10 to 19 becomes 15 to 29, since (19 + 1) * 1.5 - 1 = 29. The intersection keeps
    // every read inside the image.
    const QRect pixels =
        QRect(QPoint(qRound(inWindow.left() * ratio), qRound(inWindow.top() * ratio)),
              QPoint(qRound((inWindow.right() + 1) * ratio) - 1,
                     qRound((inWindow.bottom() + 1) * ratio) - 1)) &
        grab.rect();
    std::optional<PaintedText> painted = readText(grab, pixels, place->meant);
    if (!painted) continue;
    painted->control = describe(w, text);
    texts << *painted;
  }
  return texts;
}

// Each failing line reads as window name, control, the ratio to two decimals (for example 3.21),
// then the letter and background colours in hex.
QStringList unreadableTexts(QWidget* window, double least) {
  QStringList lines;
  for (const PaintedText& t : paintedTexts(window))
    if (t.contrast < least)
      lines << QStringLiteral("%1 %2: %3, %4 on %5")
                   .arg(window->objectName(), t.control, QString::number(t.contrast, 'f', 2),
                        t.letters.name(), t.behind.name());
  return lines;
}

}  // namespace vireloft::testing
