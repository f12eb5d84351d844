// The options dialog: its couplings, what OK writes and what Cancel leaves alone.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/dialog_layout.h"
#include "app/program_options.h"
#include "app/sound.h"
#include "platform/program_dir.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

using pz::CProgramOptions;
using pz::test::TempDir;

namespace {

// Remembers what it was asked to play instead of playing it.
class RecordingPlayer : public pz::SoundPlayer {
public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Every key OK writes, in the order it writes them, from a dialog left at the defaults.
const char* const DEFAULTS_WRITTEN =
    "[SPEED]\r\nPlaySpeed:=5\r\n"
    "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
    "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
    "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Mobrix.wav\r\n"
    "[GAME]\r\nplayforlength=0\r\nskipbonusround=0\r\nbuzzwordmode=0\r\nwaitforhalfletters=1\r\ngoalplay=0\r\n";

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<pz::CConfig> config;
    pz::AppSettings settings;
    pz::SharedValues shared;
    RecordingPlayer player;
    std::unique_ptr<CProgramOptions> dialog;

    void Open() { dialog = std::make_unique<CProgramOptions>(settings, *config, shared, player); }
    template <typename Control = QWidget>
    Control* Get(int id) const {
        return pz::FindControl<Control>(dialog.get(), id);
    }
    QCheckBox* Box(int id) const { return Get<QCheckBox>(id); }
    QComboBox* PlayTime() const { return Get<QComboBox>(CProgramOptions::ID_PLAY_TIME); }
    QComboBox* WordLength() const { return Get<QComboBox>(CProgramOptions::ID_WORD_LENGTH); }
    void Press(int id) const { Get<QPushButton>(id)->click(); }
    std::string Ini() const { return TempDir::Read(config->Path()); }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        config = std::make_unique<pz::CConfig>(dir->File("Mobrix.ini"));
        settings = pz::AppSettings{};
        shared.settingsChanged = false;
        player.played.clear();
        Open();
    }
    void cleanup() {
        dialog.reset();
        dir.reset();
    }

    void showsTheSettingsHeldInMemory() {
        settings.AlwaysOnTop = false;
        settings.MinimizeToTray = true;
        settings.PlayTime = 2;
        settings.PlaySpeed = 9;
        settings.playforlength = 4;
        settings.buzzwordmode = true;
        settings.goalplay = false;  // stays as stored: the coupling acts only on a change
        settings.SoundFile = "/tmp/ding.wav";
        Open();
        QVERIFY(!Box(CProgramOptions::ID_ALWAYS_ON_TOP)->isChecked());
        QVERIFY(Box(CProgramOptions::ID_MINIMIZE_TO_TRAY)->isChecked());
        QCOMPARE(PlayTime()->currentText(), QStringLiteral("4 hour"));
        QCOMPARE(WordLength()->currentText(), QStringLiteral("7"));
        QCOMPARE(Get<QSlider>(CProgramOptions::ID_SPEED)->value(), 9);
        QVERIFY(Box(CProgramOptions::ID_BUZZ_WORDS)->isChecked());
        QVERIFY(!Box(CProgramOptions::ID_SAVE_WILDS)->isChecked());
        QCOMPARE(Get<QLineEdit>(CProgramOptions::ID_SOUND_FILE)->text(), QStringLiteral("/tmp/ding.wav"));
    }

    void showsTheFilesInUseInFull() {
        settings.Dictionary = dir->File("a rather long folder name/words.dat");
        Open();
        auto* ini = Get<QLineEdit>(CProgramOptions::ID_SETTINGS_PATH);
        auto* words = Get<QLineEdit>(CProgramOptions::ID_WORDS_PATH);
        QCOMPARE(ini->text().toStdString(), config->Path());
        QCOMPARE(words->text().toStdString(), settings.Dictionary);
        QVERIFY(ini->isReadOnly() && words->isReadOnly());
    }

    void listsHoldTheirItemsInStoredOrder() {
        QStringList times, lengths;
        for (int i = 0; i < PlayTime()->count(); ++i) times << PlayTime()->itemText(i);
        for (int i = 0; i < WordLength()->count(); ++i) lengths << WordLength()->itemText(i);
        QCOMPARE(times, (QStringList{"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"}));
        QCOMPARE(lengths, (QStringList{"ANY", "10", "9", "8", "7", "6", "5", "4", "3"}));
    }

    void soundControlsFollowPlaySoundOnStartup() {
        const int soundControls[] = {CProgramOptions::ID_SOUND_FILE, CProgramOptions::ID_TEST_SOUND,
                                     CProgramOptions::ID_BROWSE_SOUND};
        for (int id : soundControls) QVERIFY(!Get(id)->isEnabled());
        Box(CProgramOptions::ID_PLAY_SOUND)->click();
        for (int id : soundControls) QVERIFY(Get(id)->isEnabled());
        Box(CProgramOptions::ID_PLAY_SOUND)->click();
        for (int id : soundControls) QVERIFY(!Get(id)->isEnabled());
    }

    void playAgainAndPlayTimeGoTogether() {
        PlayTime()->setCurrentIndex(3);
        Box(CProgramOptions::ID_PLAY_AGAIN)->click();  // unchecked
        QCOMPARE(PlayTime()->currentText(), QStringLiteral("Never Stop"));
        QVERIFY(!PlayTime()->isEnabled());

        Box(CProgramOptions::ID_PLAY_AGAIN)->click();  // checked again
        QVERIFY(PlayTime()->isEnabled());
        PlayTime()->setFocus();
        QTest::keyClick(PlayTime(), Qt::Key_Home);  // the user picks "1 hour"
        QCOMPARE(PlayTime()->currentText(), QStringLiteral("1 hour"));
        QVERIFY(Box(CProgramOptions::ID_PLAY_AGAIN)->isChecked());
    }

    void buzzWordsChecksSaveWildsOnlyWhenChecked_data() {
        QTest::addColumn<bool>("buzzBefore");
        QTest::addColumn<bool>("wildsBefore");
        QTest::addColumn<bool>("wildsAfter");
        QTest::newRow("checking buzz checks wilds") << false << false << true;
        QTest::newRow("checking buzz keeps wilds") << false << true << true;
        QTest::newRow("unchecking buzz keeps wilds checked") << true << true << true;
        QTest::newRow("unchecking buzz keeps wilds unchecked") << true << false << false;
    }
    void buzzWordsChecksSaveWildsOnlyWhenChecked() {
        QFETCH(bool, buzzBefore);
        QFETCH(bool, wildsBefore);
        QFETCH(bool, wildsAfter);
        settings.buzzwordmode = buzzBefore;
        settings.goalplay = wildsBefore;
        Open();
        Box(CProgramOptions::ID_BUZZ_WORDS)->click();
        QCOMPARE(Box(CProgramOptions::ID_SAVE_WILDS)->isChecked(), wildsAfter);
    }

    void sliderCaptionShowsTheSpeed() {
        Get<QSlider>(CProgramOptions::ID_SPEED)->setValue(7);
        QCOMPARE(Get<QGroupBox>(CProgramOptions::ID_SPEED_GROUP)->title(), QStringLiteral("Play Speed        7"));
    }

    void speedOutOfRangeBecomesFiveEvenOnCancel_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("12") << 12 << 5;
        QTest::newRow("0") << 0 << 5;
        QTest::newRow("10") << 10 << 10;
    }
    void speedOutOfRangeBecomesFiveEvenOnCancel() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        settings.PlaySpeed = stored;
        Open();
        QCOMPARE(Get<QSlider>(CProgramOptions::ID_SPEED)->value(), shown);
        QCOMPARE(Get<QGroupBox>(CProgramOptions::ID_SPEED_GROUP)->title(),
                 QStringLiteral("Play Speed        %1").arg(shown));
        Press(CProgramOptions::ID_CANCEL);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(settings.PlaySpeed, shown);
        QVERIFY(!std::filesystem::exists(config->Path()));
    }

    void defaultThenCancelLeavesTheIniAsItWas() {
        const std::string before = "[SPEED]\nPlaySpeed:=2\n; the user's note\n[GENERAL]\nAlwaysHint:=0\n";
        dir->Write("Mobrix.ini", before);
        settings = pz::LoadSettings(*config);
        Open();
        Press(CProgramOptions::ID_DEFAULT);
        Press(CProgramOptions::ID_CANCEL);
        QCOMPARE(Ini(), before);
        QVERIFY(!shared.settingsChanged);
    }

    void defaultResetsEveryControl() {
        settings.AlwaysHint = false;
        settings.MinimizeToTray = true;
        settings.AlwaysOnTop = false;
        settings.AlwaysPlayAgain = false;
        settings.PlaySoundOnStart2 = true;
        settings.SoundFile = "/tmp/other.wav";
        settings.playforlength = 3;
        settings.skipbonusround = true;
        settings.buzzwordmode = true;
        settings.waitforhalfletters = false;
        settings.goalplay = true;
        settings.PlaySpeed = 1;
        Open();
        Press(CProgramOptions::ID_DEFAULT);
        Press(CProgramOptions::ID_OK);
        QCOMPARE(Ini(), std::string(DEFAULTS_WRITTEN));
        QVERIFY(!Get(CProgramOptions::ID_SOUND_FILE)->isEnabled());
        QVERIFY(PlayTime()->isEnabled());
    }

    void okWritesEveryKeyInOrderAndFlagsTheChange() {
        Press(CProgramOptions::ID_OK);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(Ini(), std::string(DEFAULTS_WRITTEN));
        QVERIFY(shared.settingsChanged);
    }

    void okWritesWhatTheControlsShow() {
        Box(CProgramOptions::ID_ALWAYS_HINT)->click();
        Box(CProgramOptions::ID_MINIMIZE_TO_TRAY)->click();
        Box(CProgramOptions::ID_PLAY_SOUND)->click();
        Get<QLineEdit>(CProgramOptions::ID_SOUND_FILE)->setText("/tmp/ding.wav");
        PlayTime()->setCurrentIndex(4);
        WordLength()->setCurrentIndex(8);
        Box(CProgramOptions::ID_SKIP_BONUS)->click();
        Box(CProgramOptions::ID_BUZZ_WORDS)->click();
        Box(CProgramOptions::ID_WAIT_HALF)->click();
        Get<QSlider>(CProgramOptions::ID_SPEED)->setValue(7);
        settings.Dictionary = "/words/mine.dat";  // not the dialog's: never written by OK
        Press(CProgramOptions::ID_OK);

        pz::AppSettings read = pz::LoadSettings(*config);
        QCOMPARE(read.PlaySpeed, 7);
        QCOMPARE(read.AlwaysHint, false);
        QCOMPARE(read.MinimizeToTray, true);
        QCOMPARE(read.AlwaysOnTop, true);
        QCOMPARE(read.PlayTime, 4);
        QCOMPARE(read.PlaySoundOnStart2, true);
        QCOMPARE(read.SoundFile, std::string("/tmp/ding.wav"));
        QCOMPARE(read.playforlength, 8);
        QCOMPARE(read.skipbonusround, true);
        QCOMPARE(read.buzzwordmode, true);
        QCOMPARE(read.waitforhalfletters, false);
        QCOMPARE(read.goalplay, true);
        QVERIFY(Ini().find("Dictionary:") == std::string::npos);
        QVERIFY(Ini().find("LenList:") == std::string::npos);
    }

    void typedWordLengthStoresMinusOneAndSelectsNothingNextTime() {
        WordLength()->setFocus();
        WordLength()->lineEdit()->selectAll();
        QTest::keyClicks(WordLength()->lineEdit(), "twelve");
        Press(CProgramOptions::ID_OK);
        QCOMPARE(config->GetInt("GAME", "playforlength", 0), -1);

        settings = pz::LoadSettings(*config);
        Open();
        QCOMPARE(WordLength()->currentIndex(), -1);
        QVERIFY(WordLength()->currentText().isEmpty());
        Press(CProgramOptions::ID_OK);
        QCOMPARE(config->GetInt("GAME", "playforlength", 0), -1);
    }

    void testSoundPlaysTheFileResolvedAgainstTheProgramFolder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("played");
        QTest::newRow("bare name") << "Mobrix.wav" << QString::fromStdString(pz::BesideProgram("Mobrix.wav"));
        QTest::newRow("full path") << "/tmp/ding.wav" << "/tmp/ding.wav";
        QTest::newRow("drive letter") << "C:\\ding.wav" << "C:\\ding.wav";
        QTest::newRow("empty") << "" << "";
    }
    void testSoundPlaysTheFileResolvedAgainstTheProgramFolder() {
        QFETCH(QString, typed);
        QFETCH(QString, played);
        Box(CProgramOptions::ID_PLAY_SOUND)->click();
        Get<QLineEdit>(CProgramOptions::ID_SOUND_FILE)->setText(typed);
        Press(CProgramOptions::ID_TEST_SOUND);
        std::vector<std::string> expected;
        if (!played.isEmpty()) expected.push_back(played.toStdString());
        QCOMPARE(player.played, expected);
    }

    void testSoundIsSilentOnAFolderOrACorruptFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "sounds";
        QTest::newRow("corrupt wav") << "broken.wav";
        QTest::newRow("missing") << "missing.wav";
    }
    void testSoundIsSilentOnAFolderOrACorruptFile() {
        QFETCH(QString, name);
        std::filesystem::create_directory(dir->File("sounds"));
        dir->Write("broken.wav", std::string("RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff", 20));
        pz::SoundPlayer real;
        CProgramOptions options(settings, *config, shared, real);
        pz::FindControl<QCheckBox>(&options, CProgramOptions::ID_PLAY_SOUND)->click();
        pz::FindControl<QLineEdit>(&options, CProgramOptions::ID_SOUND_FILE)
            ->setText(QString::fromStdString(dir->File(name.toStdString())));
        pz::FindControl<QPushButton>(&options, CProgramOptions::ID_TEST_SOUND)->click();
        QTest::qWait(50);  // the decoder fails in its own time
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());  // no message
        QVERIFY(!std::filesystem::exists(config->Path()));
    }

    void browseWritesTheChosenWavFileIntoTheEdit() {
        pz::FileQuery asked;
        dialog->SetFileChooser([&](QWidget*, const pz::FileQuery& query) {
            asked = query;
            return QStringLiteral("/home/me/bell.wav");
        });
        Box(CProgramOptions::ID_PLAY_SOUND)->click();
        Press(CProgramOptions::ID_BROWSE_SOUND);
        QCOMPARE(Get<QLineEdit>(CProgramOptions::ID_SOUND_FILE)->text(), QStringLiteral("/home/me/bell.wav"));
        QVERIFY(asked.filter.contains("*.wav"));
        QCOMPARE(asked.defaultSuffix, QStringLiteral("wav"));
        QCOMPARE(asked.initialName, QStringLiteral("*.wav"));

        dialog->SetFileChooser([](QWidget*, const pz::FileQuery&) { return QString(); });
        Press(CProgramOptions::ID_BROWSE_SOUND);
        QCOMPARE(Get<QLineEdit>(CProgramOptions::ID_SOUND_FILE)->text(), QStringLiteral("/home/me/bell.wav"));
    }

    // PZ_SCREENSHOT_DIR=docs bin/pz_options_widget_test screenshot (on a display) saves options.png.
    void screenshot() {
        QString folder = qEnvironmentVariable("PZ_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("PZ_SCREENSHOT_DIR is not set");
        settings.PlaySoundOnStart2 = true;
        settings.PlayTime = 3;
        settings.PlaySpeed = 4;
        Open();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(dialog->grab().save(folder + "/options.png"));
    }

    void okOnAnUnwritableIniSaysSoAndStaysOpen_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("folder is a file") << "folder is a file";
    }
    void okOnAnUnwritableIniSaysSoAndStaysOpen() {
        QFETCH(QString, fault);
        const std::string before = "[SPEED]\r\nPlaySpeed:=3\r\n";
        std::string ini = dir->Write("Mobrix.ini", before);
        if (fault == "folder is a file") ini = dir->Write("plain", "") + "/Mobrix.ini";
        config = std::make_unique<pz::CConfig>(ini);
        Open();
        Get<QSlider>(CProgramOptions::ID_SPEED)->setValue(8);
        auto pressOk = [&] {
            Press(CProgramOptions::ID_OK);
            return dialog->result() != QDialog::Accepted && !shared.settingsChanged &&
                   dialog->SaveError() == QStringLiteral("Options not saved - save error");
        };
        if (fault == "read-only folder") {
            pz::test::MakeReadOnly(dir->Path());
            QCOMPARE(pz::test::RunInChild(pressOk, 60, true), std::optional<bool>(true));
        } else {
            if (fault == "read-only file")
                std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
            QVERIFY(pressOk());
        }
        QCOMPARE(TempDir::Read(dir->File("Mobrix.ini")), before);
        QCOMPARE(Get<QSlider>(CProgramOptions::ID_SPEED)->value(), 8);  // the choice is still there
    }
};

QTEST_MAIN(OptionsTest)
#include "options_widget_test.moc"
