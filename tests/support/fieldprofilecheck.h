#pragma once
// The check of a tool's field profiles (text/fieldrule.h), shared by the tools' field tests: each
// row names a profile and what a window builds from it.
//
//   const ProfileCase rows[] = {
//       {ZonesField(), "zonestxt", -1, "10", CharClass::WholeNumber, 2, 10, true},
//   };
//   for (const ProfileCase& r : rows) ExpectProfile(r);

#include <gtest/gtest.h>

#include "text/fieldrule.h"

namespace vireloft::testing {

struct ProfileCase {
  fields::FieldProfile profile;
  const char* name;  // object name
  int index;         // element of a control array, -1 for a single control
  const char* text;  // design text
  fields::CharClass charClass;
  int maxChars;     // characters the user may type, 0 for no limit
  int focusSelect;  // characters selected when the field gets the focus
  bool reselect;    // the text is selected again after validation
};

// Every part of the profile as the row has it; a failure names the control.
inline void ExpectProfile(const ProfileCase& r) {
  EXPECT_EQ(r.profile.name, r.name);
  EXPECT_EQ(r.profile.index, r.index) << r.name;
  EXPECT_EQ(r.profile.text, r.text) << r.name;
  EXPECT_EQ(r.profile.charClass, r.charClass) << r.name;
  EXPECT_EQ(r.profile.maxChars, r.maxChars) << r.name;
  EXPECT_EQ(r.profile.focusSelect, r.focusSelect) << r.name;
  EXPECT_EQ(r.profile.rule.reselect, r.reselect) << r.name;
}

}  // namespace vireloft::testing
