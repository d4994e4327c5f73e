/*
 * A tool dialog that edits one room's name, baseboard model, design load and room air temperature.
 * open stores the loop index and a copy of the room in k_ and room_, fills the four inputs and
 * places the dialog beside an anchor rectangle. accept first runs the two reset checks on the load
 * and room-air texts. It then writes the inputs back into that copy and passes a callback that
 * emits accepted with k_ and room_ to acceptWith. open must run before accept, or the signal
 * carries position 0 and a default room.
 */
#include "baseboard/baseboarddatadialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "baseboard/baseboardcatalogue.h"
#include "baseboard/baseboardfields.h"
#include "baseboard/dialogplacement.h"
#include "shell/kit/frames.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/selectionlist.h"
#include "text/numbertext.h"

namespace vireloft::baseboard {

using shell::qs;
using shell::str;
namespace kit = shell::kit;

namespace {

// Fixed width of the design load and room air inputs, so their unit captions in column 2 line up.
constexpr int FieldWidth = 70;  // px

// Runs one of Accept's checks on a field's text.
void check(shell::NumericField* field, const fields::FieldRule& rule) {
  // validate returns the text as the rule leaves it. For example, a load of "250000" lies above
  // 200000 and comes back as "5000". The field is rewritten only when that text differs, so a text
  // in range keeps exactly what was typed.
  const QString checked = qs(fields::validate(str(field->text()), rule).text);
  if (checked != field->text()) field->setTextWhole(checked);
}

}  // namespace

BaseboardDataDialog::BaseboardDataDialog(QWidget* mainWindow) : ToolDialog(mainWindow) {
  setObjectName(QStringLiteral("bbdatafm"));
  setWindowTitle(QStringLiteral("Baseboard Data Entry"));

  name_ = new shell::NumericField(RoomNameField(), this);
  QStringList models;
  // Models are listed in index order 0..BaseboardModelCount-1, so a row of the combo is the same
  // number as a stored baseboardType.
  for (int i = 0; i < BaseboardModelCount; ++i) models << qs(BaseboardListText(i));
  type_ =
      new shell::SelectionList(QStringLiteral("bbtypecombo"), models, DefaultBaseboardType, this);
  load_ = new shell::NumericField(DesignLoadField(), this);
  roomAir_ = new shell::NumericField(RoomAirField(), this);
  load_->setFixedWidth(FieldWidth);
  roomAir_->setFixedWidth(FieldWidth);
  // Room for a name of the full 16 characters.
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * (RoomNameChars + 2));

  // Four rows of caption, input and unit. Stretching column 2 alone gives any spare width to the
  // unit captions, so the fixed-width inputs do not grow.
  auto* grid = new QGridLayout;
  grid->addWidget(kit::caption(this, QStringLiteral("Room Name"), QStringLiteral("roomframelb")), 0,
                  0);
  grid->addWidget(name_, 0, 1, 1, 2, Qt::AlignLeft);
  grid->addWidget(
      kit::caption(this, QStringLiteral("Baseboard Type"), QStringLiteral("bbframetype")), 1, 0);
  grid->addWidget(type_, 1, 1, 1, 2);
  grid->addWidget(kit::caption(this, QStringLiteral("Design Load"), QStringLiteral("loadframelb")),
                  2, 0);
  grid->addWidget(load_, 2, 1);
  grid->addWidget(kit::caption(this, QStringLiteral("Btu/hr"), QStringLiteral("Label1")), 2, 2);
  grid->addWidget(
      kit::caption(this, QStringLiteral("Room Air Temp"), QStringLiteral("Roomairtemplbl")), 3, 0);
  grid->addWidget(roomAir_, 3, 1);
  grid->addWidget(kit::caption(this, QStringLiteral("\u00b0F"), QStringLiteral("Label2")), 3, 2);
  grid->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* acceptButton =
      kit::commandButton(this, QStringLiteral("Closebbcmd"), QStringLiteral("Accept"));
  QPushButton* cancelButton =
      kit::commandButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
  buttons->addStretch(1);
  buttons->addWidget(acceptButton);
  buttons->addWidget(cancelButton);

  auto* rows = new QVBoxLayout(this);
  rows->addLayout(grid);
  rows->addLayout(buttons);

  // Accept goes to the private accept below. Cancel goes to the base class, which does not emit
  // accepted.
  connect(acceptButton, &QPushButton::clicked, this, &BaseboardDataDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ToolDialog::cancel);
}

void BaseboardDataDialog::open(int k, const BaseboardRoom& room, const QRect& anchor) {
  k_ = k;
  room_ = room;
  name_->setTextWhole(qs(room.roomName));
  // The load is shown through shortestText and the air temperature through canonicalText, two
  // different text forms of a stored number.
  load_->setTextWhole(qs(text::shortestText(room.designLoad)));
  roomAir_->setTextWhole(qs(text::canonicalText(room.roomAirTemperature)));
  // A stored type outside the list is shown as the nearest end of it. For example, 99 selects
  // model BaseboardModelCount-1, and a Save of that dialog stores that model.
  type_->setCurrentIndex(std::clamp<int>(room.baseboardType, 0, BaseboardModelCount - 1));
  // The size must be final before frameGeometry is read for placement, or the dialog would be
  // placed using its old size.
  adjustSize();
  // Without a parent widget no screen is known, and the dialog keeps its current position.
  if (QWidget* main = parentWidget())
    move(besideAnchor(anchor, frameGeometry().size(), main->screen()->availableGeometry()));
  showActive();
}

void BaseboardDataDialog::accept() {
  // The checks must run before value() is read, so a reset text is what gets stored. For example,
  // a room air of "35" becomes "70" and 70 is stored.
  check(load_, DesignLoadAcceptRule());
  check(roomAir_, RoomAirAcceptRule());
  room_.roomName = str(name_->text());
  room_.designLoad = static_cast<float>(load_->value());
  room_.baseboardType = static_cast<std::uint16_t>(type_->selected());
  // The float value is turned into the record's 16-bit whole number by StoredRoomAirTemperature.
  room_.roomAirTemperature = StoredRoomAirTemperature(roomAir_->value());
  // The emission is wrapped in a callback, so acceptWith decides when, and whether, accepted is
  // sent.
  acceptWith([this] { emit accepted(k_, room_); });
}

}  // namespace vireloft::baseboard
