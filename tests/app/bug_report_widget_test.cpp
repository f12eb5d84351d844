// The bug report writes its folder on this computer and says where; nothing is lost when it
// cannot.
#include <QtTest>

#include "app/bug_report_dlg.h"
#include "imaging/png_io.h"

using namespace pz;

class BugReportTest : public QObject {
    Q_OBJECT
private slots:
    void writesSnapshotStateAndSettings() {
        QTemporaryDir dir;
        QFile ini(dir.filePath("Mobrix.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SPEED]\r\nPlaySpeed:=3\r\n");
        ini.close();
        BugReportData data;
        data.topic = "hlpmenu";
        data.gameWindow = 0x1234;
        data.screenKind = 3;
        data.anchor = {120, 88};
        data.gameState = "...X..................";
        data.board = std::string(56, 'e');
        data.buzzWord = "honey";
        data.snapshot = Bitmap(40, 30);
        data.snapshot.SetPixel(5, 5, 0x123456);
        data.settingsPath = ini.fileName().toStdString();

        const QString folder =
            QString::fromStdString(WriteBugReport(data, "it stopped", dir.filePath("reports").toStdString()));
        QVERIFY(!folder.isEmpty());
        QFile report(folder + "/report.txt");
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        for (const char* expected : {"Screen kind: 3", "Anchor: 120,88", "Game window: 0x1234",
                                     "Game state: ...X....", "Buzz word: honey", "it stopped",
                                     "Plinket Zubbit 4.1"})
            QVERIFY2(text.contains(expected), expected);
        QCOMPARE(ReadPng((folder + "/snapshot.png").toStdString()), data.snapshot);
        QVERIFY(QFile::exists(folder + "/Mobrix.ini"));

        // A second report in the same second gets a folder of its own.
        const QString second =
            QString::fromStdString(WriteBugReport(data, "", dir.filePath("reports").toStdString()));
        QVERIFY(!second.isEmpty() && second != folder);
    }

    void unwritablePlaceGivesNoFolder() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        BugReportData data;  // no snapshot, no settings file: still a report
        QCOMPARE(WriteBugReport(data, "", dir.filePath("file/reports").toStdString()), std::string());
        QVERIFY(!WriteBugReport(data, "", dir.path().toStdString()).empty());
    }

    void dialogShowsWhereTheReportWent() {
        BugReportDlg dialog(BugReportData{});
        QCOMPARE(dialog.windowTitle(), QString("Send Bug Report"));
        dialog.Save();
        QVERIFY(!dialog.Folder().isEmpty());
        QVERIFY(QFile::exists(dialog.Folder() + "/report.txt"));
        QDir(dialog.Folder()).removeRecursively();
    }
};

QTEST_MAIN(BugReportTest)
#include "bug_report_widget_test.moc"
