/*
 * Fills the Design Summary window from ConnectedDesign and hands the user's choices back to it.
 * The constructor builds three sections, the room grid, the totals and the sending button, into
 * the scrolling content that DesignViewContent returns. refresh runs when the window is shown and
 * on every ConnectedDesign::changed while it is visible. It reads the summary, the baseboard
 * system, the circuit state and the links, then writes every text. It also rebuilds each served-by
 * list and stores in RoomRow the room key and the emitter behind each entry. choose turns a list
 * index back into that emitter through those stored choices and passes it to design_.assign. The
 * flags isShort, checksNeedAttention_ and reconciles_ remember the tone last painted, so paint
 * runs only when a colour changes.
 */
#include "app/summarywindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/connecteddesign.h"
#include "app/designview.h"
#include "app/summarytexts.h"
#include "baseboard/baseboardwindow.h"
#include "circuit/circuitchecks.h"
#include "circuit/circuitwindow.h"
#include "shell/icons.h"
#include "shell/kit/colours.h"
#include "shell/kit/frames.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/selectionlist.h"

namespace vireloft::app {

using shell::arrayName;
using shell::qs;
namespace kit = shell::kit;

namespace {

constexpr int ResultWidth = 96;     // px, a load or an output
constexpr int CoverageWidth = 210;  // px, a coverage with its shortfall
constexpr int ListWidth = 280;      // px, "Baseboard zone 1, position 2 (Living room)"
constexpr int FirstWidth = 900;     // px, the window's first size
constexpr int FirstHeight = 560;

// The order matches the cells list in buildRooms, so heading c sits above cell column c.
const char* const Headings[] = {"Room",      "Indoor", "Design heat loss",
                                "Served by", "Output", "Coverage"};

// The object name lets each cell be found by its array name, such as SummaryLoad(i); the label
// starts on the result tone.
kit::ResultLabel* result(QWidget* parent, const QString& name, int width) {
  auto* label = new kit::ResultLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(width);
  label->setMargin(2);
  kit::paint(label, kit::Tone::Result);
  return label;
}

// Wrapping keeps long totals inside the frame, and selecting by mouse lets the user copy a text.
QLabel* line(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A result's text with a name for screen readers: what it is, of which room, and its value.
void showResult(kit::ResultLabel* label, const QString& heading, const QString& room,
                const QString& text) {
  // With heading "Design heat loss", room "Room 2" and an empty text, the name reads "Design heat
  // loss, Room 2: none".
  label->setResult(text);
  label->setAccessibleName(heading + QStringLiteral(", ") + room + QStringLiteral(": ") +
                           (text.isEmpty() ? QStringLiteral("none") : text));
}

}  // namespace

SummaryWindow::SummaryWindow(ConnectedDesign& design)
    : QWidget(nullptr, Qt::Window), design_(design) {
  QWidget* content =
      DesignViewContent(*this, QStringLiteral("DesignSummary"),
                        QString::fromUtf8(DesignSummaryText), QStringLiteral("summary"));
  auto* column = new QVBoxLayout(content);
  column->addWidget(buildRooms(content));
  column->addWidget(buildTotals(content));
  column->addWidget(buildSending(content));
  column->addStretch(1);
  resize(FirstWidth, FirstHeight);

  // A hidden window skips the work; showEvent refreshes it when it is next shown.
  connect(&design_, &ConnectedDesign::changed, this, [this] {
    if (isVisible()) refresh();
  });
}

QWidget* SummaryWindow::buildRooms(QWidget* content) {
  QGroupBox* frame = kit::frame(content, QStringLiteral("SummaryRooms"), QStringLiteral("Rooms"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(8);
  for (int c = 0; c < static_cast<int>(std::size(Headings)); ++c)
    grid->addWidget(kit::caption(frame, QString::fromUtf8(Headings[c])), 0, c);
  // Rows for every possible room are created up front, and refresh hides the rows that have no
  // room. Grid row 0 holds the headings, so room i goes in grid row i + 1.
  for (int i = 0; i < roomload::MaximumRooms; ++i) {
    RoomRow& row = rows_[static_cast<std::size_t>(i)];
    row.name = kit::caption(frame, QString(), arrayName("SummaryRoomName", i));
    row.indoor = result(frame, arrayName("SummaryIndoor", i), 64);
    row.load = result(frame, arrayName("SummaryLoad", i), ResultWidth);
    // The list starts with "Not assigned" alone; refresh fills in the emitters.
    row.servedBy = new shell::SelectionList(arrayName("ServedBy", i),
                                            {QString::fromUtf8(NotAssignedText)}, 0, frame);
    row.servedBy->setMinimumWidth(ListWidth);
    row.servedBy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row.output = result(frame, arrayName("SummaryOutput", i), ResultWidth);
    row.coverage = result(frame, arrayName("SummaryCoverage", i), CoverageWidth);
    const QList<QWidget*> cells = {row.name,     row.indoor, row.load,
                                   row.servedBy, row.output, row.coverage};
    for (int c = 0; c < cells.size(); ++c) grid->addWidget(cells[c], i + 1, c);
    // The captured i tells choose which row's stored choices the list index refers to.
    connect(row.servedBy, &QComboBox::currentIndexChanged, this,
            [this, i](int index) { choose(i, index); });
  }
  // Column 5 is the coverage, so any spare width goes to it.
  grid->setColumnStretch(5, 1);
  return frame;
}

QGroupBox* SummaryWindow::buildTotals(QWidget* content) {
  QGroupBox* frame = kit::frame(content, QStringLiteral("SummaryTotals"), QStringLiteral("Totals"));
  auto* rows = new QVBoxLayout(frame);
  building_ = line(frame, QStringLiteral("SummaryBuilding"));
  assigned_ = line(frame, QStringLiteral("SummaryAssigned"));
  unassigned_ = line(frame, QStringLiteral("SummaryUnassigned"));
  output_ = line(frame, QStringLiteral("SummaryAssignedOutput"));
  for (QLabel* label : {building_, assigned_, unassigned_, output_}) rows->addWidget(label);
  // Each of the LinkedZones labels exists from the start; refresh hides those that have no zone
  // line in the totals.
  for (int z = 0; z < LinkedZones; ++z) {
    zones_[static_cast<std::size_t>(z)] = line(frame, arrayName("SummaryZone", z));
    rows->addWidget(zones_[static_cast<std::size_t>(z)]);
  }
  circuit_ = line(frame, QStringLiteral("SummaryCircuit"));
  rows->addWidget(circuit_);
  checks_ = line(frame, QStringLiteral("SummaryChecks"));
  checks_->setMargin(3);
  kit::paint(checks_, kit::Tone::Result);
  rows->addWidget(checks_);
  reconciliation_ = line(frame, QStringLiteral("SummaryReconciliation"));
  QFont bold = reconciliation_->font();
  bold.setBold(true);
  reconciliation_->setFont(bold);
  reconciliation_->setMargin(3);
  kit::paint(reconciliation_, kit::Tone::Result);
  rows->addWidget(reconciliation_);
  fluids_ = line(frame, QStringLiteral("SummaryFluids"));
  fluids_->setMargin(3);
  kit::paint(fluids_, kit::Tone::Warning);
  // It stays hidden until refresh has a fluids text to show.
  fluids_->hide();
  rows->addWidget(fluids_);
  return frame;
}

QWidget* SummaryWindow::buildSending(QWidget* content) {
  auto* box = new QWidget(content);
  auto* rows = new QVBoxLayout(box);
  rows->setContentsMargins(0, 0, 0, 0);
  send_ = kit::commandButton(box, QStringLiteral("SendPipingToTank"),
                             QStringLiteral("Send Piping to Expansion Tank Sizer"));
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(send_);
  buttonRow->addStretch(1);
  rows->addLayout(buttonRow);
  note_ = line(box, QStringLiteral("SendPipingNote"));
  rows->addWidget(note_);
  connect(send_, &QPushButton::clicked, this, &SummaryWindow::sendPiping);
  return box;
}

void SummaryWindow::showEvent(QShowEvent* event) {
  // Refreshing before the base event means the window appears with current texts.
  refresh();
  QWidget::showEvent(event);
}

void SummaryWindow::refresh() {
  ++refreshes_;
  const SystemSummary summary = design_.summary();
  const baseboard::BaseboardSystem& baseboard = design_.baseboardWindow()->system();
  const circuit::CircuitState& circuit = design_.circuitWindow()->state();
  // Every emitter that the baseboard system and the circuit's branch count make available, whether
  // or not it is linked.
  const std::vector<Emitter> emitters = EmittersOf(CountsOf(baseboard, circuit.numberOfBranches));
  const std::vector<RoomLink>& links = design_.links().rooms;

  for (std::size_t i = 0; i < rows_.size(); ++i) {
    RoomRow& row = rows_[i];
    // Only rows below the number of rooms in the summary are shown.
    const bool shown = i < summary.rooms.size();
    for (QWidget* cell : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.indoor),
                          static_cast<QWidget*>(row.load), static_cast<QWidget*>(row.servedBy),
                          static_cast<QWidget*>(row.output), static_cast<QWidget*>(row.coverage)})
      cell->setVisible(shown);
    if (!shown) {
      // An empty key makes choose ignore this row while it is hidden.
      row.roomKey.clear();
      continue;
    }
    const RoomLine& room = summary.rooms[i];
    const RoomTexts texts = MakeRoomTexts(room);
    const QString name = qs(texts.name);
    row.roomKey = room.key;
    SetChangedText(row.name, name);
    showResult(row.indoor, QStringLiteral("Indoor"), name, qs(texts.indoor));
    showResult(row.load, QStringLiteral("Design heat loss"), name, qs(texts.load));
    showResult(row.output, QStringLiteral("Output"), name, qs(texts.output));
    showResult(row.coverage, QStringLiteral("Coverage"), name, qs(texts.coverage));
    // Painting happens only when the shortfall state flips, not on every refresh.
    if (texts.isShort != row.isShort) {
      row.isShort = texts.isShort;
      kit::paint(row.coverage, row.isShort ? kit::Tone::Warning : kit::Tone::Result);
    }

    // The list: not assigned, then every emitter that serves no other room.
    row.choices = {std::nullopt};
    QStringList entries = {QString::fromUtf8(NotAssignedText)};
    int selected = 0;
    for (const Emitter& emitter : emitters) {
      const RoomLink* link = LinkOfEmitter(links, emitter);
      // An emitter linked to another room is left out, but one linked to this room stays, so the
      // current choice is listed. Once one room has zone 1, position 2, that entry disappears from
      // the other rooms' lists.
      if (link && link->room != room.key) continue;
      // The emitter's index is the entry count before it is appended. With only "Not assigned"
      // present, the first emitter gets index 1.
      if (room.servedBy && *room.servedBy == emitter) selected = static_cast<int>(entries.size());
      row.choices.push_back(emitter);
      entries << qs(EmitterText(emitter, baseboard, circuit));
    }
    // Blocking keeps clear, addItems and setCurrentIndex from firing currentIndexChanged, and so
    // keeps choose and assign from running during refresh.
    const QSignalBlocker quiet(row.servedBy);
    QStringList present;
    for (int k = 0; k < row.servedBy->count(); ++k) present << row.servedBy->itemText(k);
    // The list is rebuilt only when its texts differ, so an unchanged list is left as it is.
    if (present != entries) {
      row.servedBy->clear();
      row.servedBy->addItems(entries);
    }
    // The selection is set on every refresh, because a link may have changed while the entries
    // stayed the same.
    row.servedBy->setCurrentIndex(selected);
    row.servedBy->setAccessibleName(QStringLiteral("Served by, ") + name);
  }

  const TotalsTexts totals = MakeTotalsTexts(summary);
  SetChangedText(building_, qs(totals.building.joined()));
  SetChangedText(assigned_, qs(totals.assigned.joined()));
  SetChangedText(unassigned_, qs(totals.unassigned.joined()));
  SetChangedText(output_, qs(totals.output.joined()));
  // Zone labels beyond the zone lines in the totals are hidden and keep their old text.
  for (std::size_t z = 0; z < zones_.size(); ++z) {
    zones_[z]->setVisible(z < totals.zones.size());
    if (z < totals.zones.size()) SetChangedText(zones_[z], qs(totals.zones[z].joined()));
  }
  SetChangedText(circuit_, qs(totals.circuit.joined()));
  // The checks are computed here from the circuit window's state and inputs, and they are not part
  // of the summary.
  const ChecksLine checks =
      CircuitChecksLine(circuit::DesignChecks(circuit, design_.circuitWindow()->inputs()));
  SetChangedText(checks_, qs(checks.text));
  if (checks.attention != checksNeedAttention_) {
    checksNeedAttention_ = checks.attention;
    kit::paint(checks_, checks.attention ? kit::Tone::Warning : kit::Tone::Result);
  }
  SetChangedText(reconciliation_, qs(totals.reconciliation));
  // Like the checks line, the reconciliation line is repainted only when its state flips: the
  // result tone when the design reconciles, the warning tone when it does not.
  if (totals.reconciles != reconciles_) {
    reconciles_ = totals.reconciles;
    kit::paint(reconciliation_, reconciles_ ? kit::Tone::Result : kit::Tone::Warning);
  }
  SetChangedText(fluids_, qs(totals.fluids));
  // The line shows only when the fluids differ, that is, when the text is not empty.
  fluids_->setVisible(!totals.fluids.empty());
}

void SummaryWindow::choose(int row, int index) {
  const RoomRow& r = rows_[static_cast<std::size_t>(row)];
  // This ignores an index outside the stored choices, such as -1, and a row that shows no room.
  if (index < 0 || index >= static_cast<int>(r.choices.size()) || r.roomKey.empty()) return;
  // Copies: assigning refreshes the window, which rewrites the row.
  const std::string room = r.roomKey;
  const std::optional<Emitter> emitter = r.choices[static_cast<std::size_t>(index)];
  // Entry 0 holds no emitter, so choosing "Not assigned" passes nullopt to assign.
  design_.assign(room, emitter);
}

void SummaryWindow::sendPiping() {
  // The note returned by the sending is shown under the button until the next sending replaces it.
  const std::string note = design_.sendPipingToTank();
  SetChangedText(note_, qs(note));
}

}  // namespace vireloft::app
