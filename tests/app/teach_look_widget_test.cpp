// "Teach a new look...": screenshots added, letters typed, the check's findings shown, and the
// look saved and handed to the program only when it reads every screenshot back.
#include <QTableWidget>
#include <QtTest>

#include "app/teach_look_dlg.h"

using namespace pz;

namespace {

const QString SHOTS = QString(PZ_SOURCE_DIR) + "/tests/calibrate/shots/";
const char* const NAMES[] = {"menu2", "menu5", "menu6", "end1", "end2", "end3", "inter", "board100", "board102", "bonus114"};
const char* const LETTERS[][2] = {
    {"otbscetitlaainketiiusgalciagezxdnncatnbthmeuoynldyuwiaed", "abcdefghijklm"},
    {"sdzyucmtatfmmumosercgrtfdohouoeta*arfetrredrdaihrkknfvou", "noprstuvwxyz"},
    {"tpmttmklatktsetngoeawdjxreskmaoactadoelireosgeihqtdepheo", ""},
};

void Fill(TeachLookDlg& dialog) {
    QStringList files;
    for (const char* name : NAMES) files << SHOTS + name + ".png";
    dialog.AddScreenshots(files);
    for (int board = 0; board < 3; ++board) dialog.TypeLetters(7 + board, LETTERS[board][0], LETTERS[board][1]);
}

}  // namespace

class TeachLookTest : public QObject {
    Q_OBJECT
private slots:
    void checkedLookIsSavedAndPutToUse() {
        QTemporaryDir looks;
        std::string usedName, usedFolder;
        TeachLookDlg dialog([&](const std::string& n, const std::string& f) { usedName = n, usedFolder = f; },
                            looks.path().toStdString());
        Fill(dialog);
        dialog.SetLookName("sea glass");
        dialog.Check();
        QVERIFY2(!dialog.Result().Failed(), qPrintable(dialog.Report()));
        QVERIFY(dialog.Report().contains("Every screenshot reads back"));
        QVERIFY(dialog.Report().contains("Tile letters not seen: none"));
        // For the README: the dialog as the user sees it after the check.
        if (const QByteArray shot = qgetenv("PZ_TEACH_LOOK_SHOT"); !shot.isEmpty()) {
            dialog.resize(720, 600);
            dialog.show();
            dialog.findChild<QTableWidget*>()->scrollToBottom();
            QTest::qWait(200);
            dialog.grab().save(QString::fromLocal8Bit(shot));
        }
        QVERIFY(dialog.SaveLook());
        QCOMPARE(QString::fromStdString(usedName), QString("sea glass"));
        QVERIFY(QFile::exists(QString::fromStdString(usedFolder) + "/look.ini"));
        QVERIFY(QFile::exists(QString::fromStdString(usedFolder) + "/157.png"));
    }

    void lettersThatDoNotFitAreShownAndNothingIsSaved() {
        QTemporaryDir looks;
        bool used = false;
        TeachLookDlg dialog([&](const std::string&, const std::string&) { used = true; }, looks.path().toStdString());
        Fill(dialog);
        dialog.TypeLetters(7, QString(LETTERS[0][0]).left(55), LETTERS[0][1]);
        dialog.Check();
        QVERIFY(dialog.Result().Failed());
        QVERIFY2(dialog.Report().contains("Refused: board100.png: 55 letters typed"), qPrintable(dialog.Report()));
        QVERIFY(!used);
        QCOMPARE(QDir(looks.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }
};

QTEST_MAIN(TeachLookTest)
#include "teach_look_widget_test.moc"
