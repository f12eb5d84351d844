// plinket: the assistant's window. Reads "Mobrix.ini" and "dictionary.dat" where
// platform/user_files.h says.
#include "app/base_template_app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    pz::AnswerInformationOptions(argc, argv);
    pz::CBaseTemplateApp app(argc, argv);
    return app.InitInstance();
}
