/*
 * Paints plain one-line list entries from QStaticText laid out once per text and font, and answers
 * their size hints from a second hash; any other row goes to QStyledItemDelegate. laidOut() owns
 * both hashes: paint() and sizeHint() each call it first, so a font change or a full cache empties
 * texts_ and sizes_ together before either is looked up. paint() measures the laid-out text
 * against the row and hands a row whose text would not fit back to Qt.
 */
#include "shell/kit/paint/listtextdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "shell/kit/paint/drawingcaches.h"

namespace vireloft::shell {

namespace {

// Once texts_ holds this many entries, the next laidOut call clears both hashes whole rather than
// dropping a single entry.
constexpr qsizetype MaxEntries = 64;  // a list shows a few; old entries are let go

// A row that this delegate draws as Qt's would: text only, in one line, left to right, without
// the keyboard focus frame.
bool plainEntry(const QStyleOptionViewItem& option) {
  constexpr auto Extras = QStyleOptionViewItem::HasCheckIndicator |
                          QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
  return !(option.features & Extras) &&
         !(option.state & (QStyle::State_Editing | QStyle::State_HasFocus)) &&
         option.direction == Qt::LeftToRight &&
         option.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
         option.backgroundBrush.style() == Qt::NoBrush && !option.text.isEmpty() &&
         !option.text.contains(QLatin1Char('\n'));
}

// Disabled takes precedence over active: a disabled row in the active window still takes the
// Disabled colours.
QPalette::ColorGroup colourGroup(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

const QStaticText& ListTextDelegate::laidOut(const QString& text, const QFont& font) const {
  if (font != font_ || texts_.size() >= MaxEntries) {
    texts_.clear();
    sizes_.clear();
    font_ = font;
  }
  auto found = texts_.find(text);
  if (found == texts_.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    // Preparing with an identity transform and the font does the layout here, once, rather than at
    // the first draw.
    laid.prepare(QTransform(), font);
    ++layouts_;
    found = texts_.insert(text, laid);
  }
  return *found;
}

void ListTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The base delegate gets the original option, not item, since its paint runs initStyleOption
  // itself.
  if (!drawingCachesOn() || !plainEntry(item)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Without check box and icon the text has the whole row, less the focus frame's margins.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
  const QStaticText& text = laidOut(item.text, item.font);
  const QSizeF size = text.size();
  if (size.width() > textRect.width()) {  // to be shortened with an ellipsis: Qt's own way
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The row's panel (selection and hover background) is still drawn by the style; only the text
  // takes the cached path.
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
  // The laid-out size is truncated to whole pixels, and the text is centred vertically in
  // textRect.
  const QRect placed = QStyle::alignedRect(
      Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
      QSize(static_cast<int>(size.width()), static_cast<int>(size.height())), textRect);
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(colourGroup(item), (item.state & QStyle::State_Selected)
                                                            ? QPalette::HighlightedText
                                                            : QPalette::Text));
  painter->drawStaticText(placed.topLeft(), text);
  painter->restore();
}

QSize ListTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  if (!drawingCachesOn() || !plainEntry(item)) return QStyledItemDelegate::sizeHint(option, index);
  laidOut(item.text, item.font);  // clears the sizes when the font changed
  auto found = sizes_.find(item.text);
  if (found == sizes_.end())
    found = sizes_.insert(item.text, QStyledItemDelegate::sizeHint(option, index));
  return *found;
}

}  // namespace vireloft::shell
