#pragma once
// The "Program options" dialog: edits the settings and, on OK, writes them to the INI file.
#include <QDialog>

#include "engine/shared_values.h"
#include "settings/app_settings.h"
#include "settings/config.h"

namespace pz {

class SoundPlayer;

class CProgramOptions : public QDialog {
    Q_OBJECT
public:
    // settings: a stored speed outside 1 to 10 becomes 5 here, even on Cancel. OK writes
    // through config and sets shared.settingsChanged; the caller then reloads the settings.
    CProgramOptions(AppSettings& settings, const CConfig& config, SharedValues& shared,
                    SoundPlayer& sound, QWidget* parent = nullptr);
};

}  // namespace pz
