#pragma once
// The application: opens the desktop for the game screen (X11, or a wlroots Wayland
// compositor; "--platform NAME" forces one), runs the main window and ends when it closes.
// Without a desktop it can play on, it says why instead of searching forever.
#include <QApplication>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace pz {

class CBaseTemplateApp {
public:
    // Opens the desktop before any window, so that no toolkit call can end the process on
    // a missing display. Ok() tells whether it worked.
    CBaseTemplateApp(int& argc, char** argv);
    ~CBaseTemplateApp();

    bool Ok() const { return app_ != nullptr; }
    // Why the program cannot run here (empty when Ok()).
    const std::string& Problem() const { return problem_; }
    // Runs the main window, or tells the user the problem; the process's exit code.
    int InitInstance();

    // The reason a desktop could not be opened, in the user's terms.
    static std::string ExplainNoDisplay(const std::string& error, bool waylandSession);

private:
    void ShowProblem(int& argc, char** argv);

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<QApplication> app_;
    std::string problem_;
};

}  // namespace pz
