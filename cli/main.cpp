// plinket-cli: the program's core from the command line.
#include <CLI/CLI.hpp>
#include <string>

#include "cli/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Plinket Zubbit from the command line"};
    app.set_version_flag("--version", std::string("plinket-cli ") + PZ_VERSION);
    app.require_subcommand(1);
    pz::cli::RegisterEngineCommands(app);
    pz::cli::RegisterImagingCommands(app);
    pz::cli::RegisterWindowCommands(app);
    pz::cli::RegisterGameCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Usage errors exit 2, like every other bad input of the commands.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return pz::cli::ExitCode();
}
