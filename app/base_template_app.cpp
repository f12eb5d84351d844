#include "app/base_template_app.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "app/base_template_dlg.h"
#include "app/command_line.h"
#include "app/single_instance.h"
#include "input/mouse_input.h"
#include "platform/backends.h"
#include "platform/program_dir.h"
#include "platform/stop_signals.h"
#include "platform/user_files.h"
#include "settings/app_settings.h"
#include "settings/config.h"

namespace pz {

namespace {

constexpr int CONNECTION_CHECK_MS = 1000;

// A compositor listens there: Qt ends the process when its Wayland plugin cannot connect.
bool WaylandSocketExists() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) return false;
    const QString path = name.startsWith('/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + "/" + name;
    return QFileInfo(path).exists();
}

// Qt can show a message on Wayland only with its Wayland plugin installed.
bool QtHasWayland() {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !plugins.entryList({"libqwayland*"}).isEmpty();
}

// "--platform NAME" or "--platform=NAME", taken out of the arguments before Qt sees them;
// empty when not given.
std::string TakePlatformOption(int& argc, char** argv) {
    std::string platform;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--platform" && i + 1 < argc) platform = argv[++i];
        else if (arg.rfind("--platform=", 0) == 0) platform = arg.substr(11);
        else argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return platform;
}

}  // namespace

std::string CBaseTemplateApp::ExplainNoDisplay(const std::string& error, bool waylandSession) {
    if (waylandSession)
        return "Plinket Zubbit cannot play on this Wayland desktop (" + error +
               "). It plays on X11, on wlroots compositors such as sway, and on GNOME and KDE through "
               "the desktop portal (xdg-desktop-portal with the desktop's own backend); elsewhere, start "
               "an X11 session at the login screen.";
    return "Plinket Zubbit needs a display (" + error + ").";
}

CBaseTemplateApp::CBaseTemplateApp(int& argc, char** argv) {
    std::string error;
    const std::string platform = TakePlatformOption(argc, argv);
    desktop_ = OpenDesktop(platform, error, KeptDesktopOptions(CConfig()));
    if (!desktop_) {
        problem_ = ExplainNoDisplay(error, platform != "x11" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        ShowProblem(argc, argv);
        return;
    }
    // Our window must live where the game does, or the game discovery could not tell it
    // apart: an X11 window beside an X11 game, a native Wayland one beside a Wayland game.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", desktop_->Platform() != "x11" && QtHasWayland() ? "wayland" : "xcb");
    app_ = std::make_unique<QApplication>(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(*app_);  // an unknown option ends the program here, with the usage
    // A signal must not end the process between a button's down and up: it asks the
    // window to close (InitInstance), and a crash lifts held buttons on its way down.
    InstallStopHandlers();
    desktop_->ArmEmergencyRelease();
    // The move player's waits keep the window alive; timer handlers may run nested.
    desktop_->SetMessagePumpHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
}

CBaseTemplateApp::~CBaseTemplateApp() {
    if (desktop_) desktop_->SetMessagePumpHook({});
}

void CBaseTemplateApp::ShowProblem(int& argc, char** argv) {
    std::fprintf(stderr, "plinket: %s\n", problem_.c_str());
    if (!WaylandSocketExists() || !QtHasWayland()) return;
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    QMessageBox::critical(nullptr, "Plinket Zubbit", QString::fromStdString(problem_));
}

int CBaseTemplateApp::InitInstance() {
    if (!Ok()) return 1;
    SingleInstance instance(QString::fromStdString(ProgramDir()));
    if (!instance.Claim()) {
        std::fprintf(stderr, "plinket: Plinket Zubbit is already running from %s; it was brought to the front\n",
                     ProgramDir().c_str());
        return 0;
    }
    if (const std::string& folder = ProgramFiles().unwritable; !folder.empty())
        std::fprintf(stderr, "plinket: cannot write %s: settings and word edits are not kept\n",
                     folder.c_str());
    CConfig config;
    CBaseTemplateDlg dialog(*desktop_, config);
    // A lost X server ends the program instead of leaving it searching a dead display.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
        if (desktop_->ConnectionLost()) dialog.reject();
    });
    watch.start(CONNECTION_CHECK_MS);
    QObject::connect(&instance, &SingleInstance::activationRequested, &dialog, &CBaseTemplateDlg::OnRestore);
    // Ctrl+C, SIGTERM and SIGHUP close the window as the user would; a click in progress
    // finishes first, since the close waits for the nested wait to return.
    std::unique_ptr<QSocketNotifier> stop;
    if (StopNotifyFd() >= 0) {
        stop = std::make_unique<QSocketNotifier>(StopNotifyFd(), QSocketNotifier::Read);
        QObject::connect(stop.get(), &QSocketNotifier::activated, &dialog, [&] {
            stop->setEnabled(false);
            dialog.close();
        });
    }
    // Not exec(): hiding a dialog in the tray would end its own event loop, and so the
    // program. The program ends when the window is closed.
    app_->setQuitOnLastWindowClosed(false);
    QObject::connect(&dialog, &QDialog::finished, app_.get(), &QCoreApplication::quit);
    dialog.show();
    app_->exec();
    ReleaseHeldButtons(*desktop_);
    return desktop_->ConnectionLost() ? 1 : 0;
}

}  // namespace pz
