#include "screen/window_geometry.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"

namespace pz {
namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { SetActiveDesktop(&desktop); }
    void TearDown() override { SetActiveDesktop(nullptr); }
    FakeDesktop desktop;
};

TEST_F(WindowGeometryTest, IsPointInWindowIncludesBothEnds) {
    WindowHandle w = desktop.AddWindow(FakeWindow{"c", "t", {300, 200, 400, 250}});
    struct Case {
        int32_t x, y;
        bool inside;
    };
    for (Case c : {Case{0, 0, true}, Case{100, 50, true}, Case{50, 25, true}, Case{-1, 0, false},
                   Case{101, 0, false}, Case{0, 51, false}, Case{0, -1, false}}) {
        EXPECT_EQ(IsPointInWindow(w, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    desktop.RemoveWindow(w);
    EXPECT_FALSE(IsPointInWindow(w, 0, 0));
}

TEST_F(WindowGeometryTest, TopLevelAncestorClimbsToTheWindowBelowTheDesktop) {
    WindowHandle top = desktop.AddWindow(FakeWindow{"c", "t", {0, 0, 500, 500}});
    WindowHandle child = desktop.AddChild(top, FakeWindow{"c", "", {10, 10, 400, 400}});
    WindowHandle grandchild = desktop.AddChild(child, FakeWindow{"c", "", {20, 20, 300, 300}});
    EXPECT_EQ(TopLevelAncestor(grandchild), top);
    EXPECT_EQ(TopLevelAncestor(child), top);
    EXPECT_EQ(TopLevelAncestor(top), top);
    EXPECT_EQ(TopLevelAncestor(0), 0u);
}

TEST(WindowGeometry, RectCentreRoundsHalfSizesUp) {
    EXPECT_EQ(RectCentre({10, 20, 52, 63}), (Point{31, 42}));
    EXPECT_EQ(RectCentre({0, 0, 1, 1}), (Point{1, 1}));
    EXPECT_EQ(RectCentre({-10, -10, -4, -4}), (Point{-7, -7}));
}

TEST(WindowGeometry, PointDistanceIsSymmetric) {
    EXPECT_FLOAT_EQ(PointDistance(1, 2, 4, 6), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(4, 6, 1, 2), 5.0f);
}

}  // namespace
}  // namespace pz
