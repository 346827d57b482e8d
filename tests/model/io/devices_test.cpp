#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "io/io.h"

namespace {

using tv::io::write_records;

class Devices : public ::testing::Test {
 protected:
  std::istringstream in;
  std::ostringstream console, printer, report;
  void SetUp() override {
    tv::io::set_streams(&in, &console);
    tv::io::attach(tv::io::PRINTER, &printer);
    tv::io::attach(tv::io::REPORT, &report);
  }
  void TearDown() override {
    tv::io::attach(tv::io::PRINTER, static_cast<std::ostream*>(nullptr));
    tv::io::attach(tv::io::REPORT, static_cast<std::ostream*>(nullptr));
    tv::io::set_streams(nullptr, nullptr);
  }
};

// Column 1 is carriage control on the console: the record's line end is made
// when the next record starts.
TEST_F(Devices, ConsoleUsesColumnOneAsCarriageControl) {
  struct C {
    std::vector<std::string> records;
    const char* shown;
  } cases[] = {
      {{" A", " B"}, "A\nB"}, {{"", " A", ""}, "\nA\n"},  // an empty record is an empty line
      {{" A", "0B"}, "A\n\nB"},                           // "0": one empty line first
      {{"0B"}, "\nB"},         // ... only one line end at the very first record
      {{" A", "1"}, "A\n\f"},  // "1": new page
      {{"1X"}, "\n\fX"}, {{" ABC", "+__"}, "ABC\r__"},  // "+": overprint
      {{"XAB", " C"}, "AB\nC"},                         // any other character: next line
  };
  for (const C& c : cases) {
    console.str("");
    tv::io::set_streams(&in, &console);  // a fresh console: no open line
    write_records(tv::io::CONSOLE, c.records);
    EXPECT_EQ(console.str(), c.shown);
  }
}

TEST_F(Devices, AnAnswerStartsOnANewLine) {
  in.str("P\nQ\n");
  write_records(tv::io::CONSOLE, {" ENTER:"});
  EXPECT_EQ(tv::io::read_line(1), "P");
  write_records(tv::io::CONSOLE, {" NEXT", "0AFTER"});
  tv::io::read_line(1);
  EXPECT_EQ(console.str(), "ENTER:\nNEXT\n\nAFTER\n");
}

TEST_F(Devices, PrinterMovesWithCrLf) {
  write_records(tv::io::PRINTER, {" A", " B", "0C", " \f", "1"});
  EXPECT_EQ(printer.str(), "A\r\nB\r\n\r\nC\r\n\f\r\n\f\b \r");
}

TEST_F(Devices, FilesKeepColumnOneAndEndRecordsWithCrLf) {
  write_records(tv::io::REPORT, {" A", "", "  B  ", "0"});
  EXPECT_EQ(report.str(), " A\r\n\r\n  B  \r\n0\r\n");
}

TEST_F(Devices, UnitsWithNothingAttachedSwallowTheirRecords) {
  EXPECT_FALSE(tv::io::is_open(tv::io::ECHO));
  EXPECT_FALSE(tv::io::is_open(tv::io::DEBUGF));
  write_records(tv::io::ECHO, {"x"});
  write_records(tv::io::DEBUGF, {"x"});
  write_records(42, {"x"});
  EXPECT_TRUE(tv::io::is_open(tv::io::REPORT));
  EXPECT_EQ(console.str(), "");
}

TEST(DevicesDeathTest, StopEndsTheOpenLineAndExitsZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        write_records(tv::io::CONSOLE, {" X"});
        tv::io::normal_stop();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
