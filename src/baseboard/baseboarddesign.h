#pragma once
// Series Baseboard Simulator: its part of a design file, the baseboard system.
//
// Kept: the number of zones, the zone shown, the heating effect factor setting, the supply
// temperature and fluid (LoopSupply), and of each zone the window lets the user set up (1..2) its
// baseboard count, circulator, piping method, tube, tube length and fitting counts, and of each of
// its positions (1..4) the room name, baseboard type, design load and room air temperature.
// Not kept: the results (loads, lengths, temperatures, warnings), which the window's
// recalculation of the zone shown computes again, and the storage the window never reaches
// (zones 3..10, positions 5..12), which keeps its start values.
//
// Reading runs the window's and the two dialogs' field rules (baseboardfields.h): the zone shown
// is tested against the number of zones as read; counts and temperatures that the record holds as
// whole numbers are rounded halves to even, as the dialogs store them. A room name longer than 16
// characters is cut. The key names in the file are the record's field names
// (docs/design-file.md).

#include "baseboard/seriesloop.h"
#include "design/designreader.h"

namespace vireloft::baseboard {

struct BaseboardDesign {
  BaseboardSystem system;  // set-up only: results and unreachable storage at their start values
  LoopSupply supply;       // supply temperature and fluid
};

// The design of a system: its set-up and the supply; results and the storage the window never
// reaches take their start values. A default BaseboardDesign is the window's start.
BaseboardDesign BaseboardDesignOf(const BaseboardSystem& system, const LoopSupply& supply);

void to_json(design::OrderedJson& json, const BaseboardDesign& design);
// The design in `value` ("baseboard" of a design file), every value through its field's rule.
BaseboardDesign ReadBaseboardDesign(const design::Value& value, design::Reader& reader);

}  // namespace vireloft::baseboard
