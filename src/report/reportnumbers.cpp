/*
 * Turns numbers into the report's texts and rows. Results take their quantity's decimals or
 * significant digits, and inputs take their shortest (float) or canonical (double) text. The Row
 * builders pair these texts with the quantity's unit, kept in a cell of its own. The remaining
 * helpers assemble the sentences of worked examples.
 */
#include "report/reportnumbers.h"

#include <cmath>

#include "text/numbertext.h"

namespace vireloft::report {

std::string ResultText(double value, const Quantity& quantity) {
  // Significant (-1) is a marker rather than a count: it switches to SignificantDigits significant
  // digits, as for Viscosity.
  if (quantity.decimals == Significant) return text::significantNumber(value, SignificantDigits);
  return text::readableNumber(value, quantity.decimals);
}

std::string InputText(float value) { return text::readableShortest(value); }

std::string InputText(double value) { return text::readableCanonical(value); }

Row ResultRow(std::string label, double value, const Quantity& quantity) {
  return {std::move(label), ResultText(value, quantity), std::string(quantity.unit)};
}

Row InputRow(std::string label, float value, const Quantity& quantity) {
  return {std::move(label), InputText(value), std::string(quantity.unit)};
}

Row InputRow(std::string label, double value, const Quantity& quantity) {
  return {std::move(label), InputText(value), std::string(quantity.unit)};
}

Row TextRow(std::string label, std::string text) { return {std::move(label), std::move(text), {}}; }

std::string WithUnit(const std::string& text, const Quantity& quantity) {
  if (quantity.unit.empty()) return text;
  return Cat({text, " ", quantity.unit});
}

std::string Operand(float value) {
  if (value >= 0) return InputText(value);
  // -5 becomes an opening parenthesis, the Unicode minus, "5" and a closing parenthesis, so the
  // sign stays apart from the subtraction written before it.
  return Cat({"(\u2212", InputText(-value), ")"});
}

std::string PlusTerm(float value, std::string_view rest) {
  // The sign chooses the operator: -0.2 gives " − 0.2" and 0.2 gives " + 0.2"; -0.0 is not below
  // zero and takes the plus.
  return Cat({value < 0 ? " \u2212 " : " + ", InputText(std::fabs(value)), rest});
}

std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

}  // namespace vireloft::report
