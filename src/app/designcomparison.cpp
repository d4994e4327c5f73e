/*
 * Compares the design in the tool windows with a design file, in a window that stays current.
 * DesignComparer reads and checks the chosen file, solves it, and gives its result lists to the
 * DesignComparison window through setOther. It then gives this design's lists through refresh and
 * setThis, which compute the rows. The window lists the rows and copies them. While the window is
 * visible, each module's designChanged schedules one deferred refresh. installCompareCommand adds
 * the command to a module window's File menu.
 */
#include "app/designcomparison.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/designresults.h"
#include "shell/designdocument.h"
#include "shell/kit/feedback.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/modulewindow.h"
#include "shell/shell.h"

namespace vireloft::app {

using shell::qs;
using shell::str;

DesignComparison::DesignComparison(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DesignComparison"));
  setWindowTitle(QStringLiteral("Design Comparison"));
  // A top-level window even when given a parent.
  setWindowFlag(Qt::Window);
  shell::kit::closeOnEscape(this);

  auto* layout = new QVBoxLayout(this);
  compared_ = new QLabel(this);
  compared_->setObjectName(QStringLiteral("ComparedFile"));
  compared_->setWordWrap(true);
  layout->addWidget(compared_);

  resultsOnly_ = new QCheckBox(QStringLiteral("Results only"), this);
  resultsOnly_->setObjectName(QStringLiteral("ResultsOnly"));
  // Toggling filters the rows already computed; nothing is compared again.
  connect(resultsOnly_, &QCheckBox::toggled, this, &DesignComparison::showRows);
  layout->addWidget(resultsOnly_);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ComparisonList"));
  list_->setAccessibleName(QStringLiteral("What differs between the two designs"));
  QStringList columns;
  for (const std::string& column : ComparisonColumns()) columns << qs(column);
  list_->setHeaderLabels(columns);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list_, 1);

  same_ = new QLabel(this);
  same_->setObjectName(QStringLiteral("NoDifferences"));
  same_->hide();
  layout->addWidget(same_);

  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("Copy Table"), this);
  copy->setObjectName(QStringLiteral("CopyComparison"));
  connect(copy, &QPushButton::clicked, this, &DesignComparison::copy);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseComparison"));
  // Hiding, not closing, keeps the window for the next comparison, and DesignComparer then stops
  // refreshing it.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  resize(shell::pixelsFromTwips(shell::CompareWindowWidth),
         shell::pixelsFromTwips(shell::CompareWindowHeight));
}

// The rows are not recomputed here; setThis must follow, as compareFile does through refresh.
void DesignComparison::setOther(const QString& name, std::vector<report::ToolResults> lists,
                                int corrections) {
  otherName_ = name;
  other_ = std::move(lists);
  QString text =
      QStringLiteral("This design (the tools' inputs and results) compared with %1").arg(name);
  if (corrections > 0)
    text +=
        QStringLiteral(", as opening it would correct it (%1 %2)")
            .arg(corrections)
            .arg(corrections == 1 ? QStringLiteral("correction") : QStringLiteral("corrections"));
  compared_->setText(text + QLatin1Char('.'));
  setWindowTitle(QStringLiteral("Design Comparison - ") + name);
}

void DesignComparison::setThis(std::vector<report::ToolResults> lists) {
  this_ = std::move(lists);
  rows_ = CompareDesigns(this_, other_);
  showRows();
}

bool DesignComparison::resultsOnly() const { return resultsOnly_->isChecked(); }

// The list and the clipboard share this section, so both show the same rows under the same filter.
report::Section DesignComparison::section() const {
  return ComparisonSection(rows_, str(otherName_), resultsOnly());
}

void DesignComparison::showRows() {
  const report::Section shown = section();
  list_->clear();
  for (const report::Part& part : shown.parts) {
    auto* heading = new QTreeWidgetItem(QStringList{qs(part.heading)});
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    list_->addTopLevelItem(heading);
    // Spanning takes effect only once the item is in the tree, so it follows addTopLevelItem.
    heading->setFirstColumnSpanned(true);
    for (const std::vector<std::string>& cells : part.cells) {
      QStringList texts;
      for (const std::string& cell : cells) texts << qs(cell);
      heading->addChild(new QTreeWidgetItem(texts));
    }
  }
  list_->expandAll();
  list_->resizeColumnToContents(0);
  same_->setText(resultsOnly()
                     ? QStringLiteral("The two designs have the same results.")
                     : QStringLiteral("The two designs have the same inputs and results."));
  // With every row filtered out or none differing, the empty list gives way to the message.
  same_->setVisible(shown.parts.empty());
}

void DesignComparison::copy() const {
  const report::Section table = section();
  // The clipboard takes ownership of the MIME data.
  auto* mime = new QMimeData;
  mime->setText(qs(report::TabSeparatedText(table)));
  // The charset keeps UTF-8 text such as "°F" intact in programs that read the HTML.
  mime->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n") +
                qs(report::SectionHtml(table)) + QStringLiteral("</body></html>\n"));
  QApplication::clipboard()->setMimeData(mime);
}

DesignComparer::DesignComparer(shell::Shell& shell)
    : QObject(&shell), shell_(shell), program_(shell) {
  setObjectName(QStringLiteral("DesignComparer"));
  connect(&shell, &shell::Shell::moduleLoaded, this, &DesignComparer::watch);
  // Modules loaded before this comparer was made are watched too; later ones come through
  // moduleLoaded.
  for (shell::ModuleId id : shell::ModuleLoadOrder)
    if (shell.module(id)) watch(id);
}

// The comparison window is made without a parent, so it is deleted here.
DesignComparer::~DesignComparer() { delete window_; }

DesignComparer* DesignComparer::of(const shell::Shell& shell) {
  return shell.findChild<DesignComparer*>(QString(), Qt::FindDirectChildrenOnly);
}

void DesignComparer::watch(shell::ModuleId id) {
  if (shell::ModuleWindow* window = shell_.module(id))
    connect(window, &shell::ModuleWindow::designChanged, this, &DesignComparer::schedule);
  // Does nothing unless the comparison window is visible.
  schedule();
}

void DesignComparer::schedule() {
  // At most one refresh waits at a time; a burst of changes yields one.
  if (!window_ || !window_->isVisible() || pending_) return;
  pending_ = true;
  // The zero delay runs after the current event is handled; tied to this object, the timer does
  // not fire after it is deleted.
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    // The window may have been closed since the refresh was scheduled.
    if (window_ && window_->isVisible()) refresh();
  });
}

void DesignComparer::refresh() { window_->setThis(ResultLists(program_.shownStates())); }

bool DesignComparer::compareWith(QWidget* parent) {
  const QString file = shell_.document().filePath();
  const QString start = file.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : QFileInfo(file).absolutePath();
  const QString path =
      openDialog_
          ? openDialog_(parent, start)
          : QFileDialog::getOpenFileName(
                parent, QStringLiteral("Compare With"), start,
                QStringLiteral("Vireloft designs (*%1);;All files (*)").arg(qs(DesignFileSuffix)));
  // A cancelled dialog compares nothing.
  if (path.isEmpty()) return false;
  return compareFile(parent, path);
}

bool DesignComparer::compareFile(QWidget* parent, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Every failure shows its reason under the file's name and returns false.
  const auto refuse = [&](const QString& reason) {
    shell::showMessage(parent, QCoreApplication::applicationName(),
                       QStringLiteral("\"%1\" could not be compared.\n\n%2").arg(name, reason));
    return false;
  };
  QFile file(path);
  if (QFileInfo(path).isDir()) return refuse(QStringLiteral("It is a folder, not a file."));
  if (!file.open(QIODevice::ReadOnly))
    return refuse(QStringLiteral("It cannot be read: %1.").arg(file.errorString()));
  // A design is never longer than the limit: more than that is not read.
  const QByteArray bytes = file.read(static_cast<qint64>(MaximumDesignFileSize) + 1);
  const DesignReading reading = ReadDesign(bytes.toStdString());
  if (!reading.design) return refuse(qs(reading.error));

  // Made on the first comparison and reused after.
  if (!window_) window_ = new DesignComparison;
  window_->setOther(name, ResultLists(SolveDesign(*reading.design)),
                    static_cast<int>(reading.corrections.size()));
  refresh();
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

void installCompareCommand(shell::ModuleWindow& window, DesignComparer& comparer) {
  auto* file = window.findChild<QMenu*>(QStringLiteral("FileMenu"));
  // A window without a menu named "FileMenu" gets no command.
  if (!file) return;
  file->addSeparator();
  QAction* compare = file->addAction(QStringLiteral("Compare With\u2026"));
  compare->setObjectName(QStringLiteral("CompareDesign"));
  // The connection ends when the comparer is deleted; the action goes with the window's menu.
  QObject::connect(compare, &QAction::triggered, &comparer,
                   [&window, &comparer] { comparer.compareWith(&window); });
}

}  // namespace vireloft::app
