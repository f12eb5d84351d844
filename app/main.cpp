// plinket: the assistant's window. Reads "Mobrix.ini" and "dictionary.dat" where
// platform/user_files.h says.
#include "app/base_template_app.h"
#include "app/command_line.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
    pz::AnswerInformationOptions(argc, argv);
    int code = 0;
    {
        pz::CBaseTemplateApp app(argc, argv);
        code = app.InitInstance();
    }
    // Closed by a signal: everything is cleaned up; the process ends as the signal asked.
    pz::EndByStopSignal();
    return code;
}
