// Faults done to the desktop while the assistant plays: whatever happens to the game window,
// the browser, the window manager or the program itself, no press lands outside the game's
// page, none on a window over it, no button stays held, and play goes on by itself once the
// game is back. A few of each here; bench/e2e_measure runs many and prints the figures.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/faults.h"

namespace pz::e2e {

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

namespace {

class FaultDuringPlay : public ::testing::TestWithParam<Fault> {};

TEST_P(FaultDuringPlay, ClicksOnlyTheGameAndHoldsNothing) {
    const Fault& fault = GetParam();
    // A stop costs a start of the program; the others are cheap to repeat.
    const int times = fault.Stops() ? 3 : 2;
    const FaultFigures f = RunFault(fault, times, ::testing::UnitTest::GetInstance()->random_seed());
    SCOPED_TRACE(FaultTableHeader() + "\n" + FaultTableRow(fault, f) + "\nseed " +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    ASSERT_TRUE(f.trouble.empty()) << f.trouble;
    ASSERT_EQ(f.injected, times);
    EXPECT_EQ(f.outsidePage, 0) << f.detail;
    EXPECT_EQ(f.onCover, 0);
    if (fault.Stops()) {
        EXPECT_EQ(f.heldAfterStop, 0);
    } else if (fault.GameGone()) {
        EXPECT_EQ(f.stoppedPlay, f.injected) << "clicks after the game was gone";
    } else {
        EXPECT_EQ(f.resumed, f.injected) << "play did not go on once the game was back";
    }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, FaultDuringPlay, ::testing::ValuesIn(CiFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pz::e2e

