#pragma once
// Expansion Tank Sizer: its part of a design file, the tank inputs.
//
// Reading runs each field's rule (expansionfields.h); a tube or fluid index outside its list takes
// the window's start entry. The key names in the file are the record's field names
// (docs/design-file.md).

#include "design/designreader.h"
#include "expansion/expansiontank.h"

namespace vireloft::expansion {

// The tool's design record: its inputs. A default ExpansionDesign is the window's start.
using ExpansionDesign = TankInputs;

void to_json(design::OrderedJson& json, const ExpansionDesign& design);
// The design in `value` ("expansion" of a design file), every value through its field's rule.
ExpansionDesign ReadExpansionDesign(const design::Value& value, design::Reader& reader);

}  // namespace vireloft::expansion
