#pragma once
// Conversions between the calculation code's texts (UTF-8 std::string) and Qt's QString: the
// only ones the windows use.

#include <QString>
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

}  // namespace vireloft::shell
