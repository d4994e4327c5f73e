/*
 * Drives the room heat-load window. Each committed numeric field is written into the current
 * room's matching RoomData member through the storedFields_ table, and the room is then
 * recalculated and shown. CalculateRoomLoad first calculates the room and refreshes its list
 * entry, then writes the result texts, the room list and the basement load. The outdoor
 * temperature, the room name, the floor options and the basement options each have their own
 * paths. The area and volume calculator's outputs are written back into the same fields as if they
 * had been typed.
 */
#include "roomload/roomloadwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

#include "roomload/areavolumecalc.h"
#include "roomload/lossbargraph.h"
#include "roomload/materialswindow.h"
#include "roomload/roomloadfields.h"
#include "roomload/roomloadtexts.h"
#include "shell/kit/feedback.h"
#include "shell/kit/numericfield.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "text/numbertext.h"

namespace vireloft::roomload {

using shell::qs;
using shell::str;

// c_ is built in the initializer list because connectFields and connectCommands use it. state_ is
// set before room 1's inputs, floor captions and results are shown, since each of those reads it.
RoomLoadWindow::RoomLoadWindow(shell::Shell& shell)
    : ModuleWindow(shell::ModuleId::RoomLoad, shell), c_(buildRoomLoadControls(moduleArea())) {
  connectFields();
  connectCommands();
  state_ = InitialRoomLoadState();
  ShowRoomLoadInputs(1);
  Displayfloor(state_.Rooms.front().FloorType);
  CalculateRoomLoad(1);
}

void RoomLoadWindow::connectFields() {
  // Each area rule is given access to all four current area values through this lambda, and each
  // floor rule is given the indoor field's committed text.
  auto area = [this](int i) { return c_.area[static_cast<std::size_t>(i)]->value(); };
  auto indoorText = [this] { return str(c_.indoorTemp->committedText()); };

  c_.roomName->setValidation([this] { testRoomname(); });
  c_.indoorTemp->setRule(IndoorTempRule());
  c_.outdoorTemp->setRule(OutdoorTempRule());
  c_.roomVolume->setRule(RoomVolumeRule());
  c_.airChange->setRule(AirChangeRule());

  // Field-to-member pairs, in this order: indoor temperature, volume, air changes, then area and
  // R-value alternating for the four surfaces, then the three floor inputs. enterAsTyped searches
  // this same list.
  std::vector<StoredField>& stored = storedFields_;
  stored = {{c_.indoorTemp, &RoomData::IndoorTemp},
            {c_.roomVolume, &RoomData::Volume},
            {c_.airChange, &RoomData::AirChanges}};
  constexpr std::array<float RoomData::*, 4> areas = {&RoomData::WallArea, &RoomData::WindowArea,
                                                      &RoomData::DoorArea, &RoomData::CeilingArea};
  constexpr std::array<float RoomData::*, 4> rValues = {
      &RoomData::WallRValue, &RoomData::WindowRValue, &RoomData::DoorRValue,
      &RoomData::CeilingRValue};
  constexpr std::array<float RoomData::*, 3> floors = {
      &RoomData::FloorMeasure, &RoomData::UnderfloorTemp, &RoomData::FloorRValue};
  // Index i is the surface. The area, rValue, areas and rValues arrays must all list the surfaces
  // in the same order, or values land in the wrong members.
  for (int i = 0; i < 4; ++i) {
    const auto n = static_cast<std::size_t>(i);
    c_.area[n]->setRule(AreaRule(i, area));
    c_.rValue[n]->setRule(RValueRule(i));
    stored.push_back({c_.area[n], areas[n]});
    stored.push_back({c_.rValue[n], rValues[n]});
  }
  for (int j = 0; j < 3; ++j) {
    const auto n = static_cast<std::size_t>(j);
    c_.floors[n]->setRule(FloorsRule(j, indoorText));
    stored.push_back({c_.floors[n], floors[n]});
  }
  for (const StoredField& s : stored) {
    // s is captured by value because the loop variable does not outlive the loop. The indoor check
    // runs after storing, so it compares against the new indoor value.
    connect(s.field, &shell::NumericField::committed, this, [this, s] {
      store(s);
      if (s.field == c_.indoorTemp) keepUnderfloorNotWarmerThanIndoor();
      CalculateRoomLoad(state_.CurrentRoom);
    });
  }
  // The outdoor temperature is not a stored field: it is shared by all rooms and goes through
  // testOutdoorTemp instead.
  connect(c_.outdoorTemp, &shell::NumericField::committed, this, &RoomLoadWindow::testOutdoorTemp);
}

void RoomLoadWindow::connectCommands() {
  for (int t = 0; t < 4; ++t) {
    connect(c_.floorOption[static_cast<std::size_t>(t)], &QRadioButton::toggled, this,
            [this, t](bool checked) {
              if (checked) SelectFloorType(t);
            });
  }
  // Only the button being checked acts, so one switch of the option sums the building load once,
  // not twice.
  connect(c_.addBasement, &QRadioButton::toggled, this, [this](bool checked) {
    if (!checked) return;
    SumBuildingLoad(state_, addsBasementLoad());
    ShowRoomResults(state_.CurrentRoom);
    c_.basementFrame->show();
  });
  connect(c_.doNotAddBasement, &QRadioButton::toggled, this, [this](bool checked) {
    if (!checked) return;
    SumBuildingLoad(state_, addsBasementLoad());
    ShowRoomResults(state_.CurrentRoom);
    c_.basementFrame->hide();
  });
  connect(c_.addRoom, &QPushButton::clicked, this, &RoomLoadWindow::AddRoom);
  connect(c_.deleteRoom, &QPushButton::clicked, this, &RoomLoadWindow::EraseRoom);
  // List rows are 0-based and room numbers 1-based, hence the +1.
  connect(c_.roomList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (current) SelectRoom(c_.roomList->indexOfTopLevelItem(current) + 1);
  });
  connect(c_.areaVolume[0], &QPushButton::clicked, this, [this] { OpenAreaVolumeCalc(0); });
  connect(c_.areaVolume[1], &QPushButton::clicked, this, [this] { OpenAreaVolumeCalc(1); });
  connect(c_.listRValues, &QPushButton::clicked, this, &RoomLoadWindow::ShowMaterialsList);
}

bool RoomLoadWindow::addsBasementLoad() const { return c_.addBasement->isChecked(); }

QString RoomLoadWindow::fieldText(float value) const { return qs(InputText(value)); }

void RoomLoadWindow::keepUnderfloorNotWarmerThanIndoor() {
  RoomData* room = RoomAt(state_, state_.CurrentRoom);
  if (!room || room->UnderfloorTemp <= room->IndoorTemp) return;
  if (room->FloorType == FloorFramed) {
    // The underfloor field's own rule moves it down to the new indoor temperature, with its
    // message, as if it had been typed again.
    enterAsTyped(c_.floors[1], c_.floors[1]->text());
  } else {
    // Not in use for this floor type: it follows silently.
    room->UnderfloorTemp = room->IndoorTemp;
    c_.floors[1]->setTextWhole(fieldText(room->UnderfloorTemp));
  }
}

// Only a field found in storedFields_ is stored. Nothing is calculated here, so a caller entering
// several fields can calculate once at the end.
void RoomLoadWindow::enterAsTyped(shell::NumericField* field, const QString& text) {
  field->writeQuietly(text);
  field->validate();
  for (const StoredField& s : storedFields_)
    if (s.field == field) store(s);
}

// value() is converted to float for the member. With no current room, nothing is written.
void RoomLoadWindow::store(const StoredField& stored) {
  if (RoomData* room = RoomAt(state_, state_.CurrentRoom))
    room->*stored.member = static_cast<float>(stored.field->value());
}

// The current room receives the new value directly, whether or not SetOutdoorTemp reports a
// change.
void RoomLoadWindow::testOutdoorTemp() {
  const auto outdoor = static_cast<float>(c_.outdoorTemp->value());
  if (RoomData* room = RoomAt(state_, state_.CurrentRoom)) room->DesignOutdoorTemp = outdoor;
  // The current room is skipped here and calculated last, so its path losses are the ones left in
  // state_ for ResultTexts.
  if (SetOutdoorTemp(state_, outdoor)) {
    // Every room is recalculated with the new temperature; the current one is shown, last.
    for (int r = 1; r <= state_.RoomCount; ++r)
      if (r != state_.CurrentRoom) calculateRoom(r);
  }
  CalculateRoomLoad(state_.CurrentRoom);
}

void RoomLoadWindow::testRoomname() {
  const std::string typed = str(c_.roomName->text());
  // One beep and message is given per other room with the same name column, so two duplicates give
  // two messages. The rename happens regardless.
  for (int n = DuplicateRoomNames(state_, state_.CurrentRoom, typed); n > 0; --n) {
    shell::beep();
    shell::showMessage(this, QCoreApplication::applicationName(), qs(DuplicateRoomNameText));
  }
  RenameRoom(state_, state_.CurrentRoom, typed);
  showRoomList();
  emit designChanged();
}

void RoomLoadWindow::calculateRoom(int r) {
  // Qualified so the free function is called, not this class's own CalculateRoomLoad.
  roomload::CalculateRoomLoad(state_, r, addsBasementLoad());
  UpdateRoomListEntry(state_, r);
}

void RoomLoadWindow::CalculateRoomLoad(int r) {
  calculateRoom(r);
  ShowRoomResults(r);
}

void RoomLoadWindow::ShowRoomResults(int r) {
  const RoomResultTexts texts = ResultTexts(state_, r);
  c_.totalHeatLoss[0]->setResult(qs(texts.roomTotal));
  c_.totalHeatLoss[1]->setResult(qs(texts.buildingTotal));
  for (std::size_t i = 0; i < PathCount; ++i) {
    c_.textResults[i]->setResult(qs(texts.percent[i]));
    c_.barGraph->setPath(static_cast<int>(i), qs(texts.loss[i]), texts.barLength[i]);
  }
  showRoomList();
  c_.basementLoad->setResult(qs(texts.basementLoad));
  emit designChanged();
}

void RoomLoadWindow::showRoomList() {
  QTreeWidget* list = c_.roomList;
  // Blocks currentItemChanged, so that setting the current item below does not call SelectRoom and
  // start another calculation.
  const QSignalBlocker blocker(list);
  // Erased rooms leave extra rows at the end, and these are dropped from the bottom.
  while (list->topLevelItemCount() > state_.RoomCount)
    delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
  int widest = 0;
  for (int r = 1; r <= state_.RoomCount; ++r) {
    const QString entry = qs(RoomAt(state_, r)->ListEntry);
    QTreeWidgetItem* item = list->topLevelItem(r - 1);
    if (!item) list->addTopLevelItem(item = new QTreeWidgetItem(QStringList{entry}));
    if (item->text(0) != entry) item->setText(0, entry);
    // Indexed by r - 1, so RoomCount must not exceed MaximumRooms.
    MeasuredEntry& measured = measuredEntries_[static_cast<std::size_t>(r - 1)];
    if (measured.text != entry) measured = {entry, list->fontMetrics().horizontalAdvance(entry)};
    widest = std::max(widest, measured.width);
  }
  constexpr int ItemPadding = 12;  // px beside an entry's text inside the column
  // The column is sized to the widest entry plus padding, for example 150 px giving 162 px, and is
  // resized only when that width changes.
  if (list->header()->sectionSize(0) != widest + ItemPadding)
    list->header()->resizeSection(0, widest + ItemPadding);
  if (QTreeWidgetItem* current = list->topLevelItem(state_.CurrentRoom - 1);
      current && list->currentItem() != current)
    list->setCurrentItem(current);
}

void RoomLoadWindow::ShowRoomLoadInputs(int r) {
  const RoomData* room = RoomAt(state_, r);
  if (!room) return;
  c_.roomName->setTextWhole(qs(room->Name));
  c_.indoorTemp->setTextWhole(fieldText(room->IndoorTemp));
  c_.outdoorTemp->setTextWhole(fieldText(room->DesignOutdoorTemp));
  c_.airChange->setTextWhole(fieldText(room->AirChanges));
  c_.roomVolume->setTextWhole(fieldText(room->Volume));
  const float areas[4] = {room->WallArea, room->WindowArea, room->DoorArea, room->CeilingArea};
  const float rValues[4] = {room->WallRValue, room->WindowRValue, room->DoorRValue,
                            room->CeilingRValue};
  for (std::size_t i = 0; i < 4; ++i) {
    c_.area[i]->setTextWhole(fieldText(areas[i]));
    c_.rValue[i]->setTextWhole(fieldText(rValues[i]));
  }
  c_.floors[0]->setTextWhole(fieldText(room->FloorMeasure));
  c_.floors[1]->setTextWhole(fieldText(room->UnderfloorTemp));
  c_.floors[2]->setTextWhole(fieldText(room->FloorRValue));
  // The room's own floor type is shown as stored; the option is not "chosen" again, so the
  // stored underfloor temperature stays in its field.
  const int type = room->FloorType >= 0 && room->FloorType < 4 ? room->FloorType : 0;
  for (QRadioButton* option : c_.floorOption) {
    // Blocked so that toggled does not call SelectFloorType and overwrite the stored underfloor
    // value.
    const QSignalBlocker blocker(option);
    option->setChecked(option == c_.floorOption[static_cast<std::size_t>(type)]);
  }
}

// The type is stored before the underfloor value is entered, and both are in place before the
// single calculation at the end.
void RoomLoadWindow::SelectFloorType(int t) {
  Displayfloor(t);
  if (RoomData* room = RoomAt(state_, state_.CurrentRoom))
    room->FloorType = static_cast<std::int16_t>(t);
  if (t == FloorFramed) {
    // The underfloor space starts at the outdoor temperature, entered as if typed.
    enterAsTyped(c_.floors[1], qs(text::canonicalText(c_.outdoorTemp->value())));
  }
  CalculateRoomLoad(state_.CurrentRoom);
}

void RoomLoadWindow::Displayfloor(int t) {
  // Any type outside the FloorFramed to FloorBasement range hides all floor inputs.
  if (t < FloorFramed || t > FloorBasement) {
    c_.floorInputFrame->hide();
    return;
  }
  c_.floorInputFrame->show();
  c_.unitsRLabel->setText(QStringLiteral("° F Sq. ft hr/Btu"));
  // Only a framed floor uses the underfloor temperature, so that field and its labels are hidden
  // for every other type.
  const bool framed = t == FloorFramed;
  c_.floors[1]->setVisible(framed);
  c_.floorTempLabel->setVisible(framed);
  c_.unitsTempLabel->setVisible(framed);
  if (framed) {
    c_.floorAreaLabel->setText(QStringLiteral("Floor area"));
    c_.unitsAreaLabel->setText(QStringLiteral("Sq. ft"));
    c_.floorTempLabel->setText(QStringLiteral("Underfloor temp."));
    c_.unitsTempLabel->setText(QStringLiteral("° F"));
    c_.floorRLabel->setText(QStringLiteral("Total floor R-value"));
  } else if (t == FloorSlab) {
    c_.floorAreaLabel->setText(QStringLiteral("Exposed Perimeter"));
    c_.unitsAreaLabel->setText(QStringLiteral("ft"));
    c_.floorRLabel->setText(QStringLiteral("R-value of edge insul."));
  } else {
    c_.floorAreaLabel->setText(QStringLiteral("Floor area"));
    c_.unitsAreaLabel->setText(QStringLiteral("Sq. ft."));
    c_.floorRLabel->setText(QStringLiteral("R-value of underfloor insul."));
  }
}

// A number with no room leaves the current room unchanged.
void RoomLoadWindow::SelectRoom(int k) {
  const RoomData* room = RoomAt(state_, k);
  if (!room) return;
  state_.CurrentRoom = static_cast<std::int16_t>(k);
  ShowRoomLoadInputs(k);
  Displayfloor(room->FloorType);
  CalculateRoomLoad(k);
}

void RoomLoadWindow::AddRoom() {
  // A full list adds nothing; the current room is selected again either way.
  roomload::AddRoom(state_, NextRoomName(state_));
  SelectRoom(state_.CurrentRoom);
}

void RoomLoadWindow::EraseRoom() {
  // The selected entry is the current room's; erasing it makes room 1 current.
  roomload::EraseRoom(state_, state_.CurrentRoom, addsBasementLoad());
  SelectRoom(state_.CurrentRoom);
}

void RoomLoadWindow::applyDesign(const RoomLoadDesign& design) {
  state_ = RoomLoadStateOf(design);
  {
    // Both buttons are blocked so their toggled handlers do not sum and show results with the
    // state half applied. The basement frame, which those handlers would set, is set explicitly
    // below.
    const QSignalBlocker quietAdd(c_.addBasement);
    const QSignalBlocker quietDoNotAdd(c_.doNotAddBasement);
    (design.AddBasementLoad ? c_.addBasement : c_.doNotAddBasement)->setChecked(true);
  }
  c_.basementFrame->setVisible(design.AddBasementLoad);
  ShowRoomLoadInputs(state_.CurrentRoom);
  Displayfloor(RoomAt(state_, state_.CurrentRoom)->FloorType);
  ShowRoomResults(state_.CurrentRoom);
}

void RoomLoadWindow::OpenAreaVolumeCalc(int button) {
  // Created once and connected once, so later openings reuse the same calculator and its
  // connections.
  if (!calculator_) {
    calculator_ = new AreaVolumeCalc(this);
    connect(calculator_, &AreaVolumeCalc::accepted, this, &RoomLoadWindow::acceptAreaVolume);
    connect(calculator_, &AreaVolumeCalc::cancelled, this, &RoomLoadWindow::cancelAreaVolume);
  }
  waitFor(calculator_);
  // This order must match the target order in acceptAreaVolume: four surface areas, the floor
  // measure, then the volume.
  const QStringList outputs = {c_.area[0]->text(), c_.area[1]->text(),   c_.area[2]->text(),
                               c_.area[3]->text(), c_.floors[0]->text(), c_.roomVolume->text()};
  calculator_->open(button, outputs);
}

void RoomLoadWindow::acceptAreaVolume(const QStringList& outputs) {
  shell::NumericField* targets[6] = {c_.area[0], c_.area[1],   c_.area[2],
                                     c_.area[3], c_.floors[0], c_.roomVolume};
  // Each output is entered as if typed, then the room is calculated once.
  for (int n = 0; n < 6 && n < outputs.size(); ++n) enterAsTyped(targets[n], outputs[n]);
  CalculateRoomLoad(state_.CurrentRoom);
}

void RoomLoadWindow::cancelAreaVolume() { CalculateRoomLoad(state_.CurrentRoom); }

void RoomLoadWindow::ShowMaterialsList() {
  if (!materials_) materials_ = new MaterialsWindow(this);
  materials_->open();
}

void RoomLoadWindow::changeEvent(QEvent* event) {
  ModuleWindow::changeEvent(event);
  // Each time the window becomes active, the building total is summed again and the current room's
  // results are redrawn.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    SumBuildingLoad(state_, addsBasementLoad());
    ShowRoomResults(state_.CurrentRoom);
  }
}

}  // namespace vireloft::roomload
