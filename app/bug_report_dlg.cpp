#include "app/bug_report_dlg.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include "app/code_page_text.h"
#include "imaging/png_io.h"
#include "platform/user_files.h"

namespace pz {

namespace {

QString ReportText(const BugReportData& d, const std::string& description) {
    QString text;
    auto line = [&text](const QString& key, const QString& value) {
        text += key + ": " + value + "\n";
    };
    line("Program", "Plinket Zubbit 4.1 - Pogo version");
    line("Qt", QString::fromLatin1(qVersion()) + " (" + QGuiApplication::platformName() + ")");
    line("System", QSysInfo::prettyProductName() + ", " + QSysInfo::kernelVersion());
    line("Topic", QString::fromStdString(d.topic));
    line("Game window", d.gameWindow ? "0x" + QString::number(d.gameWindow, 16) : "none");
    line("Screen kind", QString::number(d.screenKind));
    line("Anchor", QString("%1,%2").arg(d.anchor.x).arg(d.anchor.y));
    line("Game state", FromCodePage(d.gameState));
    line("Board", FromCodePage(d.board));
    line("Buzz word", FromCodePage(d.buzzWord));
    line("Snapshot", d.snapshot.IsNull() ? "none"
                                         : QString("%1 x %2, snapshot.png")
                                               .arg(d.snapshot.Width())
                                               .arg(d.snapshot.Height()));
    if (!d.limitations.empty()) text += "Desktop limits:\n" + QString::fromStdString(d.limitations);
    text += "\nWhat happened:\n" + QString::fromLocal8Bit(description.c_str()) + "\n";
    return text;
}

}  // namespace

std::string WriteBugReport(const BugReportData& data, const std::string& description,
                           const std::string& parent) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QDir base(QString::fromStdString(parent));
    QString name = "report-" + stamp;
    // Two reports within one second get their own folders.
    for (int n = 2; base.exists(name); ++n) name = QString("report-%1-%2").arg(stamp).arg(n);
    if (!base.mkpath(name)) return {};
    const QString folder = base.filePath(name);

    QFile report(folder + "/report.txt");
    if (!report.open(QIODevice::WriteOnly | QIODevice::Text)) return {};
    const QByteArray bytes = ReportText(data, description).toUtf8();
    if (report.write(bytes) != bytes.size()) return {};
    report.close();
    if (!data.snapshot.IsNull() &&
        !WritePng((folder + "/snapshot.png").toStdString(), data.snapshot))
        return {};
    const QString settings = QString::fromStdString(data.settingsPath);
    if (QFile::exists(settings)) QFile::copy(settings, folder + "/" + QFileInfo(settings).fileName());
    return folder.toStdString();
}

BugReportDlg::BugReportDlg(BugReportData data, QWidget* parent)
    : QDialog(parent), data_(std::move(data)) {
    setWindowTitle("Send Bug Report");
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        "Describe what you did and what went wrong. \"Save report\" writes a folder on this "
        "computer with a picture of the game window, what the assistant read from it and "
        "your settings. Nothing is sent anywhere: attach the folder to your message yourself.",
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    description_ = new QPlainTextEdit(this);
    description_->setPlaceholderText("What happened?");
    layout->addWidget(description_);
    result_ = new QLabel(this);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(result_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("Save report", QDialogButtonBox::AcceptRole);
    openFolder_ = buttons->addButton("Open folder", QDialogButtonBox::ActionRole);
    openFolder_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &BugReportDlg::Save);
    connect(openFolder_, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder_)); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 300);
}

void BugReportDlg::Save() {
    const std::string text = description_->toPlainText().toStdString();
    std::string folder = WriteBugReport(data_, text, UserDataPath("bug-reports"));
    if (folder.empty())  // a read-only program folder
        folder = WriteBugReport(data_, text, (QDir::tempPath() + "/plinket-bug-reports").toStdString());
    folder_ = QString::fromStdString(folder);
    openFolder_->setEnabled(!folder_.isEmpty());
    result_->setText(folder_.isEmpty() ? "The report could not be written."
                                       : "Report saved in " + folder_);
}

}  // namespace pz
