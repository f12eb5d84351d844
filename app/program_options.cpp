#include "app/program_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <span>

#include "app/dialog_layout.h"
#include "app/qt_bitmap.h"
#include "app/sound.h"
#include "engine/dictionary.h"
#include "platform/user_files.h"
#include "imaging/resources.h"

namespace pz {

namespace {

constexpr int MIN_SPEED = 1;
constexpr int MAX_SPEED = 10;
constexpr int DEFAULT_SPEED = 5;
constexpr std::uint16_t TEST_SOUND_ICON = 133;
constexpr std::uint16_t BROWSE_SOUND_ICON = 134;

// The stored values are the item indices.
const char* const PLAY_TIMES[] = {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
const char* const WORD_LENGTHS[] = {"ANY", "10", "9", "8", "7", "6", "5", "4", "3"};

// A check box, the setting it carries and its place in dialog units.
struct CheckBoxField {
    int id;
    const char* text;
    bool AppSettings::*field;
    int x, y, width, height;
};
constexpr CheckBoxField CHECK_BOXES[] = {
    {CProgramOptions::ID_ALWAYS_ON_TOP, "Always on top", &AppSettings::AlwaysOnTop, 15, 15, 85, 10},
    {CProgramOptions::ID_ALWAYS_HINT, "Always hint", &AppSettings::AlwaysHint, 112, 15, 85, 10},
    {CProgramOptions::ID_MINIMIZE_TO_TRAY, "Minimize to tray", &AppSettings::MinimizeToTray, 15, 28, 85, 10},
    {CProgramOptions::ID_PLAY_AGAIN, "Always play again", &AppSettings::AlwaysPlayAgain, 15, 60, 85, 10},
    {CProgramOptions::ID_PLAY_SOUND, "Play sound on startup", &AppSettings::PlaySoundOnStart2, 15, 95, 120, 10},
    {CProgramOptions::ID_SAVE_WILDS, "Save wilds for buzz words", &AppSettings::goalplay, 15, 206, 180, 10},
    {CProgramOptions::ID_WAIT_HALF, "Wait until 28 letters are available", &AppSettings::waitforhalfletters,
     15, 219, 180, 10},
    {CProgramOptions::ID_BUZZ_WORDS, "Play for Buzz Words ( rank up faster )", &AppSettings::buzzwordmode,
     15, 232, 180, 10},
    {CProgramOptions::ID_SKIP_BONUS, "Skip Bonus Round ( rank up faster )", &AppSettings::skipbonusround,
     15, 245, 180, 10},
};

QComboBox* MakeList(QWidget* parent, QRect rect, int id, std::span<const char* const> items) {
    auto* list = Place(new QComboBox(parent), rect, id);
    for (const char* item : items) list->addItem(QString::fromLatin1(item));
    return list;
}

// The item with the stored index, or none when the index matches no item.
void SelectIndex(QComboBox* list, int index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

QIcon ResourceIcon(std::uint16_t id, QStyle::StandardPixmap fallback, const QStyle* style) {
    QImage image = ToQImage(LoadResourceBitmap(id));
    return image.isNull() ? style->standardIcon(fallback) : QIcon(QPixmap::fromImage(image));
}

}  // namespace

CProgramOptions::CProgramOptions(AppSettings& settings, const CConfig& config, SharedValues& shared,
                                 SoundPlayer& sound, QWidget* parent)
    : QDialog(parent), settings_(settings), config_(config), shared_(shared), sound_(sound) {
    setWindowTitle(QStringLiteral("Program options"));
    setFont(DialogFont());
    setFixedSize(DialogSize(214, 338));
    BuildControls();
    // The one value corrected in memory, whether or not the dialog ends with OK.
    if (settings_.PlaySpeed < MIN_SPEED || settings_.PlaySpeed > MAX_SPEED) settings_.PlaySpeed = DEFAULT_SPEED;
    LoadControls(settings_);
}

QCheckBox* CProgramOptions::Check(int id) const { return FindControl<QCheckBox>(this, id); }

void CProgramOptions::BuildControls() {
    // Group boxes first, so that the controls drawn over them stay in front.
    Place(new QGroupBox(QStringLiteral("General"), this), DialogRect(7, 4, 200, 40));
    Place(new QGroupBox(QStringLiteral("Auto play"), this), DialogRect(7, 48, 200, 32));
    Place(new QGroupBox(QStringLiteral("Sound"), this), DialogRect(7, 84, 200, 46));
    speedGroup_ = Place(new QGroupBox(this), DialogRect(7, 134, 200, 40), ID_SPEED_GROUP);
    Place(new QGroupBox(QStringLiteral("Game options"), this), DialogRect(7, 178, 200, 82));

    for (const CheckBoxField& box : CHECK_BOXES)
        Place(new QCheckBox(QString::fromLatin1(box.text), this), DialogRect(box.x, box.y, box.width, box.height),
              box.id);

    Place(new QLabel(QStringLiteral("Play Time"), this), DialogRect(104, 61, 36, 8));
    playTime_ = MakeList(this, DialogRect(142, 58, 58, 14), ID_PLAY_TIME, PLAY_TIMES);

    soundFile_ = Place(new QLineEdit(this), DialogRect(15, 109, 140, 13), ID_SOUND_FILE);
    auto* test = Place(new QPushButton(this), DialogRect(159, 108, 18, 15), ID_TEST_SOUND);
    test->setIcon(ResourceIcon(TEST_SOUND_ICON, QStyle::SP_MediaPlay, style()));
    test->setToolTip(QStringLiteral("Play the sound file now"));
    auto* browse = Place(new QPushButton(this), DialogRect(181, 108, 18, 15), ID_BROWSE_SOUND);
    browse->setIcon(ResourceIcon(BROWSE_SOUND_ICON, QStyle::SP_DirOpenIcon, style()));
    browse->setToolTip(QStringLiteral("Choose a sound file"));

    Place(new QLabel(QStringLiteral("fast"), this), DialogRect(15, 152, 18, 8));
    speed_ = Place(new QSlider(Qt::Horizontal, this), DialogRect(35, 146, 140, 20), ID_SPEED);
    speed_->setRange(MIN_SPEED, MAX_SPEED);
    speed_->setTickInterval(1);
    speed_->setTickPosition(QSlider::TicksBelow);
    speed_->setPageStep(1);
    Place(new QLabel(QStringLiteral("slow"), this), DialogRect(181, 152, 20, 8));

    Place(new QLabel(QStringLiteral("Wait for"), this), DialogRect(15, 191, 32, 8));
    wordLength_ = MakeList(this, DialogRect(49, 188, 40, 14), ID_WORD_LENGTH, WORD_LENGTHS);
    wordLength_->setEditable(true);
    wordLength_->setInsertPolicy(QComboBox::NoInsert);
    wordLength_->setCompleter(nullptr);  // typed text stays as typed
    Place(new QLabel(QStringLiteral("letter words"), this), DialogRect(93, 191, 50, 8));

    BuildFileLines();

    saveError_ = Place(new QLabel(this), DialogRect(7, 308, 200, 10));
    saveError_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* defaults = Place(new QPushButton(QStringLiteral("Default"), this), DialogRect(7, 320, 50, 14), ID_DEFAULT);
    auto* ok = Place(new QPushButton(QStringLiteral("OK"), this), DialogRect(103, 320, 50, 14), ID_OK);
    auto* cancel = Place(new QPushButton(QStringLiteral("Cancel"), this), DialogRect(157, 320, 50, 14), ID_CANCEL);
    ok->setDefault(true);

    connect(ok, &QPushButton::clicked, this, &CProgramOptions::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, &CProgramOptions::OnDefault);
    connect(test, &QPushButton::clicked, this, &CProgramOptions::OnTestSound);
    connect(browse, &QPushButton::clicked, this, &CProgramOptions::OnBrowseSound);
    connect(Check(ID_PLAY_SOUND), &QCheckBox::toggled, this, &CProgramOptions::ApplySoundCoupling);
    connect(Check(ID_PLAY_AGAIN), &QCheckBox::toggled, this,
            [this](bool checked) { ApplyPlayAgainCoupling(!checked); });
    connect(playTime_, &QComboBox::activated, this, [this] { Check(ID_PLAY_AGAIN)->setChecked(true); });
    connect(Check(ID_BUZZ_WORDS), &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) Check(ID_SAVE_WILDS)->setChecked(true);
    });
    connect(speed_, &QSlider::valueChanged, this, &CProgramOptions::ShowSpeed);
    connect(wordLength_->lineEdit(), &QLineEdit::textEdited, this, [this] { lengthTyped_ = true; });
    connect(wordLength_, &QComboBox::activated, this, [this] { lengthTyped_ = false; });
}

// Where the settings and the words are kept, in full (a line scrolls rather than cut a path).
void CProgramOptions::BuildFileLines() {
    Place(new QGroupBox(QStringLiteral("Files"), this), DialogRect(7, 262, 200, 44));
    const struct {
        int id;
        const char* label;
        std::string path;
    } lines[] = {
        {ID_SETTINGS_PATH, "Settings", config_.Path()},
        {ID_WORDS_PATH, "Words", DictionaryFilePath(settings_.Dictionary)},
    };
    int y = 274;
    for (const auto& line : lines) {
        Place(new QLabel(QString::fromLatin1(line.label), this), DialogRect(15, y + 2, 32, 8));
        auto* path = Place(new QLineEdit(QFile::decodeName(line.path.c_str()), this),
                           DialogRect(49, y, 150, 12), line.id);
        path->setReadOnly(true);
        path->setCursorPosition(0);
        path->setToolTip(path->text());
        const std::string& unwritable = ProgramFiles().unwritable;
        if (!unwritable.empty() && line.path.starts_with(unwritable)) {
            path->setStyleSheet(QStringLiteral("color: #b00000"));
            path->setToolTip(path->text() + QStringLiteral(" (its folder cannot be written)"));
        }
        y += 15;
    }
}

void CProgramOptions::LoadControls(const AppSettings& s) {
    // The stored values as they are: the couplings run once all of them are shown.
    for (const CheckBoxField& box : CHECK_BOXES) {
        QSignalBlocker quiet(Check(box.id));
        Check(box.id)->setChecked(s.*box.field);
    }
    soundFile_->setText(QFile::decodeName(s.SoundFile.c_str()));
    SelectIndex(playTime_, s.PlayTime);
    SelectIndex(wordLength_, s.playforlength);
    lengthTyped_ = false;
    speed_->setValue(s.PlaySpeed);
    ShowSpeed(speed_->value());
    ApplySoundCoupling();
    ApplyPlayAgainCoupling(false);
}

AppSettings CProgramOptions::ReadControls() const {
    AppSettings s = settings_;  // the keys the dialog does not show keep their values
    for (const CheckBoxField& box : CHECK_BOXES) s.*box.field = Check(box.id)->isChecked();
    s.SoundFile = QFile::encodeName(soundFile_->text()).toStdString();
    s.PlayTime = playTime_->currentIndex();
    s.playforlength = lengthTyped_ ? -1 : wordLength_->currentIndex();
    s.PlaySpeed = speed_->value();
    return s;
}

void CProgramOptions::ApplySoundCoupling() {
    bool on = Check(ID_PLAY_SOUND)->isChecked();
    for (int id : {ID_SOUND_FILE, ID_TEST_SOUND, ID_BROWSE_SOUND}) FindControl<QWidget>(this, id)->setEnabled(on);
}

void CProgramOptions::ApplyPlayAgainCoupling(bool justUnchecked) {
    playTime_->setEnabled(Check(ID_PLAY_AGAIN)->isChecked());
    if (justUnchecked) playTime_->setCurrentIndex(PLAY_TIME_UNLIMITED);
}

void CProgramOptions::ShowSpeed(int speed) {
    speedGroup_->setTitle(QStringLiteral("Play Speed        %1").arg(speed));
}

void CProgramOptions::OnDefault() {
    // The defaults of the settings are the dialog's defaults.
    LoadControls(AppSettings{});
}

void CProgramOptions::OnTestSound() {
    QString file = soundFile_->text();
    if (file.isEmpty()) return;
    sound_.Play(SoundFilePath(QFile::encodeName(file).toStdString()));
}

void CProgramOptions::OnBrowseSound() {
    QString chosen = chooseFile_(this, FileQuery{QStringLiteral("WAV files (*.wav)"), QStringLiteral("wav"),
                                                 QStringLiteral("*.wav")});
    if (!chosen.isEmpty()) soundFile_->setText(chosen);
}

void CProgramOptions::OnOK() {
    if (!WriteOptions(config_, ReadControls())) {
        // Closing as if saved would let the caller reload the old file and lose the choices.
        saveError_->setText(QStringLiteral("Options not saved - save error"));
        return;
    }
    shared_.settingsChanged = true;
    accept();
}

QString CProgramOptions::SaveError() const { return saveError_->text(); }

}  // namespace pz
