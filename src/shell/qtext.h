#pragma once
// Small conversions between the calculation code's texts and Qt's, and the window geometry unit.

#include <QString>
#include <cmath>
#include <string>
#include <string_view>

namespace vireloft::shell {

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string str(const QString& text) { return text.toStdString(); }

// Object name of element `index` of a control array: "Area(3)".
inline QString arrayName(std::string_view base, int index) {
  return qs(base) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Window positions and sizes are given in twips; the screen has 15 twips to a pixel.
constexpr double TwipsPerPixel = 15.0;
inline int pixelsFromTwips(double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double twipsFromPixels(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace vireloft::shell
