#include "platform/portal/portal_session.h"

#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace pz::portal {

namespace {

constexpr char PORTAL[] = "org.freedesktop.portal.Desktop";
constexpr char PORTAL_PATH[] = "/org/freedesktop/portal/desktop";
constexpr char REMOTE_DESKTOP[] = "org.freedesktop.portal.RemoteDesktop";
constexpr char SCREEN_CAST[] = "org.freedesktop.portal.ScreenCast";
constexpr char REQUEST[] = "org.freedesktop.portal.Request";
constexpr char SESSION[] = "org.freedesktop.portal.Session";

// Device and source types, and the modes the session asks for.
constexpr uint32_t DEVICE_KEYBOARD = 1, DEVICE_POINTER = 2;
constexpr uint32_t SOURCE_MONITOR = 1;
constexpr uint32_t CURSOR_HIDDEN = 1;        // the pointer is not drawn into the picture
constexpr uint32_t PERSIST_UNTIL_REVOKED = 2;

// The Response codes.
constexpr uint32_t RESPONSE_SUCCESS = 0, RESPONSE_CANCELLED = 1;

// A method call that does not answer within this time is taken as a missing portal.
constexpr uint64_t CALL_TIMEOUT_US = 5'000'000;

// One sd_bus_message reference, dropped at scope end.
struct Message {
    sd_bus_message* m = nullptr;
    ~Message() { sd_bus_message_unref(m); }
};
struct BusError {
    sd_bus_error e = SD_BUS_ERROR_NULL;
    ~BusError() { sd_bus_error_free(&e); }
    std::string Text(int r) const {
        return e.message ? e.message : e.name ? e.name : "error " + std::to_string(-r);
    }
};

// Reads a{sv}, calling onKey with the message positioned at each value's variant; what
// onKey leaves unread is skipped.
template <typename F>
bool ReadVardict(sd_bus_message* m, F onKey) {
    if (sd_bus_message_enter_container(m, 'a', "{sv}") < 0) return false;
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (sd_bus_message_read(m, "s", &key) < 0) return false;
        if (!onKey(std::string(key))) sd_bus_message_skip(m, "v");
        sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    return true;
}

// The variant's string, when it holds one.
bool ReadStringVariant(sd_bus_message* m, std::string& out) {
    const char* text = nullptr;
    if (sd_bus_message_enter_container(m, 'v', "s") < 0) return false;
    if (sd_bus_message_read(m, "s", &text) >= 0 && text) out = text;
    sd_bus_message_exit_container(m);
    return true;
}

// The first stream of a(ua{sv}): its node and its size.
bool ReadStreams(sd_bus_message* m, PortalStream& out) {
    if (sd_bus_message_enter_container(m, 'v', "a(ua{sv})") < 0) return false;
    bool found = false;
    if (sd_bus_message_enter_container(m, 'a', "(ua{sv})") >= 0) {
        while (sd_bus_message_enter_container(m, 'r', "ua{sv}") > 0) {
            PortalStream s;
            sd_bus_message_read(m, "u", &s.node);
            ReadVardict(m, [&](const std::string& key) {
                if (key != "size") return false;
                if (sd_bus_message_enter_container(m, 'v', "(ii)") < 0) return false;
                sd_bus_message_read(m, "(ii)", &s.width, &s.height);
                sd_bus_message_exit_container(m);
                return true;
            });
            sd_bus_message_exit_container(m);
            if (!found) out = s;
            found = true;
        }
        sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    return found;
}

int ResponseSignal(sd_bus_message* m, void* session, sd_bus_error*) {
    static_cast<PortalSession*>(session)->OnResponse(m);
    return 0;
}

int ClosedSignal(sd_bus_message*, void* session, sd_bus_error*) {
    static_cast<PortalSession*>(session)->OnClosed();
    return 0;
}

}  // namespace

PortalSession::PortalSession(std::string restoreToken) : restoreToken_(std::move(restoreToken)) {
    if (int r = sd_bus_open_user(&bus_); r < 0) {
        bus_ = nullptr;
        Fail(PortalState::Failed, "no session bus: " + std::string(strerror(-r)));
        return;
    }
    const char* unique = nullptr;
    sd_bus_get_unique_name(bus_, &unique);
    // Request paths spell the caller's unique name without its colon and with '_' for '.'.
    for (const char* c = unique ? unique + 1 : ""; *c; ++c) sender_ += *c == '.' ? '_' : *c;
    // No sender in the matches: the portal's signals come from its unique name, and the
    // request and session paths, which hold ours, are what tell them apart.
    sd_bus_match_signal(bus_, &responseSlot_, nullptr, nullptr, REQUEST, "Response", ResponseSignal, this);
    Request(REMOTE_DESKTOP, "CreateSession", Step::CreateSession, false, [&](sd_bus_message* m) {
        sd_bus_message_append(m, "{sv}", "session_handle_token", "s", NextToken().c_str());
    });
}

PortalSession::~PortalSession() {
    if (bus_ && !session_.empty() && state_ != PortalState::Closed) {
        // Sent, not awaited: a program that ends does not wait for the desktop.
        sd_bus_call_method_async(bus_, nullptr, PORTAL, session_.c_str(), SESSION, "Close", nullptr, nullptr, "");
        sd_bus_flush(bus_);
    }
    if (pipeWireFd_ >= 0) close(pipeWireFd_);
    sd_bus_slot_unref(responseSlot_);
    sd_bus_slot_unref(closedSlot_);
    sd_bus_flush_close_unref(bus_);
}

std::string PortalSession::NextToken() { return "plinket" + std::to_string(getpid()) + "_" + std::to_string(++tokenCount_); }

bool PortalSession::Request(const char* interface, const char* method, Step step, bool withSession,
                            const std::function<void(sd_bus_message*)>& appendOptions) {
    if (!bus_) return false;
    Message call, reply;
    BusError error;
    const std::string token = NextToken();
    // The Response may come before the call's reply: the path it comes on is known beforehand.
    requestPath_ = std::string(PORTAL_PATH) + "/request/" + sender_ + "/" + token;
    pending_ = step;
    int r = sd_bus_message_new_method_call(bus_, &call.m, PORTAL, PORTAL_PATH, interface, method);
    if (r >= 0 && withSession) r = sd_bus_message_append(call.m, "o", session_.c_str());
    if (r >= 0 && step == Step::Start) r = sd_bus_message_append(call.m, "s", "");  // no parent window
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'a', "{sv}");
    if (r >= 0) r = sd_bus_message_append(call.m, "{sv}", "handle_token", "s", token.c_str());
    if (r >= 0) appendOptions(call.m);
    if (r >= 0) r = sd_bus_message_close_container(call.m);
    if (r >= 0) r = sd_bus_call(bus_, call.m, CALL_TIMEOUT_US, &error.e, &reply.m);
    if (r < 0) {
        pending_ = Step::None;
        Fail(PortalState::Failed, std::string("the desktop portal refused ") + method + ": " + error.Text(r));
        return false;
    }
    // An older portal picks its own path and says it in the reply.
    const char* handle = nullptr;
    if (sd_bus_message_read(reply.m, "o", &handle) >= 0 && handle) requestPath_ = handle;
    return true;
}

void PortalSession::OnResponse(sd_bus_message* m) {
    const char* path = sd_bus_message_get_path(m);
    if (!path || pending_ == Step::None || requestPath_ != path) return;
    uint32_t response = 2;
    sd_bus_message_read(m, "u", &response);
    Handle(std::exchange(pending_, Step::None), response, m);
}

void PortalSession::OnClosed() { Fail(PortalState::Closed, "the desktop ended the screen sharing and remote control"); }

void PortalSession::Handle(Step step, uint32_t response, sd_bus_message* results) {
    if (response != RESPONSE_SUCCESS) {
        if (step == Step::Start && response == RESPONSE_CANCELLED)
            Fail(PortalState::Refused, "the screen sharing and remote control were refused");
        else
            Fail(PortalState::Failed, "the desktop portal could not set up screen sharing and remote control");
        return;
    }
    switch (step) {
    case Step::CreateSession:
        ReadVardict(results, [&](const std::string& key) { return key == "session_handle" && ReadStringVariant(results, session_); });
        if (session_.empty()) return Fail(PortalState::Failed, "the desktop portal gave no session");
        sd_bus_match_signal(bus_, &closedSlot_, nullptr, session_.c_str(), SESSION, "Closed", ClosedSignal, this);
        Request(REMOTE_DESKTOP, "SelectDevices", Step::SelectDevices, true, [&](sd_bus_message* m) {
            sd_bus_message_append(m, "{sv}", "types", "u", DEVICE_KEYBOARD | DEVICE_POINTER);
            sd_bus_message_append(m, "{sv}", "persist_mode", "u", PERSIST_UNTIL_REVOKED);
            if (!restoreToken_.empty()) sd_bus_message_append(m, "{sv}", "restore_token", "s", restoreToken_.c_str());
        });
        break;
    case Step::SelectDevices:
        Request(SCREEN_CAST, "SelectSources", Step::SelectSources, true, [&](sd_bus_message* m) {
            sd_bus_message_append(m, "{sv}", "types", "u", SOURCE_MONITOR);
            sd_bus_message_append(m, "{sv}", "multiple", "b", 0);
            sd_bus_message_append(m, "{sv}", "cursor_mode", "u", CURSOR_HIDDEN);
        });
        break;
    case Step::SelectSources:
        if (Request(REMOTE_DESKTOP, "Start", Step::Start, true, [](sd_bus_message*) {}))
            state_ = PortalState::WaitingForConsent;
        break;
    case Step::Start: Started(results); break;
    case Step::None: break;
    }
}

void PortalSession::Started(sd_bus_message* results) {
    uint32_t devices = 0;
    bool haveStream = false;
    ReadVardict(results, [&](const std::string& key) {
        if (key == "restore_token") return ReadStringVariant(results, restoreToken_);
        if (key == "streams") return haveStream = ReadStreams(results, stream_);
        if (key != "devices" || sd_bus_message_enter_container(results, 'v', "u") < 0) return false;
        sd_bus_message_read(results, "u", &devices);
        sd_bus_message_exit_container(results);
        return true;
    });
    if (!haveStream) return Fail(PortalState::Refused, "the screen sharing was not granted");
    if (!(devices & DEVICE_POINTER)) return Fail(PortalState::Refused, "the remote control of the pointer was not granted");
    Message reply;
    BusError error;
    int r = sd_bus_call_method(bus_, PORTAL, PORTAL_PATH, SCREEN_CAST, "OpenPipeWireRemote", &error.e, &reply.m,
                               "oa{sv}", session_.c_str(), 0);
    int fd = -1;
    if (r >= 0) r = sd_bus_message_read(reply.m, "h", &fd);
    // The descriptor belongs to the message: keep a copy of our own.
    if (r >= 0) fd = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (r < 0 || fd < 0) return Fail(PortalState::Failed, "the desktop portal gave no screen stream: " + error.Text(r));
    pipeWireFd_ = fd;
    state_ = PortalState::Granted;
}

int PortalSession::TakePipeWireFd() { return std::exchange(pipeWireFd_, -1); }

void PortalSession::Fail(PortalState state, std::string reason) {
    // The first reason is the one that counts: a Closed after a refusal adds nothing.
    if (state_ == PortalState::Refused || state_ == PortalState::Closed || state_ == PortalState::Failed) return;
    state_ = state;
    reason_ = std::move(reason);
}

void PortalSession::Dispatch(int timeoutMs) {
    if (!bus_) return;
    // Everything that arrived; a wait only when nothing had, so that a caller sees each
    // change as soon as it came.
    bool handled = false, waited = false;
    for (;;) {
        const int r = sd_bus_process(bus_, nullptr);
        if (r < 0) {
            busLost_ = true;
            return Fail(PortalState::Closed, "the session bus went away");
        }
        if (r > 0) {
            handled = true;
            continue;
        }
        if (handled || waited || timeoutMs <= 0) return;
        sd_bus_wait(bus_, uint64_t(timeoutMs) * 1000);
        waited = true;
    }
}

void PortalSession::WaitWhileStarting(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (state_ == PortalState::Starting) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return Fail(PortalState::Failed, "the desktop portal did not answer");
        Dispatch(int(left.count()));
    }
}

bool PortalSession::Notify(const char* method, const std::function<int(sd_bus_message*)>& append) {
    if (state_ != PortalState::Granted) return false;
    Message call;
    int r = sd_bus_message_new_method_call(bus_, &call.m, PORTAL, PORTAL_PATH, REMOTE_DESKTOP, method);
    if (r >= 0) r = sd_bus_message_append(call.m, "oa{sv}", session_.c_str(), 0);
    if (r >= 0) r = append(call.m);
    // No reply is awaited: the events keep their order on the bus, and a click does not wait
    // for a round trip per event.
    if (r >= 0) r = sd_bus_message_set_expect_reply(call.m, 0);
    if (r >= 0) r = sd_bus_send(bus_, call.m, nullptr);
    if (r >= 0) r = sd_bus_flush(bus_);
    return r >= 0;
}

bool PortalSession::PointerMotion(double x, double y) {
    return Notify("NotifyPointerMotionAbsolute",
                  [&](sd_bus_message* m) { return sd_bus_message_append(m, "udd", stream_.node, x, y); });
}

bool PortalSession::PointerButton(int32_t button, bool down) {
    return Notify("NotifyPointerButton",
                  [&](sd_bus_message* m) { return sd_bus_message_append(m, "iu", button, uint32_t(down)); });
}

bool PortalSession::KeyboardKeysym(int32_t keysym, bool down) {
    return Notify("NotifyKeyboardKeysym",
                  [&](sd_bus_message* m) { return sd_bus_message_append(m, "iu", keysym, uint32_t(down)); });
}

}  // namespace pz::portal
