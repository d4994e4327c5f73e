#pragma once
// A selection-only drop-down list that also reports when it gains and loses the keyboard focus.
// Windows recalculate on currentIndexChanged (a new selection takes effect at once) and, where
// leaving the list recalculates too, on focusLost.

#include <QComboBox>
#include <QStringList>

namespace vireloft::shell {

class SelectionList : public QComboBox {
  Q_OBJECT

 public:
  explicit SelectionList(QWidget* parent = nullptr);
  SelectionList(const QString& objectName, const QStringList& items, int selected,
                QWidget* parent = nullptr);

  // The selected entry; a list without a selection counts as its first entry, so that a
  // catalogue is never asked for entry -1.
  int selected() const { return currentIndex() < 0 ? 0 : currentIndex(); }

  // Opens the list, its entry under the pointer in selection colours that read.
  void showPopup() override;

 signals:
  void focusGained();
  void focusLost();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// The list texts of a catalogue, in catalogue order.
template <typename Range>
QStringList listTexts(const Range& texts) {
  QStringList list;
  for (const auto& t : texts) list << QString::fromStdString(std::string(t));
  return list;
}

}  // namespace vireloft::shell
