/*
 * Qt Test checks of schematicLayout and the BaseboardSchematic widget. For a given baseboard
 * count, every control must get a non-empty place of its own inside the layout's size, clear of
 * the pipes, the boiler outline and the baseboards. The pipes must form one closed loop, and the
 * baseboards must sit in order along the supply run. The count may change the drawing but no
 * control's rectangle. The widget must draw again only when the count changes, while a child
 * label's repaint reuses the existing drawing. controls() flattens a layout into named rectangles
 * in a fixed order, so two layouts can be compared entry by entry.
 */
#include "baseboard/baseboardschematic.h"

#include <QLabel>
#include <QPolygonF>

#include "support/uitest.h"

using vireloft::baseboard::BaseboardSchematic;
using vireloft::baseboard::CaptionedControl;
using vireloft::baseboard::SchematicLayout;
using vireloft::baseboard::schematicLayout;
using vireloft::baseboard::SchematicSlot;
using vireloft::baseboard::SchematicSlots;

namespace {

// name is used as the failure message when a check on rect fails.
struct Named {
  QString name;
  QRect rect;
};

// Appends the caption, then the control. The unit is added only when it is not a null QRect, so
// lines without a unit do not fail the non-empty check.
void add(QList<Named>& list, const QString& name, const CaptionedControl& line) {
  list << Named{name + QStringLiteral(" caption"), line.caption} << Named{name, line.control};
  if (!line.unit.isNull()) list << Named{name + QStringLiteral(" unit"), line.unit};
}

// Every control the layout places, by what it is.
QList<Named> controls(const SchematicLayout& l) {
  QList<Named> list;
  add(list, QStringLiteral("zones"), l.zones);
  add(list, QStringLiteral("zone number"), l.zoneNumber);
  add(list, QStringLiteral("rooms"), l.rooms);
  add(list, QStringLiteral("fluid"), l.fluid);
  add(list, QStringLiteral("supply"), l.supply);
  add(list, QStringLiteral("circulator list"), l.circulatorList);
  // Three total lines, listed as total 0 to total 2.
  for (int i = 0; i < 3; ++i) add(list, QStringLiteral("total %1").arg(i), l.totals[i]);
  list << Named{QStringLiteral("fluid in pipe"), l.fluidInPipe}
       << Named{QStringLiteral("system load caption"), l.systemLoadCaption}
       << Named{QStringLiteral("system load"), l.systemLoad}
       << Named{QStringLiteral("system load unit"), l.systemLoadUnit}
       << Named{QStringLiteral("flow caption"), l.flowCaption}
       << Named{QStringLiteral("flow"), l.flow}
       << Named{QStringLiteral("pipe size caption"), l.pipeSizeCaption}
       << Named{QStringLiteral("pipe size"), l.pipeSize}
       << Named{QStringLiteral("piping button"), l.pipingButton};
  // Lists every one of the SchematicSlots positions whatever baseboardCount is. This keeps lists
  // built for different counts the same length and in the same order.
  for (int k = 0; k < SchematicSlots; ++k) {
    const SchematicSlot& s = l.positions[static_cast<std::size_t>(k)];
    list << Named{QStringLiteral("button %1").arg(k), s.dataButton}
         << Named{QStringLiteral("room name %1").arg(k), s.roomName}
         << Named{QStringLiteral("length %1").arg(k), s.length}
         << Named{QStringLiteral("outlet %1").arg(k), s.outletTemperature};
  }
  return list;
}

}  // namespace

class BaseboardSchematicTest : public QObject {
  Q_OBJECT

 private slots:
  // Each rectangle must be non-empty and inside the bounds from (0,0) to l.size. Every pair is
  // compared, and a failure names both controls.
  void everyControlHasAPlaceOfItsOwnOnTheSchematic() {
    const SchematicLayout l = schematicLayout(4);
    const QRect bounds(QPoint(0, 0), l.size);
    const QList<Named> list = controls(l);
    for (int i = 0; i < list.size(); ++i) {
      QVERIFY2(!list[i].rect.isEmpty(), qPrintable(list[i].name));
      QVERIFY2(bounds.contains(list[i].rect), qPrintable(list[i].name));
      for (int j = i + 1; j < list.size(); ++j)
        QVERIFY2(!list[i].rect.intersects(list[j].rect),
                 qPrintable(list[i].name + QStringLiteral(" / ") + list[j].name));
    }
    // No control sits on a pipe, the boiler's outline or a baseboard.
    for (const Named& c : list) {
      // The system load caption, value and unit belong inside the boiler outline shrunk by 2 px on
      // each side, so they skip the checks that keep controls off the boiler and pipes.
      if (c.name.startsWith(QStringLiteral("system load"))) {
        QVERIFY2(l.boiler.adjusted(2, 2, -2, -2).contains(QRectF(c.rect)), qPrintable(c.name));
        continue;
      }
      QVERIFY2(!QRectF(c.rect).intersects(l.boiler), qPrintable(c.name));
      const QRectF rect(c.rect);
      // A band 3 px above and below pipeY, to the right of the supply pipe's second point, is the
      // horizontal supply run. No control may cross it.
      QVERIFY2(!(rect.top() < l.pipeY + 3 && rect.bottom() > l.pipeY - 3 &&
                 rect.right() > l.supplyPipe[1].x()),
               qPrintable(c.name));
      // The same 3 px band around returnY, left of the riser, is the return run.
      QVERIFY2(!(rect.top() < l.returnY + 3 && rect.bottom() > l.returnY - 3 &&
                 rect.left() < l.riser.x1()),
               qPrintable(c.name));
      // Near the riser, within 2 px of its x or to its right, a control must end above pipeY.
      QVERIFY2(rect.right() < l.riser.x1() - 2 || rect.bottom() < l.pipeY, qPrintable(c.name));
      for (const SchematicSlot& s : l.positions)
        QVERIFY2(!rect.intersects(s.baseboard), qPrintable(c.name));
    }
  }

  // The loop is checked in flow order: out of the boiler's top, along the supply pipe, down the
  // riser, and back along the return pipe into the boiler's right side.
  void thePipesMakeOneClosedLoopThroughBoilerBaseboardsAndCirculator() {
    const SchematicLayout l = schematicLayout(4);
    // Supply out of the boiler's top, up to the pipe, along to the riser; the riser down to the
    // return pipe; the return pipe back into the boiler's side.
    QCOMPARE(l.supplyPipe.front().y(), l.boiler.top());
    QVERIFY(l.supplyPipe.front().x() > l.boiler.left() &&
            l.supplyPipe.front().x() < l.boiler.right());
    // The supply pipe ending at the riser's first point and the return pipe starting at its second
    // point is what closes the loop.
    QCOMPARE(l.supplyPipe.back(), l.riser.p1());
    QCOMPARE(l.supplyPipe.back().y(), l.pipeY);
    QCOMPARE(l.returnPipe.front(), l.riser.p2());
    QCOMPARE(l.returnPipe.front().y(), l.returnY);
    QCOMPARE(l.returnPipe.back().x(), l.boiler.right());
    QVERIFY(l.returnY > l.boiler.top() && l.returnY < l.boiler.bottom());
    // The circulator sits on the return pipe between the boiler and the baseboards' end, with
    // its flow rate above it.
    QCOMPARE(l.circulator.y(), l.returnY);
    QVERIFY(l.circulator.x() - l.circulatorRadius > l.boiler.right());
    QVERIFY(l.flow.bottom() < l.circulator.y() - l.circulatorRadius);
    QVERIFY(l.flowCaption.bottom() < l.flow.top());
    QVERIFY(l.flow.left() < l.circulator.x() && l.flow.right() > l.circulator.x());
    // Its list is below the loop.
    QVERIFY(l.circulatorList.control.top() > l.returnY);
    // The supply temperature labels the supply pipe, above it.
    QVERIFY(l.supply.control.bottom() < l.pipeY);
  }

  void eachBaseboardSitsOnTheSupplyPipeWithItsControlsAroundIt() {
    const SchematicLayout l = schematicLayout(4);
    // Starts at the supply pipe's second point, then moves to each slot's thermometer x. This
    // makes every baseboard start after the one before it.
    double previousRight = l.supplyPipe[1].x();
    for (int k = 0; k < SchematicSlots; ++k) {
      const SchematicSlot& s = l.positions[static_cast<std::size_t>(k)];
      // On the pipe, in loop order, inside the supply run.
      QCOMPARE(s.baseboard.center().y(), l.pipeY);
      QVERIFY(s.baseboard.left() > previousRight);
      QVERIFY(s.baseboard.right() < l.riser.x1());
      // Button, then room name above it; length below it.
      QVERIFY(s.dataButton.bottom() < s.roomName.top());
      QVERIFY(s.roomName.bottom() < s.baseboard.top());
      QVERIFY(s.length.top() > s.baseboard.bottom());
      QVERIFY(s.dataButton.left() < s.baseboard.center().x() &&
              s.dataButton.right() > s.baseboard.center().x());
      // The thermometer at the outlet, from the pipe down, the temperature under its bulb.
      const QLineF& t = s.thermometer;
      QVERIFY(t.x1() > s.baseboard.right());
      QCOMPARE(t.x1(), t.x2());
      // The thermometer's top must be within 4 px of the pipe, and it must run downward from
      // there.
      QVERIFY(qAbs(t.y1() - l.pipeY) < 4);
      QVERIFY(t.y2() > t.y1());
      QVERIFY(s.outletTemperature.top() > t.y2());
      QVERIFY(qAbs(QRectF(s.outletTemperature).center().x() - t.x1()) < 1);
      // The next baseboard starts after this one's thermometer.
      previousRight = t.x1();
    }
  }

  // A count of 0 is drawn as 1 and a count of 7 as 4; counts in between are drawn as asked.
  void theCountChangesThePictureButMovesNoControl_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawn");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("seven") << 7 << 4;
  }
  void theCountChangesThePictureButMovesNoControl() {
    QFETCH(int, asked);
    QFETCH(int, drawn);
    const SchematicLayout l = schematicLayout(asked);
    QCOMPARE(l.baseboardCount, drawn);
    const QList<Named> here = controls(l);
    const QList<Named> four = controls(schematicLayout(4));
    // The controls are compared index by index, which works because controls() always lists them
    // in the same order.
    for (int i = 0; i < here.size(); ++i) QCOMPARE(here[i].rect, four[i].rect);
  }

  // pictureChanges counts changes of the drawn count. Setting 1 over the initial 1 does nothing. 9
  // is limited to 4, which equals the current count, so it changes nothing; 2 makes the second
  // change.
  void theWidgetRedrawsOnlyWhenTheCountChanges() {
    BaseboardSchematic schematic;
    QCOMPARE(schematic.size(), schematicLayout(1).size);
    QCOMPARE(schematic.drawnCount(), 1);
    schematic.setBaseboardCount(1);
    QCOMPARE(schematic.pictureChanges(), 0);
    schematic.setBaseboardCount(4);
    QCOMPARE(schematic.drawnCount(), 4);
    QCOMPARE(schematic.pictureChanges(), 1);
    schematic.setBaseboardCount(4);
    QCOMPARE(schematic.pictureChanges(), 1);
    schematic.setBaseboardCount(9);  // beyond the schematic: still four
    QCOMPARE(schematic.pictureChanges(), 1);
    schematic.setBaseboardCount(2);
    QCOMPARE(schematic.pictureChanges(), 2);
  }

  // The results on the schematic repaint it under them from a copy: only a new count draws it.
  void resultsOnTheSchematicRepaintItWithoutDrawingItAgain() {
    BaseboardSchematic schematic;
    // A label is placed over the flow rectangle, as the results are on the real schematic.
    auto* flow = new QLabel(QStringLiteral("0"), &schematic);
    flow->setGeometry(schematic.layout().flow);
    schematic.show();
    QVERIFY(QTest::qWaitForWindowExposed(&schematic));
    vireloft::testing::PaintCounter paints;
    paints.flush();
    // drawings counts full drawings of the picture, as distinct from paint events counted by
    // PaintCounter.
    const int drawn = schematic.drawings();
    QVERIFY(drawn >= 1);

    paints.reset();
    // Changing the label's text must repaint the schematic once under it, yet leave drawings
    // unchanged.
    flow->setText(QStringLiteral("12.5"));
    paints.flush();
    QCOMPARE(paints.count(&schematic), 1);
    QCOMPARE(schematic.drawings(), drawn);

    // Only a new baseboard count adds a drawing.
    schematic.setBaseboardCount(3);
    paints.flush();
    QCOMPARE(schematic.drawings(), drawn + 1);
  }
};

VIRELOFT_UI_TEST(BaseboardSchematicTest)
#include "baseboardschematic_test.moc"
