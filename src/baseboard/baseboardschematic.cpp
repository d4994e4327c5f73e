#include "baseboard/baseboardschematic.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "shell/kit/colours.h"

namespace vireloft::baseboard {
namespace {

// The schematic fills the width of a module window's area (792 px less the frame margins) and
// leaves the rest of its height to the warning panels below it.
constexpr int Width = 780;
constexpr int Height = 284;
constexpr int RowHeight = 26;    // fields, lists and buttons
constexpr int LabelHeight = 20;  // captions and result labels
constexpr int LabelDrop = 3;     // a caption's offset below the top of its field

constexpr double PipeY = 100;    // the supply pipe
constexpr double ReturnY = 246;  // the return pipe
constexpr double RiserX = 772;   // the far end of the loop
constexpr double PipeWidth = 5;
constexpr int FirstSlotX = 256;       // left edge of baseboard position 1
constexpr int SlotPitch = 126;        // from one position to the next
constexpr double ThermometerX = 106;  // in a slot: the thermometer at the outlet
constexpr double ThermometerLength = 22;
constexpr double BulbRadius = 4;

const QRectF BoilerBox(6, 120, 128, 136);

// A caption, a control and an optional unit on one line starting at x.
CaptionedControl line(int x, int y, int captionWidth, int controlWidth, int unitWidth = 0) {
  CaptionedControl c;
  c.caption = QRect(x, y + LabelDrop, captionWidth, LabelHeight);
  c.control = QRect(x + captionWidth + 2, y, controlWidth, RowHeight);
  if (unitWidth > 0) c.unit = QRect(c.control.right() + 3, y + LabelDrop, unitWidth, LabelHeight);
  return c;
}

SchematicSlot slotAt(int k) {
  const int x = FirstSlotX + SlotPitch * k;
  const int pipe = static_cast<int>(PipeY);
  SchematicSlot s;
  s.dataButton = QRect(x, pipe - 62, 112, RowHeight);
  s.roomName = QRect(x, pipe - 34, 118, LabelHeight);
  s.baseboard = QRectF(x + 2, PipeY - 9, 90, 18);
  s.thermometer =
      QLineF(x + ThermometerX, PipeY + PipeWidth / 2, x + ThermometerX, PipeY + ThermometerLength);
  const int bulbBottom = static_cast<int>(PipeY + ThermometerLength + BulbRadius);
  s.outletTemperature = QRect(x + 82, bulbBottom + 4, 48, LabelHeight - 2);
  s.length = QRect(x, pipe + 11, 100, LabelHeight - 2);
  return s;
}

}  // namespace

SchematicLayout schematicLayout(int baseboardCount) {
  SchematicLayout l;
  l.size = QSize(Width, Height);
  l.baseboardCount = std::clamp(baseboardCount, 1, SchematicSlots);
  l.pipeY = PipeY;
  l.returnY = ReturnY;

  // System inputs along the top.
  l.zones = line(0, 0, 180, 32);
  l.zoneNumber = line(230, 0, 100, 32);
  l.zoneNumber.unit = QRect(l.zoneNumber.control.right() + 2, 0, 18, RowHeight);
  l.rooms = line(400, 0, 172, 32);

  // The boiler end: fluid and supply temperature above the boiler, the load inside it.
  l.fluid = line(0, 32, 66, 176);
  l.supply = line(0, 62, 90, 40, 28);
  l.boiler = BoilerBox;
  const QPointF boilerOutlet(BoilerBox.left() + 64, BoilerBox.top());
  l.supplyPipe << boilerOutlet << QPointF(boilerOutlet.x(), PipeY) << QPointF(RiserX, PipeY);
  l.riser = QLineF(RiserX, PipeY, RiserX, ReturnY);
  l.returnPipe << QPointF(RiserX, ReturnY) << QPointF(BoilerBox.right(), ReturnY);
  l.fluidInPipe = QRect(142, static_cast<int>(PipeY) + 6, 100, LabelHeight - 2);
  l.systemLoadCaption = QRect(12, 128, 116, 38);
  l.systemLoad = QRect(12, 170, 116, LabelHeight);
  l.systemLoadUnit = QRect(12, 192, 116, LabelHeight - 2);

  // The circulator on the return pipe, its flow above it and its list below.
  l.circulator = QPointF(190, ReturnY);
  l.circulatorRadius = 12;
  const int circulatorTop = static_cast<int>(ReturnY - l.circulatorRadius);
  l.flowCaption = QRect(142, circulatorTop - 40, 100, LabelHeight - 2);
  l.flow = QRect(142, circulatorTop - 21, 100, LabelHeight);
  l.circulatorList = line(0, Height - RowHeight, 62, 210);

  for (int k = 0; k < SchematicSlots; ++k) l.positions[static_cast<std::size_t>(k)] = slotAt(k);

  // Inside the loop: the zone's totals, and its piping.
  for (int i = 0; i < 3; ++i)
    l.totals[static_cast<std::size_t>(i)] = line(262, 152 + 29 * i, 186, 64, 46);
  l.pipeSizeCaption = QRect(590, 152 + LabelDrop, 176, LabelHeight);
  l.pipeSize = QRect(590, 178, 176, LabelHeight);
  l.pipingButton = QRect(590, 206, 112, RowHeight);
  return l;
}

BaseboardSchematic::BaseboardSchematic(QWidget* parent)
    : QWidget(parent), layout_(schematicLayout(1)) {
  setFixedSize(layout_.size);
  // The captions and results on the schematic are ink on its paper, in every theme.
  shell::kit::onPaper(this);
}

void BaseboardSchematic::setBaseboardCount(int count) {
  const int drawn = std::clamp(count, 1, SchematicSlots);
  if (drawn == layout_.baseboardCount) return;
  layout_ = schematicLayout(drawn);
  ++pictureChanges_;
  update();
}

// The controls on the schematic repaint it under them whenever they change: it is drawn again only
// when it shows another number of baseboards, and copied otherwise.
void BaseboardSchematic::paintEvent(QPaintEvent* event) {
  picture_.paint(this, event->region(), static_cast<quint64>(pictureChanges_), [this](QPainter& p) {
    p.fillRect(rect(), shell::kit::pictureColours().paper);
    // The boiler on the window's own colour, so that the texts inside stay
    // readable.
    paintSchematic(p, layout_, shell::kit::pictureColours().paper);
  });
}

void BaseboardSchematic::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  picture_.hidden(this);
}

void paintSchematic(QPainter& p, const SchematicLayout& l, const QColor& boilerFill) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor outline = shell::kit::pictureColours().ink;
  const QColor supply(205, 60, 45);
  const QColor returning(45, 105, 200);

  // Pipes: supply out of the boiler's top and along the baseboards, return back along the bottom.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(supply, PipeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(l.supplyPipe);
  QLinearGradient cooling(l.riser.p1(), l.riser.p2());
  cooling.setColorAt(0, supply);
  cooling.setColorAt(1, returning);
  p.setPen(QPen(QBrush(cooling), PipeWidth, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(l.riser);
  p.setPen(QPen(returning, PipeWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawPolyline(l.returnPipe);

  // Flow direction: an arrow head on each run.
  const auto arrow = [&p](QPointF tip, QPointF along, const QColor& colour) {
    const QPointF across(-along.y(), along.x());
    QPolygonF head;
    head << tip << tip - along * 9 + across * 5 << tip - along * 9 - across * 5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
  };
  arrow(QPointF(l.supplyPipe[1].x() + 40, l.pipeY), QPointF(1, 0), supply);
  arrow(QPointF(l.riser.x1(), (l.pipeY + l.returnY) / 2 + 6), QPointF(0, 1), returning);
  arrow(QPointF(l.circulator.x() + 60, l.returnY), QPointF(-1, 0), returning);

  // Boiler: an outline on the paper, so that the texts inside read as the others do, with the
  // system load written inside it.
  p.setPen(QPen(QColor(150, 45, 35), 3));
  p.setBrush(boilerFill);
  p.drawRoundedRect(l.boiler, 6, 6);
  // Its burner: a flame, orange outside and yellow at the heart.
  const auto flame = [](QPointF base, double width, double height) {
    QPainterPath path;
    path.moveTo(base);
    path.cubicTo(base + QPointF(-width, 0), base + QPointF(-width * 0.4, -height * 0.55),
                 base + QPointF(0, -height));
    path.cubicTo(base + QPointF(width * 0.4, -height * 0.55), base + QPointF(width, 0), base);
    return path;
  };
  const QPointF burner(l.boiler.center().x(), l.boiler.bottom() - 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 120, 30));
  p.drawPath(flame(burner, 18, 34));
  p.setBrush(QColor(255, 205, 60));
  p.drawPath(flame(burner, 9, 18));

  // Circulator: a circle with the pumping direction inside.
  const double r = l.circulatorRadius;
  p.setPen(QPen(outline, 2));
  p.setBrush(QColor(235, 235, 235));
  p.drawEllipse(l.circulator, r, r);
  p.setBrush(outline);
  QPolygonF impeller;
  impeller << l.circulator + QPointF(-r * 0.6, 0) << l.circulator + QPointF(r * 0.4, -r * 0.5)
           << l.circulator + QPointF(r * 0.4, r * 0.5);
  p.drawPolygon(impeller);

  // Baseboards in series, each with a thermometer at its outlet.
  for (int k = 0; k < l.baseboardCount; ++k) {
    const SchematicSlot& s = l.positions[static_cast<std::size_t>(k)];
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(228, 228, 222));
    p.drawRoundedRect(s.baseboard, 3, 3);
    p.setPen(QPen(outline.lighter(140), 1));
    for (double x = s.baseboard.left() + 6; x < s.baseboard.right() - 3; x += 5)
      p.drawLine(QPointF(x, s.baseboard.top() + 3), QPointF(x, s.baseboard.bottom() - 3));
    p.setPen(QPen(outline, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s.thermometer);
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(215, 40, 40));
    p.drawEllipse(s.thermometer.p2(), BulbRadius, BulbRadius);
  }
  p.restore();
}

void paintZonePaper(QPainter& p, const ZonePicture& zone, const QFont& font) {
  const SchematicLayout l = schematicLayout(static_cast<int>(zone.baseboards.size()));
  const shell::kit::ReportColours colours = shell::kit::reportColours();
  p.save();
  p.fillRect(QRect(QPoint(0, 0), l.size), colours.paper);
  paintSchematic(p, l, colours.paper);
  p.setPen(colours.ink);
  QFont bold = font;
  bold.setBold(true);
  const auto write = [&p](const QRectF& box, const std::string& text, int align) {
    p.drawText(box, align | Qt::TextDontClip, QString::fromStdString(text));
  };
  const int left = Qt::AlignLeft | Qt::AlignVCenter;
  const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
  p.setFont(bold);
  write(l.zones.caption, zone.title, left);
  write(QRectF(l.zones.caption.left(), l.fluid.caption.top(), 250, l.fluid.caption.height()),
        zone.fluid, left);
  p.setFont(font);
  write(QRectF(l.supply.caption.left(), l.supply.caption.top(), 250, l.supply.caption.height()),
        zone.supply, left);
  write(l.systemLoadCaption, "System load", centre);
  p.setFont(bold);
  write(l.systemLoad, zone.systemLoad, centre);
  p.setFont(font);
  write(l.flowCaption, "Flow", centre);
  p.setFont(bold);
  write(l.flow, zone.flow, centre);
  p.setFont(font);
  write(QRectF(l.circulatorList.caption.left(), l.circulatorList.caption.top(), 300,
               l.circulatorList.caption.height()),
        "Circulator: " + zone.circulator, left);
  for (std::size_t k = 0; k < zone.baseboards.size() && k < l.positions.size(); ++k) {
    const SchematicSlot& s = l.positions[k];
    const ZonePicture::Baseboard& b = zone.baseboards[k];
    p.setFont(bold);
    write(s.roomName, b.room, left);
    p.setFont(font);
    write(s.length, "Length " + b.length, left);
    write(s.outletTemperature, b.leaving, left);
  }
  for (std::size_t i = 0; i < zone.totals.size() && i < l.totals.size(); ++i) {
    const CaptionedControl& line = l.totals[i];
    write(QRectF(line.caption.left(), line.caption.top(), 300, line.caption.height()),
          zone.totals[i], left);
  }
  write(l.pipeSizeCaption, "Piping", left);
  write(QRectF(l.pipeSize.left(), l.pipeSize.top(), 180, 40), zone.piping,
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  p.restore();
}

}  // namespace vireloft::baseboard
