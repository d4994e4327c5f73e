#pragma once
// The piping schematic of the displayed zone, drawn behind the window's controls: the boiler with
// the system load inside it, the supply pipe rising out of the boiler and running along the top
// through one to four baseboards in series (a thermometer at each outlet), the riser at the far
// end and the return pipe back along the bottom through the circulator into the boiler.
//
// One layout function places both the drawing and every control that sits on or around it, for a
// schematic of a given number of baseboards. Slot positions do not move with the count: a
// schematic of n baseboards draws the first n and leaves the pipe through the rest bare.

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <array>

#include "baseboard/baseboardreport.h"
#include "shell/kit/paint/picturecache.h"

class QColor;
class QFont;
class QPainter;

namespace vireloft::baseboard {

constexpr int SchematicSlots = 4;  // baseboard positions the window admits

// One baseboard position along the supply pipe, with its controls.
struct SchematicSlot {
  QRect dataButton;         // bbdatacmd(k): above the baseboard
  QRect roomName;           // Roomnamelb(k): between the button and the baseboard
  QRectF baseboard;         // the baseboard's cabinet, centred on the supply pipe
  QLineF thermometer;       // from the pipe at the outlet down to the bulb
  QRect outletTemperature;  // BBtempout(k): below the thermometer's bulb
  QRect length;             // BBlengthLB(k): below the baseboard
};

// A caption, the field or list it names and an optional unit on one line.
struct CaptionedControl {
  QRect caption;
  QRect control;
  QRect unit;  // empty where there is none
};

struct SchematicLayout {
  QSize size;              // the whole schematic, pixels
  int baseboardCount = 1;  // baseboards drawn, 1..SchematicSlots
  double pipeY = 0;        // y of the supply pipe
  double returnY = 0;      // y of the return pipe
  QPolygonF supplyPipe;    // boiler top, up to the pipe, along to the riser
  QLineF riser;            // far end: from the supply pipe down to the return pipe
  QPolygonF returnPipe;    // from the riser back into the boiler's side
  QRectF boiler;           // with the system load inside
  QPointF circulator;      // centre of the circulator, on the return pipe
  double circulatorRadius = 0;
  std::array<SchematicSlot, SchematicSlots> positions;

  // Controls, by the names they carry.
  CaptionedControl zones;                  // zonelbl, zonestxt
  CaptionedControl zoneNumber;             // Zonenumberlbl, Zonenumbertxt, unit: zonenumberUpDown1
  CaptionedControl rooms;                  // Lblnumber, NUMBERBB
  CaptionedControl fluid;                  // fluidlabel, Fluid
  CaptionedControl supply;                 // Inlet, Inlettemp, Label16
  QRect fluidInPipe;                       // Label13 "System Fluid", on the supply pipe
  QRect systemLoadCaption;                 // Label5, inside the boiler
  QRect systemLoad;                        // Texttotalheatload
  QRect systemLoadUnit;                    // Labeltotalheatloadunits
  QRect flowCaption;                       // Label3, above the circulator
  QRect flow;                              // GPMlb
  CaptionedControl circulatorList;         // Circulatorlabel, Circulatorcombo: below the circulator
  std::array<CaptionedControl, 3> totals;  // Label8/TotalBBLength/Label11, Label7/TempDrop/
                                           // Label10, Label6/Circuitheat/Label9: inside the loop
  QRect pipeSizeCaption;                   // Label4
  QRect pipeSize;                          // Pipesizelabel
  QRect pipingButton;                      // piping
};

// The schematic of `baseboardCount` baseboards (clamped to 1..SchematicSlots), in pixels.
SchematicLayout schematicLayout(int baseboardCount);

// Draws the schematic of `layout`: pipes, boiler (filled with `boilerFill`), circulator,
// baseboards and thermometers, without the paper under it.
void paintSchematic(QPainter& p, const SchematicLayout& layout, const QColor& boilerFill);

// The schematic of a zone on paper, in `font` (sized in pixels): the drawing with the zone's
// values written where the window has its fields and labels (the zone, fluid, supply, system
// load, flow, circulator, each baseboard's room, length and water leaving, the zone's totals and
// piping), and no controls. In a box of schematicLayout's size.
void paintZonePaper(QPainter& p, const ZonePicture& zone, const QFont& font);

// The picture itself; the window places its controls on it from the same layout.
class BaseboardSchematic : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int drawnCount READ drawnCount)

 public:
  explicit BaseboardSchematic(QWidget* parent = nullptr);

  // Shows the schematic of `count` baseboards; repaints only when the count differs from the one
  // drawn.
  void setBaseboardCount(int count);
  int drawnCount() const { return layout_.baseboardCount; }
  const SchematicLayout& layout() const { return layout_; }

  // How often the picture was replaced (for tests: an unchanged count redraws nothing).
  int pictureChanges() const { return pictureChanges_; }
  // How often it was drawn (the controls on it that change repaint it from a copy).
  int drawings() const { return picture_.drawings(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  SchematicLayout layout_;
  int pictureChanges_ = 0;
  shell::PictureCache picture_;
};

}  // namespace vireloft::baseboard
