// The portal backend against a fake portal of the tests' own on a private session bus, with a
// private PipeWire daemon and a video source of our own standing in for the desktop's
// monitor stream: the conversation, the consent awaited, refused and revoked, the restore
// token kept in the settings and offered again, the picture, and pointer positions mapped
// onto the stream's logical size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "input/mouse_input.h"
#include "input/random_source.h"
#include "platform/backends.h"
#include "platform/portal/portal_desktop_impl.h"
#include "settings/app_settings.h"
#include "settings/config.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/wayland/fake_portal.h"
#include "tests/wayland/pipewire_source.h"

namespace pz {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::FakePortal;

bool Wait(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    for (auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(20ms))
        if (done()) return true;
    return done();
}

// The monitor: 640 x 400 pixels shown at a scale of 2, so 320 x 200 in the stream's logical size.
constexpr int32_t PIXEL_WIDTH = 640, PIXEL_HEIGHT = 400;
constexpr int32_t LOGICAL_WIDTH = 320, LOGICAL_HEIGHT = 200;

// A private session bus and PipeWire daemon for the whole suite.
class PortalEnvironment {
public:
    PortalEnvironment() {
        busAddress_ = "unix:path=" + dir_.File("bus");
        bus_ = std::make_unique<test::ChildProcess>(std::vector<std::string>{
            "dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + busAddress_});
        setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
        setenv("PIPEWIRE_RUNTIME_DIR", dir_.Path().c_str(), 1);
        pipeWire_ = std::make_unique<test::ChildProcess>(
            std::vector<std::string>{"pipewire"},
            // Off the bus: a daemon that sees a portal there restricts what the portal's
            // connections may see until the portal grants it, which the fake does not.
            test::RunOptions{.env = {"XDG_RUNTIME_DIR=" + dir_.Path(), "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"}});
        ready_ = Wait([&] {
            return std::filesystem::exists(dir_.File("bus")) && std::filesystem::exists(dir_.File("pipewire-0"));
        });
    }
    bool Ready() const { return ready_; }
    const std::string& BusAddress() const { return busAddress_; }
    std::string PipeWireSocket() const { return dir_.File("pipewire-0"); }

private:
    test::TempDir dir_;
    std::string busAddress_;
    std::unique_ptr<test::ChildProcess> bus_, pipeWire_;
    bool ready_ = false;
};

class Portal : public ::testing::Test {
protected:
    static void SetUpTestSuite() { environment_ = new PortalEnvironment; }
    static void TearDownTestSuite() {
        delete environment_;
        environment_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(environment_->Ready()) << "dbus-daemon or pipewire did not start"; }

    // The fake portal, granting or not, showing the test source's stream when there is one.
    void StartPortal(FakePortal::Consent consent, uint32_t node = 42) {
        portal_.reset();  // the bus name is free again
        portal_ = std::make_unique<FakePortal>(environment_->BusAddress(),
                                               FakePortal::Monitor{node, LOGICAL_WIDTH, LOGICAL_HEIGHT},
                                               environment_->PipeWireSocket());
        ASSERT_TRUE(portal_->Ready());
        portal_->SetConsent(consent);
    }
    std::unique_ptr<Desktop> Open(const DesktopOptions& options = {}) {
        std::string error;
        auto desktop = OpenDesktop("portal", error, options);
        EXPECT_TRUE(desktop) << error;
        return desktop;
    }
    static bool Granted(Desktop& d) { return !d.TopLevelWindows().empty(); }
    void Click(Desktop& d, Point p) {
        RandomSource random;
        ClickAt(d, random, portal::MONITOR_HANDLE, p.x, p.y, MOUSE_LEFT, false, 0, 0, 0);
    }

    static PortalEnvironment* environment_;
    std::unique_ptr<FakePortal> portal_;
};

PortalEnvironment* Portal::environment_ = nullptr;

TEST_F(Portal, AsksForScreenAndInputOnceAndOffersTheKeptConsentNextTime) {
    StartPortal(FakePortal::Consent::Grant);
    test::TempDir dir;
    const CConfig config(dir.File("settings.ini"));
    {
        auto desktop = Open(KeptDesktopOptions(config));
        ASSERT_TRUE(desktop);
        ASSERT_TRUE(Wait([&] { return Granted(*desktop); }));
        EXPECT_EQ(desktop->AccessStatus(), "");
        EXPECT_EQ(portal_->Methods(), (std::vector<std::string>{"CreateSession", "SelectDevices", "SelectSources",
                                                                 "Start", "OpenPipeWireRemote"}));
        auto devices = portal_->OptionsOf("SelectDevices");
        EXPECT_EQ(devices["types"], "3");  // keyboard and pointer
        EXPECT_EQ(devices["persist_mode"], "2");
        EXPECT_EQ(devices.count("restore_token"), 0u);
        auto sources = portal_->OptionsOf("SelectSources");
        EXPECT_EQ(sources["types"], "1");  // one monitor
        EXPECT_EQ(sources["multiple"], "false");
        EXPECT_EQ(sources["cursor_mode"], "1");  // no pointer in the picture
    }
    EXPECT_TRUE(Wait([&] { return portal_->Methods().back() == "Close"; })) << "the session was not closed";
    EXPECT_EQ(config.GetString("PORTAL", "RestoreToken:", ""), "fake-token-1");

    // The next run offers the kept token, and keeps the new one the portal hands out.
    auto desktop = Open(KeptDesktopOptions(config));
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(Wait([&] { return Granted(*desktop); }));
    EXPECT_EQ(portal_->OptionsOf("SelectDevices")["restore_token"], "fake-token-1");
    EXPECT_EQ(config.GetString("PORTAL", "RestoreToken:", ""), "fake-token-2");
}

TEST_F(Portal, SaysWhileTheConsentIsAwaitedAndSeesNothingMeanwhile) {
    StartPortal(FakePortal::Consent::Hold);
    auto desktop = Open();
    ASSERT_TRUE(desktop);
    EXPECT_NE(desktop->AccessStatus().find("Waiting for your consent"), std::string::npos);
    EXPECT_TRUE(desktop->TopLevelWindows().empty());
    EXPECT_FALSE(desktop->ConnectionLost());
    portal_->AnswerHeldStart(FakePortal::Consent::Grant);
    EXPECT_TRUE(Wait([&] { return Granted(*desktop); }));
    EXPECT_EQ(desktop->AccessStatus(), "");
}

// Refused at the start or revoked in the middle of play: no window, no picture, no click,
// the status says why, and the program keeps running.
TEST_F(Portal, RefusedOrRevokedConsentLeavesNothingToSeeOrClick) {
    const struct {
        const char* name;
        FakePortal::Consent consent;
        bool revoke;
        const char* status;
    } cases[] = {
        {"refused", FakePortal::Consent::Refuse, false, "refused"},
        {"refused after a wait", FakePortal::Consent::Hold, false, "refused"},
        {"revoked", FakePortal::Consent::Grant, true, "ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPortal(c.consent);
        auto desktop = Open();
        ASSERT_TRUE(desktop);
        if (c.consent == FakePortal::Consent::Hold) {
            portal_->AnswerHeldStart(FakePortal::Consent::Refuse);
        }
        if (c.revoke) {
            ASSERT_TRUE(Wait([&] { return Granted(*desktop); }));
            portal_->Revoke();
        }
        EXPECT_TRUE(Wait([&] { return desktop->AccessStatus().find(c.status) != std::string::npos; }))
            << desktop->AccessStatus();
        EXPECT_TRUE(desktop->TopLevelWindows().empty());
        EXPECT_FALSE(desktop->IsWindow(portal::MONITOR_HANDLE));
        Bitmap shot;
        EXPECT_FALSE(desktop->CaptureScreen(Rect{0, 0, 9, 9}, shot));
        Click(*desktop, {10, 10});
        EXPECT_TRUE(portal_->Events().empty());
        EXPECT_FALSE(desktop->ConnectionLost());
    }
}

TEST_F(Portal, MissingPortalIsSaidAtOnce) {
    portal_.reset();
    std::string error;
    EXPECT_FALSE(OpenDesktop("portal", error));
    EXPECT_NE(error.find("portal"), std::string::npos) << error;
}

// The monitor stream: the capture is what the source sent, only new frames are converted,
// and pointer positions reach the portal in the stream's logical size.
TEST_F(Portal, ShowsTheMonitorStreamAndClicksInItsLogicalCoordinates) {
    auto source = std::make_unique<test::PipeWireSource>(PIXEL_WIDTH, PIXEL_HEIGHT);
    ASSERT_TRUE(source->Ok());
    ASSERT_TRUE(Wait([&] { return source->Node() != 0; })) << "the source got no node";
    StartPortal(FakePortal::Consent::Grant, source->Node());
    auto desktop = Open();
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(Wait([&] { return Granted(*desktop); }));
    // The reader's connection moves on only while the desktop is used.
    ASSERT_TRUE(Wait([&] { return Granted(*desktop) && test::LinkNodes("pz-test-source", "plinket-capture"); }))
        << "no ports to link:\n" << test::RunProcess({"pw-link", "-o", "-i"}).out << test::RunProcess({"pw-cli", "ls", "Node"}).out;
    ASSERT_TRUE(Wait([&] { return Granted(*desktop) && source->Streaming(); })) << "the stream did not start";

    Bitmap picture(PIXEL_WIDTH, PIXEL_HEIGHT);
    for (int32_t y = 0; y < PIXEL_HEIGHT; ++y)
        for (int32_t x = 0; x < PIXEL_WIDTH; ++x) picture.SetPixel(x, y, Xrgb(uint8_t(x), uint8_t(y), 0x80));
    Bitmap shot;
    const Rect whole{0, 0, PIXEL_WIDTH - 1, PIXEL_HEIGHT - 1};
    // Sent again until it shows: a frame sent while the link still sets up its buffers is lost.
    ASSERT_TRUE(Wait([&] {
        source->Send(picture);
        return desktop->CaptureScreen(whole, shot) && shot == picture;
    })) << "the capture never showed the frame sent";
    Rect monitor;
    ASSERT_TRUE(desktop->WindowRect(portal::MONITOR_HANDLE, monitor));
    EXPECT_EQ(monitor, (Rect{0, 0, PIXEL_WIDTH, PIXEL_HEIGHT}));

    // Nothing sent, nothing converted.
    auto& portalDesktop = static_cast<portal::PortalDesktop&>(*desktop);
    const uint64_t frames = portalDesktop.FramesConverted();
    for (int i = 0; i < 5; ++i) desktop->CaptureScreen(whole, shot);
    EXPECT_EQ(portalDesktop.FramesConverted(), frames);

    Click(*desktop, {100, 50});
    ASSERT_TRUE(Wait([&] { return portal_->Events().size() >= 3; }));
    EXPECT_EQ(portal_->Events(), (std::vector<std::string>{"motion 50.0 25.0", "button 272 1", "button 272 0"}));

    // A source that goes away leaves no monitor and no stale picture.
    source.reset();
    EXPECT_TRUE(Wait([&] { return desktop->TopLevelWindows().empty(); }));
    EXPECT_FALSE(desktop->CaptureScreen(whole, shot));
    EXPECT_NE(desktop->AccessStatus(), "");
}

}  // namespace
}  // namespace pz
