// The bitmap buttons: the face each state shows, and a press dragged off the button.
#include <QtTest>

#include "app/bitmap_btn.h"

using pz::CBitmapBtn;

class BitmapBtnTest : public QObject {
    Q_OBJECT
private slots:
    void faceFollowsTheState() {
        QWidget parent;
        auto* button = new CBitmapBtn("AutoPlay", &parent);
        button->setGeometry(10, 10, 108, 31);
        button->LoadBitmaps(150, 151, 152, 164);
        QCOMPARE(button->FaceIds(), (std::array<int, 4>{150, 151, 152, 164}));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        QCOMPARE(button->CurrentFace(), CBitmapBtn::NORMAL);
        button->setEnabled(false);
        QCOMPARE(button->CurrentFace(), CBitmapBtn::DISABLED);
        button->setEnabled(true);
        button->setDown(true);
        QCOMPARE(button->CurrentFace(), CBitmapBtn::PRESSED);
        button->setDown(false);
    }

    void pressDraggedOffShowsNormalAndDoesNotClick() {
        QWidget parent;
        parent.resize(300, 100);
        auto* button = new CBitmapBtn("Play Hint", &parent);
        button->setGeometry(10, 10, 108, 31);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy clicked(button, &QPushButton::clicked);

        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(button->CurrentFace(), CBitmapBtn::PRESSED);
        QTest::mouseMove(button, QPoint(250, 60));  // off the button, still held
        QVERIFY(!button->isDown());
        QVERIFY(button->CurrentFace() != CBitmapBtn::PRESSED);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(250, 60));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(button->CurrentFace(), CBitmapBtn::NORMAL);
    }

    void reloadingFacesForgetsTheHover() {
        QWidget parent;
        auto* button = new CBitmapBtn("Collapse", &parent);
        button->resize(108, 31);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button, &enter);
        QVERIFY(button->IsHover());
        QCOMPARE(button->CurrentFace(), CBitmapBtn::HOVER);
        button->LoadBitmaps(141, 142, 143, 161);
        QVERIFY(!button->IsHover());
    }
};

QTEST_MAIN(BitmapBtnTest)
#include "bitmap_btn_widget_test.moc"
