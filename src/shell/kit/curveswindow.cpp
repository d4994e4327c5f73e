/*
 * Runs the curves window as a separate top-level window. It wraps a kit::CurvesChart in a chart
 * view, with result labels below for the operating point and the branch flows, plus copy and save
 * commands. A checkable action drives visibility: checking it calls open and unchecking hides. An
 * event filter on the owner hides the window and brings it back along with its simulator window.
 * curves_ holds the last curves given, so that captionLines, the PNG picture and the SVG can write
 * the same texts under the chart. themeDark_ records the theme last applied, so the chart is
 * restyled only when the palette's darkness flips.
 */
#include "shell/kit/curveswindow.h"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "shell/kit/colours.h"
#include "shell/kit/feedback.h"
#include "shell/kit/filesaving.h"
#include "shell/kit/frames.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/placement.h"
#include "shell/kit/qtext.h"
#include "shell/kit/results.h"
#include "shell/kit/sizes.h"
#include "text/curvetexts.h"

namespace vireloft::shell {
namespace {

constexpr int FlowSpacing = 24;   // px between the flows of the branches
constexpr int CaptionMargin = 8;  // px around the texts under the chart in its picture
const QString SaveTitle = QStringLiteral("Save Chart");

// Returns the chosen path, or an empty string when the dialog is cancelled.
QString askForFile(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, SaveTitle);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(
      {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // The default suffix follows the chosen filter, so a bare name gets ".svg" under the SVG filter
  // and ".png" otherwise.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    dialog.setDefaultSuffix(f.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg")
                                                                : QStringLiteral("png"));
  });
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

// Makes the folder `path` (with the folders above it) where it does not exist; why it could not,
// naming the folder, when it could not.
QString makeFolder(const QString& path) {
  // Returns an empty string both when the folder already exists and when mkpath succeeds; only a
  // failure yields text.
  const QFileInfo folder(path);
  if (folder.isDir()) return {};
  if (QDir().mkpath(path)) return {};
  // The nearest part of the path that exists tells why.
  QFileInfo existing = folder;
  // Climbs to the parent folder until it reaches a path that exists or the root, where a path's
  // absolute path equals itself. For example, if /a is a file, making /a/b/c stops at /a and
  // reports that /a is a file.
  while (!existing.exists() && existing.absolutePath() != existing.absoluteFilePath())
    existing = QFileInfo(existing.absolutePath());
  const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
  if (existing.exists() && !existing.isDir())
    return QStringLiteral("the folder %1 cannot be made: %2 is a file")
        .arg(shown, QDir::toNativeSeparators(existing.absoluteFilePath()));
  if (existing.exists() && !existing.isWritable())
    return QStringLiteral("the folder %1 cannot be made: %2 may not be written to")
        .arg(shown, QDir::toNativeSeparators(existing.absoluteFilePath()));
  return QStringLiteral("the folder %1 cannot be made").arg(shown);
}

}  // namespace

CurvesWindow::CurvesWindow(QWidget* owner, const QString& name, const QString& title)
    : QWidget(owner, Qt::Window), owner_(owner) {
  setObjectName(name);
  setWindowTitle(title);
  // Closing this window must not end the program even when it is the last one shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  kit::closeOnEscape(this);

  showAction_ = new QAction(QStringLiteral("Pump and System Curves"), this);
  showAction_->setObjectName(QStringLiteral("ShowCurves"));
  showAction_->setCheckable(true);
  showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  // WindowShortcut together with the addAction on the next line makes Ctrl+K work while this
  // window has focus; the simulator's menu gives it the same reach there.
  showAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(showAction_);  // Ctrl+K hides the chart from its own window too
  connect(showAction_, &QAction::toggled, this, [this](bool wanted) {
    if (wanted) {
      open();
    } else {
      hide();
    }
  });

  // themeDark_ is still -1, so this call always records a theme. It restyles the chart only when
  // the palette is dark, since the chart is built light.
  applyTheme();
  view_ = new QChartView(plot_.chart(), this);
  view_->setObjectName(QStringLiteral("CurvesChart"));
  view_->setRenderHint(QPainter::Antialiasing);

  operatingPoint_ = new kit::ResultLabel(this);
  operatingPoint_->setObjectName(QStringLiteral("OperatingPointText"));
  flowRow_ = new QWidget(this);
  flowRow_->setObjectName(QStringLiteral("CurveFlows"));
  auto* flows = new QHBoxLayout(flowRow_);
  flows->setContentsMargins(0, 0, 0, 0);
  flows->setSpacing(FlowSpacing);
  // The row ends in a stretch, so flow labels inserted before it stay packed to the left.
  flows->addStretch(1);
  flowRow_->hide();

  QPushButton* copy =
      kit::commandButton(this, QStringLiteral("CopyChart"), QStringLiteral("Copy Chart"));
  QPushButton* save =
      kit::commandButton(this, QStringLiteral("SaveChart"), QStringLiteral("Save Chart\u2026"));
  connect(copy, &QPushButton::clicked, this, &CurvesWindow::copyChart);
  connect(save, &QPushButton::clicked, this, &CurvesWindow::saveChart);

  auto* column = new QVBoxLayout(this);
  column->addWidget(view_, 1);
  column->addWidget(operatingPoint_);
  column->addWidget(flowRow_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(save);
  column->addLayout(buttons);

  setMinimumSize(pixelsFromTwips(CurvesWindowLeast), pixelsFromTwips(CurvesWindowLeastHeight));
  kit::resizeToFit(this,
                   QSize(pixelsFromTwips(CurvesWindowWidth), pixelsFromTwips(CurvesWindowHeight)));
  // The default chooser suggests the user's Pictures folder and the window's object name with
  // ".png"; tests replace it through setFileChooser.
  chooseFile_ = [this](QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return askForFile(parent, QDir(folder).filePath(objectName() + QStringLiteral(".png")));
  };
  // Lets eventFilter see the simulator window being shown and hidden.
  owner_->installEventFilter(this);
}

void CurvesWindow::applyTheme() {
  const bool dark = kit::isDark(QApplication::palette(this));
  // Skipped when the darkness has not changed, because applying a theme restyles every series.
  if (themeDark_ == static_cast<int>(dark)) return;
  themeDark_ = static_cast<int>(dark);
  plot_.applyTheme(dark);
}

void CurvesWindow::setCurves(const models::PumpSystemCurves& curves) {
  curves_ = curves;
  plot_.setCurves(curves);
  const models::CurvePoint& op = curves.operatingPoint;
  operatingPoint_->setResult(qs(text::OperatingPointText(op.flow, op.head)));
  // Labels are reused by index and created only as needed. When there are fewer flows than labels,
  // the extra labels are hidden rather than deleted: for example, 3 labels and 2 flows hide label
  // 2.
  for (std::size_t i = 0; i < curves.flows.size(); ++i) {
    const models::FlowShare& share = curves.flows[i];
    kit::ResultLabel* label = flowLabel(i);
    label->setResult(qs(text::FlowShareText(share.name, share.on, share.flow)));
    label->show();
  }
  for (std::size_t i = curves.flows.size(); i < flowLabels_.size(); ++i) flowLabels_[i]->hide();
  flowRow_->setVisible(!curves.flows.empty());
}

kit::ResultLabel* CurvesWindow::flowLabel(std::size_t i) {
  // Creates every missing label up to index i, each named by its index, so that i is always valid
  // on return.
  while (flowLabels_.size() <= i) {
    auto* label = new kit::ResultLabel(flowRow_);
    label->setObjectName(arrayName("CurveFlow", static_cast<int>(flowLabels_.size())));
    auto* row = static_cast<QHBoxLayout*>(flowRow_->layout());
    // Inserting at count() - 1 places the label before the row's closing stretch.
    row->insertWidget(row->count() - 1, label);  // before the closing stretch
    flowLabels_.push_back(label);
  }
  return flowLabels_[i];
}

QStringList CurvesWindow::captionLines() const {
  // Always two lines, the subject and the operating point. A third line appears only when there
  // are flows, all on one line separated by four spaces.
  QStringList lines{
      qs(text::ChartSubjectText(curves_.subject, curves_.circulator)),
      qs(text::OperatingPointText(curves_.operatingPoint.flow, curves_.operatingPoint.head))};
  QStringList flows;
  for (const models::FlowShare& share : curves_.flows)
    flows << qs(text::FlowShareText(share.name, share.on, share.flow));
  if (!flows.isEmpty()) lines << flows.join(QStringLiteral("    "));
  return lines;
}

int CurvesWindow::captionHeight() const {
  // For example, 3 lines at a line spacing of 16 px give 2 × 8 + 3 × 16 = 64 px.
  return 2 * CaptionMargin +
         static_cast<int>(captionLines().size()) * QFontMetrics(font()).lineSpacing();
}

void CurvesWindow::paintCaption(QPainter& painter, const QRect& band) const {
  // themeDark_ of -1 counts as light. The band is filled first so the texts sit on the chart's own
  // background colour.
  const kit::ChartColours colours = kit::chartColours(themeDark_ == 1);
  painter.fillRect(band, colours.paper);
  painter.setPen(colours.ink);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  int y = band.top() + CaptionMargin;
  for (const QString& line : captionLines()) {
    painter.drawText(QRect(band.left() + CaptionMargin, y, band.width() - 2 * CaptionMargin,
                           metrics.lineSpacing()),
                     Qt::AlignLeft | Qt::AlignVCenter, line);
    y += metrics.lineSpacing();
  }
}

QImage CurvesWindow::chartImage() const {
  const QImage chart = view_->grab().toImage();
  // The grab is in device pixels. The new image is scaled by the same ratio and marked with it, so
  // painting uses logical coordinates: for example, a 600 × 400 view with a 64 px caption at ratio
  // 2 gives a 1200 × 928 pixel image.
  const qreal ratio = chart.devicePixelRatio();
  const QSize size(view_->width(), view_->height() + captionHeight());
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.drawImage(QPoint(0, 0), chart);
  paintCaption(painter, QRect(0, view_->height(), size.width(), captionHeight()));
  painter.end();
  return image;
}

void CurvesWindow::copyChart() { QGuiApplication::clipboard()->setImage(chartImage()); }

// view_->render draws the chart as vector graphics, the caption is drawn below it at the view's
// height, and the caption lines also go into the SVG description. Returns false when painting
// cannot begin, and otherwise whatever end() reports.
bool CurvesWindow::writeSvg(QIODevice& device) const {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  const QSize size(view_->width(), view_->height() + captionHeight());
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(windowTitle());
  svg.setDescription(captionLines().join(QLatin1Char('\n')));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  view_->render(&painter);
  paintCaption(painter, QRect(0, view_->height(), size.width(), captionHeight()));
  return painter.end();
}

bool CurvesWindow::saveChart() {
  QString name = chooseFile_ ? chooseFile_(this) : QString();
  if (name.isEmpty()) return false;
  const QString suffix = QFileInfo(name).suffix();
  // Any suffix other than svg or png, compared without case, gets ".png" appended: "chart.jpg"
  // becomes "chart.jpg.png", while "Chart.SVG" is written as SVG.
  const bool svg = suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
  if (!svg && suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0)
    name += QStringLiteral(".png");
  // A folder that does not exist yet is made; the picture is made whole in memory, then saved in
  // the file's place.
  QString problem = makeFolder(QFileInfo(name).absolutePath());
  if (problem.isEmpty()) {
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    // Each step yields a problem text, and empty means it succeeded; only after the folder and the
    // drawing both succeed is saveFile called with the whole buffer.
    if (!(svg ? writeSvg(picture) : chartImage().save(&picture, "PNG")))
      problem = QStringLiteral("the chart could not be drawn");
    else
      problem = kit::saveFile(name, picture.data());
  }
  if (problem.isEmpty()) return true;
  // The path and the reason are joined into one sentence, for example "The chart could not be
  // saved to …: the chart could not be drawn."
  showMessage(this, SaveTitle,
              QStringLiteral("The chart could not be saved to %1: %2.")
                  .arg(QDir::toNativeSeparators(name), problem));
  return false;
}

void CurvesWindow::open() {
  // Does nothing while the simulator window is hidden; eventFilter opens the window later if the
  // item is still checked.
  if (!owner_->isVisible()) return;  // it comes with its simulator window
  // A saved place wins. Without one, the window is placed beside its owner only if it has never
  // been moved, so a position set earlier is kept.
  if (!place_.isEmpty()) {
    restoreGeometry(place_);
  } else if (!testAttribute(Qt::WA_Moved)) {
    kit::placeBeside(this, owner_);  // the chart beside its simulator, both in sight
  }
  show();
  raise();
}

void CurvesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  applyTheme();
  // Only a show made by the program, not one from the window system such as restoring from
  // minimized, asks the owner for the latest curves.
  if (!event->spontaneous()) emit wanted();
}

void CurvesWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The geometry is saved only for hides made by the program, so open can restore it.
  if (!event->spontaneous()) place_ = saveGeometry();
}

void CurvesWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Unchecking the item keeps it in step with the closed window; its toggled handler then calls
  // hide.
  showAction_->setChecked(false);
}

void CurvesWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The theme is checked again on any palette change; showEvent also checks it, which catches
  // changes made while the window was hidden.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    applyTheme();
}

bool CurvesWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only hides and shows made by the program are followed, so minimizing the simulator does not
  // close or reopen this window.
  if (watched == owner_ && !event->spontaneous()) {
    // The chart goes and comes with its simulator window; its item stays checked meanwhile.
    if (event->type() == QEvent::Hide && isVisible()) hide();
    if (event->type() == QEvent::Show && showAction_->isChecked() && !isVisible()) open();
  }
  // The base filter does not consume the event, so the owner still receives its own show and hide
  // events.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vireloft::shell
