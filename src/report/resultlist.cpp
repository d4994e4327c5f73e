#include "report/resultlist.h"

#include <algorithm>

#include "text/numbertext.h"

namespace vireloft::report {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool digitAt(std::string_view text, std::size_t i) { return i < text.size() && isDigit(text[i]); }

// Where the first number of `text` starts: a digit, a point before a digit, or a minus sign
// before either; npos without one.
std::size_t numberStart(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t at = text[i] == '-' ? i + 1 : i;
    if (digitAt(text, at) || (at < text.size() && text[at] == '.' && digitAt(text, at + 1)))
      return i;
  }
  return std::string_view::npos;
}

}  // namespace

ListedValue Quantity(std::string item, std::string text, std::string_view unit) {
  return {std::move(item), std::move(text), std::string(unit), true};
}

ListedValue Choice(std::string item, std::string text) {
  return {std::move(item), std::move(text), {}, false};
}

std::optional<double> ShownNumber(const ListedValue& value) {
  if (!value.quantity) return std::nullopt;
  const std::string_view text = value.text;
  // A zero under a pattern of "#" only: no digit at all, at most the point.
  if (text.find_first_not_of(" .") == std::string_view::npos) return 0.0;
  const std::size_t start = numberStart(text);
  if (start == std::string_view::npos) return std::nullopt;
  std::string number(1, text[start]);
  for (std::size_t i = start + 1;
       i < text.size() && (isDigit(text[i]) || text[i] == ',' || text[i] == '.'); ++i)
    if (text[i] != ',') number += text[i];
  return text::readNumber(number);
}

std::string TextWithUnit(const ListedValue& value) {
  const std::string& text = value.text;
  const bool holdsDigit = std::any_of(text.begin(), text.end(), isDigit);
  if (value.unit.empty() || !holdsDigit || text.ends_with(value.unit)) return text;
  return text + " " + value.unit;
}

}  // namespace vireloft::report
