#include "cli/commands.h"

#include <cstdio>

namespace pz::cli {

namespace {
int exitCode = EXIT_OK;
}

void SetExitCode(int code) { exitCode = code; }
int ExitCode() { return exitCode; }

void Fail(const char* message) {
    std::fprintf(stderr, "plinket-cli: %s\n", message);
    exitCode = EXIT_BAD_INPUT;
}

}  // namespace pz::cli
