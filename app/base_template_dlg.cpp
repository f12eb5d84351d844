#include "app/base_template_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScreen>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QWindow>
#include <cmath>

#include "app/about_dlg.h"
#include "app/bug_report_dlg.h"
#include "app/code_page_text.h"
#include "app/dictionary_editor.h"
#include "app/program_options.h"
#include "app/qt_bitmap.h"
#include "app/skin_art.h"
#include "imaging/resources.h"
#include "imaging/imaging_state.h"
#include "platform/user_files.h"
#include "screen/window_place.h"

namespace pz {

namespace {

constexpr const char* CAPTION = "Plinket Zubbit 4.1 - Pogo version";
constexpr const char* TRAY_TIP = "Plinket Zubbit";
// Where the window was left, for the next start.
constexpr const char* WINDOW_SECTION = "WINDOW";
constexpr const char* WINDOW_LEFT_KEY = "Left:";
constexpr const char* WINDOW_TOP_KEY = "Top:";
constexpr int NOT_KEPT = -32768;
constexpr int PLACE_DELAY_MS = 300;
// The online dictionary's search: path "/search", query key "q".
constexpr const char* DICTIONARY_SEARCH = "http://www.collinsdictionary.com/search";
constexpr int SORT_BUTTON_HEIGHT = 14;  // the template's height of "A", "L" and "Rnd"
constexpr QRect BOARD_DISPLAY_RECT{8, 11, 137, 172};
constexpr QRect BOARD_DISPLAY_HIGH_RES{8, 11, 220, 180};
constexpr QRect WORD_LIST_RECT{148, 32, 72, 143};
constexpr QRect SHOW_HINT_RECT{4, 235, 108, 31};
constexpr QRect PLAY_HINT_RECT{4, 269, 108, 31};
constexpr QRect AUTOPLAY_RECT{115, 235, 108, 31};
constexpr QRect COLLAPSE_RECT{115, 269, 108, 31};

// The list and the sort buttons in the colours of the skin's dark panel beneath them.
constexpr const char* WORD_LIST_STYLE =
    "QListView { background: #1e140c; color: #f3e6cc; border: 1px solid #5a4128;"
    " font-size: 12px; outline: 0; }"
    "QListView::item:selected { background: #f2a81d; color: #1e140c; }"
    "QScrollBar:vertical { background: #2a1d12; width: 10px; margin: 0; }"
    "QScrollBar::handle:vertical { background: #6b4e2e; min-height: 16px; border-radius: 3px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";
constexpr const char* SORT_BUTTON_STYLE =
    "QPushButton { background: #3c2a1b; color: #f2c25a; border: 1px solid #5a4128;"
    " border-radius: 2px; font-size: 11px; font-weight: bold; padding: 0; }"
    "QPushButton:hover { background: #5a4128; }"
    "QPushButton:pressed { background: #f2a81d; color: #1e140c; }";

// A file the program ships: beside it in the build folder, under share/ when installed.
QString ShippedFile(const char* relative) { return QString::fromStdString(SharedDataPath(relative)); }

// The cursor comes in device pixels, Qt places widgets in device-independent ones; a screen
// keeps its top-left corner in device pixels.
QPoint DeviceIndependentPoint(Point p) {
    for (const QScreen* s : QGuiApplication::screens()) {
        const qreal ratio = s->devicePixelRatio();
        const QRect g = s->geometry();
        const QRect device(g.topLeft(), g.size() * ratio);
        if (device.contains(p.x, p.y)) return g.topLeft() + (QPoint(p.x, p.y) - g.topLeft()) / ratio;
    }
    return QPoint(p.x, p.y);
}

}  // namespace

QString UnwritableNotice(QString folder, int width) {
    const QString home = QDir::homePath();
    if (folder.startsWith(home + "/")) folder = "~" + folder.mid(home.size());
    const QFontMetrics metrics(CSkinDialog::PaneFont());
    const QString prefix = "Cannot write ";
    QString shown = metrics.elidedText(folder, Qt::ElideMiddle, width - metrics.horizontalAdvance(prefix));
    return prefix + shown.replace(QChar(0x2026), "...");  // the panes speak the code page
}

std::array<QRect, 3> SortButtonRects(const QRect& list, int buttonHeight) {
    const int l = list.left(), t = list.top();
    const int w = list.width() + 1;  // the platform's right edge is inclusive here
    const int h = buttonHeight + 4;
    const int k = w / 3;
    return {QRect(l, t - h, k, h), QRect(l + k, t - h, k, h), QRect(l + 2 * k, t - h, w - 2 * k - 1, h)};
}

QSize HighResolutionWindowSize(int dpiSum, QSize skin) {
    if (dpiSum < 194) return {};
    const double f = dpiSum >= 290 ? 1.39 : dpiSum >= 242 ? 1.21 : 1.18;
    return QSize(int(std::trunc(skin.width() * 1.03)), int(std::trunc(skin.height() * f)));
}

std::array<QString, 3> SortCaptions(const AppSettings& s) {
    std::array<QString, 3> captions{"A", "L", "Rnd"};
    if (s.RandList) return captions;
    if (s.AlphaList)
        captions[0] = "A*";
    else if (s.LenList)
        captions[1] = "L*";
    return captions;
}

QUrl DefinitionUrl(const std::string& word) {
    return QUrl::fromEncoded(QByteArray(DICTIONARY_SEARCH) + "?q=" +
                             QUrl::toPercentEncoding(FromCodePage(word)));
}

CBaseTemplateDlg::CBaseTemplateDlg(Desktop& desktop, const CConfig& config, QWidget* parent)
    : CSkinDialog(parent), desktop_(desktop), config_(config), session_(desktop) {
    boardDisplay = new ZubbitDisplay(screen.Pictures(), screen.Discovery(), shared_,
                                     engine.State(), settings_, Client());
    wordList = new contextList(shared_.wordList, [this] { return engine.State().engineBusy.load(); },
                               Client());
    spareLabel_ = new QLabel(Client());
    spareLabel_->hide();
    testButton_ = new QPushButton("TEST", Client());
    testButton_->hide();
    const char* sortTexts[] = {"A", "L", "Rnd"};
    for (size_t i = 0; i < sortButtons_.size(); ++i) {
        sortButtons_[i] = new QPushButton(sortTexts[i], Client());
        sortButtons_[i]->setFocusPolicy(Qt::NoFocus);
        sortButtons_[i]->setStyleSheet(SORT_BUTTON_STYLE);
    }
    wordList->setStyleSheet(WORD_LIST_STYLE);
    automation_ = std::make_unique<Automation>(session_, *this, *this);
    OnInitDialog();
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
    for (auto& [id, timer] : timers_) timer->stop();
    if (tray_) tray_->hide();
}

void CBaseTemplateDlg::OnInitDialog() {
    setWindowTitle(CAPTION);
    // Caption, system menu and minimise box only; the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(LoadResourceBitmap(APP_ICON_BITMAP)))));
    settings_ = LoadSettings(config_);
    // Before the native window exists, so that its handle never changes afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, settings_.AlwaysOnTop);
    if (settings_.PlaySoundOnStart2 && !settings_.SoundFile.empty())
        sound_.Play(SoundFilePath(settings_.SoundFile));
    ShowSortCaptions();
    SetPaneText(2, "Games: 0", false);
    // Settings and words that cannot be kept run on defaults; the window says where (in
    // full in the options and on the standard error when the line is too short for it).
    if (const std::string& folder = ProgramFiles().unwritable; !folder.empty())
        SetPaneText(4, ToCodePage(UnwritableNotice(QFile::decodeName(folder.c_str()), PaneRect(4).width())),
                    false);
    BuildMenus();
    BuildTray();
    LayOutControls();
    ApplyResolution(logicalDpiX() + logicalDpiY());
    shared_.mainWindow = WindowHandle(winId());

    connect(autoPlayButton, &QPushButton::clicked, this, [this] { automation_->OnAutoPlay(); });
    connect(showHintButton, &QPushButton::clicked, this, [this] { automation_->OnShowHint(); });
    connect(playHintButton, &QPushButton::clicked, this, [this] { automation_->OnPlayHint(); });
    connect(collapseButton, &QPushButton::clicked, this, &CBaseTemplateDlg::OnCollapse);
    connect(sortButtons_[0], &QPushButton::clicked, this, &CBaseTemplateDlg::OnSortAlpha);
    connect(sortButtons_[1], &QPushButton::clicked, this, &CBaseTemplateDlg::OnSortLength);
    connect(sortButtons_[2], &QPushButton::clicked, this, &CBaseTemplateDlg::OnSortRandom);
    connect(wordList, &contextList::wordSelected, this, [this] { automation_->OnWordSelected(); });
    connect(wordList, &contextList::wordDoubleClicked, this,
            [this] { automation_->OnWordDoubleClick(); });
    connect(wordList, &contextList::commandChosen, this, &CBaseTemplateDlg::OnCommand);
    showHintButton->setDefault(true);

    automation_->Start();
}

void CBaseTemplateDlg::BuildMenus() {
    auto add = [this](QMenu* menu, int id, const char* text) {
        QAction* action = menu->addAction(QString::fromLatin1(text));
        action->setData(id);
        commands_[id] = action;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    };
    QMenu* options = MenuBar()->addMenu("Options");
    add(options, ID_PROGRAM_OPTIONS, "Program options");
    options->addSeparator();
    add(options, ID_DICTIONARY_EDITOR, "&Dictionary Editor");
    options->addSeparator();
    add(options, ID_REQUEST_FEATURE, "Request a feature");
    QMenu* rooms = MenuBar()->addMenu("Rooms");
    add(rooms, ID_GAME_PAGE, "Pogo");
    QMenu* help = MenuBar()->addMenu("Help");
    add(help, ID_ABOUT, "About Plinket Zubbit");
    help->addSeparator();
    add(help, ID_WEBSITE, "Website");
    add(help, ID_INSTRUCTIONS, "Instructions");
    help->addSeparator();
    add(help, ID_BUG_REPORT, "&Submit a bug report");

    trayMenu_ = new QMenu("POPUP", this);
    add(trayMenu_, ID_RESTORE, "Restore");
    trayMenu_->addSeparator();
    add(trayMenu_, ID_TRAY_OPTIONS, "Options");
    trayMenu_->addSeparator();
    add(trayMenu_, ID_APP_EXIT, "Exit");
}

void CBaseTemplateDlg::BuildTray() {
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(TRAY_TIP);
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        OnTrayActivated(why, TrayReportsOnlyActivation());
    });
}

// Qt docks its icon in a StatusNotifier tray (over D-Bus) whenever one runs; such a tray
// tells of a click as an activation and never of a double click. Without a session bus
// address nothing is asked: the bus would be started for the question.
bool CBaseTemplateDlg::TrayReportsOnlyActivation() {
    constexpr int ASK_TIMEOUT_MS = 500;
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                                      "org.freedesktop.DBus.Properties", "Get");
    ask << QString("org.kde.StatusNotifierWatcher") << QString("IsStatusNotifierHostRegistered");
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, ASK_TIMEOUT_MS);
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().first().value<QDBusVariant>().variant().toBool();
}

void CBaseTemplateDlg::OnTrayActivated(QSystemTrayIcon::ActivationReason why, bool onlyActivation) {
    if (why == QSystemTrayIcon::DoubleClick || (why == QSystemTrayIcon::Trigger && onlyActivation)) OnRestore();
}

void CBaseTemplateDlg::LayOutControls() {
    const int w = Client()->width(), h = Client()->height();
    spareLabel_->setGeometry(w - 75, h - 17, 71, 14);
    testButton_->setGeometry(0, 0, 1, 1);
    showHintButton->setGeometry(SHOW_HINT_RECT);
    playHintButton->setGeometry(PLAY_HINT_RECT);
    autoPlayButton->setGeometry(AUTOPLAY_RECT);
    collapseButton->setGeometry(COLLAPSE_RECT);
    wordList->setGeometry(WORD_LIST_RECT);
    const auto sort = SortButtonRects(WORD_LIST_RECT, SORT_BUTTON_HEIGHT);
    for (size_t i = 0; i < sort.size(); ++i) sortButtons_[i]->setGeometry(sort[i]);
    boardDisplay->setGeometry(BOARD_DISPLAY_RECT);
}

void CBaseTemplateDlg::ApplyResolution(int dpiSum) {
    const QSize window = HighResolutionWindowSize(dpiSum, skin_.size());
    if (!window.isValid()) return;
    boardDisplay->setGeometry(BOARD_DISPLAY_HIGH_RES);
    // The window is the menu bar over the client; the client takes what the menu leaves.
    const int menu = MenuBar()->sizeHint().height();
    SetClientSize(QSize(window.width(), window.height() - menu));
}

QWidget* CBaseTemplateDlg::Control(int id) const {
    switch (id) {
        case ID_AUTOPLAY: return autoPlayButton;
        case ID_SHOW_HINT: return showHintButton;
        case ID_PLAY_HINT: return playHintButton;
        case ID_COLLAPSE: return collapseButton;
        case ID_BOARD_DISPLAY: return boardDisplay;
        case ID_SPARE_LABEL: return spareLabel_;
        case ID_TEST: return testButton_;
        case ID_WORD_LIST: return wordList;
        case ID_SORT_ALPHA: return sortButtons_[0];
        case ID_SORT_LENGTH: return sortButtons_[1];
        case ID_SORT_RANDOM: return sortButtons_[2];
        default: return nullptr;
    }
}

// ---- timers

void CBaseTemplateDlg::SetTimer(int id, uint32_t ms) {
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { automation_->OnTimer(id); });
    }
    timer->start(int(std::min<uint32_t>(ms, INT32_MAX)));
}

void CBaseTemplateDlg::KillTimer(int id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second->stop();
}

bool CBaseTemplateDlg::TimerActive(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
}

// ---- what the automation shows

bool CBaseTemplateDlg::SetPaneText(int index, const std::string& text, bool redraw) {
    return CSkinDialog::SetPaneText(index, text, redraw);
}

void CBaseTemplateDlg::SetGameState(const std::string& state) { boardDisplay->SetGameState(state); }

void CBaseTemplateDlg::SetMarks(const ActionList& actions) { boardDisplay->SetMarks(actions); }

void CBaseTemplateDlg::ShowAutoPlayState(bool on) { CSkinDialog::ShowAutoPlayState(on); }

void CBaseTemplateDlg::WordListChanged() { wordList->Refresh(); }

void CBaseTemplateDlg::HideToTray() {
    // Without a tray the window stays minimised on the task bar.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // A dialog shown again without a position of its own is centred on the screen, where it
    // would cover the game; pinning the place it has now brings it back there.
    move(pos());
    hide();
    tray_->show();
}

bool CBaseTemplateDlg::IsOverAutoPlayButton(Point screen) {
    // Over the button's place on the screen, but on a window lying over it, is elsewhere.
    WindowHandle under = desktop_.WindowFromPoint(screen);
    while (under != 0 && desktop_.Parent(under) != 0) under = desktop_.Parent(under);
    if (under != shared_.mainWindow) return false;
    return QApplication::widgetAt(DeviceIndependentPoint(screen)) == autoPlayButton;
}

// ---- commands

QAction* CBaseTemplateDlg::Command(int id) const {
    auto it = commands_.find(id);
    return it == commands_.end() ? nullptr : it->second;
}

void CBaseTemplateDlg::OnCommand(int id) {
    switch (id) {
        case ID_PROGRAM_OPTIONS:
        case ID_TRAY_OPTIONS: OnProgramOptions(); break;
        case ID_DICTIONARY_EDITOR: DictionaryEditor(engine, settings_, config_, this).exec(); break;
        case ID_REQUEST_FEATURE: OpenHelp("feedback"); break;
        case ID_GAME_PAGE: OpenGamePage(); break;
        case ID_ABOUT: CAboutDlg(this).exec(); break;
        case ID_WEBSITE: OpenHelp("about"); break;
        case ID_INSTRUCTIONS: OpenHelp("instructions"); break;
        case ID_BUG_REPORT: OnBugReport(); break;
        case ID_RESTORE: OnRestore(); break;
        case ID_APP_EXIT: close(); break;
        case ID_DEFINITION: OnDefinition(); break;
        case ID_REMOVE_WORD: OnRemoveWord(); break;
        default: break;
    }
}

void CBaseTemplateDlg::OnProgramOptions() {
    CProgramOptions options(settings_, config_, shared_, sound_, this);
    if (options.exec() != QDialog::Accepted) return;
    settings_ = LoadSettings(config_);
    ApplyTopmost();
}

void CBaseTemplateDlg::ApplyTopmost() {
    // Changed on the native window itself: a widget flag change would make a new window
    // with a new handle, which the game discovery must keep skipping.
    overrideWindowFlags(settings_.AlwaysOnTop ? windowFlags() | Qt::WindowStaysOnTopHint
                                              : windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, settings_.AlwaysOnTop);
}

void CBaseTemplateDlg::OnBugReport() {
    if (screen.CurrentScreenKind() != SCREEN_NONE) {
        const Point a = screen.GetAnchor();
        SetPaneText(3, QString("Screen: %1:%2,%3").arg(screen.CurrentScreenKind()).arg(a.x).arg(a.y).toStdString(),
                    true);
    }
    BugReportData data;
    data.topic = "hlpmenu";
    data.gameWindow = screen.gameWindow;
    data.screenKind = screen.CurrentScreenKind();
    data.anchor = screen.GetAnchor();
    data.gameState = screen.LastGameState();
    data.board = shared_.currentBoard;
    data.buzzWord = shared_.buzzWord;
    data.snapshot = session_.imaging.windowSnapshot;
    data.settingsPath = config_.Path();
    data.limitations = desktop_.Limitations();
    BugReportDlg dialog(std::move(data), this);
    // The monitor pauses while the report is open, so what it shows stays as reported.
    bugReportOpen_ = true;
    dialog.exec();
    bugReportOpen_ = false;
    SetPaneText(3, " ", true);
}

void CBaseTemplateDlg::OnRestore() {
    showNormal();
    tray_->hide();
    raise();
    activateWindow();
}

void CBaseTemplateDlg::OnDefinition() {
    const int selection = shared_.wordList.Selection();
    if (selection < 0) return;
    OpenUrl(DefinitionUrl(shared_.wordList.Text(selection)));
}

void CBaseTemplateDlg::OnRemoveWord() { automation_->OnRemoveWord(); }

void CBaseTemplateDlg::OnSortAlpha() {
    // Every press turns the direction round, also the first after another order.
    settings_.A_Ascend = !settings_.A_Ascend;
    ChangeListOrder(false, true, false);
}

void CBaseTemplateDlg::OnSortLength() {
    settings_.L_Ascend = !settings_.L_Ascend;
    ChangeListOrder(false, false, true);
}

void CBaseTemplateDlg::OnSortRandom() { ChangeListOrder(true, false, false); }

void CBaseTemplateDlg::ChangeListOrder(bool random, bool alpha, bool length) {
    settings_.RandList = random;
    settings_.AlphaList = alpha;
    settings_.LenList = length;
    WriteListOrder(config_, settings_);  // a read-only file keeps the old order; no message
    ShowSortCaptions();
    // The next analysis searches again and fills the list in the new order.
    shared_.listOrderChanged = true;
}

void CBaseTemplateDlg::ShowSortCaptions() {
    const auto captions = SortCaptions(settings_);
    for (size_t i = 0; i < captions.size(); ++i) sortButtons_[i]->setText(captions[i]);
}

void CBaseTemplateDlg::OnCollapse() {
    const bool collapse = Expanded();
    const int d = collapse ? -COLLAPSE_DISTANCE : COLLAPSE_DISTANCE;
    for (QWidget* control : {Control(ID_WORD_LIST), Control(ID_SORT_ALPHA), Control(ID_SORT_LENGTH),
                             Control(ID_SORT_RANDOM), Control(ID_BOARD_DISPLAY)})
        control->setVisible(!collapse);
    for (CBitmapBtn* button : {autoPlayButton, showHintButton, playHintButton, collapseButton})
        button->move(button->x(), button->y() + d);
    SetCollapsed(collapse, COLLAPSE_DISTANCE);
    SetClientSize(QSize(Client()->width(), Client()->height() + d));
    collapseButton->setText(collapse ? "Expand" : "Collapse");
    showHintButton->setEnabled(!collapse && !shared_.autoPlay);
    ShowExpandedState(!collapse);
}

// ---- opening pages

void CBaseTemplateDlg::OpenUrl(const QUrl& url) {
    emit urlOpened(url);
    // Not reported when no browser starts.
    if (openExternally_) QDesktopServices::openUrl(url);
}

void CBaseTemplateDlg::OpenHelp(const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(ShippedFile("help/index.html"));
    url.setFragment(anchor);
    OpenUrl(url);
}

void CBaseTemplateDlg::OpenGamePage() {
    // The practice game shipped with the program, in the app window its launcher makes (the
    // size and zoom the game reader expects); the page alone when the launcher is missing.
    const QString launcher = ShippedFile("practice/launch");
    if (QFileInfo(launcher).isExecutable()) {
        emit urlOpened(QUrl::fromLocalFile(launcher));
        if (openExternally_) QProcess::startDetached(launcher, {});
        return;
    }
    OpenUrl(QUrl::fromLocalFile(ShippedFile("practice/index.html")));
}

// ---- window events

void CBaseTemplateDlg::changeEvent(QEvent* event) {
    CSkinDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) automation_->OnMinimise();
}

// Where the window was left, or beside the largest browser window at the first start.
void CBaseTemplateDlg::PlaceOnFirstShow() {
    Rect outer;
    if (!desktop_.WindowRect(shared_.mainWindow, outer)) return;
    const QPoint kept(config_.GetInt(WINDOW_SECTION, WINDOW_LEFT_KEY, NOT_KEPT),
                      config_.GetInt(WINDOW_SECTION, WINDOW_TOP_KEY, NOT_KEPT));
    QPoint target;
    if (kept.x() != NOT_KEPT && kept.y() != NOT_KEPT && QGuiApplication::screenAt(kept + QPoint(20, 10))) {
        target = kept;
    } else if (auto at = PlaceBesideLargestBrowser(desktop_, outer.Width(), outer.Height())) {
        target = QPoint(at->x, at->y);
    } else {
        return;
    }
    // The frame's corner is asked for; the window manager places the client inside it.
    windowHandle()->setPosition(target + geometry().topLeft() - QPoint(outer.left, outer.top));
}

void CBaseTemplateDlg::showEvent(QShowEvent* event) {
    CSkinDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    // Once the window manager has framed the window, so that its outer size is known.
    QTimer::singleShot(PLACE_DELAY_MS, this, &CBaseTemplateDlg::PlaceOnFirstShow);
}

void CBaseTemplateDlg::closeEvent(QCloseEvent* event) {
    Rect outer;
    if (!isMinimized() && isVisible() && desktop_.WindowRect(shared_.mainWindow, outer)) {
        config_.WriteInt(WINDOW_SECTION, WINDOW_LEFT_KEY, outer.left);
        config_.WriteInt(WINDOW_SECTION, WINDOW_TOP_KEY, outer.top);
    }
    tray_->hide();
    for (auto& [id, timer] : timers_) timer->stop();
    // Ends the program also from the tray, where the window is hidden and a dialog's own
    // close handling would do nothing.
    event->accept();
    reject();
}

void CBaseTemplateDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is the keyboard stop of auto-play; it must never close the program.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CSkinDialog::keyPressEvent(event);
}

}  // namespace pz
