#include "app/tankpiping.h"

#include <gtest/gtest.h>

#include "app/summarytexts.h"

namespace vireloft::app {
namespace {

circuit::CircuitSegment Tubes(std::int16_t tube, std::int16_t length) {
  circuit::CircuitSegment segment;
  segment.piping.tubeIndex = tube;
  segment.piping.pipingCounts[0] = length;
  return segment;
}

// Two baseboard zones and three branches with header piping:
//   zone 1    150 ft of 3/4" M copper (2)      zone 2    90 ft of 3/4" PEX (12)
//   branch 1  100 ft of 3/4" M copper (2)      header 1  10 ft of 1.25" M copper (4)
//   branch 2   60 ft of 1/2" PEX (10)          header 2  12 ft of 1.25" M copper (4)
//   branch 3   40 ft of 1/2" PEX-AL-PEX (18)   header 3  a typed resistance: no tube
//   common piping 25 ft of 1" M copper (3)
// By tube, gallons per foot of the tank sizer:
//   2: 250 ft x 0.02685 = 6.7125    12: 90 ft x 0.01894 = 1.7046    4: 22 ft x 0.06804 = 1.49688
//   3: 25 ft x 0.0454 = 1.135       10: 60 ft x 0.009609 = 0.57654  18: 40 ft x 0.01038 = 0.4152
struct Design {
  baseboard::BaseboardSystem baseboard;
  circuit::CircuitState circuit;

  Design() {
    baseboard.zoneCount = 2;
    baseboard.zones[1].tubeIndex = 12;
    baseboard.zones[1].pipingCounts[0] = 90;
    baseboard.zones[1].detailMethod = false;    // the IBR method still has its 90 ft of tube
    baseboard.zones[2].pipingCounts[0] = 4000;  // zone 3 is storage only
    circuit.numberOfBranches = 3;
    circuit.headerDefined = true;
    circuit.branchSegments[0] = Tubes(2, 100);
    circuit.branchSegments[1] = Tubes(10, 60);
    circuit.branchSegments[2] = Tubes(18, 40);
    circuit.branchOn[1] = false;  // a branch switched off still holds its water
    circuit.headerSegments[0] = Tubes(4, 10);
    circuit.headerSegments[1] = Tubes(4, 12);
    circuit.headerSegments[2] = Tubes(16, 300);
    circuit.headerSegments[2].useResistanceInput = true;
    circuit.headerSegments[circuit::CommonPiping] = Tubes(3, 25);
  }
};

TEST(TankPipingTest, TheRunsOfBothSimulators) {
  const std::vector<PipingRun> runs = SimulatorPiping(Design().baseboard, Design().circuit);
  ASSERT_EQ(runs.size(), 8u);
  const std::pair<int, double> expected[] = {{2, 150}, {12, 90}, {2, 100}, {10, 60},
                                             {18, 40}, {4, 10},  {4, 12}};
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    EXPECT_EQ(runs[i].tube, expected[i].first) << i;
    EXPECT_EQ(runs[i].length, expected[i].second) << i;
  }
  EXPECT_EQ(runs.back().tube, 3);  // the common piping
  EXPECT_EQ(runs.back().length, 25);
}

TEST(TankPipingTest, GroupedByTubeTheMostWaterFirst) {
  const std::vector<TubeGroup> groups =
      GroupByTube(SimulatorPiping(Design().baseboard, Design().circuit));
  const int tubes[] = {2, 12, 4, 3, 10, 18};
  const double lengths[] = {250, 90, 22, 25, 60, 40};
  const double volumes[] = {6.7125, 1.7046, 1.49688, 1.135, 0.57654, 0.4152};
  ASSERT_EQ(groups.size(), 6u);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i].tube, tubes[i]);
    EXPECT_EQ(groups[i].length, lengths[i]);
    EXPECT_NEAR(groups[i].volume, volumes[i], 1e-6);
  }
}

TEST(TankPipingTest, FourTubeLinesAndTheRestAsWaterInTheBoilerVolume) {
  const std::vector<PipingRun> runs = SimulatorPiping(Design().baseboard, Design().circuit);
  expansion::TankInputs tank;  // 10 gal of boiler and miscellaneous volume
  const PipingToTank sent = SendPipingToTank(runs, tank, 0.0);
  EXPECT_EQ(sent.tank.tube, (std::array<std::int16_t, 4>{2, 12, 4, 3}));
  EXPECT_EQ(sent.tank.tubeLength, (std::array<double, 4>{250, 90, 22, 25}));
  ASSERT_EQ(sent.extra.size(), 2u);
  EXPECT_EQ(sent.extra[0].tube, 10);
  EXPECT_EQ(sent.extra[1].tube, 18);
  EXPECT_EQ(sent.volumeAdded, 0.99);  // 0.57654 + 0.4152 = 0.99174, to the hundredth
  EXPECT_EQ(sent.tank.miscVolume, 10.99);
  EXPECT_EQ(sent.tank.staticPressure, tank.staticPressure);  // nothing else changes
  EXPECT_EQ(SentPipingText(sent, 0.0),
            "Sent 4 tube types to the Expansion Tank Sizer's tube lines; 0.99 gal added to the "
            "boiler and miscellaneous volume for 60 ft of 1/2\" PEX Tube and 40 ft of 1/2\" "
            "PEX-AL-PEX Tube.");

  // Sending again takes the volume added before out first: nothing is added twice.
  const PipingToTank again = SendPipingToTank(runs, sent.tank, sent.volumeAdded);
  EXPECT_EQ(again.tank.miscVolume, 10.99);
  EXPECT_EQ(again.tank.tubeLength, sent.tank.tubeLength);
}

TEST(TankPipingTest, WithoutHeaderPipingFourTubesFitAndTheLinesLeftOverAreEmptied) {
  Design design;
  design.circuit.headerDefined = false;
  design.circuit.numberOfBranches = 1;
  expansion::TankInputs tank;
  tank.tubeLength = {10, 20, 30, 40};
  tank.tube = {0, 1, 5, 6};
  tank.miscVolume = 12.5;
  const PipingToTank sent =
      SendPipingToTank(SimulatorPiping(design.baseboard, design.circuit), tank, 1.25);
  EXPECT_EQ(sent.tank.tube, (std::array<std::int16_t, 4>{2, 12, 5, 6}));  // lines 3, 4 keep theirs
  EXPECT_EQ(sent.tank.tubeLength, (std::array<double, 4>{250, 90, 0, 0}));
  EXPECT_TRUE(sent.extra.empty());
  EXPECT_EQ(sent.volumeAdded, 0.0);
  EXPECT_EQ(sent.tank.miscVolume, 11.25);  // the 1.25 gal added before taken out
  EXPECT_EQ(SentPipingText(sent, 1.25),
            "Sent 2 tube types to the Expansion Tank Sizer's tube lines. The 1.25 gal added by "
            "the sending before were taken out of the boiler and miscellaneous volume.");
}

TEST(TankPipingTest, ALineTakesAtMostItsFieldsLengthTheRestGoesInAsWater) {
  Design design;
  design.baseboard.zones[0].pipingCounts[0] = 5000;
  design.baseboard.zones[1].tubeIndex = 2;
  design.baseboard.zones[1].pipingCounts[0] = 5000;
  design.circuit.headerDefined = false;
  expansion::TankInputs tank;
  tank.miscVolume = 0.5;
  // Tube 2: 5000 + 5000 + 100 = 10100 ft; the line takes 10000, 100 ft x 0.02685 = 2.685 gal.
  const PipingToTank sent =
      SendPipingToTank(SimulatorPiping(design.baseboard, design.circuit), tank, 2.0);
  EXPECT_EQ(sent.tank.tubeLength[0], 10000);
  EXPECT_EQ(sent.tank.tube[0], 2);
  EXPECT_EQ(sent.volumeAdded, 2.69);
  EXPECT_EQ(sent.tank.miscVolume, 2.69);  // 0.5 less the 2 added before: nothing left of it
}

TEST(TankPipingTest, RunsWithoutLengthSendNothingAndOneTubeMakesOneGroup) {
  const std::vector<TubeGroup> groups = GroupByTube({{9, 50}, {17, 0}, {9, 50}, {3, 0}});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].tube, 9);
  EXPECT_EQ(groups[0].length, 100);
  EXPECT_NEAR(groups[0].volume, 0.5294, 1e-6);  // 100 ft x 0.005294
}

}  // namespace
}  // namespace vireloft::app
