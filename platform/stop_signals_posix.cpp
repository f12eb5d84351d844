#include <fcntl.h>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "platform/held_input.h"
#include "platform/stop_signals.h"

namespace pz {

namespace {

const int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
const int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

std::atomic<int> stopSignal{0};
int notifyPipe[2] = {-1, -1};
// A crash by stack overflow has no stack left for its handler.
alignas(16) char crashStack[64 * 1024];

// Dies of sig with the default action once the handler returns (sig is blocked until then).
void DieOnReturn(int sig) {
    signal(sig, SIG_DFL);
    raise(sig);
}

void OnStopSignal(int sig) {
    int expected = 0;
    if (stopSignal.compare_exchange_strong(expected, sig)) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] ssize_t n = write(notifyPipe[1], &byte, 1);
        errno = saved;
        return;
    }
    // Asked again: the clean stop is taking too long for the user.
    EmergencyReleaseHeld();
    DieOnReturn(sig);
}

void OnCrashSignal(int sig) {
    EmergencyReleaseHeld();
    DieOnReturn(sig);
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallStopHandlers() {
    if (notifyPipe[0] >= 0) return;
    if (pipe2(notifyPipe, O_CLOEXEC | O_NONBLOCK) != 0) notifyPipe[0] = notifyPipe[1] = -1;
    stack_t stack{};
    stack.ss_sp = crashStack;
    stack.ss_size = sizeof crashStack;
    sigaltstack(&stack, nullptr);
    for (int sig : STOP_SIGNALS) Install(sig, OnStopSignal, SA_RESTART);
    for (int sig : CRASH_SIGNALS) Install(sig, OnCrashSignal, SA_ONSTACK | SA_RESETHAND);
}

bool StopRequested() { return stopSignal.load() != 0; }
int StopSignal() { return stopSignal.load(); }
int StopNotifyFd() { return notifyPipe[0]; }

void EndByStopSignal() {
    const int sig = stopSignal.load();
    if (sig == 0) return;
    signal(sig, SIG_DFL);
    raise(sig);
}

}  // namespace pz
