#include "reference.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>

namespace vireloft::bench {

namespace {
constexpr int PairsPerRow = 3;  // caption and result pairs side by side
}

ReferenceWindow::ReferenceWindow(const Input& input, const QWidget* like, int lineEdits,
                                 int labels) {
  setObjectName(QStringLiteral("PlainQtReference"));
  setWindowTitle(QStringLiteral("Plain Qt reference"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Input"), this), 0, 0);

  if (qobject_cast<const QComboBox*>(like)) {
    auto* list = new QComboBox(this);
    for (int i = 0; i < 10; ++i) list->addItem(QStringLiteral("Entry %1").arg(i));
    connect(list, &QComboBox::currentIndexChanged, this, &ReferenceWindow::writeResults);
    control_ = list;
  } else if (qobject_cast<const QAbstractItemView*>(like)) {
    auto* list = new QListWidget(this);
    list->addItems({QStringLiteral("Room 1"), QStringLiteral("Room 2"), QStringLiteral("Room 3")});
    list->setCurrentRow(1);
    list->setMaximumHeight(80);
    connect(list, &QListWidget::currentRowChanged, this, &ReferenceWindow::writeResults);
    control_ = list;
  } else if (qobject_cast<const QAbstractSlider*>(like)) {
    auto* slider = new QSlider(Qt::Vertical, this);
    slider->setRange(0, 20);
    slider->setValue(10);
    connect(slider, &QSlider::valueChanged, this, &ReferenceWindow::writeResults);
    control_ = slider;
  } else {
    auto* field = new QLineEdit(QStringLiteral("0"), this);
    if (input.action == Action::Leave) {
      connect(field, &QLineEdit::editingFinished, this, &ReferenceWindow::writeResults);
    } else {
      connect(field, &QLineEdit::returnPressed, this, &ReferenceWindow::writeResults);
    }
    control_ = field;
    // Where Tab takes the focus.
    grid->addWidget(new QLineEdit(this), 0, 2);
  }
  grid->addWidget(control_, 0, 1);

  for (int i = 0; i < lineEdits + labels; ++i) {
    const int row = 1 + i / PairsPerRow;
    const int column = 2 * (i % PairsPerRow);
    grid->addWidget(new QLabel(QStringLiteral("Result %1").arg(i), this), row, column);
    if (i < lineEdits) {
      auto* box = new QLineEdit(QStringLiteral("0"), this);
      box->setReadOnly(true);
      box->setFixedWidth(80);
      boxes_.push_back(box);
      grid->addWidget(box, row, column + 1);
    } else {
      auto* label = new QLabel(QStringLiteral("0"), this);
      labels_.push_back(label);
      grid->addWidget(label, row, column + 1);
    }
  }
}

void ReferenceWindow::writeResults() {
  // Texts like the windows' results, different on every other event.
  const double base = (events_++ % 2 == 0) ? 1234.5 : 1187.25;
  int i = 0;
  for (QLineEdit* box : boxes_) box->setText(QString::number(base + 17.0 * i++, 'f', 2));
  for (QLabel* label : labels_) label->setText(QString::number(base + 17.0 * i++, 'f', 1));
  writes_ += i;
}

}  // namespace vireloft::bench
