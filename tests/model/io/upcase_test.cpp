#include <gtest/gtest.h>

#include <string>

#include "io/upcase.h"

namespace {

TEST(Upcase, ChangesOnlyLettersAToZAmongTheFirstN) {
  struct C {
    const char* text;
    int n;
    const char* result;
  } cases[] = {
      {"vm=20.5e3", 9, "VM=20.5E3"}, {"abcxyz", 3, "ABCxyz"}, {"abc", 0, "abc"}, {"abc", -4, "abc"},
      {"abc", 99, "ABC"},                 // never beyond the text
      {"`a{z@Z", 6, "`A{Z@Z"},            // the neighbours of a and z stay
      {"\xe9t\xe9 p", 5, "\xe9T\xe9 P"},  // bytes beyond ASCII stay
  };
  for (const C& c : cases) {
    std::string s = c.text;
    tv::UPCASE(s, c.n);
    EXPECT_EQ(s, c.result) << c.text << " " << c.n;
  }
  tv::Text<6> t("pn ss");
  tv::UPCASE(t, 2);
  EXPECT_EQ(t.str(), "PN ss ");
}

}  // namespace
