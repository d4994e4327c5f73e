// Draws the program's icon for the desktop: vireloft.svg and 48 and 256 pixel PNGs.
//   vireloft_icons <output folder>

#include "shell/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

// Tries every file even after one fails, since each step runs before its result joins ok, and
// exits with 1 if any file could not be written.
int main(int argc, char* argv[]) {
  // Offscreen lets it run with no display, unless the caller named a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  bool ok = true;

  QSvgGenerator svg;
  svg.setFileName(folder.filePath(QStringLiteral("vireloft.svg")));
  svg.setSize(QSize(64, 64));
  // Size and view box match the 64 given to drawProgramIcon, so the drawing fills the picture.
  svg.setViewBox(QRect(0, 0, 64, 64));
  svg.setTitle(QStringLiteral("Vireloft"));
  QPainter svgPainter;
  ok = svgPainter.begin(&svg) && ok;
  vireloft::shell::drawProgramIcon(svgPainter, 64);
  ok = svgPainter.end() && ok;

  for (int size : {48, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so it is cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    vireloft::shell::drawProgramIcon(p, size);
    p.end();
    ok = image.save(folder.filePath(QStringLiteral("vireloft-%1.png").arg(size))) && ok;
  }
  return ok ? 0 : 1;
}
