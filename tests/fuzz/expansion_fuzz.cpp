// The Expansion Tank Sizer: every typed input through its field rule, any tube and fluid.

#include "expansion/expansionfields.h"
#include "expansion/expansiontank.h"
#include "expansion/expansiontexts.h"
#include "fuzz/fuzzdriver.h"
#include "fuzz/fuzzinput.h"
#include "models/fluids.h"
#include "text/numbertext.h"

namespace {

// Takes the next line uncut and builds the field rule from the given limits before reading the
// number.
double typed(vireloft::fuzz::FuzzInput& in, vireloft::expansion::Limits limits) {
  using namespace vireloft;
  return text::readNumber(fields::validate(in.text(), expansion::ExpansionFieldRule(limits)).text);
}

// Consumes one line per entry in a fixed order: six numeric fields, the fluid, then a length and a
// tube for each of the TubeLines lines. Lines past the end of the input give empty texts and first
// entries. A single calculation is run, and each tube volume and result text is checked.
void expansionWindow(std::string_view data) {
  using namespace vireloft;
  using namespace vireloft::expansion;
  fuzz::FuzzInput in(data);
  TankInputs t;
  t.staticPressure = typed(in, StaticPressureLimits);
  t.heightAboveTank = typed(in, DistanceTopLimits);
  t.reliefSetting = typed(in, ReliefLimits);
  t.maximumTemperature = static_cast<float>(typed(in, MaximumTemperatureLimits));
  t.fillTemperature = static_cast<float>(typed(in, FillTemperatureLimits));
  t.miscVolume = typed(in, BoilerVolumeLimits);
  t.fluid = static_cast<std::int16_t>(in.choice(models::FluidCount));
  for (int i = 0; i < TubeLines; ++i) {
    t.tubeLength[i] = typed(in, PipeLengthLimits);
    t.tube[i] = static_cast<std::int16_t>(in.choice(models::TubeCount));
  }
  const ExpansionTexts texts = MakeExpansionTexts(ExpansionCalculate(t));
  for (const std::string& s : texts.tubeVolumes) fuzz::CheckDisplayText(s, "a tube volume");
  for (const std::string& s : texts.results) fuzz::CheckDisplayText(s, "a result");
}

}  // namespace

VIRELOFT_FUZZ_MAIN("expansion", expansionWindow)
