#include "app/program_options.h"

namespace pz {

CProgramOptions::CProgramOptions(AppSettings&, const CConfig&, SharedValues&, SoundPlayer&,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Program options");
}

}  // namespace pz
