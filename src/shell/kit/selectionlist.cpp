/*
 * A non-editable combo box showing up to 16 entries at once, which sets its popup's selection
 * colours only when opened and reports changes of the keyboard focus as signals.
 */
#include "shell/kit/selectionlist.h"

#include <QAbstractItemView>
#include <QFocusEvent>

#include "shell/kit/colours.h"

namespace vireloft::shell {

SelectionList::SelectionList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setMaxVisibleItems(16);
}

SelectionList::SelectionList(const QString& objectName, const QStringList& items, int selected,
                             QWidget* parent)
    : SelectionList(parent) {
  setObjectName(objectName);
  addItems(items);
  setCurrentIndex(selected);
}

void SelectionList::showPopup() {
  kit::readableSelection(view());  // once the list is opened: most lists never are
  QComboBox::showPopup();
}

void SelectionList::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Focus moving to or from the list's own popup, or lost and regained as the window is
  // deactivated and activated, does not count as entering or leaving the list, so neither signal
  // is sent.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
    emit focusGained();
}

void SelectionList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
    emit focusLost();
}

}  // namespace vireloft::shell
