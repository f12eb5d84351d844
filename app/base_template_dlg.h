#pragma once
// The main window: the word engine, the game screen, the board display, the word list and
// the four large buttons on the skin; its menus, commands and tray icon; the timers that
// drive the automation.
#include <QAction>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <array>
#include <map>
#include <memory>

#include "automation/automation.h"
#include "app/context_list.h"
#include "app/skin_dialog.h"
#include "app/sound.h"
#include "app/zubbit_display.h"
#include "engine/engine.h"
#include "engine/shared_values.h"
#include "screen/game_screen.h"
#include "screen/session.h"
#include "settings/app_settings.h"
#include "settings/config.h"

class QLabel;

namespace pz {

// Control and command ids of the main window.
enum MainId : int {
    ID_AUTOPLAY = 1003,
    ID_SHOW_HINT = 1004,
    ID_PLAY_HINT = 1005,
    ID_COLLAPSE = 1006,
    ID_BOARD_DISPLAY = 1009,
    ID_SPARE_LABEL = 1010,
    ID_TEST = 1011,
    ID_WORD_LIST = 1013,
    ID_SORT_ALPHA = 1017,
    ID_SORT_LENGTH = 1018,
    ID_SORT_RANDOM = 1019,
    ID_PROGRAM_OPTIONS = 32771,
    ID_REQUEST_FEATURE = 32772,
    ID_ABOUT = 32774,
    ID_WEBSITE = 32775,
    ID_BUG_REPORT = 32777,
    ID_GAME_PAGE = 32778,
    ID_INSTRUCTIONS = 32781,
    ID_RESTORE = 32789,
    ID_TRAY_OPTIONS = 32791,
    ID_DICTIONARY_EDITOR = 32799,
    ID_TEACH_LOOK = 32800,
    ID_APP_EXIT = 57665,
};

// How far the collapse moves the buttons up, shrinks the window and shifts the skin. 235
// rather than 240: at 240 the top row of buttons would poke 5 pixels above the client and
// show cut off under the menu bar; at 235 it sits flush with the client's top edge.
constexpr int COLLAPSE_DISTANCE = 235;

// The three sort buttons in one row directly above the list, spanning its width as the
// platform counts it (right edge inclusive): (L, T - H, K, H), (L + K, ...), (L + 2K, ...,
// W - 2K - 1, H) with W = list width + 1, H = button height + 4, K = W / 3.
std::array<QRect, 3> SortButtonRects(const QRect& list, int buttonHeight);
// The window size on a screen with dpiSum = horizontal + vertical logical pixels per inch:
// invalid below 194 (nothing changes), else 1.03 x the skin's width and 1.18, 1.21 or 1.39 x
// its height.
QSize HighResolutionWindowSize(int dpiSum, QSize skin);
// The captions of "A", "L" and "Rnd": a star on the active order, none on random.
std::array<QString, 3> SortCaptions(const AppSettings& settings);
// The dictionary site's search for word, the word percent-encoded.
QUrl DefinitionUrl(const std::string& word);
// "Cannot write <folder>" for a pane width pixels wide (in the panes' font): the home as "~",
// the middle of a longer path left out.
QString UnwritableNotice(QString folder, int width);

class CBaseTemplateDlg : public CSkinDialog, public TimerHost, public MainView {
    Q_OBJECT
public:
    // desktop and config must outlive the window.
    CBaseTemplateDlg(Desktop& desktop, const CConfig& config, QWidget* parent = nullptr);
    ~CBaseTemplateDlg() override;

    // ---- TimerHost
    void SetTimer(int id, uint32_t ms) override;
    void KillTimer(int id) override;
    bool TimerActive(int id) const;

    // ---- MainView
    bool SetPaneText(int index, const std::string& text, bool redraw) override;
    void SetGameState(const std::string& state) override;
    void SetMarks(const ActionList& actions) override;
    void ShowAutoPlayState(bool on) override;
    void WordListChanged() override;
    void HideToTray() override;
    bool IsOverAutoPlayButton(Point screen) override;
    bool BugReportOpen() override { return bugReportOpen_; }

    // ---- commands (menus, tray menu, context menu, buttons)
    void OnCommand(int id);
    // The menu or tray command with that id, null for none.
    QAction* Command(int id) const;
    void OnCollapse();
    void OnSortAlpha();
    void OnSortLength();
    void OnSortRandom();
    void OnRemoveWord();
    void OnDefinition();
    void OnRestore();
    // A click on the tray icon: a double click restores, and a single one where the tray
    // reports only activation.
    void OnTrayActivated(QSystemTrayIcon::ActivationReason why, bool onlyActivation);
    void OnBugReport();
    void OnTeachLook();
    void SayLookNotes();
    void OnProgramOptions();
    // Applies the high-resolution rule for that sum of logical pixels per inch.
    void ApplyResolution(int dpiSum);

    QWidget* Control(int id) const;
    ZubbitDisplay& BoardDisplay() { return *boardDisplay; }
    contextList& WordListView() { return *wordList; }
    QSystemTrayIcon& TrayIcon() { return *tray_; }
    QMenu& TrayMenu() { return *trayMenu_; }
    AppSettings& Settings() { return settings_; }
    SharedValues& Shared() { return shared_; }
    Engine& WordEngine() { return engine; }
    GameScreen& Screen() { return screen; }
    Automation& Automator() { return *automation_; }

    // Off: pages are only announced through urlOpened (tests).
    void SetOpenExternally(bool open) { openExternally_ = open; }

signals:
    // A url the window asked the desktop to open (tests watch it instead of a browser).
    void urlOpened(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void BuildMenus();
    void BuildTray();
    static bool TrayReportsOnlyActivation();
    void PlaceOnFirstShow();
    void LayOutControls();
    void ShowSortCaptions();
    void ChangeListOrder(bool random, bool alpha, bool length);
    void ApplyTopmost();
    void OpenUrl(const QUrl& url);
    void OpenHelp(const QString& anchor);
    void OpenGamePage();

    Desktop& desktop_;
    const CConfig config_;
    Session session_;
    AppSettings& settings_ = session_.settings;
    SharedValues& shared_ = session_.shared;
    Engine& engine = session_.engine;
    GameScreen& screen = session_.screen;
    ZubbitDisplay* boardDisplay;
    contextList* wordList;
    QLabel* spareLabel_;
    QPushButton* testButton_;
    std::array<QPushButton*, 3> sortButtons_{};
    SoundPlayer sound_;
    std::map<int, QAction*> commands_;
    QMenu* trayMenu_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    std::map<int, QTimer*> timers_;
    bool bugReportOpen_ = false;
    bool openExternally_ = true;
    bool placed_ = false;
    std::unique_ptr<Automation> automation_;
};

}  // namespace pz
