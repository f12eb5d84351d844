#include "tests/wayland/fake_portal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace pz::test {

namespace {

constexpr char PORTAL_PATH[] = "/org/freedesktop/portal/desktop";
constexpr char SESSION_ROOT[] = "/org/freedesktop/portal/desktop/session/";

int Method(sd_bus_message* m, void* portal, sd_bus_error*) { return static_cast<FakePortal*>(portal)->OnMethod(m); }

// Open to any caller, as the portal is: otherwise sd-bus asks the bus for the caller's user
// first, and a caller that has already left (a Close sent on the way out) is refused.
const sd_bus_vtable REMOTE_DESKTOP[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("CreateSession", "a{sv}", "o", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SelectDevices", "oa{sv}", "o", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Start", "osa{sv}", "o", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("NotifyPointerMotionAbsolute", "oa{sv}udd", "", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("NotifyPointerButton", "oa{sv}iu", "", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("NotifyKeyboardKeysym", "oa{sv}iu", "", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

const sd_bus_vtable SCREEN_CAST[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("SelectSources", "oa{sv}", "o", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("OpenPipeWireRemote", "oa{sv}", "h", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

const sd_bus_vtable SESSION[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Close", "", "", Method, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

// a{sv} with string, number and flag values, written out.
std::map<std::string, std::string> ReadOptions(sd_bus_message* m) {
    std::map<std::string, std::string> options;
    if (sd_bus_message_enter_container(m, 'a', "{sv}") < 0) return options;
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key = nullptr;
        char type = 0;
        const char* contents = nullptr;
        sd_bus_message_read(m, "s", &key);
        sd_bus_message_peek_type(m, &type, &contents);
        std::string value = "?";
        if (contents && sd_bus_message_enter_container(m, 'v', contents) >= 0) {
            if (contents[0] == 's' || contents[0] == 'o') {
                const char* s = nullptr;
                sd_bus_message_read_basic(m, contents[0], &s);
                value = s ? s : "";
            } else if (contents[0] == 'u') {
                uint32_t u = 0;
                sd_bus_message_read_basic(m, 'u', &u);
                value = std::to_string(u);
            } else if (contents[0] == 'b') {
                int b = 0;
                sd_bus_message_read_basic(m, 'b', &b);
                value = b ? "true" : "false";
            } else {
                sd_bus_message_skip(m, contents);
            }
            sd_bus_message_exit_container(m);
        }
        sd_bus_message_exit_container(m);
        options[key ? key : ""] = value;
    }
    sd_bus_message_exit_container(m);
    return options;
}

// The caller's unique name as object paths spell it.
std::string SenderPart(sd_bus_message* m) {
    std::string sender;
    for (const char* c = sd_bus_message_get_sender(m) + 1; *c; ++c) sender += *c == '.' ? '_' : *c;
    return sender;
}

int ConnectTo(const std::string& socketPath) {
    if (socketPath.empty()) return open("/dev/null", O_RDWR | O_CLOEXEC);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof(addr.sun_path) - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

}  // namespace

FakePortal::FakePortal(const std::string& busAddress, Monitor monitor, std::string pipeWireSocket)
    : monitor_(monitor), pipeWireSocket_(std::move(pipeWireSocket)) {
    thread_ = std::thread([this, busAddress] { Run(busAddress); });
    for (int i = 0; i < 500 && !ready_ && !stop_; ++i) usleep(10'000);
}

FakePortal::~FakePortal() {
    stop_ = true;
    thread_.join();
}

void FakePortal::Run(std::string busAddress) {
    sd_bus_slot* slots[3] = {};
    if (sd_bus_new(&bus_) < 0) return;
    sd_bus_set_address(bus_, busAddress.c_str());
    sd_bus_set_bus_client(bus_, 1);
    if (sd_bus_start(bus_) >= 0 &&
        sd_bus_add_object_vtable(bus_, &slots[0], PORTAL_PATH, "org.freedesktop.portal.RemoteDesktop", REMOTE_DESKTOP, this) >= 0 &&
        sd_bus_add_object_vtable(bus_, &slots[1], PORTAL_PATH, "org.freedesktop.portal.ScreenCast", SCREEN_CAST, this) >= 0 &&
        sd_bus_add_fallback_vtable(bus_, &slots[2], "/org/freedesktop/portal/desktop/session", "org.freedesktop.portal.Session", SESSION, nullptr, this) >= 0 &&
        sd_bus_request_name(bus_, "org.freedesktop.portal.Desktop", 0) >= 0) {
        ready_ = true;
    }
    while (ready_ && !stop_) {
        if (answerHeld_.exchange(false) && !heldStart_.empty()) {
            const bool grant = consent_ == Consent::Grant;
            Respond(std::exchange(heldStart_, {}), grant ? 0 : 1, grant ? "start" : "");
        }
        if (revoke_.exchange(false) && !session_.empty()) {
            sd_bus_emit_signal(bus_, session_.c_str(), "org.freedesktop.portal.Session", "Closed", "a{sv}", 0);
        }
        while (sd_bus_process(bus_, nullptr) > 0) {}
        sd_bus_wait(bus_, 10'000);
    }
    for (sd_bus_slot* s : slots) sd_bus_slot_unref(s);
    sd_bus_flush_close_unref(bus_);
    bus_ = nullptr;
}

int FakePortal::OnMethod(void* message) {
    auto* m = static_cast<sd_bus_message*>(message);
    const std::string method = sd_bus_message_get_member(m);
    Call call{method, {}};
    if (method == "Close") {
        Record(call);
        session_.clear();
        return sd_bus_reply_method_return(m, "");
    }
    const char* session = nullptr;
    if (method != "CreateSession") sd_bus_message_read(m, "o", &session);
    if (session && session != session_) return sd_bus_reply_method_errorf(m, "org.freedesktop.portal.Error.NotFound", "no such session");
    if (method == "Start") sd_bus_message_skip(m, "s");
    if (method.rfind("Notify", 0) == 0) {
        sd_bus_message_skip(m, "a{sv}");
        std::string event;
        if (method == "NotifyPointerMotionAbsolute") {
            uint32_t stream = 0;
            double x = 0, y = 0;
            sd_bus_message_read(m, "udd", &stream, &x, &y);
            char text[64];
            std::snprintf(text, sizeof text, "motion %.1f %.1f", x, y);
            event = text;
        } else {
            int32_t code = 0;
            uint32_t state = 0;
            sd_bus_message_read(m, "iu", &code, &state);
            event = std::string(method == "NotifyPointerButton" ? "button " : "keysym ") + std::to_string(code) + " " + std::to_string(state);
        }
        RecordEvent(event);
        return sd_bus_reply_method_return(m, "");
    }
    call.options = ReadOptions(m);
    Record(call);
    if (method == "OpenPipeWireRemote") {
        const int fd = ConnectTo(pipeWireSocket_);
        const int r = sd_bus_reply_method_return(m, "h", fd);
        if (fd >= 0) close(fd);
        return r;
    }
    const std::string request = std::string(PORTAL_PATH) + "/request/" + SenderPart(m) + "/" + call.options["handle_token"];
    const int r = sd_bus_reply_method_return(m, "o", request.c_str());
    if (method == "CreateSession") {
        session_ = SESSION_ROOT + SenderPart(m) + "/" + call.options["session_handle_token"];
        Respond(request, 0, "session");
    } else if (method == "Start") {
        if (consent_ == Consent::Hold) heldStart_ = request;
        else Respond(request, consent_ == Consent::Grant ? 0 : 1, consent_ == Consent::Grant ? "start" : "");
    } else {
        Respond(request, 0, "");
    }
    return r;
}

void FakePortal::Respond(const std::string& requestPath, uint32_t response, const std::string& results) {
    sd_bus_message* s = nullptr;
    sd_bus_message_new_signal(bus_, &s, requestPath.c_str(), "org.freedesktop.portal.Request", "Response");
    sd_bus_message_append(s, "u", response);
    sd_bus_message_open_container(s, 'a', "{sv}");
    if (results == "session") sd_bus_message_append(s, "{sv}", "session_handle", "s", session_.c_str());
    if (results == "start") {
        const std::string token = "fake-token-" + std::to_string(++tokens_);
        sd_bus_message_append(s, "{sv}", "devices", "u", 3u);
        sd_bus_message_append(s, "{sv}", "restore_token", "s", token.c_str());
        sd_bus_message_open_container(s, 'e', "sv");
        sd_bus_message_append(s, "s", "streams");
        sd_bus_message_open_container(s, 'v', "a(ua{sv})");
        sd_bus_message_open_container(s, 'a', "(ua{sv})");
        sd_bus_message_open_container(s, 'r', "ua{sv}");
        sd_bus_message_append(s, "u", monitor_.node);
        sd_bus_message_append(s, "a{sv}", 2, "size", "(ii)", monitor_.width, monitor_.height, "source_type", "u", 1u);
        sd_bus_message_close_container(s);
        sd_bus_message_close_container(s);
        sd_bus_message_close_container(s);
        sd_bus_message_close_container(s);
    }
    sd_bus_message_close_container(s);
    sd_bus_send(bus_, s, nullptr);
    sd_bus_message_unref(s);
}

void FakePortal::Record(Call call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void FakePortal::RecordEvent(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<FakePortal::Call> FakePortal::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> FakePortal::Methods() const {
    std::vector<std::string> names;
    for (const Call& c : Calls()) names.push_back(c.method);
    return names;
}

std::vector<std::string> FakePortal::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::map<std::string, std::string> FakePortal::OptionsOf(const std::string& method) const {
    std::map<std::string, std::string> options;
    for (const Call& c : Calls())
        if (c.method == method) options = c.options;
    return options;
}

}  // namespace pz::test
