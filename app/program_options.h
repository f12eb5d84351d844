#pragma once
// The "Program options" dialog: edits the settings and, on OK, writes them to the INI file.
#include <QDialog>

#include "app/file_chooser.h"
#include "engine/shared_values.h"
#include "settings/app_settings.h"
#include "settings/config.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace pz {

class SoundPlayer;

class CProgramOptions : public QDialog {
    Q_OBJECT
public:
    // The controls' fixed ids (see SetControlId).
    enum ControlId : int {
        ID_OK = 1,
        ID_CANCEL = 2,
        ID_SPEED_GROUP = 1001,
        ID_TEST_SOUND = 1036,
        ID_BROWSE_SOUND = 1037,
        ID_SOUND_FILE = 1040,
        ID_PLAY_TIME = 1041,
        ID_PLAY_AGAIN = 1042,
        ID_ALWAYS_ON_TOP = 1043,
        ID_ALWAYS_HINT = 1044,
        ID_SPEED = 1045,
        ID_PLAY_SOUND = 1048,
        ID_SAVE_WILDS = 1064,
        ID_WAIT_HALF = 1065,
        ID_BUZZ_WORDS = 1066,
        ID_SKIP_BONUS = 1067,
        ID_WORD_LENGTH = 1068,
        ID_DEFAULT = 1161,
        ID_MINIMIZE_TO_TRAY = 1263,
        ID_SETTINGS_PATH = 1300,
        ID_WORDS_PATH = 1301,
    };

    // settings: a stored speed outside 1 to 10 becomes 5 here, even on Cancel. OK writes
    // through config and sets shared.settingsChanged; the caller then reloads the settings.
    // When the file cannot be written, OK says so and the dialog stays open.
    CProgramOptions(AppSettings& settings, const CConfig& config, SharedValues& shared,
                    SoundPlayer& sound, QWidget* parent = nullptr);

    // Browse asks this instead of the platform's file dialog (tests).
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The line under the options that reports a failed save; empty while none failed.
    QString SaveError() const;

private slots:
    void OnOK();
    void OnDefault();
    void OnTestSound();
    void OnBrowseSound();

private:
    void BuildControls();
    void BuildFileLines();
    void LoadControls(const AppSettings& s);
    AppSettings ReadControls() const;
    void ApplySoundCoupling();
    void ApplyPlayAgainCoupling(bool justUnchecked);
    void ShowSpeed(int speed);
    QCheckBox* Check(int id) const;

    AppSettings& settings_;
    const CConfig& config_;
    SharedValues& shared_;
    SoundPlayer& sound_;
    FileChooser chooseFile_ = ChooseFileToOpen;
    // Text typed into the word-length box selects no item.
    bool lengthTyped_ = false;

    QComboBox* playTime_ = nullptr;
    QComboBox* wordLength_ = nullptr;
    QLineEdit* soundFile_ = nullptr;
    QSlider* speed_ = nullptr;
    QGroupBox* speedGroup_ = nullptr;
    QLabel* saveError_ = nullptr;
};

}  // namespace pz
