// The about box's two painted links: where the hand cursor shows and what a click opens.
#include <QLabel>
#include <QtTest>

#include "app/about_dlg.h"

using pz::CAboutDlg;

class AboutTest : public QObject {
    Q_OBJECT

    static QLabel* LabelWithText(const CAboutDlg& dialog, const QString& text) {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == text) return label;
        return nullptr;
    }

private slots:
    void linksReactOnlyInsideTheirAreas_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("hand");
        QTest::addColumn<QString>("opened");
        QTest::newRow("web-site link") << "web" << true << "https://www.plinket.example/";
        QTest::newRow("support link") << "support" << true
                                      << "https://www.plinket.example/contact-support.php";
        QTest::newRow("web link's top-left pixel") << "web corner" << true << "https://www.plinket.example/";
        QTest::newRow("just left of the web link") << "left of web" << false << "";
        QTest::newRow("between the links") << "between" << false << "";
        QTest::newRow("Contact label") << "Contact" << false << "";
        QTest::newRow("Website label") << "Website" << false << "";
        QTest::newRow("below the links") << "below" << false << "";
    }
    void linksReactOnlyInsideTheirAreas() {
        QFETCH(QString, where);
        QFETCH(bool, hand);
        QFETCH(QString, opened);
        CAboutDlg dialog;
        QStringList urls;
        dialog.SetUrlOpener([&](const QUrl& url) { urls << url.toString(); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QRect web = dialog.WebLinkRect(), support = dialog.SupportLinkRect();
        QVERIFY(support.right() < web.left());
        QPoint at;
        if (where == "web") at = web.center();
        if (where == "support") at = support.center();
        if (where == "web corner") at = web.topLeft();
        if (where == "left of web") at = QPoint(web.left() - 1, web.center().y());
        if (where == "between") at = QPoint((support.right() + web.left()) / 2, web.center().y());
        if (where == "below") at = QPoint(web.center().x(), web.bottom() + 1);
        if (QLabel* label = LabelWithText(dialog, where)) at = label->geometry().center();
        QVERIFY(!at.isNull());

        QTest::mouseMove(&dialog, web.center());  // start from a hand, to see it go
        QTest::mouseMove(&dialog, at);
        QWidget* under = dialog.childAt(at) ? dialog.childAt(at) : &dialog;
        QCOMPARE(under->cursor().shape() == Qt::PointingHandCursor, hand);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, at));
        QCOMPARE(urls, opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    // PZ_SCREENSHOT_DIR=docs bin/pz_about_widget_test screenshot (on a display) saves about.png.
    void screenshot() {
        QString folder = qEnvironmentVariable("PZ_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("PZ_SCREENSHOT_DIR is not set");
        CAboutDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(folder + "/about.png"));
    }

    void rightClickOpensNothing() {
        CAboutDlg dialog;
        QStringList urls;
        dialog.SetUrlOpener([&](const QUrl& url) { urls << url.toString(); });
        dialog.show();
        QTest::mouseClick(&dialog, Qt::RightButton, {}, dialog.WebLinkRect().center());
        QVERIFY(urls.isEmpty());
    }
};

QTEST_MAIN(AboutTest)
#include "about_widget_test.moc"
