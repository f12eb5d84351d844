#include "tests/screen/game_world.h"

#include <algorithm>
#include <map>

namespace pz::test {

const Bitmap& Shot(const std::string& name) {
    static std::map<std::string, Bitmap> shots;
    auto it = shots.find(name);
    if (it == shots.end()) {
        const std::string path = std::string(PZ_SOURCE_DIR) + "/tests/screen/shots/" + name + ".png";
        it = shots.emplace(name, ReadPng(path)).first;
        EXPECT_FALSE(it->second.IsNull()) << "no shot " << path;
    }
    return it->second;
}

namespace {

Bitmap Framed(const Bitmap& s, Point page, int32_t width, int32_t height) {
    Bitmap picture(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) picture.SetPixel(x, y, FRAME_COLOUR);
    for (int32_t y = std::max(0, -page.y); y < s.Height() && page.y + y < height; ++y)
        for (int32_t x = std::max(0, -page.x); x < s.Width() && page.x + x < width; ++x)
            picture.SetPixel(page.x + x, page.y + y, s.Pixel(x, y));
    return picture;
}

}  // namespace

WindowHandle GameWorld::AddBrowser(const BrowserPlan& plan) {
    const int32_t width = plan.pageWidth + 2 * plan.page.x;
    const int32_t height = plan.pageHeight + plan.page.y + plan.page.x;
    FakeWindow window{plan.className, plan.title, {plan.at.x, plan.at.y, plan.at.x + width, plan.at.y + height}};
    window.picture = Framed(plan.shot.empty() ? Bitmap() : Shot(plan.shot), plan.page, width, height);
    const WindowHandle browser = desktop.AddWindow(window);
    FakeWindow page{plan.pageClass, "",
                    {plan.at.x + plan.page.x, plan.at.y + plan.page.y, plan.at.x + plan.page.x + plan.pageWidth,
                     plan.at.y + plan.page.y + plan.pageHeight}};
    page.visible = false;
    desktop.AddChild(browser, page);
    desktop.SetForeground(browser);
    return browser;
}

void GameWorld::ShowShot(WindowHandle browser, const std::string& shot, Point page) {
    ShowPicture(browser, shot.empty() ? Bitmap() : Shot(shot), page);
}

void GameWorld::ShowPicture(WindowHandle browser, const Bitmap& picture, Point page) {
    FakeWindow* w = desktop.Window(browser);
    w->picture = Framed(picture, page, w->rect.Width(), w->rect.Height());
}

bool GameWorld::LocateWithin(int calls) {
    for (int i = 0; i < calls; ++i) {
        const bool found = screen.LocateGame();
        if (found && screen.ScreenKind() != SCREEN_HOME_ICON && screen.ScreenKind() != SCREEN_HOME_REMEMBERED) return true;
    }
    return false;
}

std::vector<Point> GameWorld::ClickPoints(WindowHandle window) {
    Rect r;
    desktop.WindowRect(window, r);
    std::vector<Point> points;
    for (const Press& p : presses_) points.push_back({p.screen.x - r.left, p.screen.y - r.top});
    return points;
}

std::vector<uint32_t> GameWorld::PressTicks() {
    std::vector<uint32_t> ticks;
    for (const Press& p : presses_) ticks.push_back(p.tick);
    return ticks;
}

std::vector<InputRecord> GameWorld::KeyRecords() {
    std::vector<InputRecord> keys;
    for (const InputRecord& r : desktop.Inputs())
        if (r.type == InputRecord::Type::Keyboard) keys.push_back(r);
    return keys;
}

void GameWorld::RecordPresses() {
    desktop.OnClick([this](const FakeClick& click) {
        if (click.down) presses_.push_back({click.screen, desktop.TickCount()});
    });
}

std::string StateWith(std::initializer_list<int> positions) {
    std::string state = BlankGameState;
    for (int p : positions) state[size_t(p)] = 'X';
    return state;
}

}  // namespace pz::test
