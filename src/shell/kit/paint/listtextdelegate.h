#pragma once
// Draws a list's one-line text entries from text laid out once.
//
// A list row repainted with a new entry would otherwise lay its text out several times (to place
// it, to see whether it must be shortened, to draw it), which costs more than the rest of the
// window's update. This delegate keeps each entry's laid-out text and copies its glyphs, as long
// as the row is a plain entry (text only, left-aligned, wide enough, without the keyboard focus
// frame); any other row, and every row while the drawing caches are off (drawingcaches.h), is
// drawn by Qt's own delegate, so the list looks exactly as before.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace vireloft::shell {

class ListTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  int layouts() const { return layouts_; }  // how often an entry was laid out (for tests)

 private:
  const QStaticText& laidOut(const QString& text, const QFont& font) const;

  mutable QHash<QString, QStaticText> texts_;
  mutable QHash<QString, QSize> sizes_;
  mutable QFont font_;
  mutable int layouts_ = 0;
};

}  // namespace vireloft::shell
