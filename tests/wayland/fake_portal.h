#pragma once
// A desktop portal of the tests' own on a private session bus: it answers the RemoteDesktop
// and ScreenCast calls the way the real portal does (a request object at once, the outcome
// as that request's Response signal), grants, refuses or holds the consent as told, hands
// out a PipeWire remote, and records every call and input event it was sent.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sd_bus;

namespace pz::test {

class FakePortal {
public:
    enum class Consent { Grant, Refuse, Hold };
    struct Call {
        std::string method;
        // The call's options, each value written out ("3", "true", "text").
        std::map<std::string, std::string> options;
    };
    struct Monitor {
        uint32_t node = 0;
        int32_t width = 0, height = 0;  // the stream's logical size
    };

    // Serves org.freedesktop.portal.Desktop on the bus at busAddress. pipeWireSocket: the
    // socket OpenPipeWireRemote connects to (empty: /dev/null is handed out).
    FakePortal(const std::string& busAddress, Monitor monitor, std::string pipeWireSocket = {});
    ~FakePortal();

    bool Ready() const { return ready_; }
    void SetConsent(Consent c) { consent_ = c; }
    // Answers a held Start: granted or refused.
    void AnswerHeldStart(Consent answer) {
        consent_ = answer;
        answerHeld_ = true;
    }
    // The desktop ends the session (the user revoked it).
    void Revoke() { revoke_ = true; }

    std::vector<Call> Calls() const;
    // The method names only, in order.
    std::vector<std::string> Methods() const;
    // The input events: "motion X Y", "button CODE 1|0", "keysym SYM 1|0".
    std::vector<std::string> Events() const;
    // The options of the last call of method (empty when there was none).
    std::map<std::string, std::string> OptionsOf(const std::string& method) const;
    int TokensGranted() const { return tokens_; }

    // Handlers, called on the portal's thread.
    int OnMethod(void* message);

private:
    void Run(std::string busAddress);
    void Respond(const std::string& requestPath, uint32_t response, const std::string& results);
    void Record(Call call);
    void RecordEvent(std::string event);

    Monitor monitor_;
    std::string pipeWireSocket_;
    std::atomic<bool> ready_{false}, stop_{false}, answerHeld_{false}, revoke_{false};
    std::atomic<Consent> consent_{Consent::Grant};
    std::atomic<int> tokens_{0};
    sd_bus* bus_ = nullptr;  // the portal thread's own
    std::string session_;
    std::string heldStart_;  // the request of a Start that waits
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<std::string> events_;
    std::thread thread_;
};

}  // namespace pz::test
