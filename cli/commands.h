#pragma once
// Each group of subcommands lives in its own file and registers itself here.
#include <string>

#include "platform/geometry.h"

namespace CLI {
class App;
}

namespace pz::cli {

// Exit codes shared by every subcommand.
constexpr int EXIT_OK = 0;
constexpr int EXIT_NOT_FOUND = 1;
constexpr int EXIT_BAD_INPUT = 2;

void RegisterEngineCommands(CLI::App& app);   // solve
void RegisterImagingCommands(CLI::App& app);  // find-template, read-text
void RegisterWindowCommands(CLI::App& app);   // windows, capture
void RegisterGameCommands(CLI::App& app);     // read, watch, play

// A subcommand's callback sets the process exit code through this.
void SetExitCode(int code);
int ExitCode();

// Prints "plinket-cli: <message>" on stderr and sets EXIT_BAD_INPUT.
void Fail(const char* message);

// "L,T,R,B" with R >= L and B >= T.
bool ParseRect(const std::string& text, Rect& out);
// 56 cells of 'a' to 'z', '*' (wild) and '.' (empty).
bool ValidBoard(const std::string& board);

}  // namespace pz::cli
