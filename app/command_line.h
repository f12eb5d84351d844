#pragma once
// plinket's command line, in the Qt programs' conventions: -h/--help, --help-all (with Qt's
// own options), -v/--version. The program takes no other argument.
#include <QCommandLineParser>

namespace pz {

// Names the application, gives its version and describes the options.
void DescribeCommandLine(QCommandLineParser& parser);

// Answers --help and --version without a display, before the application opens one;
// returns only when neither is given. The rest is checked by DescribeCommandLine's parser
// once the application has taken Qt's own options out.
void AnswerInformationOptions(int& argc, char** argv);

}  // namespace pz
