// The keyboard state the automation's keyboard stop reads, whichever window has the focus.
#include <gtest/gtest.h>

#include "tests/platform/x11_fixture.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace pz::test {
namespace {

TEST_F(X11DesktopTest, KeysHeldByTheUserAreSeenWithoutTheFocus) {
    ::Display* d = client->Dpy();
    const struct {
        VirtualKey vk;
        KeySym sym;
    } keys[] = {{VirtualKey::Pause, XK_Pause}, {VirtualKey::Escape, XK_Escape}};
    for (const auto& k : keys) {
        unsigned code = XKeysymToKeycode(d, k.sym);
        ASSERT_NE(code, 0u) << uint16_t(k.vk);
        EXPECT_FALSE(desktop->IsAsyncKeyDown(k.vk)) << uint16_t(k.vk);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        client->Sync();
        EXPECT_TRUE(desktop->IsAsyncKeyDown(k.vk)) << uint16_t(k.vk);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        client->Sync();
        EXPECT_FALSE(desktop->IsAsyncKeyDown(k.vk)) << uint16_t(k.vk);
    }
}

}  // namespace
}  // namespace pz::test
