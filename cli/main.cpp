// plinket-cli: the program's core from the command line.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/desktop_session.h"
#include "platform/backends.h"
#include "platform/command_line.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
    CLI::App app{"Plinket Zubbit from the command line"};
    app.set_version_flag("--version", std::string("plinket-cli ") + PZ_VERSION);
    app.require_subcommand(1);
    // Before or after the subcommand: plinket-cli --platform wlroots play ...
    app.fallthrough();
    std::string platform;
    app.add_option("--platform", platform,
                   std::string("desktop backend: ") + pz::PlatformNames() + "; default: chosen from the session")
        ->check(CLI::IsMember(pz::Platforms()));
    app.parse_complete_callback([&] { pz::cli::DesktopSession::SetPlatform(platform); });
    pz::cli::RegisterEngineCommands(app);
    pz::cli::RegisterImagingCommands(app);
    pz::cli::RegisterWindowCommands(app);
    pz::cli::RegisterGameCommands(app);
    try {
        // In UTF-8 on every system, so that a path such as C:\Users\Zoë\words.dat opens.
        std::vector<std::string> args = pz::CommandLineArguments(argc, argv);
        std::vector<char*> utf8;
        for (std::string& arg : args) utf8.push_back(arg.data());
        app.parse(int(utf8.size()), utf8.data());
    } catch (const CLI::ParseError& e) {
        // Usage errors exit 2, like every other bad input of the commands.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    // A command stopped by a signal has cleaned up; the process ends as the signal asked.
    pz::EndByStopSignal();
    return pz::cli::ExitCode();
}
