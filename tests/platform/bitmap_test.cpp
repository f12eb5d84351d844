#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <utility>

namespace pz {
namespace {

// A picture handed on leaves the null bitmap behind, so nothing reads rows it no longer has.
TEST(Bitmap, MovedFromIsTheNullBitmap) {
    Bitmap source(4, 3);
    source.SetPixel(3, 2, Xrgb(1, 2, 3));
    Bitmap constructed(std::move(source));
    EXPECT_TRUE(source.IsNull());  // NOLINT(bugprone-use-after-move): the state after a move is the point
    EXPECT_EQ(constructed.Pixel(3, 2), Xrgb(1, 2, 3));

    Bitmap assigned(2, 2);
    assigned = std::move(constructed);
    EXPECT_TRUE(constructed.IsNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(assigned.Width(), 4);
    EXPECT_EQ(assigned.Pixel(3, 2), Xrgb(1, 2, 3));
    EXPECT_EQ(constructed, Bitmap());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace pz
