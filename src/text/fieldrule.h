#pragma once
// Typed-input rules: which characters a field takes and how its text is corrected.
//
// A field validates on Enter release and on focus loss. Validation runs the field's checks in
// order; each check reads the text as it stands at that moment (so a later check sees what an
// earlier one wrote), and a failing check writes its replacement text, with a beep and an optional
// message. After the checks the text may be rewritten (normalised). Running a rule twice changes
// nothing the second time.
//
// The common forms are built by the helpers at the end of this header:
//   clampRule(32, 250)            lower limit first, then upper; limits written as "32", "250"
//   clampRule(...).normalising()  the text then takes the canonical form of its value ("007" ->
//   "7")
// Windows with their own rules (limits from other fields, reset values, messages) list their
// Checks.
//
// A FieldProfile carries a rule together with the rest of what a window needs to build the
// field, so that a tool's fields file describes each input completely.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vireloft::fields {

enum class CharClass {
  Decimal,        // digits and "."
  WholeNumber,    // digits
  SignedDecimal,  // digits, "." and "-"
  FreeText,       // anything
};

// Whether a typed character enters the text. Control characters (below 32, such as Backspace) pass
// in every class; Enter (13) never inserts anything.
bool acceptsTypedCharacter(CharClass charClass, char32_t character);

struct Message {
  std::string title;
  std::string text;
};

struct Check {
  enum class Test {
    Below,  // fails when the value is below the limit
    Above,  // fails when the value is above the limit
  };
  Test test = Test::Below;
  std::function<double()> limit;  // read when the check runs, so it may come from other fields
  bool emptyFails = false;        // an empty text fails whatever the comparison says
  bool singlePrecision = false;   // compare the value rounded to a float
  // Text written on failure; without one, the limit in canonical form ("250", "0.1").
  std::function<std::string()> replacement;
  bool beep = true;
  std::optional<Message> message;  // shown after the beep
};

struct FieldRule {
  std::vector<Check> checks;
  // Rewrites the text after the checks; empty keeps the text as it stands.
  std::function<std::string(const std::string&)> normalise;
  bool reselect = false;  // select the text again after validation

  FieldRule& normalising();  // canonical form of the value ("007" -> "7", "" -> "0")
  FieldRule& reselecting();
  FieldRule& quiet();  // corrections without a beep
};

// One thing the user notices during a validation, in the order it happens.
struct Feedback {
  enum class Kind { Beep, Message };
  Kind kind = Kind::Beep;
  Message message;  // for Kind::Message
};

struct Validation {
  std::string text;                // the text after validation
  std::vector<Feedback> feedback;  // beeps and messages, in order
};

Validation validate(const std::string& text, const FieldRule& rule);

// One typed input as a tool's fields file describes it: everything but its place on the window.
struct FieldProfile {
  std::string name;  // object name; for an element of a control array the array's name
  int index = -1;    // element index within its control array, -1 for a single control
  std::string text;  // design text, shown until the window writes another
  CharClass charClass = CharClass::Decimal;
  int maxChars = 0;      // characters the user may type or paste, 0 for no limit
  int focusSelect = 10;  // characters selected from the start when the field gets the focus
  FieldRule rule;        // run on Enter release and on focus loss; no checks for a free name
};

Check below(double limit);  // fails under the limit, writes the limit
Check above(double limit);  // fails over the limit, writes the limit

// Lower limit first, then the upper one; corrections beep.
FieldRule clampRule(double lower, double upper);

}  // namespace vireloft::fields
