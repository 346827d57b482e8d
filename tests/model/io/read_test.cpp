#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "io/io.h"

namespace {

// Feeds answers to the reading forms and catches what the console and the echo
// file receive.
class Answers : public ::testing::Test {
 protected:
  std::istringstream in;
  std::ostringstream console, echo;
  void feed(const std::string& text) {
    in.str(text);
    in.clear();
    tv::io::set_streams(&in, &console);
    tv::io::attach(tv::io::ECHO, &echo);
  }
  void TearDown() override {
    tv::io::attach(tv::io::ECHO, static_cast<std::ostream*>(nullptr));
    tv::io::set_streams(nullptr, nullptr);
  }
  std::string rest() {
    std::string r((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return r;
  }
};

struct RealCase {
  const char* answer;
  bool ok;
  float value;  // expected when ok (the variable starts at -1)
};

// One value read by the list-directed rules; the variable starts at -1 so that
// "unchanged" shows.
TEST_F(Answers, SingleRealValue) {
  const RealCase cases[] = {
      {"5", true, 5.0f},
      {"   5", true, 5.0f},
      {"\t5\t", true, 5.0f},  // a tab counts as a blank
      {"5 g/s", true, 5.0f},  // the rest of the line is ignored
      {"10 20", true, 10.0f},
      {"1,5", true, 1.0f},  // the comma separates: no decimal comma
      {"10,abc", true, 10.0f},
      {"5/", true, 5.0f},
      {"/", true, -1.0f},   // ends the read, the value stays
      {",", true, -1.0f},   // a null value
      {",5", true, -1.0f},  // the comma before the first value is the null
      {"1*", true, -1.0f},
      {"3*2.5", true, 2.5f},
      {".5", true, 0.5f},
      {"5.", true, 5.0f},
      {"-.5", true, -0.5f},
      {"+2", true, 2.0f},
      {"1E-6", true, 1.0e-6f},
      {"2.5E3", true, 2500.0f},
      {"2.5D3", true, 2500.0f},
      {"2.5d+3", true, 2500.0f},
      {"25e-1", true, 2.5f},
      {"0.1", true, 0.1f},    // nearest 32-bit value, as the model stores it
      {"1e-60", true, 0.0f},  // too small for 32 bits: zero
      {"5\r", true, 5.0f},    // CR before LF is not part of the line
      {"g/s 5", false, 0},
      {"5g", false, 0},
      {"1.2.3", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"E5", false, 0},
      {"1E", false, 0},
      {"1E+", false, 0},
      {"1e99", false, 0},  // beyond the 32-bit range
      {"*5", false, 0},
      {"0*5", false, 0},
      {"a*5", false, 0},
      {"2*x", false, 0},
      {"inf", false, 0},
      {"5m", false, 0},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.answer);
    feed(std::string(c.answer) + "\nnext\n");
    float v = -1.0f;
    EXPECT_EQ(tv::io::read_numbers({v}), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -1.0f);
    EXPECT_EQ(rest(), "next\n");  // exactly one line consumed, failed or not
  }
}

TEST_F(Answers, BlankLinesAreSkippedWithoutAPrompt) {
  feed("\n   \n\t\n5\n");
  float v = 0;
  EXPECT_TRUE(tv::io::read_numbers({v}));
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(rest(), "");
  // At a question with retry the prompt is written once: skipped lines are
  // no refused answers.
  feed("\n \n7\n");
  int prompts = 0;
  tv::io::ask_numbers([&] { ++prompts; }, {v});
  EXPECT_EQ(v, 7.0f);
  EXPECT_EQ(prompts, 1);
}

// A last line without its line end (a file edited by hand) is still an answer,
// in every reading form.
TEST_F(Answers, LastLineWithoutLineEnd) {
  feed("Title");
  EXPECT_EQ(tv::io::read_line(8), "Title   ");
  feed("y");
  EXPECT_EQ(tv::io::ask_yn(nullptr), 'y');
  feed("100\n5000");
  float a = 0, b = 0;
  EXPECT_TRUE(tv::io::read_numbers({a, b}));
  EXPECT_EQ(a, 100.0f);
  EXPECT_EQ(b, 5000.0f);
}

TEST_F(Answers, IntegerValues) {
  struct C {
    const char* answer;
    bool ok;
    int32_t value;
  } cases[] = {
      {"3", true, 3},
      {"+2", true, 2},
      {"-7", true, -7},
      {"  1 2", true, 1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"3.0", false, 0},
      {"3.", false, 0},
      {"3E0", false, 0},
      {"2147483648", false, 0},
      {"x", false, 0},
      {"/", true, -1},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.answer);
    feed(std::string(c.answer) + "\n");
    int32_t v = -1;
    EXPECT_EQ(tv::io::read_numbers({v}), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -1);
  }
}

TEST_F(Answers, PairsOfValues) {
  struct C {
    const char* answer;
    bool ok;
    float a, b;  // both start at -1
  } cases[] = {
      {"100\n5000", true, 100, 5000},  // a pair may span two lines
      {"100\n\n5000", true, 100, 5000},
      {"100,5000", true, 100, 5000},
      {"100 , 5000", true, 100, 5000},
      {"100,\n,", true, 100, -1},       // after the separating comma, a null
      {"100\n,5000", true, 100, 5000},  // a line end and a comma are one separator
      {"100,,", true, 100, -1},
      {",5000", true, -1, 5000},
      {"2*7", true, 7, 7},
      {"2*", true, -1, -1},
      {"3*1 9", true, 1, 1},
      {"100 /", true, 100, -1},
      {"100\nabc", false, -1, -1},  // nothing changes when the read fails
      {"100 5000x", false, -1, -1},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.answer);
    feed(std::string(c.answer) + "\n");
    float a = -1, b = -1;
    EXPECT_EQ(tv::io::read_numbers({a, b}), c.ok);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

TEST_F(Answers, MixedKindsTakeEachItemsOwnType) {
  feed("2 7.5\n");
  int32_t k = 0;
  float u = 0;
  EXPECT_TRUE(tv::io::read_numbers({k, u}));
  EXPECT_EQ(k, 2);
  EXPECT_EQ(u, 7.5f);
  feed("2*3\n");
  EXPECT_TRUE(tv::io::read_numbers({k, u}));
  EXPECT_EQ(k, 3);
  EXPECT_EQ(u, 3.0f);
  feed("2*3.5\n");
  EXPECT_FALSE(tv::io::read_numbers({k, u}));  // 3.5 is no integer
}

TEST_F(Answers, NumberWithRetryAsksAgainUntilReadable) {
  feed("g/s 5\n1.2.3\n7\n8\n");
  float v = 0;
  int prompts = 0;
  tv::io::ask_numbers([&] { ++prompts; }, {v});
  EXPECT_EQ(v, 7.0f);
  EXPECT_EQ(prompts, 3);
  EXPECT_EQ(rest(), "8\n");
  EXPECT_EQ(echo.str(), "");  // the reading forms echo no numbers themselves
}

TEST_F(Answers, CharacterLineKeepsItsWidth) {
  feed("abc\r\n" + std::string(90, 'x') + "\n\n Pq\tr \n");
  EXPECT_EQ(tv::io::read_line(5), "abc  ");
  EXPECT_EQ(tv::io::read_line(79), std::string(79, 'x'));
  EXPECT_EQ(tv::io::read_line(3), "   ");
  EXPECT_EQ(tv::io::read_line(8), " Pq\tr   ");  // nothing but the width changes
}

TEST_F(Answers, YesNoLetterTakesOnlyColumnOneAsTyped) {
  feed(" Y\n\nx\nyes\nN\n");
  int prompts = 0;
  EXPECT_EQ(tv::io::ask_yn([&] { ++prompts; }), 'y');
  EXPECT_EQ(prompts, 4);
  EXPECT_EQ(echo.str(), "y\r\n");  // echoed as typed, once, when accepted
  EXPECT_EQ(tv::io::ask_yn(nullptr, false), 'N');
  EXPECT_EQ(echo.str(), "y\r\n");
}

// End of input, and an unreadable number without retry, end the run with a
// non-zero status instead of asking again.
TEST(AnswersDeathTest, EndOfInputEndsTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto run = [](const char* text, auto form) {
    std::istringstream in(text);
    std::ostringstream console;
    tv::io::set_streams(&in, &console);
    form();
  };
  EXPECT_EXIT(run("", [] { tv::io::read_line(79); }), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(run("x\n y\n", [] { tv::io::ask_yn(nullptr); }), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(run("\n\nabc\n",
                  [] {
                    float v;
                    tv::io::ask_numbers(nullptr, {v});
                  }),
      ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(run("100\n",
                  [] {
                    float a, b;
                    tv::io::read_numbers({a, b});
                  }),
      ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(run("0.3m\n0.3\n",
                  [] {
                    float v;
                    tv::io::read_numbers_no_retry({v});
                  }),
      ::testing::ExitedWithCode(2), "");
}

}  // namespace
