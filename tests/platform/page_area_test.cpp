// Finding the page in a picture of a tabbed browser window: the toolbar's closing line, the
// bars below it and at the bottom, the frame some browsers draw, and pictures that show no
// browser at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/page_area.h"

namespace pz {
namespace {

constexpr uint32_t FRAME = Xrgb(0xd3, 0xe3, 0xfd);
constexpr uint32_t TABS = Xrgb(0xdd, 0xe3, 0xe9);
constexpr uint32_t TOOLBAR = Xrgb(0xff, 0xff, 0xff);
constexpr uint32_t FIELD = Xrgb(0xed, 0xf2, 0xfa);
constexpr uint32_t LINE = Xrgb(0xe1, 0xe3, 0xe1);
constexpr uint32_t INK = Xrgb(0x30, 0x30, 0x30);
constexpr uint32_t PAGE = Xrgb(0x18, 0x1e, 0x2e);
constexpr uint32_t GAME = Xrgb(0x22, 0x3c, 0x5a);

// A browser window's client area drawn row band by row band, as the browsers lay it out.
class Window {
public:
    Window(int32_t width, int32_t height, int32_t frame = 0) : b_(width, height), frame_(frame) {
        Fill(0, 0, width, height, frame ? FRAME : PAGE);
    }
    void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) b_.SetPixel(x, y, colour);
        }
    }
    // Rows [top, bottom) across the inside of the frame.
    void Band(int32_t top, int32_t bottom, uint32_t colour) { Fill(frame_, top, b_.Width() - frame_, bottom, colour); }
    // Tabs and buttons: a band with things drawn on it.
    void Controls(int32_t top, int32_t bottom, uint32_t colour) {
        Band(top, bottom, colour);
        Fill(frame_ + 40, top + 4, frame_ + 300, bottom - 4, FIELD);
        Fill(frame_ + 60, top + 10, frame_ + 200, bottom - 10, INK);
        Fill(b_.Width() - frame_ - 40, top + 8, b_.Width() - frame_ - 20, bottom - 8, INK);
    }
    // The toolbar as both browsers draw it: tabs, the address row, padding, the closing line.
    int32_t Toolbar() {
        Controls(0, 40, TABS);
        Controls(40, 80, TOOLBAR);
        Band(80, 86, TOOLBAR);
        Band(86, 87, LINE);
        return 87;
    }
    // The game at the page's left, the page's own colour beside it.
    void Page(int32_t top, uint32_t colour = PAGE) {
        Band(top, b_.Height() - frame_, colour);
        Fill(frame_, top, frame_ + 40, b_.Height() - frame_, PAGE);
        Fill(frame_ + 40, top, std::min(frame_ + 760, b_.Width() - frame_), b_.Height() - frame_, GAME);
    }
    const Bitmap& Picture() const { return b_; }

private:
    Bitmap b_;
    int32_t frame_;
};

TEST(PageArea, ThePageBeginsBelowTheToolbarsClosingLine) {
    Window w(1050, 860);
    w.Page(w.Toolbar());
    Rect page;
    ASSERT_TRUE(FindPageArea(w.Picture(), page));
    EXPECT_EQ(page, (Rect{0, 87, 1050, 860}));
}

TEST(PageArea, AFrameTheBrowserDrawsIsNotPage) {
    Window w(1050, 860, 4);
    w.Page(w.Toolbar());
    Rect page;
    ASSERT_TRUE(FindPageArea(w.Picture(), page));
    EXPECT_EQ(page, (Rect{4, 87, 1046, 856}));
}

TEST(PageArea, BarsBelowTheToolbarAreNotPage) {
    Window w(1000, 800);
    int32_t top = w.Toolbar();
    w.Band(top, top + 4, TOOLBAR);  // an information bar: padding, its text and button, a line
    w.Controls(top + 4, top + 40, TOOLBAR);
    w.Band(top + 40, top + 46, TOOLBAR);
    w.Band(top + 46, top + 47, LINE);
    w.Page(top + 47);
    Rect page;
    ASSERT_TRUE(FindPageArea(w.Picture(), page));
    EXPECT_EQ(page.top, top + 47);
}

TEST(PageArea, AFindBarAtTheBottomIsNotPage) {
    Window w(1000, 800);
    w.Page(w.Toolbar());
    w.Band(760, 761, LINE);
    w.Controls(761, 800, TOOLBAR);
    Rect page;
    ASSERT_TRUE(FindPageArea(w.Picture(), page));
    EXPECT_EQ(page, (Rect{0, 87, 1000, 760}));
}

TEST(PageArea, APageOfOneColourOrWithLinesOfItsOwnKeepsItsTop) {
    // The page between games covers the page in one colour; lower down a page may draw lines
    // like the toolbar's, beyond a bar's height from the toolbar.
    Window flat(1000, 800);
    const int32_t top = flat.Toolbar();
    flat.Band(top, 800, PAGE);
    Window lined(1000, 800);
    lined.Page(lined.Toolbar());
    lined.Band(top + 80, top + 81, LINE);
    for (const Window* w : {&flat, &lined}) {
        Rect page;
        ASSERT_TRUE(FindPageArea(w->Picture(), page));
        EXPECT_EQ(page.top, top);
    }
}

TEST(PageArea, NoToolbarNoPage) {
    Window app(848, 600);  // an app window: the page alone
    app.Page(0);
    Window blank(1000, 800);
    Window tiny(20, 20);
    for (const Window* w : {&app, &blank, &tiny}) {
        Rect page;
        EXPECT_FALSE(FindPageArea(w->Picture(), page));
    }
}

}  // namespace
}  // namespace pz
