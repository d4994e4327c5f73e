#pragma once
// The numbers of a text as a reader finds them, for checking that a report and a window show the
// same figures each in its own way: "Range 1.42 To 8.52" holds 1.42 and 8.52, "4,134 Btu/hr"
// holds 4134, ".8" holds 0.8; each number keeps the decimals it is written with, so that "177°F"
// (whole degrees) is the figure of a report's "177.99" and ".8" that of "0.77".

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <cmath>

namespace vireloft::testing {

struct WrittenNumber {
  double value = 0;
  int decimals = 0;  // written after the point
};

inline QList<WrittenNumber> writtenNumbers(const QString& text) {
  static const QRegularExpression number(QStringLiteral("-?(?:\\d[\\d,]*(?:\\.\\d*)?|\\.\\d+)"));
  QList<WrittenNumber> numbers;
  for (auto it = number.globalMatch(text); it.hasNext();) {
    QString digits = it.next().captured(0);
    digits.remove(QLatin1Char(','));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    numbers.append(
        {digits.toDouble(), point < 0 ? 0 : static_cast<int>(digits.size() - point - 1)});
  }
  return numbers;
}

// Whether `numbers` hold the figure `figure`: a number within one unit of its last written place.
// A figure written to five places or more (a window's resistance, ".22512") is held by one
// written to a place fewer (the report's "0.2251"), within one unit of that place.
inline bool holdsFigure(const QList<WrittenNumber>& numbers, const WrittenNumber& figure) {
  for (const WrittenNumber& n : numbers) {
    const int places =
        figure.decimals >= 5 && n.decimals == figure.decimals - 1 ? n.decimals : figure.decimals;
    if (std::fabs(n.value - figure.value) <= std::pow(10.0, -places) * (1 + 1e-9)) return true;
  }
  return false;
}

}  // namespace vireloft::testing
