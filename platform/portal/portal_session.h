#pragma once
// The conversation with the desktop portal (org.freedesktop.portal.Desktop on the session
// bus): one RemoteDesktop session with a ScreenCast source of one monitor. Each portal call
// answers at once with a request object, and its outcome arrives later as that request's
// Response signal; Start's outcome waits for the user's consent, so nothing here blocks on
// it: Dispatch() reads what arrived and moves the conversation on.
#include <cstdint>
#include <functional>
#include <string>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

namespace pz::portal {

enum class PortalState {
    Starting,            // the session and its sources are being set up
    WaitingForConsent,   // Start was called: the desktop asks the user
    Granted,             // the stream and the input devices are ours
    Refused,             // the user said no
    Closed,              // the desktop or the user ended the session
    Failed,              // the portal is missing or answered with an error
};

// The monitor stream the portal granted.
struct PortalStream {
    uint32_t node = 0;
    // The monitor's size in the stream's logical coordinates: where pointer positions lie.
    int32_t width = 0, height = 0;
};

class PortalSession {
public:
    // Connects to the session bus ($DBUS_SESSION_BUS_ADDRESS) and begins the conversation.
    // restoreToken: a token from an earlier Start, so that the user is not asked again.
    explicit PortalSession(std::string restoreToken);
    ~PortalSession();
    PortalSession(const PortalSession&) = delete;
    PortalSession& operator=(const PortalSession&) = delete;

    // Handles what arrived on the bus, waiting at most timeoutMs for something.
    void Dispatch(int timeoutMs);
    // Dispatches until the state leaves Starting or timeoutMs pass.
    void WaitWhileStarting(int timeoutMs);

    PortalState State() const { return state_; }
    // Why the session was refused, closed or failed; empty otherwise.
    const std::string& Reason() const { return reason_; }
    // The token Start returned (empty when the portal keeps no consent), else the one given.
    const std::string& RestoreToken() const { return restoreToken_; }
    const PortalStream& Stream() const { return stream_; }
    // The session bus itself went away: nothing more can be said or asked.
    bool BusLost() const { return busLost_; }
    // The PipeWire remote that carries the stream, once granted; the caller owns it. -1
    // when it was already taken or the portal gave none.
    int TakePipeWireFd();

    // Input through the portal: false when the session is not granted or the call failed.
    // Positions are in the stream's logical coordinates; buttons are evdev codes.
    bool PointerMotion(double x, double y);
    bool PointerButton(int32_t button, bool down);
    bool KeyboardKeysym(int32_t keysym, bool down);

    // The Response signal of a request, and the session's Closed signal.
    void OnResponse(sd_bus_message* m);
    void OnClosed();

private:
    enum class Step { None, CreateSession, SelectDevices, SelectSources, Start };

    // Calls a portal method whose outcome comes as a Response; step names what it was.
    bool Request(const char* interface, const char* method, Step step, bool withSession,
                 const std::function<void(sd_bus_message*)>& appendOptions);
    void Handle(Step step, uint32_t response, sd_bus_message* results);
    void Started(sd_bus_message* results);
    bool Notify(const char* method, const std::function<int(sd_bus_message*)>& append);
    void Fail(PortalState state, std::string reason);
    std::string NextToken();

    sd_bus* bus_ = nullptr;
    sd_bus_slot* responseSlot_ = nullptr;
    sd_bus_slot* closedSlot_ = nullptr;
    std::string sender_;  // our unique name, as request paths spell it
    std::string requestPath_;
    Step pending_ = Step::None;
    std::string session_;
    std::string restoreToken_;
    PortalStream stream_;
    int pipeWireFd_ = -1;
    int tokenCount_ = 0;
    PortalState state_ = PortalState::Starting;
    bool busLost_ = false;
    std::string reason_;
};

}  // namespace pz::portal
