#pragma once
// The settings in memory, one field per INI key (named after the key without its colon).
#include <cstdint>
#include <string>

#include "platform/backends.h"

namespace pz {

class CConfig;

// Play speed: 1 (fast) to 10 (slow).
constexpr int MIN_PLAY_SPEED = 1;
constexpr int MAX_PLAY_SPEED = 10;
constexpr int DEFAULT_PLAY_SPEED = 5;

// The speed itself when it lies in range; any other value stands for the default. The one
// check of the range: the settings file, the options dialog and the step period all use it.
int ValidPlaySpeed(int speed);
// The period of an auto-play step, which is also the pause between two actions of one step:
// 301 ms per unit of play speed.
uint32_t StepPeriod(int playSpeed);

struct AppSettings {
    int PlaySpeed = DEFAULT_PLAY_SPEED;
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool AlwaysPlayAgain = true;
    int PlayTime = 6;
    bool RandList = false;
    bool AlphaList = false;
    bool LenList = true;
    bool A_Ascend = false;
    bool L_Ascend = true;
    bool PlaySoundOnStart2 = false;
    std::string SoundFile = "Mobrix.wav";
    int playforlength = 0;
    bool skipbonusround = false;
    bool buzzwordmode = false;
    bool waitforhalfletters = true;
    std::string Dictionary = "dictionary.dat";
    bool goalplay = false;
};

// PlayTime value that means "never stop".
constexpr int PLAY_TIME_UNLIMITED = 6;

// Reads every key in file order; a missing file, section or key gives the default.
AppSettings LoadSettings(const CConfig& config);

// The options dialog's OK: every key except "Dictionary:" and the list-order keys.
bool WriteOptions(const CConfig& config, const AppSettings& settings);
// The sort buttons: the three order flags and both directions.
bool WriteListOrder(const CConfig& config, const AppSettings& settings);
// The dictionary editor's choice of word file.
bool WriteDictionaryName(const CConfig& config, const std::string& name);
// The desktop portal's token for the screen-sharing consent the user gave ([PORTAL]
// RestoreToken:), kept when the portal grants a new one.
bool WritePortalRestoreToken(const CConfig& config, const std::string& token);
// What the desktop backends keep in this settings file: the portal's consent.
DesktopOptions KeptDesktopOptions(const CConfig& config);

// The sound file to play: a name with a drive or an absolute path is used unchanged,
// any other name lies in the user's data folder (the program's own when run from a copy).
std::string SoundFilePath(const std::string& soundFile);

}  // namespace pz
