// The Series Baseboard Simulator: a sequence of edits of the window and its two dialogs (typed
// texts through the field rules, list choices, methods and settings), each followed by the
// recalculation of the displayed zone and its texts.

#include "baseboard/baseboardcatalogue.h"
#include "baseboard/baseboardfields.h"
#include "baseboard/baseboardtexts.h"
#include "baseboard/seriesloop.h"
#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "models/circulators.h"
#include "models/fluids.h"
#include "models/tubing.h"
#include "text/numbertext.h"

namespace {

using namespace vireloft;
using namespace vireloft::baseboard;

// Draws at most the field's maxChars characters (8 when the profile gives none or a negative
// value), validates them with the field's rule as typing would, and reads the text that remains as
// a number. Only values the field would let through reach the system.
double typed(fuzz::FuzzInput& in, const fields::FieldProfile& field) {
  const std::size_t limit = field.maxChars > 0 ? static_cast<std::size_t>(field.maxChars) : 8;
  return text::readNumber(fields::validate(in.text(limit), field.rule).text);
}

// Builds the display texts and passes the six zone results, and each baseboard slot's length and
// outlet temperature, through CheckDisplayText.
void check(const BaseboardSystem& system, const ZoneResults& results) {
  const ZoneDisplayTexts t = MakeZoneDisplayTexts(system, results);
  for (const std::string* s :
       {&t.flow, &t.totalLength, &t.temperatureDrop, &t.circuitLoad, &t.systemLoad, &t.velocity})
    fuzz::CheckDisplayText(*s, "a zone result");
  for (const BaseboardSlotTexts& slot : t.baseboards) {
    fuzz::CheckDisplayText(slot.length, "a baseboard length");
    fuzz::CheckDisplayText(slot.outletTemperature, "an outlet temperature");
  }
}

// Runs 16 steps, each choosing one of 8 edits. choice values 6 and 7 both fall to the default
// case, so the baseboard data dialog is picked twice as often as any other edit.
void baseboardWindow(std::string_view data) {
  fuzz::FuzzInput in(data);
  BaseboardSystem system;
  LoopSupply supply;
  for (int step = 0; step < 16; ++step) {
    // Indexes zones by displayedZone - 1. This relies on the 1..zoneCount check made at the end of
    // the previous step.
    BaseboardZone& zone = system.zones[system.displayedZone - 1];
    switch (in.choice(8)) {
      case 0:
        system.zoneCount = static_cast<int>(typed(in, ZonesField()));
        // Lowering the zone count pulls the displayed zone down with it so that it stays in range.
        if (system.displayedZone > system.zoneCount)
          system.displayedZone = static_cast<std::int16_t>(system.zoneCount);
        break;
      case 1:
        // The lambda lets the zone-number rule read the zone count as it is when the text is
        // validated.
        system.displayedZone =
            text::toInt16(typed(in, ZoneNumberField([&system] { return system.zoneCount; })));
        break;
      case 2: zone.baseboardCount = text::toInt32(typed(in, BaseboardCountField())); break;
      case 3:
        supply.temperature = static_cast<float>(typed(in, SupplyTemperatureField()));
        supply.fluidIndex = static_cast<std::int16_t>(in.choice(models::FluidCount));
        system.useHeatingEffectFactor = in.flag();
        break;
      case 4:
        zone.circulatorIndex = static_cast<std::int16_t>(in.choice(models::CirculatorCount));
        break;
      case 5:  // the piping dialog, accepted
        zone.detailMethod = in.flag();
        zone.tubeIndex = static_cast<std::int16_t>(in.choice(models::TubeCount));
        for (int i = 0; i < PipingFieldCount; ++i)
          zone.pipingCounts[i] = text::toInt16(text::roundHalfEven(typed(in, PipingField(i))));
        break;
      default: {  // the baseboard data dialog, accepted
        BaseboardRoom& room = zone.rooms[in.choice(MaxBaseboards)];
        room.roomName = in.text(RoomNameChars);
        // The load text passes through the field's typing rule and then through the accept rule
        // applied when the dialog is accepted. The room air temperature below goes through the
        // same two stages.
        const std::string load = fields::validate(in.text(), DesignLoadField().rule).text;
        room.designLoad = static_cast<float>(
            text::readNumber(fields::validate(load, DesignLoadAcceptRule()).text));
        const std::string air = fields::validate(in.text(), RoomAirField().rule).text;
        room.roomAirTemperature = text::toInt16(
            text::roundHalfEven(text::readNumber(fields::validate(air, RoomAirAcceptRule()).text)));
        room.baseboardType = static_cast<std::uint16_t>(in.choice(BaseboardModelCount));
        break;
      }
    }
    // Checked after every edit and before recalculating, since the next step indexes zones by
    // displayedZone.
    if (system.displayedZone < 1 || system.displayedZone > system.zoneCount)
      fuzz::Fail("the displayed zone left 1..zoneCount");
    check(system, RecalculateDisplayedZone(system, supply));
  }
}

}  // namespace

VIRELOFT_FUZZ_MAIN("baseboard", baseboardWindow)
