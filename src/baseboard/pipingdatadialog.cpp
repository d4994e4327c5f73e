/*
 * Edits one zone's head-loss method, tube size and piping counts on a copy of that zone. open
 * loads the copy into the controls, shows or hides the fittings for the chosen method, centres the
 * dialog on the main window's screen and shows it. The method buttons and each activation re-run
 * ShowPipingFields. accept writes the controls back into the copy and hands its emission of
 * accepted to acceptWith; Cancel goes to ToolDialog::cancel and sends nothing.
 */
#include "baseboard/pipingdatadialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "baseboard/dialogplacement.h"
#include "models/tubing.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

const char* const PipeSizeNoteText =
    "Note that the baseboard size and pipe size needs to be compatible.";

namespace {

constexpr int FieldWidth = 56;  // px
constexpr int FittingRows = 5;  // the ten fitting fields stand in two columns of five

// There is one caption more than there are fields: caption 0 labels the tube list, and caption i +
// 1 labels field i.
const std::array<const char*, PipingFieldCount + 1> CaptionTexts = {
    "Tubing Size in Circuit",   "Total Length of Tubing ( Ft.)", "Number of 90 Deg. Elbows",
    "Number of 45 Deg. Elbows", "Number of Straight Tees",       "Number of Side port Tees",
    "Number of Gate Valves",    "Number of Globe Valves",        "Number of Ball Valves",
    "Number of Angle Valves",   "Number of Reducing Coupling",   "Number of Flow Check Valves"};

// A control that keeps its place in the dialog while hidden, so the dialog never jumps.
template <typename Widget>
Widget* keepingPlace(Widget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
  return widget;
}

}  // namespace

PipingDataDialog::PipingDataDialog(QWidget* mainWindow) : ToolDialog(mainWindow) {
  setObjectName(QStringLiteral("Pipingdata"));
  setWindowTitle(QStringLiteral("Piping Data for Zone 1"));
  auto* rows = new QVBoxLayout(this);
  addMethods(rows);
  addPipingFields(rows);
  addPipeSizeNote(rows);

  auto* buttons = new QHBoxLayout;
  QPushButton* acceptButton =
      kit::commandButton(this, QStringLiteral("Pipingcmd"), QStringLiteral("Accept"));
  QPushButton* cancelButton =
      kit::commandButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
  buttons->addStretch(1);
  buttons->addWidget(acceptButton);
  buttons->addWidget(cancelButton);
  rows->addLayout(buttons);

  connect(detail_, &QRadioButton::clicked, this, &PipingDataDialog::ShowPipingFields);
  connect(ibr_, &QRadioButton::clicked, this, &PipingDataDialog::ShowPipingFields);
  connect(tube_, &shell::SelectionList::focusGained, this, &PipingDataDialog::showPipeSizeNote);
  connect(acceptButton, &QPushButton::clicked, this, &PipingDataDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ToolDialog::cancel);
}

// The method of the zone's head loss: detail or IBR approximate.
void PipingDataDialog::addMethods(QBoxLayout* rows) {
  auto* methods = new QHBoxLayout;
  detail_ = kit::optionButton(this, QStringLiteral("Pipingdetailoption"),
                              QStringLiteral("Detail Method"));
  ibr_ = kit::optionButton(this, QStringLiteral("IBRoption"),
                           QStringLiteral("IBR Approximate Method"));
  detail_->setChecked(true);
  methods->addWidget(detail_);
  methods->addSpacing(16);
  methods->addWidget(ibr_);
  methods->addStretch(1);
  rows->addLayout(methods);
}

// The tube list, the length of tubing and the ten fittings.
void PipingDataDialog::addPipingFields(QBoxLayout* rows) {
  // The loop runs up to PipingFieldCount inclusive, to cover the extra tube-list caption.
  for (int i = 0; i <= PipingFieldCount; ++i)
    captions_[static_cast<std::size_t>(i)] = kit::caption(
        this, QString::fromUtf8(CaptionTexts[static_cast<std::size_t>(i)]), arrayName("Label2", i));
  QStringList tubes;
  for (int t = 0; t < models::TubeCount; ++t) tubes << qs(models::TubeListText(t));
  tube_ = new shell::SelectionList(QStringLiteral("pipingsize"), tubes,
                                   models::ThreeQuarterInchMCopper, this);
  for (int i = 0; i < PipingFieldCount; ++i) {
    auto* f = new shell::NumericField(PipingField(i), this);
    f->setFixedWidth(FieldWidth);
    fields_[static_cast<std::size_t>(i)] = f;
  }

  // One grid, so that the length field and the fitting fields stand in one column.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->addWidget(captions_[0], 0, 0);
  // The tube list spans columns 1 to 4, so it is not pinned to the width of the field column.
  grid->addWidget(tube_, 0, 1, 1, 4, Qt::AlignLeft);
  grid->addWidget(captions_[1], 1, 0);
  grid->addWidget(fields_[0], 1, 1);
  for (int i = 1; i < PipingFieldCount; ++i) {
    // Fitting i goes to row 2 + (i - 1) % 5 and to column 0 or 3. For example, i = 1 gives row 2,
    // column 0; i = 5 gives row 6, column 0; i = 6 gives row 2, column 3. Its field goes one
    // column to the right of its caption.
    const int row = 2 + (i - 1) % FittingRows;
    const int column = (i - 1) / FittingRows * 3;
    grid->addWidget(keepingPlace(captions_[static_cast<std::size_t>(i) + 1]), row, column);
    grid->addWidget(keepingPlace(fields_[static_cast<std::size_t>(i)]), row, column + 1);
  }
  // Column 2 stays empty and acts as the gap between the two fitting columns; column 5 takes up
  // any extra width.
  grid->setColumnMinimumWidth(2, 18);
  grid->setColumnStretch(5, 1);
  rows->addLayout(grid);
}

// The note about matching the baseboard and pipe sizes, hidden until the tube list first gets the
// focus.
void PipingDataDialog::addPipeSizeNote(QBoxLayout* rows) {
  note_ = keepingPlace(
      kit::warningFrame(this, QStringLiteral("Pipesizechange"), QStringLiteral("Warning!")));
  auto* noteLine = new QHBoxLayout(note_);
  QLabel* noteText =
      kit::caption(note_, QStringLiteral("      ") + QString::fromUtf8(PipeSizeNoteText),
                   QStringLiteral("PIPESIZEWARNING"));
  QFont plain = noteText->font();
  plain.setBold(false);
  noteText->setFont(plain);
  noteText->setWordWrap(true);
  noteLine->addWidget(noteText, 1);
  QPushButton* closeNote =
      kit::commandButton(note_, QStringLiteral("Command1"), QStringLiteral("Close Warning"));
  closeNote->setFont(plain);
  noteLine->addWidget(closeNote);
  // The note starts hidden, but keepingPlace has already reserved its space, so showing it later
  // does not resize the dialog.
  note_->hide();
  rows->addWidget(note_);
  connect(closeNote, &QPushButton::clicked, note_, &QWidget::hide);
}

void PipingDataDialog::open(int zoneNumber, const BaseboardZone& zone) {
  // The whole zone is copied, so the zone sent back by accept differs only in the members accept
  // writes.
  zone_ = zone;
  (zone.detailMethod ? detail_ : ibr_)->setChecked(true);
  // A stored tube index outside the list is clamped to the nearest end.
  tube_->setCurrentIndex(std::clamp<int>(zone.tubeIndex, 0, models::TubeCount - 1));
  for (int i = 0; i < PipingFieldCount; ++i)
    fields_[static_cast<std::size_t>(i)]->setTextWhole(
        qs(text::canonicalText(zone.pipingCounts[static_cast<std::size_t>(i)])));
  setWindowTitle(QStringLiteral("Piping Data for Zone ") + qs(text::canonicalText(zoneNumber)));
  // Visibility is set before adjustSize, so the size and centring account for the fittings of the
  // loaded method.
  ShowPipingFields();
  adjustSize();
  if (QWidget* main = parentWidget())
    move(centredOn(main->screen()->availableGeometry(), frameGeometry().size()));
  showActive();
}

void PipingDataDialog::ShowPipingFields() {
  // Whenever Detail is not checked, IBR is checked, so one method is always selected.
  if (!detail_->isChecked()) ibr_->setChecked(true);
  const bool detail = detail_->isChecked();
  for (int i = 1; i < PipingFieldCount; ++i) {
    // Only the fittings, field 1 onward, depend on the method; the tube list and the tubing length
    // stay visible under both.
    fields_[static_cast<std::size_t>(i)]->setVisible(detail);
    captions_[static_cast<std::size_t>(i) + 1]->setVisible(detail);
  }
}

void PipingDataDialog::showPipeSizeNote() {
  // The flag is never reset in this code, so the note appears at most once per dialog. After Close
  // Warning, later focus on the tube list does not show it again.
  if (pipeSizeNoteShown_) return;
  pipeSizeNoteShown_ = true;
  note_->show();
}

void PipingDataDialog::accept() {
  zone_.detailMethod = detail_->isChecked();
  zone_.tubeIndex = static_cast<std::int16_t>(tube_->selected());
  for (int i = 0; i < PipingFieldCount; ++i) {
    zone_.pipingCounts[static_cast<std::size_t>(i)] =
        StoredPipingCount(i, fields_[static_cast<std::size_t>(i)]->value());
  }
  acceptWith([this] { emit accepted(zone_); });
}

void PipingDataDialog::changeEvent(QEvent* event) {
  ToolDialog::changeEvent(event);
  // Field visibility is re-applied each time the dialog becomes active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowPipingFields();
}

}  // namespace vireloft::baseboard
