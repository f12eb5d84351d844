#pragma once
// "Send Bug Report": our own bug-report dialog. It writes a report folder on this computer
// (the game window's snapshot, what the reader saw, versions, the settings file) and shows
// where; nothing is sent anywhere.
#include <QDialog>
#include <string>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pz {

// What a report holds besides the user's own words.
struct BugReportData {
    std::string topic;
    WindowHandle gameWindow = 0;
    int screenKind = 0;
    Point anchor;
    std::string gameState;
    std::string board;
    std::string buzzWord;
    Bitmap snapshot;           // the game window's last screen image, may be null
    std::string settingsPath;  // copied into the report when it exists
    std::string limitations;   // what the desktop backend cannot do here
};

// Writes a new folder "report-<date>-<time>" under parent (made if missing): "report.txt",
// "snapshot.png" when there is a snapshot, and a copy of the settings file. Returns the
// folder, or empty when it cannot be written.
std::string WriteBugReport(const BugReportData& data, const std::string& description,
                           const std::string& parent);

class BugReportDlg : public QDialog {
    Q_OBJECT
public:
    // Reports go into the user's data folder, or into the temporary folder when that is read-only.
    BugReportDlg(BugReportData data, QWidget* parent = nullptr);
    // Where the last save went; empty before a save or after a failed one.
    const QString& Folder() const { return folder_; }
    // Saves now, as the "Save report" button does.
    void Save();

private:
    BugReportData data_;
    QPlainTextEdit* description_;
    QLabel* result_;
    QPushButton* openFolder_;
    QString folder_;
};

}  // namespace pz
