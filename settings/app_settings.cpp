#include "settings/app_settings.h"

#include "settings/config.h"
#include "platform/user_files.h"

namespace pz {

namespace {

// Every key of the file in load order, bound to its field.
struct IntKey {
    const char* section;
    const char* key;
    int AppSettings::*field;
};
struct FlagKey {
    const char* section;
    const char* key;
    bool AppSettings::*field;
};

bool GetFlag(const CConfig& config, const FlagKey& k, const AppSettings& defaults) {
    return config.GetInt(k.section, k.key, defaults.*k.field ? 1 : 0) != 0;
}

constexpr FlagKey GENERAL_FLAGS[] = {
    {"GENERAL", "AlwaysHint:", &AppSettings::AlwaysHint},
    {"GENERAL", "MinimizeToTray:", &AppSettings::MinimizeToTray},
    {"GENERAL", "AlwaysOnTop:", &AppSettings::AlwaysOnTop},
    {"AUTO-PLAY", "AlwaysPlayAgain:", &AppSettings::AlwaysPlayAgain},
};
constexpr FlagKey ORDER_FLAGS[] = {
    {"AUTO-PLAY", "RandList:", &AppSettings::RandList},
    {"AUTO-PLAY", "AlphaList:", &AppSettings::AlphaList},
    {"AUTO-PLAY", "LenList:", &AppSettings::LenList},
    {"AUTO-PLAY", "A_Ascend:", &AppSettings::A_Ascend},
    {"AUTO-PLAY", "L_Ascend:", &AppSettings::L_Ascend},
};
constexpr FlagKey GAME_FLAGS[] = {
    {"GAME", "skipbonusround", &AppSettings::skipbonusround},
    {"GAME", "buzzwordmode", &AppSettings::buzzwordmode},
    {"GAME", "waitforhalfletters", &AppSettings::waitforhalfletters},
};
constexpr IntKey PLAY_SPEED{"SPEED", "PlaySpeed:", &AppSettings::PlaySpeed};
constexpr IntKey PLAY_TIME{"AUTO-PLAY", "PlayTime:", &AppSettings::PlayTime};
constexpr IntKey PLAY_FOR_LENGTH{"GAME", "playforlength", &AppSettings::playforlength};
constexpr FlagKey PLAY_SOUND{"SOUND", "PlaySoundOnStart2:", &AppSettings::PlaySoundOnStart2};
constexpr FlagKey GOAL_PLAY{"GAME", "goalplay", &AppSettings::goalplay};
constexpr const char* SOUND_FILE_KEY = "SoundFile:";
constexpr const char* DICTIONARY_KEY = "Dictionary:";
constexpr const char* PORTAL_SECTION = "PORTAL";
constexpr const char* RESTORE_TOKEN_KEY = "RestoreToken:";

template <typename Keys>
void ReadFlags(const CConfig& config, const Keys& keys, AppSettings& s) {
    const AppSettings defaults;
    for (const FlagKey& k : keys) s.*k.field = GetFlag(config, k, defaults);
}

template <typename Keys>
bool WriteFlags(const CConfig& config, const Keys& keys, const AppSettings& s) {
    bool ok = true;
    for (const FlagKey& k : keys) ok = config.WriteInt(k.section, k.key, s.*k.field ? 1 : 0) && ok;
    return ok;
}

void ReadInt(const CConfig& config, const IntKey& k, AppSettings& s) {
    const AppSettings defaults;
    s.*k.field = config.GetInt(k.section, k.key, defaults.*k.field);
}

bool WriteInt(const CConfig& config, const IntKey& k, const AppSettings& s) {
    return config.WriteInt(k.section, k.key, s.*k.field);
}

}  // namespace

int ValidPlaySpeed(int speed) {
    return speed >= MIN_PLAY_SPEED && speed <= MAX_PLAY_SPEED ? speed : DEFAULT_PLAY_SPEED;
}

uint32_t StepPeriod(int playSpeed) {
    constexpr uint32_t MS_PER_SPEED_UNIT = 301;
    return uint32_t(ValidPlaySpeed(playSpeed)) * MS_PER_SPEED_UNIT;
}

AppSettings LoadSettings(const CConfig& config) {
    const AppSettings defaults;
    AppSettings s;
    ReadInt(config, PLAY_SPEED, s);
    ReadFlags(config, GENERAL_FLAGS, s);
    ReadInt(config, PLAY_TIME, s);
    ReadFlags(config, ORDER_FLAGS, s);
    s.PlaySoundOnStart2 = GetFlag(config, PLAY_SOUND, defaults);
    s.SoundFile = config.GetString("SOUND", SOUND_FILE_KEY, defaults.SoundFile);
    ReadInt(config, PLAY_FOR_LENGTH, s);
    ReadFlags(config, GAME_FLAGS, s);
    s.Dictionary = config.GetString("GENERAL", DICTIONARY_KEY, defaults.Dictionary);
    s.goalplay = GetFlag(config, GOAL_PLAY, defaults);

    s.PlaySpeed = ValidPlaySpeed(s.PlaySpeed);
    // A play-time limit always means playing on until the limit ends.
    if (s.PlayTime < PLAY_TIME_UNLIMITED) s.AlwaysPlayAgain = true;
    return s;
}

bool WriteOptions(const CConfig& config, const AppSettings& s) {
    bool ok = WriteInt(config, PLAY_SPEED, s);
    ok = WriteFlags(config, GENERAL_FLAGS, s) && ok;
    ok = WriteInt(config, PLAY_TIME, s) && ok;
    ok = WriteFlags(config, std::initializer_list<FlagKey>{PLAY_SOUND}, s) && ok;
    ok = config.WriteString("SOUND", SOUND_FILE_KEY, s.SoundFile) && ok;
    ok = WriteInt(config, PLAY_FOR_LENGTH, s) && ok;
    ok = WriteFlags(config, GAME_FLAGS, s) && ok;
    ok = WriteFlags(config, std::initializer_list<FlagKey>{GOAL_PLAY}, s) && ok;
    return ok;
}

bool WriteListOrder(const CConfig& config, const AppSettings& s) {
    return WriteFlags(config, ORDER_FLAGS, s);
}

bool WriteDictionaryName(const CConfig& config, const std::string& name) {
    return config.WriteString("GENERAL", DICTIONARY_KEY, name);
}

bool WritePortalRestoreToken(const CConfig& config, const std::string& token) {
    return config.WriteString(PORTAL_SECTION, RESTORE_TOKEN_KEY, token);
}

DesktopOptions KeptDesktopOptions(const CConfig& config) {
    DesktopOptions options;
    options.portalRestoreToken = config.GetString(PORTAL_SECTION, RESTORE_TOKEN_KEY, "");
    options.keepPortalRestoreToken = [config](const std::string& token) { WritePortalRestoreToken(config, token); };
    return options;
}

std::string SoundFilePath(const std::string& soundFile) {
    bool hasDrive = soundFile.size() >= 2 && soundFile[1] == ':';
    bool absolute = !soundFile.empty() && soundFile.front() == '/';
    return (hasDrive || absolute) ? soundFile : UserDataPath(soundFile);
}

}  // namespace pz
