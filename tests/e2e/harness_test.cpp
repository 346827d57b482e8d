// The fixture harness itself: masking of the run date and time, the report of
// a difference, and a bounded run of the real program.
#include <gtest/gtest.h>

#include "model_run.h"

namespace {

TEST(Harness, MasksOnlyTheRunDateAndTimeLines) {
    const std::string pad(70, ' ');
    const std::string text = pad + "12/21/26\r\n" + pad + "09:41:07\r\n" + pad + "12/21/2\r\n" +
                             " 12/21/26\r\n" + pad + "1a/21/26\r\n";
    EXPECT_EQ(e2e::mask_date_time(text), pad + "MM/DD/YY\r\n" + pad + "HH:MM:SS\r\n" + pad +
                                             "12/21/2\r\n" + " 12/21/26\r\n" + pad +
                                             "1a/21/26\r\n");
}

// The printed copy shows the same lines from column 2, padded to column 80.
TEST(Harness, MasksTheRunDateAndTimeOfThePrintedCopy) {
    const std::string pad(69, ' ');
    const std::string text = pad + "12/21/26  \r\n" + pad + "09:41:07  \r\n" + pad + "09:41:07 x\r\n";
    EXPECT_EQ(e2e::mask_date_time(text),
              pad + "MM/DD/YY  \r\n" + pad + "HH:MM:SS  \r\n" + pad + "09:41:07 x\r\n");
}

TEST(Harness, NamesTheFirstDifferingLine) {
    EXPECT_EQ(e2e::first_difference("a\nb\n", "a\nb\n"), "");
    const std::string d = e2e::first_difference("a\r\nbc\r\n", "a\r\nbd\r\n");
    EXPECT_NE(d.find("line 2"), std::string::npos) << d;
    EXPECT_NE(d.find("expected: bc\\r\\n"), std::string::npos) << d;
    EXPECT_NE(d.find("actual:   bd\\r\\n"), std::string::npos) << d;
}

TEST(Harness, RunsTheProgramInAFreshFolderWithinItsTimeLimit) {
    const e2e::Run r = e2e::run_model("");
    EXPECT_FALSE(r.timed_out);
    EXPECT_GE(r.status, 0);
}

}  // namespace
