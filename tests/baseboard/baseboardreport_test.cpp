#include "baseboard/baseboardreport.h"

#include <gtest/gtest.h>

#include "support/reportlookup.h"

namespace vireloft::baseboard {
namespace {

using testing::FindPart;
using testing::FindRow;
using testing::RowValue;
using Cells = std::vector<std::string>;

report::Section reportOf(BaseboardSystem& system, LoopSupply supply = {}) {
  const ZoneResults results = RecalculateDisplayedZone(system, supply);
  return BaseboardReport(system, supply, results);
}

// The start zone (the window's start texts): one ARGO Designer Series 1" baseboard for 5,000
// Btu/hr at 70 F, 150 ft of 3/4" M copper, a Taco 007, water at 180 F: 5.9 gpm, 9 ft of
// baseboard, water leaving at 177 F, 2.0 F of drop, 3.7 ft/s.
TEST(BaseboardReportTest, StartZoneWithEveryResultAndUnit) {
  BaseboardSystem system;
  const report::Section section = reportOf(system);
  EXPECT_EQ(section.title, "Series Baseboard Simulator");
  EXPECT_EQ(RowValue(section, "Flow rate"), "5.9 gpm");
  EXPECT_EQ(RowValue(section, "Total baseboard in circuit"), "9 ft");
  EXPECT_EQ(RowValue(section, "Circuit temperature drop"), "2.0 \u00b0F");
  EXPECT_EQ(RowValue(section, "Total circuit heat load"), "5,000 Btu/hr");
  EXPECT_EQ(RowValue(section, "Total system load (all zones)"), "5,000 Btu/hr");
  EXPECT_EQ(RowValue(section, "Flow velocity"), "3.7 ft/sec");
  EXPECT_EQ(RowValue(section, "Supply temperature"), "180 \u00b0F");
  EXPECT_EQ(RowValue(section, "System fluid"), "Water");
  EXPECT_EQ(RowValue(section, "Circulator"), "Taco 007");
  EXPECT_EQ(RowValue(section, "Piping size/type"), "3/4\"    M Copper Tube");
  EXPECT_EQ(RowValue(section, "Tube length"), "150 ft");
  EXPECT_EQ(RowValue(section, "IBR heating effect factor"), "Not used");

  const report::Part* baseboards = FindPart(section, "Zone 1: baseboards");
  ASSERT_NE(baseboards, nullptr);
  EXPECT_EQ(baseboards->cells,
            (std::vector<Cells>{{"1", "Room  1", "ARGO Designer Series (1\" / 810)", "5000 Btu/hr",
                                 "70 \u00b0F"}}));
  const report::Part* sizes = FindPart(section, "Zone 1: baseboard sizes");
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->cells, (std::vector<Cells>{{"1", "Room  1", "9 ft", "177\u00b0F"}}));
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

TEST(BaseboardReportTest, TheDisplayedZoneOfTwoWithItsOwnRooms) {
  BaseboardSystem system;
  system.zoneCount = 2;
  system.displayedZone = 2;
  system.zones[1].baseboardCount = 2;
  system.zones[1].rooms[1].roomName = "Den";
  const report::Section section = reportOf(system, {170, 0});
  EXPECT_EQ(RowValue(section, "Total zones in system"), "2");
  EXPECT_EQ(RowValue(section, "Displayed zone"), "2");
  EXPECT_EQ(RowValue(section, "Rooms in this zone"), "2");
  EXPECT_EQ(FindPart(section, "Zone 1: baseboards"), nullptr);
  const report::Part* sizes = FindPart(section, "Zone 2: baseboard sizes");
  ASSERT_NE(sizes, nullptr);
  ASSERT_EQ(sizes->cells.size(), 2u);
  EXPECT_EQ(sizes->cells[1][1], "Den");
  // 5,000 Btu/hr in zone 1 and two rooms of 5,000 in zone 2.
  EXPECT_EQ(RowValue(section, "Total system load (all zones)"), "15,000 Btu/hr");
  EXPECT_EQ(RowValue(section, "Total circuit heat load"), "10,000 Btu/hr");
}

}  // namespace
}  // namespace vireloft::baseboard
