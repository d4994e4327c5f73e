/*
 * Walks a window's layouts and gives each reachable control an accessible name or description
 * taken from the labels placed around it. labelLayout visits grid and box layouts recursively.
 * labelGrid looks for the nearest label to a control's left in its row, the topmost label above it
 * in its column and the label right after it, and labelBox does the same along a row or a column.
 * name then chooses how to use them: a control that already has a name, or is captioned by a
 * buddy, keeps that; a plain caption becomes the control's buddy; a row with several controls
 * combines caption and heading. A last pass gives unplaced numeric fields their tool tip and takes
 * the tool tip as the name of any button without text.
 */
#include "shell/kit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "shell/kit/numericfield.h"

namespace vireloft::shell::kit {

namespace {

// simplified collapses the whitespace, then trailing '=' and ':' are stripped one at a time:
// "Gross Area =:" becomes "Gross Area =" and then "Gross Area".
QString cleaned(QString caption) {
  caption = caption.simplified();
  while (caption.endsWith(QLatin1Char('=')) || caption.endsWith(QLatin1Char(':')))
    caption = caption.chopped(1).trimmed();
  return caption;
}

// A control a user can reach (a label, a frame or a plain panel is none).
bool isControl(QWidget* w) {
  // A control must accept click focus; a widget whose class is exactly QWidget is a plain panel,
  // while any subclass passes.
  return w && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
         (w->focusPolicy() & Qt::ClickFocus) && w->metaObject() != &QWidget::staticMetaObject;
}

// Searches nested layouts from the end, so for an item to a control's left it finds the label
// nearest the control; firstLabel searches from the start for the item that follows.
QLabel* lastLabel(QLayoutItem* item) {
  if (!item) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(item->widget())) return label;
  if (QLayout* inner = item->layout()) {
    for (int i = inner->count() - 1; i >= 0; --i)
      if (QLabel* label = lastLabel(inner->itemAt(i))) return label;
  }
  return nullptr;
}

QLabel* firstLabel(QLayoutItem* item) {
  if (!item) return nullptr;
  if (auto* label = qobject_cast<QLabel*>(item->widget())) return label;
  if (QLayout* inner = item->layout()) {
    for (int i = 0; i < inner->count(); ++i)
      if (QLabel* label = firstLabel(inner->itemAt(i))) return label;
  }
  return nullptr;
}

// Scans every label in the control's window, so a control that a label already names as its buddy
// is left alone.
bool hasBuddy(QWidget* control) {
  for (QLabel* label : control->window()->findChildren<QLabel*>())
    if (label->buddy() == control) return true;
  return false;
}

// `line`: the control's row counted from its column heading, for rows without a caption.
void name(QWidget* control, QLabel* caption, QLabel* header, QLabel* unit, bool sharedRow,
          int line) {
  // The unit is set before any early return, so even buttons and named fields get it; with no unit
  // label it is set empty.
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
  // In a row with several controls, caption and column heading are joined: "Exposed wall:" and
  // "Gross Area" become "Exposed wall, Gross Area".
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
  // With no text found anywhere, the control stays unnamed.
  if (text.isEmpty()) return;
  if (list) {
    control->setAccessibleDescription(text);
  } else {
    control->setAccessibleName(text);
  }
}

void labelGrid(QGridLayout* grid) {
  struct Cell {
    QLayoutItem* item;
    int row, column, columns;
  };
  // All positions are collected first, so that each control can be compared with every other item
  // in the grid.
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
    // captionColumn rises as nearer labels to the left are found, and headerRow falls as higher
    // labels are found, so the caption is the closest label and the header the topmost one.
    int captionColumn = -1, headerRow = cell.row, controlsInRow = 0;
    for (const Cell& other : cells) {
      if (other.row == cell.row && isControl(other.item->widget())) ++controlsInRow;
      if (other.row == cell.row && other.column < cell.column && other.column > captionColumn) {
        if (QLabel* label = lastLabel(other.item)) {
          caption = label;
          captionColumn = other.column;
        }
      }
      // The unit is the item starting just past the control's span: a control at column 1 spanning
      // 2 columns takes it from column 3.
      if (other.row == cell.row && other.column == cell.column + cell.columns)
        unit = firstLabel(other.item);
      if (other.column == cell.column && other.row < headerRow) {
        if (QLabel* label = lastLabel(other.item)) {
          header = label;
          headerRow = other.row;
        }
      }
    }
    // With no header, headerRow stays at the control's own row and the line is 0, but name uses
    // the line only when a header exists.
    name(control, caption, header, unit, controlsInRow > 1, cell.row - headerRow);
  }
}

void labelBox(QBoxLayout* box) {
  const bool row =
      box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
  for (int i = 0; i < box->count(); ++i) {
    QWidget* control = box->itemAt(i)->widget();
    if (!isControl(control)) continue;
    QLabel* caption = nullptr;
    if (row) {
      // In a row, the search steps back through the earlier items until one holds a label.
      for (int j = i - 1; j >= 0 && !caption; --j) caption = lastLabel(box->itemAt(j));
      // A row of its own under a heading: the heading is the caption.
      if (auto* column = qobject_cast<QBoxLayout*>(box->parent()); !caption && column) {
        const int at = column->indexOf(box);
        // The fallback is the item just before this row in the enclosing column, taken only if it
        // is a label itself.
        if (at > 0) caption = qobject_cast<QLabel*>(column->itemAt(at - 1)->widget());
      }
    } else if (i > 0) {
      // In a column, only the item right above counts, and only if it is a label itself.
      caption = qobject_cast<QLabel*>(box->itemAt(i - 1)->widget());  // a heading right above
    }
    QLabel* unit = row && i + 1 < box->count() ? firstLabel(box->itemAt(i + 1)) : nullptr;
    name(control, caption, nullptr, unit, false, 0);
  }
}

void labelLayout(QLayout* layout) {
  if (!layout) return;
  // A layout is labelled as a grid or a box, and then every nested layout inside it is visited the
  // same way.
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) labelGrid(grid);
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) labelBox(box);
  for (int i = 0; i < layout->count(); ++i) labelLayout(layout->itemAt(i)->layout());
}

}  // namespace

void labelControls(QWidget* window) {
  labelLayout(window->layout());
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Child windows are skipped, since their controls belong to their own window.
    if (w->isWindow() && w != window) continue;
    labelLayout(w->layout());
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Fields placed outside a layout still tell what they accept.
    if (auto* field = qobject_cast<NumericField*>(w); field && field->toolTip().isEmpty())
      field->setUnit(QString());
    auto* button = qobject_cast<QAbstractButton*>(w);
    // Only buttons with neither text nor a name qualify; an empty tool tip leaves the name empty.
    if (button && button->text().isEmpty() && button->accessibleName().isEmpty())
      button->setAccessibleName(button->toolTip());
  }
}

}  // namespace vireloft::shell::kit
