/*
 * Filters typed characters by class and corrects a field's text check by check. validate rereads
 * the current text before each check, so one correction feeds the next. It records beeps and
 * messages in order, then runs the optional normaliser. The builders change a rule in place and
 * return it for chaining.
 */
#include "text/fieldrule.h"

#include "text/numbertext.h"

namespace vireloft::fields {

bool acceptsTypedCharacter(CharClass charClass, char32_t character) {
  // Enter is tested before the control-character rule, which would otherwise let it through.
  if (character == 13) return false;
  if (character < 32) return true;
  const bool digit = character >= U'0' && character <= U'9';
  switch (charClass) {
    case CharClass::Decimal: return digit || character == U'.';
    case CharClass::WholeNumber: return digit;
    case CharClass::SignedDecimal: return digit || character == U'.' || character == U'-';
    case CharClass::FreeText: return true;
  }
  return false;
}

FieldRule& FieldRule::normalising() {
  normalise = [](const std::string& t) { return text::canonicalText(text::readNumber(t)); };
  return *this;
}

FieldRule& FieldRule::reselecting() {
  reselect = true;
  return *this;
}

FieldRule& FieldRule::quiet() {
  for (auto& check : checks) check.beep = false;
  return *this;
}

Validation validate(const std::string& original, const FieldRule& rule) {
  Validation result{original, {}};
  for (const auto& check : rule.checks) {
    double value = text::readNumber(result.text);
    // Rounding through float makes a typed "0.1" compare as the float nearest 0.1.
    if (check.singlePrecision) value = static_cast<float>(value);
    const double limit = check.limit ? check.limit() : 0.0;
    const bool outside = check.test == Check::Test::Below ? value < limit : value > limit;
    // An empty text reads as 0, so without emptyFails it fails only when 0 lies outside the limit.
    if (!outside && !(check.emptyFails && result.text.empty())) continue;
    // Without a replacement the limit is written canonically: above(250) turns "300" into "250".
    result.text = check.replacement ? check.replacement() : text::canonicalText(limit);
    if (check.beep) result.feedback.push_back({Feedback::Kind::Beep, {}});
    if (check.message) result.feedback.push_back({Feedback::Kind::Message, *check.message});
  }
  if (rule.normalise) result.text = rule.normalise(result.text);
  return result;
}

Check below(double limit) {
  Check check;
  check.test = Check::Test::Below;
  check.limit = [limit] { return limit; };
  return check;
}

Check above(double limit) {
  Check check;
  check.test = Check::Test::Above;
  check.limit = [limit] { return limit; };
  return check;
}

FieldRule clampRule(double lower, double upper) {
  FieldRule rule;
  rule.checks = {below(lower), above(upper)};
  return rule;
}

}  // namespace vireloft::fields
