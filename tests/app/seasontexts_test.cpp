#include "app/seasontexts.h"

#include <gtest/gtest.h>

namespace vireloft::app {
namespace {

// A season of 0..30 °F worked by hand: the zone needs 172 °F at 0 °F, 2 °F less per degree
// outside (a reset ratio of 2 : 1) down to 112 °F at 30 °F; its return is 30 °F below its
// supply, raised to the minimum supply.
Season HandSeason(double minimumSupply) {
  Season s;
  s.designOutdoor = 0;
  s.minimumSupply = minimumSupply;
  SimulatorSeason zone;
  zone.zone = 1;
  zone.designSupply = 180;
  for (int t = 0; t <= 30; ++t) {
    s.outdoor.push_back(t);
    s.buildingLoad.push_back(100.0 * (70 - t));
    SupplyPoint p;
    p.met = true;
    p.needed = 172.0 - 2.0 * t;
    p.reset = std::max(p.needed, minimumSupply);
    p.returnTemp = p.reset - 30.0;
    zone.points.push_back(p);
  }
  s.simulators.push_back(zone);
  return s;
}

TEST(SeasonTextsTest, KeySentencesOfAResetCurve) {
  EXPECT_EQ(
      SeasonSentences(HandSeason(140)),
      (std::vector<std::string>{
          "At the design temperature of 0 \u00b0F the baseboards need 172 \u00b0F water.",
          "From 16 \u00b0F outdoor up, 140 \u00b0F water is enough.", "Reset ratio about 2.0 : 1.",
          "The return water stays below 130 \u00b0F, where a condensing boiler condenses, "
          "from 7 \u00b0F outdoor up."}));
}

TEST(SeasonTextsTest, SentencesFollowTheMinimumSupply) {
  const std::vector<std::string> low = SeasonSentences(HandSeason(100));
  EXPECT_EQ(low[1],
            "Even at the balance point of 30 \u00b0F the baseboards need more than "
            "100 \u00b0F water.");
  // Supplied at 165 °F or more, the water returns at 135 °F or more.
  EXPECT_EQ(SeasonSentences(HandSeason(165))[3],
            "The return water stays at 130 \u00b0F or warmer, where a condensing boiler does not "
            "condense.");
  EXPECT_EQ(SeasonSentences(HandSeason(180))[1],
            "At every outdoor temperature, 180 \u00b0F water is enough.");
}

TEST(SeasonTextsTest, DesignNotMetIsSaidInsteadOfACurve) {
  Season s = HandSeason(100);
  s.simulators[0].zone = 0;
  s.simulators[0].points.front().met = false;
  EXPECT_EQ(SeasonSentences(s),
            (std::vector<std::string>{"At the design temperature of 0 \u00b0F the circuit's "
                                      "emitters cannot heat their rooms even with 250 \u00b0F "
                                      "water: there is no reset curve."}));
  EXPECT_EQ(SeasonSentences(Season{}),
            (std::vector<std::string>{"Neither simulator has emitters to heat the rooms."}));
}

TEST(SeasonTextsTest, TableEveryFiveDegreesAndTheBalancePoint) {
  Season s = HandSeason(100);
  s.outdoor.pop_back();  // 0..29 °F: the last row is the balance point of 29 °F
  s.buildingLoad.pop_back();
  s.simulators[0].points.pop_back();
  s.simulators[0].points[10].met = false;
  const SeasonTable table = MakeSeasonTable(s);
  EXPECT_EQ(table.headings, (std::vector<std::string>{"Outdoor", "Building load", "Zone 1 supply",
                                                      "Zone 1 return"}));
  EXPECT_EQ(table.indices, (std::vector<std::size_t>{0, 5, 10, 15, 20, 25, 29}));
  EXPECT_EQ(table.rows[0],
            (std::vector<std::string>{"0 \u00b0F", "7,000 Btu/hr", "172 \u00b0F", "142 \u00b0F"}));
  EXPECT_EQ(table.rows[2], (std::vector<std::string>{"10 \u00b0F", "6,000 Btu/hr", "not met", ""}));
  EXPECT_EQ(table.rows[6][2], "114 \u00b0F");
}

}  // namespace
}  // namespace vireloft::app

namespace vireloft::app {
namespace {

TEST(SeasonTextsTest, ChartFrameHoldsEveryCurveAndTheMinimumSupply) {
  // Needed 172 down to 112 °F, returns 30 °F below the reset supply (70 °F at 100 °F), loads
  // 7,000 down to 4,000 Btu/hr.
  const SeasonChartFrame frame = MakeSeasonChartFrame(HandSeason(100));
  EXPECT_EQ(frame.outdoorFrom, 0.0);
  EXPECT_EQ(frame.outdoorTo, 30.0);
  EXPECT_EQ(frame.waterFrom, 70.0);  // 82 °F returned at 112 °F, less 10, down to a ten
  EXPECT_EQ(frame.waterTo, 190.0);   // 172 + 10 up to a ten
  EXPECT_EQ(frame.loadTo, 8000.0);   // 7,700 up to a thousand
}

}  // namespace
}  // namespace vireloft::app
