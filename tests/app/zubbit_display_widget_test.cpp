// The board display: which picture it shows, where the board lands, and the rhythm of the
// hint marks.
#include <QtTest>

#include "app/zubbit_display.h"

using namespace pz;

namespace {

constexpr uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

Bitmap Solid(int w, int h, uint32_t colour) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, colour);
    return b;
}

uint32_t At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffffu; }

// Everything the display reads, in one place.
struct DisplayFixture {
    BoardPictures pictures;
    DiscoveryState discovery;
    SharedValues shared;
    EngineState engine;
    AppSettings settings;
    ZubbitDisplay display{pictures, discovery, shared, engine, settings};

    DisplayFixture() { display.resize(137, 172); }
    // One monitor tick's worth: a new frame, drawn.
    QImage Tick(const std::string& state = BlankGameState) {
        display.SetGameState(state);
        return Draw();
    }
    QImage Draw() {
        display.grab();
        return display.Frame();
    }
};

// The 23 x 23 square where a mark at p is drawn differs from the same frame without marks.
bool MarkShown(const QImage& frame, const QImage& plain, Point p) {
    for (int y = p.y - 12; y < p.y + 11; ++y)
        for (int x = p.x - 12; x < p.x + 11; ++x)
            if (frame.pixel(x, y) != plain.pixel(x, y)) return true;
    return false;
}

}  // namespace

class ZubbitDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void firstElementPictureWins() {
        DisplayFixture f;
        f.pictures.regionImages[2].Attach(Solid(10, 10, RED));
        f.pictures.regionImages[5].Attach(Solid(10, 10, GREEN));
        f.pictures.boardImage.Attach(Solid(50, 50, BLUE));
        f.pictures.boardImageRect = {0, 0, 49, 49};
        std::string state = BlankGameState;
        state[2] = state[5] = 'X';
        const QImage frame = f.Tick(state);
        QCOMPARE(At(frame, 85, 35), RED);  // element 2 at (80, 30)
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                QVERIFY(At(frame, x, y) != GREEN);
                QVERIFY(At(frame, x, y) != BLUE);
            }
    }

    void boardPictureWithoutElement_data() {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("300 x 250 shrinks to 135 x 120") << Rect{0, 0, 299, 249} << QSize(135, 120);
        QTest::newRow("100 x 100 keeps its size") << Rect{0, 0, 99, 99} << QSize(100, 100);
    }
    void boardPictureWithoutElement() {
        QFETCH(Rect, rect);
        QFETCH(QSize, drawn);
        DisplayFixture f;
        f.pictures.boardImage.Attach(Solid(rect.right + 1, rect.bottom + 1, BLUE));
        f.pictures.boardImageRect = rect;
        std::string state = BlankGameState;
        state[15] = 'X';  // positions past 11 have no picture
        const QImage frame = f.Tick(state);
        QCOMPARE(At(frame, 1, 44), BLUE);
        QCOMPARE(At(frame, drawn.width(), 43 + drawn.height()), BLUE);
        QVERIFY(At(frame, drawn.width() + 1, 44) != BLUE);
        QVERIFY(At(frame, 1, 44 + drawn.height()) != BLUE);
    }

    void nothingButSkinBeforeAnyState() {
        DisplayFixture f;
        f.pictures.boardImage.Attach(Solid(50, 50, BLUE));
        f.pictures.boardImageRect = {0, 0, 49, 49};
        QVERIFY(At(f.Draw(), 10, 50) != BLUE);
    }

    void marksBlinkAtTheFrameRhythm_data() {
        QTest::addColumn<bool>("alwaysHint");
        QTest::addColumn<QString>("shown");  // frames 1 to 9 after SetMarks
        QTest::newRow("AlwaysHint: 1, 3, 5, 7, then gone") << true << "X.X.X.X..";
        QTest::newRow("without AlwaysHint: once") << false << "X........";
    }
    void marksBlinkAtTheFrameRhythm() {
        QFETCH(bool, alwaysHint);
        QFETCH(QString, shown);
        DisplayFixture f;
        f.settings.AlwaysHint = alwaysHint;
        const QImage plain = f.Tick();
        f.display.SetMarks({3});
        QCOMPARE(f.display.Marks()[0], (Point{80, 30}));
        QString seen;
        for (int frame = 1; frame <= 9; ++frame) {
            const QImage image = frame == 1 ? f.Draw() : f.Tick();
            seen += MarkShown(image, plain, {80, 30}) ? 'X' : '.';
        }
        QCOMPARE(seen, shown);
    }

    void sameMarksKeepThePhase() {
        DisplayFixture f;
        const QImage plain = f.Tick();
        f.display.SetMarks({0});
        QVERIFY(MarkShown(f.Draw(), plain, {35, 30}));
        f.display.SetMarks({0});  // the same mark: this frame may hide it
        QVERIFY(!MarkShown(f.Draw(), plain, {35, 30}));
        f.display.SetMarks({4});  // a new mark shows at once
        QVERIFY(MarkShown(f.Draw(), plain, {80, 30}));
    }

    void playWordMarkIsTheSearchPointOnTheMiniature() {
        DisplayFixture f;
        f.pictures.boardImageRect = {0, 0, 299, 249};
        f.engine.searchResult = SearchResult{150, 125};
        f.display.SetMarks({PLAY_SELECTED_WORD});
        QCOMPARE(f.display.Marks()[0], (Point{68, 66}));  // 150 x 0.45 + 1, 125 x 0.48 + 6
        f.engine.searchResult = NO_WORDS;
        f.display.SetMarks({PLAY_SELECTED_WORD});
        QCOMPARE(f.display.Marks()[0], ZubbitDisplay::NO_MARK);
        f.display.SetMarks({});
        QCOMPARE(f.display.Marks()[0], ZubbitDisplay::NO_MARK);
    }

    void playWordMarkSitsOnTheFirstTileOfTheTracedWord() {
        DisplayFixture f;
        f.pictures.boardImageRect = {0, 0, 299, 249};
        f.pictures.cellCentres.assign(56, Point{0, 0});
        f.pictures.cellCentres[9] = {150, 125};
        f.shared.tracedPath = {9, 10};
        f.engine.searchResult = FOUND_WORDS;
        f.display.SetMarks({PLAY_SELECTED_WORD});
        // Where the path's number 1 goes: 150 x 0.45 + 1, 125 x 0.48 + 6 + 37.
        QCOMPARE(f.display.Marks()[0], (Point{68, 103}));
    }

    void pathNumbersOnlyOnTheBoardWithAlwaysHint() {
        DisplayFixture f;
        f.pictures.boardImageRect = {0, 0, 299, 249};
        f.pictures.cellCentres.assign(56, Point{150, 125});
        f.shared.tracedPath = {7};
        const QImage plain = f.Tick();
        f.discovery.screenKind = SCREEN_BOARD;
        const QImage numbered = f.Tick();
        QVERIFY(numbered != plain);
        f.settings.AlwaysHint = false;
        QCOMPARE(f.Tick(), plain);
    }
};

QTEST_MAIN(ZubbitDisplayTest)
#include "zubbit_display_widget_test.moc"
