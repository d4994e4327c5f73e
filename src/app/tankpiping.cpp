/*
 * Collects the tubes of both simulators and writes them into the expansion tank sizer's inputs.
 * SimulatorPiping walks the baseboard zones and the circuit's branch and header segments into a
 * list of runs. GroupByTube merges those runs by tube and orders the groups by water volume.
 * SendPipingToTank puts the first TubeLines groups into the tube lines, capping each length, and
 * adds the rest and any overflow to the miscellaneous volume. Before adding, it takes out the
 * volume the previous sending added. The functions share no state, and each returns a new value.
 */
#include "app/tankpiping.h"

#include <algorithm>
#include <cmath>

#include "expansion/expansionfields.h"
#include "models/tubing.h"

namespace vireloft::app {
namespace {

// A tube index outside the list gives 0 gal per foot, so an unknown tube adds no water.
double gallonsPerFoot(int tube) {
  return tube >= 0 && tube < models::TubeCount
             ? expansion::GallonsPerFoot[static_cast<std::size_t>(tube)]
             : 0.0;
}

// Gallons to the hundredth, as the tank sizer shows its tube volumes: the volume field then holds
// what a user would type ("10.52").
double hundredths(double gallons) { return std::round(gallons * 100.0) / 100.0; }

// The run's length is the first element of pipingCounts, in feet.
void addSegment(std::vector<PipingRun>& runs, const circuit::CircuitSegment& segment) {
  if (segment.useResistanceInput) return;
  runs.push_back({segment.piping.tubeIndex, static_cast<double>(segment.piping.pipingCounts[0])});
}

}  // namespace

std::vector<PipingRun> SimulatorPiping(const baseboard::BaseboardSystem& baseboard,
                                       const circuit::CircuitState& circuit) {
  std::vector<PipingRun> runs;
  // The count is clamped so that at least zone 1 is read and the index stays inside the array; a
  // zoneCount of 0 reads one zone.
  const int zones = std::clamp(baseboard.zoneCount, 1, baseboard::MaxZones);
  for (int z = 0; z < zones; ++z) {
    const baseboard::BaseboardZone& zone = baseboard.zones[static_cast<std::size_t>(z)];
    runs.push_back({zone.tubeIndex, static_cast<double>(zone.pipingCounts[0])});
  }
  const int branches = std::clamp<int>(circuit.numberOfBranches, 1, circuit::MaximumBranches);
  for (int i = 0; i < branches; ++i)
    addSegment(runs, circuit.branchSegments[static_cast<std::size_t>(i)]);
  if (circuit.headerDefined) {
    for (int i = 0; i < branches; ++i)
      addSegment(runs, circuit.headerSegments[static_cast<std::size_t>(i)]);
    // The common piping is stored at its own index among the header segments, after the per-branch
    // ones.
    addSegment(runs, circuit.headerSegments[circuit::CommonPiping]);
  }
  return runs;
}

std::vector<TubeGroup> GroupByTube(const std::vector<PipingRun>& runs) {
  std::vector<TubeGroup> groups;
  for (const PipingRun& run : runs) {
    // Writing the test as !(length > 0) also skips NaN lengths, alongside zero or negative lengths
    // and tubes outside the list.
    if (!(run.length > 0.0) || run.tube < 0 || run.tube >= models::TubeCount) continue;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TubeGroup& g) { return g.tube == run.tube; });
    // Inserting at the end keeps the groups in the order their tubes first appear.
    if (group == groups.end()) group = groups.insert(groups.end(), TubeGroup{run.tube, 0.0, 0.0});
    group->length += run.length;
  }
  for (TubeGroup& group : groups) group.volume = group.length * gallonsPerFoot(group.tube);
  // Volumes are compared descending, and ties go to the lower tube index; tube 2 and tube 5 at
  // 1.20 gal each give tube 2 first.
  std::stable_sort(groups.begin(), groups.end(), [](const TubeGroup& a, const TubeGroup& b) {
    if (a.volume != b.volume) return a.volume > b.volume;
    return a.tube < b.tube;
  });
  return groups;
}

PipingToTank SendPipingToTank(const std::vector<PipingRun>& runs, const expansion::TankInputs& tank,
                              double previouslyAdded) {
  PipingToTank result;
  result.tank = tank;
  const std::vector<TubeGroup> groups = GroupByTube(runs);
  const double longest = expansion::PipeLengthLimits.upper;
  for (std::size_t line = 0; line < static_cast<std::size_t>(expansion::TubeLines); ++line) {
    if (line < groups.size()) {
      TubeGroup inLine = groups[line];
      // A 10250 ft group against a 10000 ft limit puts 10000 ft in the line and 250 ft, with its
      // water, into extra.
      if (inLine.length > longest) {
        // The feet beyond what the line takes go into the volume as water.
        TubeGroup beyond = inLine;
        beyond.length = inLine.length - longest;
        beyond.volume = beyond.length * gallonsPerFoot(beyond.tube);
        result.extra.push_back(beyond);
        inLine.length = longest;
        inLine.volume = longest * gallonsPerFoot(inLine.tube);
      }
      result.tank.tube[line] = inLine.tube;
      result.tank.tubeLength[line] = inLine.length;
      result.lines.push_back(inLine);
    } else {
      // An unused line gets length 0 but keeps the tube the tank inputs already had.
      result.tank.tubeLength[line] = 0.0;
    }
  }
  // Groups past the last line go into extra whole.
  for (std::size_t g = static_cast<std::size_t>(expansion::TubeLines); g < groups.size(); ++g)
    result.extra.push_back(groups[g]);
  for (const TubeGroup& group : result.extra) result.volumeAdded += group.volume;
  result.volumeAdded = hundredths(result.volumeAdded);
  // A volume of 2.00 with 0.52 added before leaves 1.48 of the user's own. Adding 0.75 gives 2.23,
  // which is then kept within the boiler volume limits.
  const double own = std::max(0.0, tank.miscVolume - std::max(0.0, previouslyAdded));
  result.tank.miscVolume =
      std::clamp(hundredths(own + result.volumeAdded), expansion::BoilerVolumeLimits.lower,
                 expansion::BoilerVolumeLimits.upper);
  return result;
}

}  // namespace vireloft::app
