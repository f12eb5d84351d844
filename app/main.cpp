// plinket: the assistant's window. Reads "Mobrix.ini" and "dictionary.dat" beside itself.
#include "app/base_template_app.h"
#include "platform/stop_signals.h"

int main(int argc, char** argv) {
    int code = 0;
    {
        pz::CBaseTemplateApp app(argc, argv);
        code = app.InitInstance();
    }
    // Closed by a signal: everything is cleaned up; the process ends as the signal asked.
    pz::EndByStopSignal();
    return code;
}
