/*
 * Holds a fixed table of circulator pump curves and evaluates them. Each row has a display name
 * and coefficients. CirculatorHead looks a row up by index and evaluates a quadratic in flow, c0 +
 * c1·flow + c2·flow², so c0 is the head at zero flow. HighFlowWarning evaluates the same curve and
 * reports when the head at a flow has dropped to a tenth of c0 or below. Both look rows up with
 * at(), so an index outside the table throws std::out_of_range rather than reading past the array.
 */
#include "models/circulators.h"

#include <cmath>

namespace vireloft::models {

// A row's position, shown in its trailing comment from 0 to 104, is the index both functions take,
// so inserting or reordering rows changes which curve an existing index selects. The numbers in a
// row fill the fields of Circulator in declaration order, so a new row must keep that order. Some
// rows carry identical figures and differ only in name.
const std::array<Circulator, CirculatorCount> Circulators = {{
    {"Armstrong Astro 30/30B", 12.0f, -0.2f, -0.04f, 15.0f},            // 0
    {"Armstrong Astro 50/50B", 18.0f, -0.1333f, -0.0333f, 21.33f},      // 1
    {"Armstrong S-25", 8.0f, 0.1338f, -0.0117f, 32.48f},                // 2
    {"Armstrong S-35", 11.0f, 0.0231f, -0.0023f, 74.36f},               // 3
    {"Armstrong S-45", 16.0f, -0.0409f, -0.0008f, 118.15f},             // 4
    {"Armstrong S-46", 19.0f, -0.0427f, -0.0009f, 123.5f},              // 5
    {"Armstrong S-55", 23.5f, -0.029f, -0.001f, 139.48f},               // 6
    {"Armstrong S-57", 29.5f, -0.0342f, -0.0007f, 182.31f},             // 7
    {"Armstrong S-69", 33.5f, 0.0858f, -0.0012f, 206.61f},              // 8
    {"Armstrong H-32", 13.5f, -0.1517f, -0.0012f, 60.26f},              // 9
    {"Armstrong H-41", 17.8f, -0.0467f, -0.0133f, 34.87f},              // 10
    {"Armstrong H-51", 24.0f, -0.0756f, -0.0062f, 56.42f},              // 11
    {"Armstrong H-52", 26.0f, -0.0376f, -0.0054f, 65.99f},              // 12
    {"Armstrong H-53", 29.0f, -0.0613f, -0.0016f, 116.83f},             // 13
    {"Armstrong H-54", 29.0f, 0.0178f, -0.0016f, 140.31f},              // 14
    {"Armstrong H-63", 34.0f, 0.1089f, -0.008f, 72.35f},                // 15
    {"Armstrong H-65", 54.0f, 0.0558f, -0.0063f, 97.12f},               // 16
    {"Bell&Gossett LR-20BF", 12.0f, -0.219f, -0.019f, 20.02f},          // 17
    {"Bell&Gossett LR-15B", 14.0f, -0.3788f, -0.0076f, 24.71f},         // 18
    {"Bell&Gossett NFR-22", 15.0f, -0.6485f, -0.0015f, 22.01f},         // 19
    {"Bell&Gossett NFR-9F/LW", 8.0f, -0.6667f, 0.0f, 12.0f},            // 20
    {"Bell&Gossett NFR-33", 13.0f, -0.3254f, -0.0004f, 38.16f},         // 21
    {"Bell&Gossett PL-30", 25.0f, -0.5833f, -0.0083f, 30.03f},          // 22
    {"Bell&Gossett PL-36", 38.0f, -0.4355f, -0.0138f, 39.02f},          // 23
    {"Bell&Gossett PL-45", 30.0f, -0.2028f, -0.0088f, 47.99f},          // 24
    {"Bell&Gossett PL-50", 16.5f, 0.0283f, -0.0052f, 59.12f},           // 25
    {"Bell&Gossett PL-55", 52.0f, -0.581f, -0.0086f, 51.0f},            // 26
    {"Bell&Gossett PL-75", 15.0f, -0.0365f, -0.0025f, 70.5f},           // 27
    {"Bell&Gossett PL-130", 20.0f, -0.0771f, -0.0004f, 147.12f},        // 28
    {"Bell&Gossett series 100", 8.2f, 0.0578f, -0.009f, 33.57f},        // 29
    {"Bell&Gossett HV", 12.0f, 0.1454f, -0.0107f, 40.97f},              // 30
    {"Bell&Gossett 2 inch", 10.0f, 0.05f, -0.0025f, 74.03f},            // 31
    {"Bell&Gossett PR", 17.8f, 0.0483f, -0.0228f, 29.02f},              // 32
    {"Bell&Gossett LD3&2.5 inch", 16.0f, -0.0467f, -0.0007f, 121.46f},  // 33
    {"Bell&Gossett HD3", 19.5f, -0.0377f, -0.0009f, 127.73f},           // 34
    {"Bell&Gossett PD35", 23.0f, -0.0433f, -0.0007f, 152.96f},          // 35
    {"Bell&Gossett PD37", 30.0f, -0.0489f, -0.0006f, 186.54f},          // 36
    {"Bell&Gossett PD38", 31.0f, 0.06f, -0.0011f, 197.35f},             // 37
    {"Bell&Gossett PD40", 34.8f, 0.0611f, -0.0012f, 197.64f},           // 38
    {"Grundfos UPS15-58 spd.1", 13.0f, -1.3f, 0.0f, 10.0f},             // 39
    {"Grundfos UPS15-58FC spd.1", 12.5f, -1.38f, 0.0f, 9.06f},          // 40
    {"Grundfos UPS15-58 spd.2", 17.5f, -1.25f, 0.0f, 14.0f},            // 41
    {"Grundfos UPS15-58FC spd.2", 17.5f, -1.34f, 0.0f, 13.06f},         // 42
    {"Grundfos UPS15-58 spd.3)", 19.0f, -0.6976f, -0.0222f, 17.5f},     // 43
    {"Grundfos UPS15-58FC spd.3", 19.0f, -0.875f, -0.0156f, 16.73f},    // 44
    {"Grundfos UPS15-42F spd1", 10.0f, -0.9151f, -0.0085f, 10.0f},      // 45
    {"Grundfos UPS15-42F spd2", 13.5f, -0.7282f, -0.0092f, 15.5f},      // 46
    {"Grundfos UPS15-42F spd3", 16.4f, -0.622f, -0.0099f, 20.0f},       // 47
    {"Grundfos UP15-42F", 16.4f, -0.622f, -0.0099f, 20.0f},             // 48
    {"Grundfos UP 26-64F", 25.0f, -0.5845f, -0.0083f, 30.0f},           // 49
    {"Grundfos UP 26-96F", 30.0f, -0.8681f, -0.011f, 26.0f},            // 50
    {"Grundfos UP26-99F", 33.5f, -0.6932f, -0.0092f, 33.46f},           // 51
    {"Grundfos UP26-116F", 26.95f, -0.4793f, -0.002f, 47.01f},          // 52
    {"Grundfos UP43-75F", 36.38f, -0.5483f, -0.011f, 37.75f},           // 53
    {"Grundfos UMC 50-40 spd1", 11.0f, -0.193f, 0.0f, 56.99f},          // 54
    {"Grundfos UMC 50-40 spd2", 13.1f, -0.119f, -0.0007f, 76.06f},      // 55
    {"Grundfos UMC 50-40 spd3", 13.8f, -0.0312f, -0.0016f, 83.63f},     // 56
    {"Grundfos UMC 50-80 spd1", 15.5f, -0.277f, 0.0f, 55.96f},          // 57
    {"Grundfos UMC 50-80 spd2", 21.0f, -0.239f, 0.0f, 87.87f},          // 58
    {"Grundfos UMC 50-80 spd3", 23.5f, -0.1284f, -0.001f, 102.0f},      // 59
    {"Grundfos UPC 50-160 spd1", 34.0f, -0.667f, 0.0f, 50.97f},         // 60
    {"Grundfos UPC 50-160 spd2", 44.0f, -0.5714f, 0.0f, 77.0f},         // 61
    {"Grundfos UPC 50-160 spd3", 50.0f, -0.2974f, -0.0019f, 101.85f},   // 62
    {"Grundfos UMC 65-40 spd1", 10.5f, -0.09906f, 0.0f, 106.0f},        // 63
    {"Grundfos UMC 65-40 spd2", 11.8f, -0.0476f, -0.0004f, 122.27f},    // 64
    {"Grundfos UMC 65-40 spd3", 12.4f, 0.0067f, -0.0007f, 137.97f},     // 65
    {"Grundfos UMC 65-80 spd1", 19.5f, -0.269f, 0.0f, 72.49f},          // 66
    {"Grundfos UMC 65-80 spd2", 22.4f, -0.1594f, -0.0003f, 115.44f},    // 67
    {"Grundfos UMC 65-80 spd3", 25.0f, -0.0583f, -0.0008f, 144.06f},    // 68
    {"Grundfos UPC 65-160 spd1", 38.0f, -0.33043f, 0.0f, 115.0f},       // 69
    {"Grundfos UPC 65-160 spd2", 48.5f, -0.323f, 0.0f, 150.15f},        // 70
    {"Grundfos UPC 65-160 spd3", 52.5f, -0.1278f, -0.0011f, 167.97f},   // 71
    {"Grundfos UMC 80-80 spd1", 16.0f, -0.145f, 0.0f, 110.34f},         // 72
    {"Grundfos UMC 80-80 spd2", 20.4f, -0.1094f, -0.0001f, 162.37f},    // 73
    {"Grundfos UMC 80-80 spd3", 23.0f, -0.043f, -0.0003f, 214.35f},     // 74
    {"Taco 003-IFC", 4.5f, -0.1022f, -0.112f, 5.9f},                    // 75
    {"Taco 005-IFC", 9.8f, -0.2883f, -0.0492f, 11.48f},                 // 76
    {"Taco 006-IFC", 8.4f, -0.3375f, -0.0594f, 9.39f},                  // 77
    {"Taco 007-IFC", 10.5f, -0.1083f, -0.0542f, 12.96f},                // 78
    {"Taco 008-IFC", 15.0f, -0.0667f, -0.0854f, 12.87f},                // 79
    {"Taco 010-IFC", 10.2f, -0.0975f, -0.0206f, 20.01f},                // 80
    {"Taco 0011-IFC", 30.9f, -0.6537f, -0.0236f, 24.89f},               // 81
    {"Taco 0013-IFC", 32.7f, -0.2874f, -0.0294f, 28.82f},               // 82
    {"Taco 0014-IFC", 24.3f, -0.3833f, -0.0167f, 28.36f},               // 83
    {"Taco 003", 4.5f, -0.45f, -0.05f, 6.0f},                           // 84
    {"Taco 005", 9.8f, -0.0067f, -0.0253f, 19.55f},                     // 85
    {"Taco 006", 9.0f, -0.5f, -0.04f, 10.0f},                           // 86
    {"Taco 007", 11.0f, -0.2f, -0.01f, 24.64f},                         // 87
    {"Taco 008", 16.0f, -0.2024f, -0.0595f, 14.79f},                    // 88
    {"Taco 009", 34.5f, -1.4f, -0.3f, 8.64f},                           // 89
    {"Taco 0010", 12.0f, -0.0694f, -0.0081f, 34.44f},                   // 90
    {"Taco 0011", 30.0f, -0.5192f, -0.0192f, 28.26f},                   // 91
    {"Taco 0012", 14.0f, -0.0603f, -0.0036f, 54.55f},                   // 92
    {"Taco 0013", 34.0f, -0.6923f, -0.0062f, 36.91f},                   // 93
    {"Taco 0014", 22.0f, -0.4271f, -0.0052f, 35.86f},                   // 94
    {"Taco 110", 7.5f, 0.0f, -0.005f, 38.73f},                          // 95
    {"Taco 111", 12.0f, -0.04f, -0.003f, 56.93f},                       // 96
    {"Taco 112", 22.0f, 0.0419f, -0.0129f, 42.95f},                     // 97
    {"Taco 113", 17.5f, 0.125f, -0.025f, 29.08f},                       // 98
    {"Taco 120", 11.0f, 0.0039f, -0.0021f, 73.31f},                     // 99
    {"Taco 121 / 122", 15.0f, -0.0271f, -0.0008f, 121.04f},             // 100
    {"Taco 131", 16.69f, 0.075f, -0.0017f, 123.57f},                    // 101
    {"Taco 132", 22.5f, 0.0487f, -0.0014f, 145.35f},                    // 102
    {"Taco 133", 31.0f, 0.0583f, -0.0014f, 171.08f},                    // 103
    {"Taco 138", 38.5f, 0.056f, -0.0013f, 194.97f},                     // 104
}};

float CirculatorHead(std::int16_t index, float flow) {
  // at() checks the index against the table size; a negative int16 converts to a very large size_t
  // and also throws.
  const Circulator& c = Circulators.at(index);
  // The flow is widened to double, so the whole curve is evaluated in double and rounded to float
  // only once, on return.
  const double f = flow;
  // The linear part comes first and the squared term is added after. With c0 = 12, c1 = -0.2, c2 =
  // -0.04 and a flow of 10: 12 - 2 = 10, then 10 - 4 = 6.
  double head = static_cast<double>(c.c1) * f + c.c0;
  // Nothing clamps the result: with those same coefficients a flow of 16 gives 12 - 3.2 - 10.24 =
  // -1.44, a negative head.
  head += static_cast<double>(c.c2) * std::pow(f, 2);
  return static_cast<float>(head);
}

bool HighFlowWarning(std::int16_t index, float flow) {
  // Uses CirculatorHead's float result, so the test sees the same rounded value a caller of
  // CirculatorHead gets.
  const float head = CirculatorHead(index, flow);
  // The tenth of c0 is formed in double and rounded to float, so both sides of the comparison are
  // float; with c0 = 12 the threshold is 1.2.
  const float threshold = static_cast<float>(0.1 * Circulators.at(index).c0);
  // Equality and any negative head both count as a warning. With the coefficients above, a flow of
  // 10 gives head 6, above 1.2, so there is no warning. A flow of 15 gives 12 - 3 - 9 = 0, below
  // 1.2, so the warning stands.
  return threshold >= head;
}

}  // namespace vireloft::models
