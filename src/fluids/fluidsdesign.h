#pragma once
// Fluid Properties Calculator: its part of a design file, the fluid and the temperature.
//
// Reading runs the temperature field's rule (fluidsfields.h); a fluid index outside the fluid list
// takes the first fluid. The key names in the file are the record's field names
// (docs/design-file.md).

#include "design/designreader.h"
#include "fluids/fluids.h"

namespace vireloft::fluids {

// The tool's design record: its inputs. A default FluidsDesign is the window's start.
using FluidsDesign = FluidsInputs;

void to_json(design::OrderedJson& json, const FluidsDesign& design);
// The design in `value` ("fluids" of a design file), every value through its field's rule.
FluidsDesign ReadFluidsDesign(const design::Value& value, design::Reader& reader);

}  // namespace vireloft::fluids
