#include "app/command_line.h"

#include <QCoreApplication>

namespace pz {

void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("plinket");
    QCoreApplication::setApplicationVersion(PZ_VERSION);
    parser.setApplicationDescription(
        "Plinket Zubbit: an assistant for a falling-letters word game in a browser. It reads the "
        "game from the screen, finds words on the board and can play them with the mouse.\n"
        "It plays on X11 and on wlroots Wayland compositors such as sway. Settings and words: "
        "see the manual page plinket(1).");
    // -platform, -display and the like are Qt's own, one dash, as in every Qt program.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // Taken out of the arguments before Qt sees them: two dashes, unlike Qt's -platform.
    parser.addOption({"platform", "The desktop to play on: x11, wlroots or portal; by default chosen from the session.",
                      "name"});
}

void AnswerInformationOptions(int& argc, char** argv) {
    QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(probe.arguments());  // an unknown option may be one of Qt's: checked later
    if (parser.isSet("version")) parser.showVersion();
    if (parser.isSet("help")) parser.showHelp();
}

}  // namespace pz
