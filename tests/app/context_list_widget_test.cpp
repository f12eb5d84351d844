// The word list: it mirrors the shared list, and its context menu opens only on an item.
#include <QtTest>

#include "app/context_list.h"

using pz::contextList;
using pz::WordList;

namespace {

struct ListFixture {
    WordList words;
    bool locked = false;
    QWidget window;
    contextList* list = new contextList(words, [this] { return locked; }, &window);

    explicit ListFixture(std::initializer_list<const char*> entries) {
        for (const char* word : entries) words.Insert(-1, word);
        list->setGeometry(0, 0, 72, 143);
        list->Refresh();
        window.show();
    }
    QPoint RowCentre(int row) const { return list->visualRect(list->model()->index(row, 0)).center(); }
};

}  // namespace

class ContextListTest : public QObject {
    Q_OBJECT
private slots:
    void hitTest() {
        ListFixture f{"able", "bake", "cake"};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QCOMPARE(f.list->ItemAt(f.RowCentre(0)), 0);
        QCOMPARE(f.list->ItemAt(f.RowCentre(2)), 2);
        const QPoint below = f.RowCentre(2) + QPoint(0, 40);
        QCOMPARE(f.list->ItemAt(below), -1);
        QCOMPARE(f.list->ItemAt(QPoint(-5, 5)), -1);
    }

    void rightClickBelowTheItemsDoesNothing() {
        ListFixture f{"able", "bake"};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.words.Select(0);
        f.list->Refresh();
        f.list->ShowContextMenu(f.RowCentre(1) + QPoint(0, 60));
        QVERIFY(!f.list->ContextMenu().isVisible());
        QCOMPARE(f.words.Selection(), 0);
    }

    void rightClickOnAnItemSelectsItQuietlyAndShowsTheMenu() {
        ListFixture f{"able", "bake"};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy selected(f.list, &contextList::wordSelected);
        f.list->ShowContextMenu(f.RowCentre(1));
        QCOMPARE(f.words.Selection(), 1);
        QCOMPARE(selected.count(), 0);
        QTRY_VERIFY(f.list->ContextMenu().isVisible());
        QCOMPARE(f.list->ContextMenu().title(), QString("Definintion"));
        QSignalSpy chosen(f.list, &contextList::commandChosen);
        f.list->ContextMenu().actions()[1]->trigger();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen[0][0].toInt(), pz::ID_REMOVE_WORD);
        f.list->ContextMenu().close();
    }

    void userClickSelectsInTheSharedList() {
        ListFixture f{"able", "bake", "cake"};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QSignalSpy selected(f.list, &contextList::wordSelected);
        QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.RowCentre(2));
        QCOMPARE(f.words.Selection(), 2);
        QCOMPARE(selected.count(), 1);
    }

    void whileTheWorkerOwnsTheListClicksSelectNothing() {
        ListFixture f{"able", "bake"};
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.locked = true;
        QSignalSpy selected(f.list, &contextList::wordSelected);
        QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.RowCentre(1));
        f.list->ShowContextMenu(f.RowCentre(1));
        QCOMPARE(f.words.Selection(), -1);
        QCOMPARE(selected.count(), 0);
        QVERIFY(!f.list->ContextMenu().isVisible());
    }

    void refreshFollowsTheSharedList() {
        ListFixture f{"able"};
        f.words.Clear();
        for (const char* word : {"quit", "zest"}) f.words.Insert(-1, word);
        f.words.Select(1);
        f.list->Refresh();
        QCOMPARE(f.list->model()->rowCount(), 2);
        QCOMPARE(f.list->model()->index(1, 0).data().toString(), QString("zest"));
        QCOMPARE(f.list->currentIndex().row(), 1);
        f.words.Select(-1);
        f.list->Refresh();
        QVERIFY(!f.list->selectionModel()->hasSelection());
    }
};

QTEST_MAIN(ContextListTest)
#include "context_list_widget_test.moc"
