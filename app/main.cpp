// plinket: the assistant's window. Reads "Mobrix.ini" and "dictionary.dat" beside itself.
#include "app/base_template_app.h"

int main(int argc, char** argv) {
    pz::CBaseTemplateApp app(argc, argv);
    return app.InitInstance();
}
