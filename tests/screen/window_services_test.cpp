#include "screen/window_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "imaging/imaging_state.h"
#include "platform/fake/fake_desktop.h"

namespace pz {
namespace {

using ::testing::ElementsAre;

class WindowServicesTest : public ::testing::Test {
protected:
    WindowHandle Add(const std::string& cls, const std::string& title, int32_t w = 800,
                     int32_t h = 600) {
        return desktop.AddWindow(FakeWindow{cls, title, {10, 10, 10 + w, 10 + h}});
    }

    FakeDesktop desktop;
    ImagingState imaging;
};

TEST_F(WindowServicesTest, EachTestExcludesWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(FakeWindow&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"browser", [](FakeWindow&) {}, ""},
        {"hidden", [](FakeWindow& w) { w.visible = false; }, "hidden"},
        {"minimised", [](FakeWindow& w) { w.minimised = true; }, "minimised"},
        {"dock", [](FakeWindow& w) { w.normalTopLevel = false; }, "not a normal window"},
        {"no title", [](FakeWindow& w) { w.title.clear(); }, "no title"},
        {"shell", [](FakeWindow& w) { w.className = "Shell_TrayWnd"; }, "class contains \"Shell_TrayWnd\""},
        {"substring", [](FakeWindow& w) { w.className = "MyButtonBar"; }, "class contains \"Button\""},
        {"case matters", [](FakeWindow& w) { w.className = "mybuttonbar"; }, ""},
        {"store", [](FakeWindow& w) { w.title = "Microsoft Store - apps"; }, "store window"},
        {"450 wide", [](FakeWindow& w) { w.rect.right = w.rect.left + 450; }, "too small"},
        {"400 high", [](FakeWindow& w) { w.rect.bottom = w.rect.top + 400; }, "too small"},
        {"451 x 401", [](FakeWindow& w) { w.rect = {0, 0, 451, 401}; }, ""},
        // Only the first 99 bytes of the class name are read.
        {"long class", [](FakeWindow& w) { w.className = std::string(99, 'x') + "Button"; }, ""},
    };
    for (const Case& c : cases) {
        WindowHandle w = Add("Chrome_WidgetWin_1", "Word game");
        c.change(*desktop.Window(w));
        EXPECT_EQ(CandidateExclusion(desktop, w), c.reason) << c.what;
        desktop.RemoveWindow(w);
    }
    EXPECT_EQ(CandidateExclusion(desktop, 12345), "gone");
}

TEST_F(WindowServicesTest, ExclusionListHasFortyEntriesInOrder) {
    ASSERT_EQ(EXCLUDED_CLASS_TEXTS.size(), 40u);
    EXPECT_EQ(EXCLUDED_CLASS_TEXTS.front(), "ThumbnailClass");
    EXPECT_EQ(EXCLUDED_CLASS_TEXTS.back(), "Qt5QWindow");
    // "ThumbnailStackClass" contains no earlier entry, so the reason names itself.
    WindowHandle w = Add("ThumbnailStackClass", "t");
    EXPECT_EQ(CandidateExclusion(desktop, w), "class contains \"ThumbnailStackClass\"");
}

TEST_F(WindowServicesTest, CandidatesComeTopOfTheZOrderFirstAndAreAppended) {
    WindowHandle bottom = Add("MozillaWindowClass", "Firefox");
    Add("Chrome_WidgetWin_1", "small", 300, 300);
    WindowHandle top = Add("Chrome_WidgetWin_1", "Chromium");
    std::vector<WindowHandle> list{99};
    EXPECT_EQ(ListCandidateWindows(desktop, list), 2);
    EXPECT_THAT(list, ElementsAre(99u, top, bottom));
}

TEST_F(WindowServicesTest, FindChildWindowByClassTakesTheFirstMatchDepthFirst) {
    WindowHandle top = Add("Chrome_WidgetWin_1", "t");
    WindowHandle outer = desktop.AddChild(top, FakeWindow{"Intermediate D3D Window", "", {}});
    WindowHandle nameless = desktop.AddChild(outer, FakeWindow{"", "", {}});
    WindowHandle page = desktop.AddChild(outer, FakeWindow{"Chrome_RenderWidgetHostHWND", "", {}});
    WindowHandle later = desktop.AddChild(top, FakeWindow{"Chrome_RenderWidgetHostHWND", "", {}});
    (void)nameless;
    (void)later;

    EXPECT_EQ(FindChildWindowByClass(desktop, top, {"chrome_renderwidgethosthwnd"}, {}, false), page);
    EXPECT_EQ(FindChildWindowByClass(desktop, top, {"chrome_renderwidgethosthwnd"}, {}, true), 0u);
    EXPECT_EQ(FindChildWindowByClass(desktop, top, {"Chrome", "HWND"}, {}, true), page);
    EXPECT_EQ(FindChildWindowByClass(desktop, top, {"D3D"}, {"Intermediate"}, true), 0u);
    // An empty required text matches any named child, never the nameless one.
    EXPECT_EQ(FindChildWindowByClass(desktop, outer, {""}, {}, false), page);
    EXPECT_EQ(FindChildWindowByClass(desktop, 424242, {""}, {}, false), 0u);
}

TEST_F(WindowServicesTest, SnapshotCoversTheOuterRectangleWithItsEdges) {
    Bitmap picture(4, 3);
    picture.SetPixel(3, 2, 0x00ABCDEF);
    WindowHandle w = desktop.AddWindow(FakeWindow{"c", "t", {10, 20, 14, 23}});
    desktop.Window(w)->picture = picture;
    ASSERT_TRUE(TakeWindowSnapshot(desktop, imaging, w));
    const Bitmap& snapshot = imaging.windowSnapshot;
    ASSERT_EQ(snapshot.Width(), 5);
    ASSERT_EQ(snapshot.Height(), 4);
    EXPECT_EQ(snapshot.Pixel(3, 2), 0x00ABCDEFu);
    // A minimised window shows no game, whatever its rectangle holds.
    desktop.Window(w)->minimised = true;
    EXPECT_FALSE(TakeWindowSnapshot(desktop, imaging, w));
    EXPECT_TRUE(imaging.windowSnapshot.IsNull());
    desktop.Window(w)->minimised = false;
    ASSERT_TRUE(TakeWindowSnapshot(desktop, imaging, w));
    // A vanished window releases the old snapshot rather than keep a stale picture.
    desktop.RemoveWindow(w);
    EXPECT_FALSE(TakeWindowSnapshot(desktop, imaging, w));
    EXPECT_TRUE(imaging.windowSnapshot.IsNull());
}

TEST_F(WindowServicesTest, ZoomResetIsFourSeparateKeyRecords) {
    SendZoomResetKeys(desktop);
    auto key = [](uint16_t vk, uint32_t flags) {
        InputRecord r;
        r.type = InputRecord::Type::Keyboard;
        r.ki.vk = vk;
        r.ki.flags = flags;
        return r;
    };
    EXPECT_THAT(desktop.Inputs(), ElementsAre(key(0x11, 0), key(0x30, 0), key(0x30, uint32_t(KeyFlag::KeyUp)),
                                              key(0x11, uint32_t(KeyFlag::KeyUp))));
    EXPECT_FALSE(desktop.IsAsyncKeyDown(VirtualKey::Control));
}

}  // namespace
}  // namespace pz
