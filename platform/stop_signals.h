#pragma once
// How the process ends when it is told to. Ctrl+C, SIGTERM and SIGHUP only record a stop
// request (and wake a watcher through a pipe): the program stops at its next safe point,
// between two clicks, and lifts whatever it holds on the way out. A second request while
// the first is pending, or a crash, cannot wait: the handler lifts held buttons at once
// through the emergency release (see held_input.h) and the process dies of the signal.
namespace pz {

// Once per process, before any input is synthesised.
void InstallStopHandlers();

bool StopRequested();
// The signal that asked for the stop; 0 when none did.
int StopSignal();
// Readable once a stop is requested, for an event loop to watch; -1 when there is none.
int StopNotifyFd();

// After the clean-up of a requested stop: ends the process by the same signal, so that
// whoever started it sees how it ended. Returns when no stop was requested.
void EndByStopSignal();

}  // namespace pz
