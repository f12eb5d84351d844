// The main window: layout in client pixels, the sort buttons and their INI keys, collapse and
// expand, the panes, the menus, the word-list commands and the window-level behaviours.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QDir>
#include <QtTest>

#include "app/program_options.h"
#include "main_window_fixture.h"

using pz::CBaseTemplateDlg;
using pz::FakeWindow;
using pz::test::MainWindowFixture;

namespace {

// Records the regions the client repaints.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Closes the next modal dialog once it shows, telling whether it was of type T.
template <typename T>
void CloseNextModal(bool& seen) {
    QTimer::singleShot(0, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = qobject_cast<T*>(modal) != nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsSitAtTheirClientPixels_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("board display 1009") << 1009 << QRect(8, 11, 137, 172);
        QTest::newRow("word list 1013") << 1013 << QRect(148, 32, 72, 143);
        QTest::newRow("Show Hint 1004") << 1004 << QRect(4, 235, 108, 31);
        QTest::newRow("Play Hint 1005") << 1005 << QRect(4, 269, 108, 31);
        QTest::newRow("AutoPlay 1003") << 1003 << QRect(115, 235, 108, 31);
        QTest::newRow("Collapse 1006") << 1006 << QRect(115, 269, 108, 31);
        QTest::newRow("sort A 1017") << 1017 << QRect(148, 14, 24, 18);
        QTest::newRow("sort L 1018") << 1018 << QRect(172, 14, 24, 18);
        QTest::newRow("sort Rnd 1019") << 1019 << QRect(196, 14, 24, 18);
        QTest::newRow("spare label 1010") << 1010 << QRect(227 - 75, 328 - 17, 71, 14);
    }
    void controlsSitAtTheirClientPixels() {
        QFETCH(int, id);
        QFETCH(QRect, rect);
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        QCOMPARE(w.Client()->size(), QSize(227, 328));
        QCOMPARE(w.Control(id)->geometry(), rect);
        QCOMPARE(w.windowTitle(), QString("Plinket Zubbit 4.1 - Pogo version"));
        QVERIFY(w.Control(1010)->isHidden());
        QVERIFY(w.Control(1011)->isHidden());
    }

    void sortButtonsSpanTheListWidth_data() {
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("72 wide: W = 73") << 72 << QList<int>{24, 24, 24};
        QTest::newRow("70 wide: W = 71") << 70 << QList<int>{23, 23, 24};
        QTest::newRow("74 wide: W = 75") << 74 << QList<int>{25, 25, 24};
    }
    void sortButtonsSpanTheListWidth() {
        QFETCH(int, listWidth);
        QFETCH(QList<int>, widths);
        const auto rects = pz::SortButtonRects(QRect(148, 32, listWidth, 143), 14);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rects[size_t(i)].width(), widths[i]);
            QCOMPARE(rects[size_t(i)].top(), 32 - 18);
            QCOMPARE(rects[size_t(i)].height(), 18);
        }
        QCOMPARE(rects[1].left(), rects[0].right() + 1);
        QCOMPARE(rects[2].left(), rects[1].right() + 1);
    }

    void highResolutionRule_data() {
        QTest::addColumn<int>("dpiSum");
        QTest::addColumn<QSize>("size");
        QTest::newRow("96 x 96 keeps the template") << 192 << QSize();
        QTest::newRow("194: factor 1.18") << 194 << QSize(233, 387);
        QTest::newRow("120 x 120: 1.18") << 240 << QSize(233, 387);
        QTest::newRow("242: 1.21") << 242 << QSize(233, 396);
        QTest::newRow("144 x 144: 1.21") << 288 << QSize(233, 396);
        QTest::newRow("290: 1.39") << 290 << QSize(233, 455);
        QTest::newRow("168 x 168: 1.39") << 336 << QSize(233, 455);
    }
    void highResolutionRule() {
        QFETCH(int, dpiSum);
        QFETCH(QSize, size);
        QCOMPARE(pz::HighResolutionWindowSize(dpiSum, QSize(227, 328)), size);
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        const QSize before = w.sizeHint();
        w.ApplyResolution(dpiSum);
        if (!size.isValid()) {
            QCOMPARE(w.sizeHint(), before);
            QCOMPARE(w.Control(1009)->geometry(), QRect(8, 11, 137, 172));
        } else {
            w.adjustSize();
            QCOMPARE(w.size(), size);
            QCOMPARE(w.Control(1009)->geometry(), QRect(8, 11, 220, 180));
        }
    }

    void startCaptionsMarkTheStoredOrder_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("random has no star")
            << QByteArray("RandList:=1\r\nAlphaList:=1\r\nLenList:=1\r\n") << QStringList{"A", "L", "Rnd"};
        QTest::newRow("alphabetical")
            << QByteArray("RandList:=0\r\nAlphaList:=1\r\nLenList:=1\r\n") << QStringList{"A*", "L", "Rnd"};
        QTest::newRow("by length")
            << QByteArray("RandList:=0\r\nAlphaList:=0\r\nLenList:=1\r\n") << QStringList{"A", "L*", "Rnd"};
        QTest::newRow("none set")
            << QByteArray("RandList:=0\r\nAlphaList:=0\r\nLenList:=0\r\n") << QStringList{"A", "L", "Rnd"};
    }
    void startCaptionsMarkTheStoredOrder() {
        QFETCH(QByteArray, order);
        QFETCH(QStringList, captions);
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start("[AUTO-PLAY]\r\n" + order);
        QCOMPARE(Captions(w), captions);
    }

    void sortButtonsWriteTheirKeysAtOnce() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start("[AUTO-PLAY]\r\nA_Ascend:=0\r\nL_Ascend:=1\r\n");
        Click(w, 1017);
        QCOMPARE(Captions(w), (QStringList{"A*", "L", "Rnd"}));
        QVERIFY(w.Settings().A_Ascend);
        QVERIFY(w.Shared().listOrderChanged);
        QVERIFY(f.IniText().contains("AlphaList:=1"));
        QVERIFY(f.IniText().contains("A_Ascend:=1"));
        Click(w, 1017);  // the second press turns the direction round, the star stays
        QCOMPARE(Captions(w), (QStringList{"A*", "L", "Rnd"}));
        QVERIFY(f.IniText().contains("A_Ascend:=0"));

        Click(w, 1018);  // the first press of another order turns its direction too
        QCOMPARE(Captions(w), (QStringList{"A", "L*", "Rnd"}));
        QVERIFY(!w.Settings().L_Ascend);
        QVERIFY(f.IniText().contains("L_Ascend:=0"));
        QVERIFY(f.IniText().contains("LenList:=1"));

        w.Shared().listOrderChanged = false;
        Click(w, 1019);
        QCOMPARE(Captions(w), (QStringList{"A", "L", "Rnd"}));
        const QByteArray ini = f.IniText();
        QVERIFY(ini.contains("RandList:=1"));
        QVERIFY(ini.contains("AlphaList:=0"));
        QVERIFY(ini.contains("LenList:=0"));
        QVERIFY(w.Shared().listOrderChanged);
    }

    void collapseAndExpand() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int fullHeight = w.height();
        w.OnCollapse();
        QCOMPARE(w.Client()->size(), QSize(227, 93));
        QCOMPARE(w.height(), fullHeight - 235);
        for (int id : {1013, 1017, 1018, 1019, 1009}) QVERIFY(!w.Control(id)->isVisible());
        QCOMPARE(w.Control(1003)->geometry(), QRect(115, 0, 108, 31));
        QCOMPARE(w.Control(1005)->geometry(), QRect(4, 34, 108, 31));
        QCOMPARE(w.collapseButton->text(), QString("Expand"));
        QCOMPARE(w.collapseButton->FaceIds(), (std::array<int, 4>{141, 142, 143, 161}));
        QVERIFY(!w.showHintButton->isEnabled());
        // Panes 0 and 1 stay on the bottom edge of the collapsed client.
        QCOMPARE(w.PaneRect(0), QRect(9, 93 - 20, 227 - 75 - 9, 17));

        w.OnCollapse();
        QCOMPARE(w.Client()->size(), QSize(227, 328));
        QCOMPARE(w.height(), fullHeight);
        for (int id : {1013, 1017, 1018, 1019, 1009}) QVERIFY(w.Control(id)->isVisible());
        QCOMPARE(w.Control(1003)->geometry(), QRect(115, 235, 108, 31));
        QCOMPARE(w.collapseButton->text(), QString("Collapse"));
        QCOMPARE(w.collapseButton->FaceIds(), (std::array<int, 4>{138, 139, 140, 160}));
        QVERIFY(w.showHintButton->isEnabled());
    }

    void collapseDuringAutoPlayKeepsHintButtonsOff() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.Shared().autoPlay = true;
        w.ShowAutoPlayState(true);
        QCOMPARE(w.autoPlayButton->FaceIds(), (std::array<int, 4>{153, 154, 155, 159}));
        w.OnCollapse();
        w.OnCollapse();
        QVERIFY(w.Shared().autoPlay);
        QVERIFY(!w.showHintButton->isEnabled());
        QVERIFY(!w.playHintButton->isEnabled());

        // Auto-play ends while collapsed: Play Hint comes back, Show Hint only when expanded.
        w.OnCollapse();
        w.Shared().autoPlay = false;
        w.ShowAutoPlayState(false);
        QCOMPARE(w.autoPlayButton->FaceIds(), (std::array<int, 4>{150, 151, 152, 164}));
        QVERIFY(w.playHintButton->isEnabled());
        QVERIFY(!w.showHintButton->isEnabled());
        w.OnCollapse();
        QVERIFY(w.showHintButton->isEnabled());
    }

    void paneTextRedrawsOnlyItsPane() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        QVERIFY(!w.SetPaneText(5, "no such pane", true));
        QCOMPARE(w.PaneText(2), QString("Games: 0"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        PaintSpy spy;
        w.Client()->installEventFilter(&spy);
        QVERIFY(w.SetPaneText(2, "Games: 3", true));
        QTRY_VERIFY(!spy.painted.isEmpty());
        QCOMPARE(spy.painted.boundingRect(), w.PaneRect(2));
        QCOMPARE(w.PaneText(2), QString("Games: 3"));
        QCOMPARE(w.PaneRect(2), QRect(227 - 218, 328 - 138, 102, 13));
    }

    void menusHoldTheirCommands() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        // 0 stands for a separator.
        const QList<QPair<QString, QList<int>>> expected{
            {"Options", {32771, 0, 32799, 32800, 0, 32772}},
            {"Rooms", {32778}},
            {"Help", {32774, 0, 32775, 32781, 0, 32777}},
        };
        const QList<QAction*> bar = w.MenuBar()->actions();
        QCOMPARE(bar.size(), expected.size());
        for (int i = 0; i < bar.size(); ++i) {
            QCOMPARE(bar[i]->text(), expected[i].first);
            QCOMPARE(Ids(bar[i]->menu()), expected[i].second);
        }
        QCOMPARE(Ids(&w.TrayMenu()), (QList<int>{32789, 0, 32791, 0, 57665}));
        const QList<QPair<int, QString>> texts{
            {32771, "Program options"}, {32799, "&Dictionary Editor"}, {32772, "Request a feature"},
            {32778, "Pogo"}, {32774, "About Plinket Zubbit"}, {32775, "Website"},
            {32781, "Instructions"}, {32777, "&Submit a bug report"}, {32789, "Restore"},
            {32791, "Options"}, {57665, "Exit"}};
        for (const auto& [id, text] : texts) QCOMPARE(w.Command(id)->text(), text);
        QCOMPARE(w.TrayIcon().toolTip(), QString("Plinket Zubbit"));
    }

    void bothOptionsCommandsOpenTheOptionsDialog() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        for (int id : {32771, 32791}) {
            bool seen = false;
            CloseNextModal<pz::CProgramOptions>(seen);
            w.Command(id)->trigger();
            QVERIFY2(seen, qPrintable(QString::number(id)));
        }
    }

    void helpCommandsOpenOurPage() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        QList<QUrl> opened;
        connect(&w, &CBaseTemplateDlg::urlOpened, [&opened](const QUrl& url) { opened << url; });
        for (int id : {32781, 32775, 32772}) w.Command(id)->trigger();
        QCOMPARE(opened.size(), 3);
        for (const QUrl& url : opened) {
            QVERIFY(url.isLocalFile());
            QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(url.toString()));
        }
        QCOMPARE(opened[0].fragment(), QString("instructions"));
    }

    void anUnwritableFolderIsNamedWithinItsPane_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        const QString home = QDir::homePath();
        QTest::newRow("fits") << "/srv/pz/" << 213 << "Cannot write /srv/pz/";
        QTest::newRow("home as ~") << home + "/.config/plinket-zubbit/" << 400
                                   << "Cannot write ~/.config/plinket-zubbit/";
        QTest::newRow("middle left out") << "/a/very/long/path/that/cannot/fit/in/one/pane/plinket-zubbit/"
                                         << 213 << "";
    }
    void anUnwritableFolderIsNamedWithinItsPane() {
        QFETCH(QString, folder);
        QFETCH(int, width);
        QFETCH(QString, shown);
        const QString notice = pz::UnwritableNotice(folder, width);
        if (!shown.isEmpty()) QCOMPARE(notice, shown);
        QVERIFY(QFontMetrics(pz::CSkinDialog::PaneFont()).horizontalAdvance(notice) <= width);
        QVERIFY(notice.startsWith("Cannot write /a/") || !shown.isEmpty());
        QVERIFY2(notice.endsWith("/") && (!shown.isEmpty() || notice.contains("...")), qPrintable(notice));
    }

    void definitionLooksUpTheSelectedWordEncoded() {
        QCOMPARE(pz::DefinitionUrl("a b&c#d").toEncoded(),
                 QByteArray("http://www.collinsdictionary.com/search?q=a%20b%26c%23d"));
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        QList<QUrl> opened;
        connect(&w, &CBaseTemplateDlg::urlOpened, [&opened](const QUrl& url) { opened << url; });
        w.OnDefinition();  // no selection: nothing
        QVERIFY(opened.isEmpty());
        w.Shared().wordList.Insert(-1, "quiet");
        w.Shared().wordList.Select(0);
        w.OnDefinition();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QUrlQuery(opened[0]).queryItemValue("q"), QString("quiet"));
    }

    void removeWordIsRefusedWhileTheEngineRuns() {
        MainWindowFixture f;
        QFile words(f.Path("words.dat"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("apple\r\npear\r\nplum\r\n");
        words.close();
        CBaseTemplateDlg& w = f.Start();
        w.WordEngine().Analyse(pz::BlankGameState);  // loads the word file
        w.WordEngine().WaitIdle();
        QVERIFY(w.WordEngine().State().dictionaryLoaded);
        pz::WordList& list = w.Shared().wordList;
        list.Clear();
        for (const char* word : {"apple", "pear"}) list.Insert(-1, word);
        list.Select(1);
        w.WordListChanged();

        // As the worker does while it searches.
        auto& busy = const_cast<std::atomic<bool>&>(w.WordEngine().State().engineBusy);
        busy = true;
        w.OnCommand(32798);
        QCOMPARE(list.Count(), 2);
        busy = false;

        w.OnCommand(32798);  // the last word: no selection afterwards
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.Selection(), -1);
        QCOMPARE(w.WordListView().model()->rowCount(), 1);
        QVERIFY(!w.WordListView().selectionModel()->hasSelection());
        QVERIFY(words.open(QIODevice::ReadOnly));
        const QByteArray saved = words.readAll();
        QVERIFY(saved.contains("apple") && saved.contains("plum"));
        QVERIFY(!saved.contains("pear"));
    }

    void removeWordNeverEmptiesAnUnloadedWordFile() {
        MainWindowFixture f;
        QFile words(f.Path("words.dat"));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("apple\r\npear\r\n");
        words.close();
        CBaseTemplateDlg& w = f.Start();
        w.Shared().wordList.Insert(-1, "pear");
        w.Shared().wordList.Select(0);
        w.OnRemoveWord();
        QCOMPARE(QFileInfo(words).size(), qint64(13));
    }

    void bugReportPausesTheMonitorWhileOpen() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        bool openMeanwhile = false;
        QTimer::singleShot(0, [&] {
            openMeanwhile = w.BugReportOpen();
            QWidget* modal = QApplication::activeModalWidget();
            QCOMPARE(modal ? modal->windowTitle() : QString(), QString("Send Bug Report"));
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        w.Command(32777)->trigger();
        QVERIFY(openMeanwhile);
        QVERIFY(!w.BugReportOpen());
        QCOMPARE(w.PaneText(3), QString(" "));
    }

    void escapeNeverClosesTheWindow() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    void theTrayIconRestoresOnADoubleClickOrWhereOnlyActivationIsReportedOnAClick() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        struct Case {
            QSystemTrayIcon::ActivationReason why;
            bool onlyActivation, restored;
        };
        for (Case c : {Case{QSystemTrayIcon::DoubleClick, false, true}, Case{QSystemTrayIcon::Trigger, false, false},
                       Case{QSystemTrayIcon::Trigger, true, true}, Case{QSystemTrayIcon::Context, true, false}}) {
            w.hide();
            w.OnTrayActivated(c.why, c.onlyActivation);
            QVERIFY2(w.isVisible() == c.restored, qPrintable(QString("reason %1, only activation %2")
                                                                 .arg(int(c.why)).arg(c.onlyActivation)));
        }
    }

    void aHoldCountsAsOverAutoPlayOnlyWhereTheButtonShows() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* button = w.Control(1003);
        const QPoint centre = button->mapToGlobal(button->rect().center());
        const QRect frame = w.frameGeometry();
        w.Shared().mainWindow =
            f.desktop.AddWindow(FakeWindow{"Qt6Window", "Plinket", {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1}});
        QVERIFY(w.IsOverAutoPlayButton({centre.x(), centre.y()}));
        QVERIFY(!w.IsOverAutoPlayButton({frame.left() + 2, frame.bottom() - 2}));
        // Another window over the button: the hold is on that window.
        f.desktop.AddWindow(FakeWindow{"Other", "Cover", {centre.x() - 20, centre.y() - 20, centre.x() + 20, centre.y() + 20}});
        QVERIFY(!w.IsOverAutoPlayButton({centre.x(), centre.y()}));
    }

    void withoutATrayHidingLeavesTheWindowAlone() {
        if (QSystemTrayIcon::isSystemTrayAvailable()) QSKIP("this desktop has a tray");
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.HideToTray();
        QVERIFY(w.isVisible());
        QVERIFY(!w.TrayIcon().isVisible());
    }

    void closingFromTheTrayRemovesTheIcon() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        w.show();
        w.hide();
        w.TrayIcon().show();
        QSignalSpy finished(&w, &QDialog::finished);
        w.Command(57665)->trigger();
        QVERIFY(!w.TrayIcon().isVisible());
        QCOMPARE(finished.count(), 1);  // the program ends even from the tray
    }

    void timersRunByTheirIds() {
        MainWindowFixture f;
        CBaseTemplateDlg& w = f.Start();
        QVERIFY(w.TimerActive(pz::TIMER_MONITOR));
        QVERIFY(w.TimerActive(pz::TIMER_CLOCK_START));
        QVERIFY(!w.TimerActive(pz::TIMER_AUTOPLAY));
        w.SetTimer(pz::TIMER_HINT_WAIT, 20);
        QVERIFY(w.TimerActive(pz::TIMER_HINT_WAIT));
        w.KillTimer(pz::TIMER_HINT_WAIT);
        QVERIFY(!w.TimerActive(pz::TIMER_HINT_WAIT));
        w.KillTimer(999);  // never armed: nothing happens
    }

private:
    static QStringList Captions(CBaseTemplateDlg& w) {
        QStringList captions;
        for (int id : {1017, 1018, 1019}) captions << static_cast<QPushButton*>(w.Control(id))->text();
        return captions;
    }
    static void Click(CBaseTemplateDlg& w, int id) { static_cast<QPushButton*>(w.Control(id))->click(); }
    static QList<int> Ids(QMenu* menu) {
        QList<int> ids;
        for (QAction* action : menu->actions()) ids << (action->isSeparator() ? 0 : action->data().toInt());
        return ids;
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_widget_test.moc"
