/*
 * Keeps a check-list window in step with its owner. The checkable action opens or hides the
 * window, and closing the window unchecks the action. An event filter on the owner hides the
 * window and brings it back with the owner while the action stays checked. Each non-spontaneous
 * show emits wanted, so the owner can supply fresh lines through setChecks. setChecks stores one
 * attention flag per row, so the warning colours can be redone when the palette changes.
 */
#include "circuit/checkswindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/kit/colours.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/sizes.h"

namespace vireloft::circuit {

using shell::qs;

namespace {

// Used only until the window has been moved once: move() sets WA_Moved, so later openings keep the
// window's place.
constexpr QPoint FirstPlace{64, 64};  // px from the circuit window's corner, at first showing
constexpr int FirstWidth = 11000;     // twips
constexpr int FirstHeight = 5200;     // twips

}  // namespace

ChecksWindow::ChecksWindow(QWidget* owner) : QWidget(owner, Qt::Window), owner_(owner) {
  setObjectName(QStringLiteral("CircuitChecks"));
  setWindowTitle(QStringLiteral("Design Checks - Hydronic Circuit Simulator"));
  // Closing this window never counts as the last window closing, so it cannot end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  shell::kit::closeOnEscape(this);

  showAction_ = new QAction(QStringLiteral("Design Checks"), this);
  showAction_->setObjectName(QStringLiteral("ShowChecks"));
  showAction_->setCheckable(true);
  // While the owner is hidden, checking the item opens nothing; the event filter opens the window
  // when the owner is shown.
  connect(showAction_, &QAction::toggled, this, [this](bool wanted) {
    if (wanted) {
      open();
    } else {
      hide();
    }
  });

  summary_ = new shell::kit::ResultLabel(this);
  summary_->setObjectName(QStringLiteral("ChecksSummary"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ChecksList"));
  list_->setAccessibleName(QStringLiteral("Design checks"));
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setWordWrap(true);
  list_->setHeaderLabels({QStringLiteral("Where"), QStringLiteral("Check"),
                          QStringLiteral("Figure"), QStringLiteral("Limit"),
                          QStringLiteral("Finding")});
  list_->header()->setStretchLastSection(true);

  auto* column = new QVBoxLayout(this);
  column->addWidget(summary_);
  column->addWidget(list_, 1);
  resize(shell::pixelsFromTwips(FirstWidth), shell::pixelsFromTwips(FirstHeight));
  owner_->installEventFilter(this);
}

void ChecksWindow::setChecks(const std::vector<CheckLine>& lines, const std::string& summary) {
  summary_->setResult(qs(summary));
  list_->clear();
  attention_.clear();
  for (const CheckLine& line : lines) {
    auto* item = new QTreeWidgetItem(
        list_, {qs(line.where), qs(line.check), qs(line.figure), qs(line.limit), qs(line.finding)});
    item->setToolTip(4, qs(line.finding));
    attention_.push_back(line.attention);
  }
  markAttention();
  // The last column stretches, so only the other columns are fitted to their contents.
  for (int c = 0; c < list_->columnCount() - 1; ++c) list_->resizeColumnToContents(c);
}

void ChecksWindow::markAttention() {
  const shell::kit::ColourPair warning = shell::kit::colours(shell::kit::Tone::Warning, palette());
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    // Rows without a stored flag stay plain, and an empty QBrush restores the default colours.
    const bool marked = static_cast<std::size_t>(row) < attention_.size() && attention_[row];
    for (int c = 0; c < list_->columnCount(); ++c) {
      item->setBackground(c, marked ? QBrush(warning.background) : QBrush());
      item->setForeground(c, marked ? QBrush(warning.text) : QBrush());
    }
  }
}

void ChecksWindow::open() {
  if (!owner_->isVisible()) return;  // it comes with the circuit window
  if (!testAttribute(Qt::WA_Moved)) move(owner_->geometry().topLeft() + FirstPlace);
  show();
  raise();
}

void ChecksWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows, such as those from the window system, ask for nothing.
  if (!event->spontaneous()) emit wanted();
}

void ChecksWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Unchecking fires toggled(false), which hides the window.
  showAction_->setChecked(false);
}

void ChecksWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    markAttention();
}

bool ChecksWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the shows and hides that the program makes on the owner are followed.
  if (watched == owner_ && !event->spontaneous()) {
    // The checks go and come with the circuit window; the item stays checked meanwhile.
    if (event->type() == QEvent::Hide && isVisible()) hide();
    if (event->type() == QEvent::Show && showAction_->isChecked() && !isVisible()) open();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vireloft::circuit
