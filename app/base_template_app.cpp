#include "app/base_template_app.h"

#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/base_template_dlg.h"
#include "app/command_line.h"
#include "platform/user_files.h"
#include "platform/x11/x11_desktop.h"
#include "settings/config.h"

namespace pz {

namespace {

constexpr int CONNECTION_CHECK_MS = 1000;

// Qt can show a message on Wayland only with its Wayland plugin installed.
bool QtHasWayland() {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !plugins.entryList({"libqwayland*"}).isEmpty();
}

}  // namespace

std::string CBaseTemplateApp::ExplainNoDisplay(const std::string& x11Error, bool waylandSession) {
    if (waylandSession)
        return "Plinket Zubbit needs an X11 display: it reads the game's pixels and moves the "
               "mouse through X11, which a Wayland-only session does not offer. Start it in an "
               "X11 session (for example \"GNOME on Xorg\" at the login screen).";
    return "Plinket Zubbit needs an X11 display (" + x11Error + ").";
}

CBaseTemplateApp::CBaseTemplateApp(int& argc, char** argv) {
    std::string error;
    desktop_ = OpenX11Desktop({}, &error);
    if (!desktop_) {
        problem_ = ExplainNoDisplay(error, !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        ShowProblem(argc, argv);
        return;
    }
    // Our window must be an X11 window, or the game discovery could not tell it apart.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QApplication>(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(*app_);  // an unknown option ends the program here, with the usage
    SetActiveDesktop(desktop_.get());
    // The move player's waits keep the window alive; timer handlers may run nested.
    desktop_->SetMessagePumpHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
}

CBaseTemplateApp::~CBaseTemplateApp() {
    if (desktop_) desktop_->SetMessagePumpHook({});
    if (ActiveDesktop() == desktop_.get()) SetActiveDesktop(nullptr);
}

void CBaseTemplateApp::ShowProblem(int& argc, char** argv) {
    std::fprintf(stderr, "plinket: %s\n", problem_.c_str());
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !QtHasWayland()) return;
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    QMessageBox::critical(nullptr, "Plinket Zubbit", QString::fromStdString(problem_));
}

int CBaseTemplateApp::InitInstance() {
    if (!Ok()) return 1;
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
    // Not exec(): hiding a dialog in the tray would end its own event loop, and so the
    // program. The program ends when the window is closed.
    app_->setQuitOnLastWindowClosed(false);
    QObject::connect(&dialog, &QDialog::finished, app_.get(), &QCoreApplication::quit);
    dialog.show();
    app_->exec();
    return desktop_->ConnectionLost() ? 1 : 0;
}

}  // namespace pz
