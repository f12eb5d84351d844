// sway's window tree read into the backend's window list: stacking order, rectangles,
// the page surface, minimised and X11 windows, and replies that are not a tree.
#include <gtest/gtest.h>

#include "platform/wayland/sway_ipc.h"

namespace pz::wayland {
namespace {

// An output with one workspace: two tiled windows (one a Chromium app window with a title bar),
// two floating ones, and a window in the scratchpad.
const char* const TREE = R"({
  "id": 1, "type": "root", "name": "root", "rect": {"x":0,"y":0,"width":1280,"height":800},
  "nodes": [
    {"id": 2147483647, "type": "output", "name": "__i3", "nodes": [
      {"id": 2147483646, "type": "workspace", "name": "__i3_scratch", "nodes": [], "floating_nodes": [
        {"id": 9, "type": "floating_con", "name": "hidden", "app_id": "foot", "pid": 90, "visible": false,
         "rect": {"x":0,"y":0,"width":10,"height":10}, "window_rect": {"x":0,"y":0,"width":10,"height":10}}]}]},
    {"id": 3, "type": "output", "name": "HEADLESS-1", "nodes": [
      {"id": 4, "type": "workspace", "name": "1", "nodes": [
        {"id": 5, "type": "con", "name": "Practice | screen=board", "app_id": "chrome-__practice_index.html-Default",
         "pid": 50, "visible": true, "focused": true, "shell": "xdg_shell",
         "rect": {"x":0,"y":0,"width":640,"height":800}, "window_rect": {"x":2,"y":24,"width":636,"height":774}},
        {"id": 6, "type": "con", "name": "xterm", "pid": 60, "visible": true, "shell": "xwayland", "window": 4194,
         "window_properties": {"class": "XTerm", "window_type": "normal"},
         "rect": {"x":640,"y":0,"width":640,"height":800}, "window_rect": {"x":0,"y":0,"width":640,"height":800}}],
       "floating_nodes": [
        {"id": 7, "type": "floating_con", "name": "below", "app_id": "a", "pid": 70, "visible": true,
         "rect": {"x":100,"y":100,"width":200,"height":100}, "window_rect": {"x":0,"y":0,"width":200,"height":100}},
        {"id": 8, "type": "floating_con", "name": "on top", "app_id": "b", "pid": 80, "visible": true,
         "rect": {"x":150,"y":150,"width":200,"height":100}, "window_rect": {"x":0,"y":0,"width":200,"height":100}}]}]}]
})";

TEST(SwayTree, ListsFloatingWindowsOverTiledOnesOverHiddenOnes) {
    const WindowList list = ParseSwayTree(TREE);
    std::vector<uint64_t> ids;
    for (const WindowEntry& e : list) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<uint64_t>{8, 7, 5, 6, 9}));
}

TEST(SwayTree, KeepsTitlesClassesRectanglesAndStates) {
    const WindowList list = ParseSwayTree(TREE);
    ASSERT_EQ(list.size(), 5u);
    const WindowEntry& page = list[2];
    EXPECT_EQ(page.title, "Practice | screen=board");
    EXPECT_EQ(page.appId, "chrome-__practice_index.html-Default");
    EXPECT_TRUE(page.hasRect && page.visible && page.focused && !page.xwayland && !page.minimised);
    EXPECT_EQ(page.outer, (Rect{0, 0, 640, 800}));
    EXPECT_EQ(page.content, (Rect{2, 24, 638, 798})) << "the surface, inside frame and title bar";
    EXPECT_EQ(page.output, "HEADLESS-1");

    const WindowEntry& x11 = list[3];
    EXPECT_TRUE(x11.xwayland);
    EXPECT_EQ(x11.appId, "XTerm") << "an X11 window is known by its class";
    EXPECT_EQ(x11.outer, (Rect{640, 0, 1280, 800}));

    const WindowEntry& scratch = list[4];
    EXPECT_TRUE(scratch.minimised) << "the scratchpad stands in for minimised windows";
    EXPECT_FALSE(scratch.visible);
    EXPECT_FALSE(list[0].focused);
}

TEST(SwayTree, ReadsNothingFromAReplyThatIsNotATree) {
    for (const char* reply : {"", "not json", "[]", R"({"nodes": 5})", R"({"nodes": [{"id": "x", "pid": 1, "app_id": 2}]})"})
        EXPECT_TRUE(ParseSwayTree(reply).empty()) << reply;
}

}  // namespace
}  // namespace pz::wayland
