// The console's Ctrl+C and the C runtime's termination signals; no notify pipe on Windows.
#include <atomic>
#include <csignal>

#include "platform/held_input.h"
#include "platform/stop_signals.h"

namespace pz {

namespace {

std::atomic<int> stopSignal{0};

void OnStopSignal(int sig) {
    int expected = 0;
    if (!stopSignal.compare_exchange_strong(expected, sig)) {
        EmergencyReleaseHeld();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    std::signal(sig, OnStopSignal);  // the runtime resets the handler before calling it
}

void OnCrashSignal(int sig) {
    EmergencyReleaseHeld();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void InstallStopHandlers() {
    for (int sig : {SIGINT, SIGTERM}) std::signal(sig, OnStopSignal);
    for (int sig : {SIGSEGV, SIGILL, SIGFPE, SIGABRT}) std::signal(sig, OnCrashSignal);
}

bool StopRequested() { return stopSignal.load() != 0; }
int StopSignal() { return stopSignal.load(); }
int StopNotifyFd() { return -1; }

void EndByStopSignal() {
    const int sig = stopSignal.load();
    if (sig == 0) return;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace pz
