#include "app/teach_look_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/qt_bitmap.h"
#include "imaging/png_io.h"
#include "look/look.h"

namespace pz {

namespace {

enum Column { FILE_COLUMN, SCREEN_COLUMN, LETTERS_COLUMN, BUZZ_COLUMN };

QString Ids(const std::vector<uint16_t>& ids) {
    QStringList list;
    for (uint16_t id : ids) list << QString::number(id);
    return list.join(' ');
}

}  // namespace

TeachLookDlg::TeachLookDlg(UseLook use, std::string looksFolder, QWidget* parent)
    : QDialog(parent), use_(std::move(use)), looksFolder_(std::move(looksFolder)) {
    setWindowTitle("Teach a New Look");
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        "Add screenshots of your game: the menu, a board, the bonus round, an end screen and the page "
        "between games, in any order. For each board type its 56 letters row by row (q for Qu, * for "
        "the star) and its buzz word. \"Check\" cuts the pictures and reads every screenshot again with "
        "them; \"Save and use\" keeps the look.",
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    shots_ = new QTableWidget(0, 4, this);
    shots_->setHorizontalHeaderLabels({"Screenshot", "Screen", "Letters (boards)", "Buzz word"});
    shots_->horizontalHeader()->setSectionResizeMode(LETTERS_COLUMN, QHeaderView::Stretch);
    shots_->verticalHeader()->setVisible(false);
    layout->addWidget(shots_);

    auto* form = new QFormLayout;
    name_ = new QLineEdit("my game", this);
    form->addRow("Look name:", name_);
    corner_ = new QLineEdit(this);
    corner_->setPlaceholderText("found by itself; else x,y of the page's top-left corner");
    form->addRow("Page corner:", corner_);
    partial_ = new QCheckBox("Keep a look that has not seen every letter (those read as unknown)", this);
    form->addRow(partial_);
    layout->addLayout(form);

    cutArea_ = new QWidget(this);
    cut_ = new QGridLayout(cutArea_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(cutArea_);
    scroll->setWidgetResizable(true);
    scroll->setFixedHeight(96);
    layout->addWidget(new QLabel("Pictures cut (confirm they show your game's buttons and marks):", this));
    layout->addWidget(scroll);

    report_ = new QPlainTextEdit(this);
    report_->setReadOnly(true);
    report_->setPlaceholderText("What the check finds shows here.");
    layout->addWidget(report_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton("Add screenshots...", QDialogButtonBox::ActionRole);
    QPushButton* check = buttons->addButton("Check", QDialogButtonBox::ActionRole);
    save_ = buttons->addButton("Save and use", QDialogButtonBox::AcceptRole);
    save_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(add, &QPushButton::clicked, this, [this] {
        AddScreenshots(QFileDialog::getOpenFileNames(this, "Screenshots of your game", {}, "Pictures (*.png)"));
    });
    connect(check, &QPushButton::clicked, this, &TeachLookDlg::Check);
    connect(save_, &QPushButton::clicked, this, [this] {
        if (SaveLook()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(shots_, &QTableWidget::itemChanged, this, [this] { save_->setEnabled(false); });
    resize(640, 520);
}

void TeachLookDlg::AddScreenshots(const QStringList& files) {
    for (const QString& file : files) {
        std::string error;
        Bitmap picture = ReadPng(file.toStdString(), &error);
        const int row = shots_->rowCount();
        shots_->insertRow(row);
        auto* name = new QTableWidgetItem(QFileInfo(file).fileName());
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setToolTip(file);
        shots_->setItem(row, FILE_COLUMN, name);
        auto* screen = new QTableWidgetItem(picture.IsNull() ? "cannot read: " + QString::fromStdString(error) : "");
        screen->setFlags(screen->flags() & ~Qt::ItemIsEditable);
        shots_->setItem(row, SCREEN_COLUMN, screen);
        shots_->setItem(row, LETTERS_COLUMN, new QTableWidgetItem);
        shots_->setItem(row, BUZZ_COLUMN, new QTableWidgetItem);
        pictures_.push_back(std::move(picture));
    }
    shots_->resizeColumnToContents(FILE_COLUMN);
}

void TeachLookDlg::TypeLetters(int row, const QString& letters, const QString& buzz) {
    shots_->item(row, LETTERS_COLUMN)->setText(letters);
    shots_->item(row, BUZZ_COLUMN)->setText(buzz);
}

void TeachLookDlg::SetLookName(const QString& name) { name_->setText(name); }

CalibrationInput TeachLookDlg::Input() const {
    CalibrationInput input;
    input.name = name_->text().trimmed().toStdString();
    const QStringList corner = corner_->text().split(',');
    if (corner.size() == 2) input.corner = Point{corner[0].trimmed().toInt(), corner[1].trimmed().toInt()};
    for (int row = 0; row < shots_->rowCount(); ++row) {
        if (pictures_[size_t(row)].IsNull()) continue;
        CalibrationShot shot{shots_->item(row, FILE_COLUMN)->text().toStdString(), pictures_[size_t(row)], false, {}, {}};
        shot.letters = shots_->item(row, LETTERS_COLUMN)->text().trimmed().toStdString();
        shot.buzz = shots_->item(row, BUZZ_COLUMN)->text().trimmed().toStdString();
        shot.board = !shot.letters.empty();
        input.shots.push_back(std::move(shot));
    }
    return input;
}

void TeachLookDlg::Check() {
    result_ = Calibrate(Input());
    checked_ = true;
    int used = 0;
    for (int row = 0; row < shots_->rowCount(); ++row) {
        if (pictures_[size_t(row)].IsNull()) continue;
        const ShotOutcome& o = result_.shots[size_t(used++)];
        QString text = o.screen.empty() ? "not used" : QString::fromStdString(o.screen);
        if (!o.note.empty()) text += ": " + QString::fromStdString(o.note);
        shots_->item(row, SCREEN_COLUMN)->setText(text);
    }
    shots_->resizeColumnToContents(SCREEN_COLUMN);
    ShowPictures();
    report_->setPlainText(Report());
    save_->setEnabled(!result_.Failed() && !result_.pictures.empty() && (!result_.Partial() || partial_->isChecked()));
}

QString TeachLookDlg::Report() const {
    if (!checked_) return {};
    const Calibration& c = result_;
    QStringList lines;
    for (const std::string& r : c.refusals) lines << "Refused: " + QString::fromStdString(r);
    for (const LetterConflict& k : c.conflicts) {
        lines << QString::fromStdString(k.first + " and " + k.second + ": " + k.text + ". Correct the letters you typed.");
    }
    for (const std::string& m : c.misreadings) lines << "Read again: " + QString::fromStdString(m);
    lines << "Pictures cut: " + Ids(c.pictures);
    if (!c.unseenPictures.empty()) lines << "Not seen (the shipped pictures stay): " + Ids(c.unseenPictures);
    lines << "Tile letters not seen: " + (c.unseenTiles.empty() ? QString("none") : QString::fromStdString(c.unseenTiles));
    lines << "Buzz-word letters not seen: " + (c.unseenBuzz.empty() ? QString("none") : QString::fromStdString(c.unseenBuzz));
    if (c.Partial()) lines << "Add boards that show them, or keep a partial look.";
    if (!c.Failed() && !c.pictures.empty()) lines << "Every screenshot reads back with the new look.";
    return lines.join('\n');
}

void TeachLookDlg::ShowPictures() {
    while (QLayoutItem* item = cut_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int column = 0;
    for (uint16_t id : result_.pictures) {
        auto* picture = new QLabel(cutArea_);
        const QImage image = ToQImage(result_.look.Picture(id));
        picture->setPixmap(QPixmap::fromImage(image.scaled(image.size().boundedTo(QSize(64, 48)), Qt::KeepAspectRatio)));
        picture->setToolTip(QString("picture %1").arg(id));
        cut_->addWidget(picture, 0, column);
        cut_->addWidget(new QLabel(QString::number(id), cutArea_), 1, column++, Qt::AlignHCenter);
    }
}

bool TeachLookDlg::SaveLook() {
    const std::string name = result_.look.name;
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
        report_->appendPlainText("Give the look a name without slashes.");
        return false;
    }
    const std::string folder = looksFolder_ + "/" + name;
    std::string error;
    bool replace = false;
    if (!result_.look.Save(folder, false, error)) {
        replace = QMessageBox::question(this, "Teach a New Look",
                                        QString::fromStdString("A look named \"" + name + "\" is already kept in " + folder +
                                                               ". Replace it?")) == QMessageBox::Yes;
        if (!replace || !result_.look.Save(folder, true, error)) {
            report_->appendPlainText(replace ? "Not saved: " + QString::fromStdString(error) : "Not saved.");
            return false;
        }
    }
    use_(name, folder);
    report_->appendPlainText("Saved in " + QString::fromStdString(folder) + " and in use.");
    return true;
}

}  // namespace pz
