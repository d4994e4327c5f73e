/*
 * Prints a grab of a window. PrintWindowImage picks the default printer and reports any failure in
 * a message box, while PrintWindowImageOn does the work on a given printer. The grab goes to the
 * clipboard first. Both the window and the page are then measured in twips, PrintedImageSize
 * chooses the printed size, and the pixmap is drawn at the page origin.
 */
#include "shell/printing.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "shell/kit/feedback.h"
#include "shell/printlayout.h"

namespace vireloft::shell {

bool PrintWindowImageOn(QWidget* window, QPrinter& printer, QString* failure) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  const QPixmap image = window->grab();
  clipboard->setPixmap(image);
  if (image.isNull()) {
    if (failure) *failure = QStringLiteral("The window image could not be taken.");
    return false;
  }

  // Window and page measured in twips: 1440 to the inch at each device's own resolution.
  const double windowDpi = window->logicalDpiX() > 0 ? window->logicalDpiX() : 96.0;
  // Dividing by devicePixelRatio gives logical pixels. For example, 1920 device pixels at ratio 2
  // and 96 dpi give 960 px, and 960 × 1440 / 96 = 14400 twips.
  const double windowWidth = image.width() / image.devicePixelRatio() * 1440.0 / windowDpi;
  const double windowHeight = image.height() / image.devicePixelRatio() * 1440.0 / windowDpi;
  const double pageWidth = printer.pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0;
  const PrintedSize size = PrintedImageSize(pageWidth, windowWidth, windowHeight);

  QPainter painter;
  if (!painter.begin(&printer)) {
    if (failure) *failure = QStringLiteral("The printer could not start the print job.");
    return false;
  }
  // Converts twips back to printer dots. At 1200 dpi, one twip is 1200/1440 ≈ 0.833 dots.
  const double dotsPerTwip = printer.resolution() / 1440.0;
  painter.drawPixmap(QRectF(0, 0, size.width * dotsPerTwip, size.height * dotsPerTwip), image,
                     QRectF(image.rect()));
  if (!painter.end()) {
    if (failure) *failure = QStringLiteral("The print job could not be completed.");
    return false;
  }
  return true;
}

void PrintWindowImage(QWidget* window) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  QString failure;
  if (defaultPrinter.isNull()) {
    // Even without a printer, the grab still goes to the clipboard.
    QApplication::clipboard()->setPixmap(window->grab());
    failure = QStringLiteral(
        "No default printer is set up, so the window was not printed. "
        "Its image has been placed on the clipboard.");
  } else {
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (PrintWindowImageOn(window, printer, &failure)) return;
  }
  // Reached only on a failure; a successful print returns above without a message.
  showMessage(window, QStringLiteral("Print Screen"), failure);
}

}  // namespace vireloft::shell
