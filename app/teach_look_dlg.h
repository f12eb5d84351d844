#pragma once
// "Teach a new look...": the user's screenshots of their game, the letters they type for each
// board, the pictures the calibration cut for them to confirm, and the look saved into the
// data folder and put to use.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "calibrate/calibration.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace pz {

class TeachLookDlg : public QDialog {
    Q_OBJECT
public:
    // use is called with the folder of a look once it is saved in looksFolder.
    using UseLook = std::function<void(const std::string& name, const std::string& folder)>;
    TeachLookDlg(UseLook use, std::string looksFolder, QWidget* parent = nullptr);

    // What the buttons do, for the tests and the screenshots.
    void AddScreenshots(const QStringList& files);
    // Sets a board's letters and buzz word (the row of the screenshot).
    void TypeLetters(int row, const QString& letters, const QString& buzz);
    void SetLookName(const QString& name);
    void Check();
    // True when the look was written and put to use.
    bool SaveLook();
    const Calibration& Result() const { return result_; }
    QString Report() const;

private:
    CalibrationInput Input() const;
    void ShowPictures();

    UseLook use_;
    std::string looksFolder_;
    std::vector<Bitmap> pictures_;
    QTableWidget* shots_;
    QLineEdit* name_;
    QLineEdit* corner_;
    QCheckBox* partial_;
    QPlainTextEdit* report_;
    QGridLayout* cut_;
    QWidget* cutArea_;
    QPushButton* save_;
    Calibration result_;
    bool checked_ = false;
};

}  // namespace pz
