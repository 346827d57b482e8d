#include <gtest/gtest.h>

#include "state.h"

// The dialogue relies on every field starting at zero ("/" keeps the old value).
TEST(State, StartsAtZeroAndResets) {
    tv::SRCPAR.Q = 5.0f;
    tv::CHRVAR.TITLE.assign("X");
    tv::reset_state();
    EXPECT_EQ(tv::SRCPAR.Q, 0.0f);
    EXPECT_EQ(tv::CHRVAR.TITLE.str(), std::string(79, ' '));
    EXPECT_EQ(tv::CHRVAR.VERSN.str(), "96043");
    EXPECT_EQ(tv::IOUNIT.IOUT, 9);
}
