#pragma once
// A main window on the fake desktop with its settings file and word file in a temporary
// folder, so no test touches the files beside the test binaries.
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/base_template_dlg.h"
#include "platform/fake/fake_desktop.h"
#include "settings/config.h"

namespace pz::test {

struct MainWindowFixture {
    QTemporaryDir dir;
    FakeDesktop desktop;
    std::unique_ptr<CConfig> config;
    std::unique_ptr<CBaseTemplateDlg> window;

    QString Path(const QString& name) const { return dir.filePath(name); }
    QString IniPath() const { return Path("Mobrix.ini"); }

    // Starts the window on an INI file holding extra (plus the word file's name).
    CBaseTemplateDlg& Start(const QByteArray& extra = {}) {
        QFile ini(IniPath());
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[GENERAL]\r\nDictionary:=" + Path("words.dat").toLocal8Bit() + "\r\n" + extra);
            ini.close();
        }
        return StartOnExistingFiles();
    }

    CBaseTemplateDlg& StartOnExistingFiles() {
        window.reset();
        config = std::make_unique<CConfig>(IniPath().toStdString());
        window = std::make_unique<CBaseTemplateDlg>(desktop, *config);
        window->SetOpenExternally(false);
        return *window;
    }

    QByteArray IniText() const {
        QFile ini(IniPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }
};

}  // namespace pz::test
