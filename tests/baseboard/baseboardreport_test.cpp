#include "baseboard/baseboardreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::baseboard {
namespace {

using testing::FindPart;
using testing::FindRow;
using testing::FindTableRow;
using testing::RowValue;
using Cells = std::vector<std::string>;

report::Section reportOf(BaseboardSystem& system, LoopSupply supply = {}) {
  const ZoneResults results = RecalculateDisplayedZone(system, supply);
  return BaseboardReport(system, supply, results);
}

// The start zone, worked by hand: a Taco 007 (11 - 0.2 Q - 0.01 Q^2 ft) against 150 ft of 3/4"
// M copper with water at 170 F (k = 0.41942) meets it at 5.934 gpm and 9.46 ft. The one ARGO
// Designer Series 1" baseboard (810 Btu/hr per ft) for 5,000 Btu/hr at 70 F sees a mean water
// temperature of 179.13 F, gives 609.4 Btu/hr per ft, and is 9 ft long; the water leaves it at
// 177.99 F, 2.01 F below the supply; 5.934 gpm in 3/4" copper runs at 3.68 ft/s.
TEST(BaseboardReportTest, StartZoneWithEveryResultAndUnit) {
  BaseboardSystem system;
  const report::Section section = reportOf(system);
  EXPECT_EQ(section.title, "Series Baseboard Simulator");
  EXPECT_EQ(RowValue(section, "Flow rate"), "5.93 gpm");
  EXPECT_EQ(RowValue(section, "Head added by the circulator"), "9.46 ft");
  EXPECT_EQ(RowValue(section, "Total baseboard in circuit"), "9 ft");
  EXPECT_EQ(RowValue(section, "Circuit temperature drop"), "2.0 \u00b0F");
  EXPECT_EQ(RowValue(section, "Return water temperature"), "178.0 \u00b0F");
  EXPECT_EQ(RowValue(section, "Total circuit heat load"), "5,000 Btu/hr");
  EXPECT_EQ(RowValue(section, "Total system load (all zones)"), "5,000 Btu/hr");
  EXPECT_EQ(RowValue(section, "Flow velocity"), "3.68 ft/s");
  EXPECT_EQ(RowValue(section, "Supply temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "System fluid"), "Water");
  EXPECT_EQ(RowValue(section, "Circulator"), "Taco 007");
  EXPECT_EQ(RowValue(section, "Piping size/type"), "3/4\" M Copper Tube");
  EXPECT_EQ(RowValue(section, "Tube length"), "150 ft");
  EXPECT_EQ(RowValue(section, "IBR heating effect factor"), "Not used");
  EXPECT_EQ(RowValue(section, "Sizing"), "Every baseboard sized");

  const report::Part* baseboards = FindPart(section, "Zone 1: baseboards");
  ASSERT_NE(baseboards, nullptr);
  EXPECT_EQ(baseboards->columns, (Cells{"Baseboard", "Unit", "Position 1"}));
  const std::vector<Cells> expected = {
      {"Room", "", "Room  1"},
      {"Baseboard type", "", "ARGO Designer Series (1\" / 810)"},
      {"Rated output at 200 \u00b0F and 1 gpm", "Btu/hr per ft", "810"},
      {"Design load", "Btu/hr", "5,000"},
      {"Room air temperature", "\u00b0F", "70"},
      {"Water entering", "\u00b0F", "180.0"},
      {"Baseboard length", "ft", "9"},
      {"Water leaving", "\u00b0F", "178.0"}};
  EXPECT_EQ(baseboards->cells, expected);
  EXPECT_TRUE(section.warnings.empty());
}

TEST(BaseboardReportTest, FittingsAreListedForTheDetailMethodOnly) {
  BaseboardSystem system;
  system.zones[0].pipingCounts[1] = 4;
  system.zones[0].pipingCounts[5] = 2;
  const report::Section detail = reportOf(system);
  EXPECT_EQ(RowValue(detail, "Piping method"), "Detail method");
  EXPECT_EQ(RowValue(detail, "90 Deg. Elbows"), "4");
  EXPECT_EQ(RowValue(detail, "Gate Valves"), "2");
  EXPECT_EQ(FindRow(detail, "45 Deg. Elbows"), nullptr);

  system.zones[0].detailMethod = false;
  const report::Section ibr = reportOf(system);
  EXPECT_EQ(RowValue(ibr, "Piping method"), "IBR approximate method");
  EXPECT_EQ(FindRow(ibr, "90 Deg. Elbows"), nullptr);
}

// Every zone is reported, the displayed one and the other. Zone 2 holds two rooms of 5,000 Btu/hr
// on the same piping: 9 ft each, the water leaving them at 177.99 and 176.03 F (the four-room
// zone's first two), 18 ft in all, 10,000 Btu/hr; the system load counts both zones.
TEST(BaseboardReportTest, EveryZoneWithEveryPositionWhicheverIsDisplayed) {
  BaseboardSystem system;
  system.zoneCount = 2;
  system.zones[1].baseboardCount = 2;
  system.zones[1].rooms[1].roomName = "Den";
  for (std::int16_t displayed : {1, 2}) {
    system.displayedZone = displayed;
    const report::Section section = reportOf(system);
    EXPECT_EQ(RowValue(section, "Total zones in system"), "2");
    EXPECT_EQ(RowValue(section, "Displayed zone"), std::to_string(displayed));
    EXPECT_EQ(RowValue(section, "Total system load (all zones)"), "15,000 Btu/hr");
    ASSERT_NE(FindPart(section, "Zone 1: baseboards"), nullptr);
    const report::Part* second = FindPart(section, "Zone 2: baseboards");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->columns, (Cells{"Baseboard", "Unit", "Position 1", "Position 2"}));
    EXPECT_EQ(*FindTableRow(*second, "Room"), (Cells{"Room", "", "Room  1", "Den"}));
    EXPECT_EQ(*FindTableRow(*second, "Baseboard length"),
              (Cells{"Baseboard length", "ft", "9", "9"}));
    EXPECT_EQ(*FindTableRow(*second, "Water leaving"),
              (Cells{"Water leaving", "\u00b0F", "178.0", "176.0"}));
    const report::Part* results = FindPart(section, "Zone 2: results");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(report::ValueText(results->rows.at(2)), "18 ft");
    EXPECT_EQ(report::ValueText(results->rows.at(5)), "10,000 Btu/hr");
    EXPECT_EQ(BaseboardPictures(system, {}, RecalculateDisplayedZone(system, {})).size(), 2u);
  }
}

// A zone the window does not display still has its warnings: four rooms on 135 F water return it
// below 130 F.
TEST(BaseboardReportTest, AZoneNotDisplayedNamesItsWarnings) {
  BaseboardSystem system;
  system.zoneCount = 2;
  system.zones[1].baseboardCount = 4;
  const report::Section section = reportOf(system, {135.0f, 0});
  EXPECT_EQ(
      section.warnings,
      std::vector<std::string>{
          "Zone 2 (not displayed): Fluid temperature entering boiler is less than 130 Deg. F."});
}

// The formulas with the first zone's numbers, as worked above by hand. The flow search stops
// within 0.001 ft of the balance and returns the middle of its last bracket, 5.9266 gpm, where the
// pump adds 9.46 ft and the piping loses 0.41942 x 5.9266^1.75 = 9.44 ft.
TEST(BaseboardReportTest, TheFormulasAreWorkedWithTheZonesNumbers) {
  BaseboardSystem system;
  const report::Section section = reportOf(system);
  ASSERT_EQ(section.workings.size(), 3u);
  const std::vector<std::string>& point = section.workings[0].example;
  ASSERT_EQ(point.size(), 4u);
  EXPECT_EQ(point[0], "Zone 1, Taco 007: c0 = 11 ft, c1 = -0.2 ft/gpm, c2 = -0.01 ft/gpm\u00b2");
  EXPECT_EQ(point[1], "Piping (Detail method, fluid at 170 \u00b0F): k = 0.4194 ft/gpm^1.75");
  EXPECT_EQ(point[2],
            "At Q = 5.93 gpm: pump H = 11 \u2212 0.2 \u00d7 5.93 \u2212 0.01 \u00d7 5.93\u00b2 "
            "= 9.46 ft");
  EXPECT_EQ(point[3], "Piping k\u00b7Q^1.75 = 0.4194 \u00d7 5.93^1.75 = 9.44 ft");
  EXPECT_EQ(section.workings[1].example.back(),
            "Tm = 180.0 \u2212 5,000 \u00f7 (5.93 \u00d7 16.043 \u00d7 60.69 \u00d7 1.0006) = "
            "179.1 \u00b0F");
  const std::vector<std::string>& output = section.workings[2].example;
  ASSERT_EQ(output.size(), 3u);
  EXPECT_EQ(output[1],
            "q = 0.00096865 \u00d7 1 \u00d7 810 \u00d7 5.93^0.04 \u00d7 (179.1 \u2212 70 \u2212 "
            "5)^1.4172 = 609.4 Btu/hr per ft");
  EXPECT_EQ(output[2], "length = \u230a5,000 \u00f7 609.4\u230b + 1 = 9 ft");
}

TEST(BaseboardReportTest, TheSchematicOfAZoneCarriesItsFigures) {
  BaseboardSystem system;
  const ZoneResults results = RecalculateDisplayedZone(system, {});
  const std::vector<ZonePicture> pictures = BaseboardPictures(system, {}, results);
  ASSERT_EQ(pictures.size(), 1u);
  const ZonePicture& zone = pictures.front();
  EXPECT_EQ(zone.title, "Zone 1 of 1");
  EXPECT_EQ(zone.flow, "5.93 gpm");
  EXPECT_EQ(zone.piping, "150 ft of 3/4\" M Copper Tube");
  ASSERT_EQ(zone.baseboards.size(), 1u);
  EXPECT_EQ(zone.baseboards[0].length, "9 ft");
  EXPECT_EQ(zone.baseboards[0].leaving, "178.0 \u00b0F");
  EXPECT_NEAR(zone.curves.operatingPoint.flow, 5.9335, 0.01);  // within the search's bracket
  EXPECT_NEAR(zone.curves.operatingPoint.head, 9.46, 0.01);
}

}  // namespace
}  // namespace vireloft::baseboard
