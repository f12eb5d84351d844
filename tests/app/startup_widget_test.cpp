// Start-up on bad files: a missing or corrupt "Mobrix.ini", a read-only program folder and
// a missing word file each give a working window and lose nothing.
#include <QtTest>
#include <unistd.h>

#include "main_window_fixture.h"

using pz::CBaseTemplateDlg;
using pz::test::MainWindowFixture;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void settingsFileMissingOrCorrupt_data() {
        QTest::addColumn<QByteArray>("contents");  // null: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[\x00=\n\r\x7f", 10).repeated(500);
        QTest::newRow("one endless line") << QByteArray(300000, 'k');
        QTest::newRow("keys without section, bad numbers")
            << QByteArray("PlaySpeed:=fast\r\n[SPEED]\r\nPlaySpeed:=99999999999\r\n[AUTO-PLAY\r\n");
    }
    void settingsFileMissingOrCorrupt() {
        QFETCH(QByteArray, contents);
        MainWindowFixture f;
        if (!contents.isNull()) {
            QFile ini(f.IniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(contents);
        }
        CBaseTemplateDlg& w = f.StartOnExistingFiles();
        QVERIFY(w.Settings().PlaySpeed >= 1 && w.Settings().PlaySpeed <= 10);
        QCOMPARE(w.Client()->size(), QSize(227, 328));
        QCOMPARE(w.PaneText(2), QString("Games: 0"));
        if (!contents.isNull()) QCOMPARE(f.IniText(), contents);  // reading changes nothing
    }

    void readOnlyFolderKeepsTheSettingsFile() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start("[AUTO-PLAY]\r\nAlphaList:=0\r\nLenList:=1\r\n");
        const QByteArray before = f.IniText();
        QFile::setPermissions(f.IniPath(), QFile::ReadOwner);
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(f.Path("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders (root)");
        }
        static_cast<QPushButton*>(w.Control(pz::ID_SORT_ALPHA))->click();
        QCOMPARE(static_cast<QPushButton*>(w.Control(pz::ID_SORT_ALPHA))->text(), QString("A*"));
        QCOMPARE(f.IniText(), before);
        QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void missingWordFileIsReportedAndTheWindowKeepsRunning() {
        MainWindowFixture f;  // words.dat is named but never written
        CBaseTemplateDlg& w = f.Start();
        QTRY_COMPARE_WITH_TIMEOUT(w.PaneText(0), QString("Dictionary missing"), 5000);
        QVERIFY(w.TimerActive(pz::TIMER_MONITOR));
    }
};

QTEST_MAIN(StartupTest)
#include "startup_widget_test.moc"
