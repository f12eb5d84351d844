#pragma once
// The "Edit dictionary" dialog: search the word file as you type, add and remove words,
// choose another word file. Every change is written to the word file at once.
#include <QDialog>
#include <QString>
#include <string>

#include "app/editor_search.h"
#include "app/editor_word_model.h"
#include "app/file_chooser.h"
#include "engine/engine.h"
#include "settings/app_settings.h"
#include "settings/config.h"

class QLabel;
class QLineEdit;
class QListView;

namespace pz {

class DictionaryEditor : public QDialog {
    Q_OBJECT
public:
    // The controls' fixed ids (see SetControlId).
    enum ControlId : int {
        ID_DONE = 1,
        ID_SAVE = 1046,
        ID_RESULTS = 1047,
        ID_BROWSE = 1049,
        ID_SEARCH = 1050,
        ID_ADD = 1051,
        ID_REMOVE = 1052,
        ID_WORD = 1053,
        ID_STATUS_AREA = 1056,
        ID_PATH = 1057,
    };

    // A new word file is written through config as "Dictionary:" and into settings.
    DictionaryEditor(Engine& engine, AppSettings& settings, const CConfig& config,
                     QWidget* parent = nullptr);

    // The status line and where it is drawn.
    const QString& StatusText() const { return statusText_; }
    QRect StatusRect() const;
    // Browse asks this instead of the platform's file dialog (tests).
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

public slots:
    void SearchWords();
    void OnAddClicked();
    void OnRemoveClicked();
    void OnSaveClicked();
    void OnBrowseClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetStatus(const QString& text);
    void ShowPath(const std::string& path);
    void Unload();
    bool Loaded() const { return engine_.State().dictionaryLoaded; }

    Engine& engine_;
    AppSettings& settings_;
    const CConfig& config_;
    FileChooser chooseFile_ = ChooseFileToOpen;

    EditorWordIndex index_;
    EditorWordModel results_;
    QString statusText_;
    std::string shownPath_;  // the word file's path as shown in 1057
    bool searchEnabled_ = false;  // the word field has the keyboard focus

    QLabel* path_ = nullptr;
    QLineEdit* word_ = nullptr;
    QListView* list_ = nullptr;
    QWidget* statusArea_ = nullptr;
};

}  // namespace pz
