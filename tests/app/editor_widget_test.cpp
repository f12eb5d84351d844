// The dictionary editor on a real engine and real word files in a temporary folder.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/code_page_text.h"
#include "app/dialog_layout.h"
#include "app/dictionary_editor.h"
#include "app/editor_button.h"
#include "app/qt_bitmap.h"
#include "engine/code_page.h"
#include "engine/dictionary.h"
#include "imaging/resources.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

using pz::DictionaryEditor;
using pz::test::TempDir;

namespace {

// Mixed case, duplicates, short words, an apostrophe and a Windows-1252 accented letter.
const char* const WORDS =
    "cat\r\nCatalog\r\ncar\r\nca\r\ncaf\xE9\r\ndon't\r\nCAB\r\nzebra\r\nscat\r\ncat\r\n"
    "cart\r\nCar\r\nox\r\nzygote\r\n";

// The editor's hits by the literal rule: every word of 3 letters or more whose lower-case
// copy begins with the typed text, sorted ignoring case.
std::vector<std::string> ExpectedHits(const pz::EngineState& state, const std::string& typed) {
    std::vector<std::string> hits;
    pz::ForEachWord(state.wordBuffer, state.wordBufferSize, [&](std::uint32_t, std::string_view word) {
        std::string lower(word);
        for (char& c : lower) c = static_cast<char>(pz::ToLower(static_cast<unsigned char>(c)));
        if (word.size() >= 3 && lower.rfind(typed, 0) == 0) hits.emplace_back(word);
    });
    auto lowered = [](std::string s) {
        for (char& c : s) c = static_cast<char>(pz::ToLower(static_cast<unsigned char>(c)));
        return s;
    };
    std::stable_sort(hits.begin(), hits.end(), [&](const std::string& a, const std::string& b) {
        return lowered(a) != lowered(b) ? lowered(a) < lowered(b) : a < b;
    });
    return hits;
}

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::string wordFile;
    pz::AppSettings settings;
    std::unique_ptr<pz::CConfig> config;
    pz::SharedValues shared;
    std::unique_ptr<pz::Engine> engine;
    std::unique_ptr<DictionaryEditor> editor;

    // The engine loads the word file at its next analysis, as the main window's tick does.
    void Reload() {
        engine->Analyse(pz::BlankGameState);
        engine->WaitIdle();
    }
    void Open() {
        editor = std::make_unique<DictionaryEditor>(*engine, settings, *config);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QVERIFY(Word()->hasFocus());
    }
    QLineEdit* Word() const { return pz::FindControl<QLineEdit>(editor.get(), DictionaryEditor::ID_WORD); }
    QListView* List() const { return pz::FindControl<QListView>(editor.get(), DictionaryEditor::ID_RESULTS); }
    QAbstractButton* Button(int id) const { return pz::FindControl<QAbstractButton>(editor.get(), id); }
    // Key by key, as the user types; QTest::keyClicks knows no accented letters.
    void Type(const QString& text) {
        Word()->clear();
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, Word(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> words;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            words.push_back(pz::ToCodePage(List()->model()->index(row, 0).data().toString()));
        return words;
    }
    void Select(const std::string& word) {
        auto words = Listed();
        auto at = std::find(words.begin(), words.end(), word);
        QVERIFY(at != words.end());
        List()->setCurrentIndex(List()->model()->index(int(at - words.begin()), 0));
    }
    QString Status() const { return editor->StatusText(); }
    std::string FileBytes() const { return TempDir::Read(wordFile); }
    bool FileEndsWith(const std::string& tail) const {
        std::string bytes = FileBytes();
        return bytes.size() >= tail.size() && bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
    }
    // Over the dialog's bare background and over a control.
    void MoveMouse(bool overControl) {
        QPoint at = overControl ? Word()->geometry().center() : QPoint(2, editor->height() - 2);
        QCOMPARE(editor->childAt(at) != nullptr, overControl);
        QTest::mouseMove(editor.get(), at);
    }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        wordFile = dir->Write("words.dat", WORDS);
        settings = pz::AppSettings{};
        settings.Dictionary = wordFile;
        config = std::make_unique<pz::CConfig>(dir->File("Mobrix.ini"));
        shared.settingsChanged = false;
        engine = std::make_unique<pz::Engine>(settings, shared);
        Reload();
        QVERIFY(engine->State().dictionaryLoaded);
        Open();
    }
    void cleanup() {
        editor.reset();
        engine.reset();
        dir.reset();
    }

    void opensReadyWithThePathOfTheWordFileInUse() {
        QCOMPARE(Status(), QStringLiteral("Ready"));
        QCOMPARE(pz::FindControl<QLabel>(editor.get(), DictionaryEditor::ID_PATH)->toolTip(),
                 QString::fromStdString(wordFile));
        QVERIFY(editor->StatusRect().isValid());
    }

    void searchListsWhatTheWordWalkFinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ca") << "ca";
        QTest::newRow("c") << "c";
        QTest::newRow("cat") << "cat";
        QTest::newRow("capitals match nothing") << "Ca";
        QTest::newRow("two-letter words are never listed") << "ox";
        QTest::newRow("accented") << QString::fromUtf8("café");
        QTest::newRow("apostrophe splits") << "don";
        QTest::newRow("one hit") << "zeb";
        QTest::newRow("no hit") << "qq";
    }
    void searchListsWhatTheWordWalkFinds() {
        QFETCH(QString, typed);
        Type(typed);
        std::vector<std::string> expected = ExpectedHits(engine->State(), pz::ToCodePage(typed));
        QCOMPARE(Listed(), expected);
        // A single hit is selected, ready for Remove.
        QCOMPARE(List()->selectionModel()->hasSelection(), expected.size() == 1);
    }

    void clearingTheFieldKeepsTheLastResults() {
        Type("zy");
        QCOMPARE(Listed(), std::vector<std::string>{"zygote"});
        Word()->clear();
        QCOMPARE(Listed(), std::vector<std::string>{"zygote"});
    }

    void addRefusesShortLongAndListedWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::newRow("two letters") << "zz" << "3 to 20 letter words only";
        QTest::newRow("21 letters") << "abcdefghijklmnopqrstu" << "3 to 20 letter words only";
        QTest::newRow("listed") << "cat" << "cat - Already in dictionary";
        QTest::newRow("listed in other case") << "cab" << "cab - Already in dictionary";
    }
    void addRefusesShortLongAndListedWords() {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        Type(typed);
        Button(DictionaryEditor::ID_ADD)->click();
        QCOMPARE(Status(), status);
        QCOMPARE(FileBytes(), std::string(WORDS));
        QVERIFY(engine->State().dictionaryLoaded);
    }

    void addStoresTheWordAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("20 letters") << "abcdefghijklmnopqrst";
        QTest::newRow("three letters") << "gnu";
        QTest::newRow("with a space") << "ice cream";
        QTest::newRow("accented") << QString::fromUtf8("crème");
    }
    void addStoresTheWordAsTyped() {
        QFETCH(QString, typed);
        Type(typed);
        Button(DictionaryEditor::ID_ADD)->click();
        QCOMPARE(Status(), "Added - " + typed);
        QVERIFY(FileEndsWith(pz::ToCodePage(typed) + "\r\n"));
        std::vector<std::string> listed = Listed();
        QVERIFY(std::find(listed.begin(), listed.end(), pz::ToCodePage(typed)) != listed.end());
    }

    void addedWordIsFoundOnceTheEngineHasReloaded() {
        Type("quokka");
        Button(DictionaryEditor::ID_ADD)->click();
        QCOMPARE(Status(), QStringLiteral("Added - quokka"));
        QVERIFY(!engine->State().dictionaryLoaded);
        // Until the engine reloads, searching, adding and removing do nothing.
        Type("zy");
        QCOMPARE(Listed(), std::vector<std::string>{"quokka"});
        Button(DictionaryEditor::ID_REMOVE)->click();
        QCOMPARE(Status(), QStringLiteral("Added - quokka"));

        Reload();
        Type("quo");
        QCOMPARE(Listed(), std::vector<std::string>{"quokka"});
        Type("cat");
        QCOMPARE(Listed(), (std::vector<std::string>{"cat", "cat", "Catalog"}));
    }

    void removeErasesEveryCopyFromTheFileAndTheList() {
        Type("ca");
        Select("cat");
        Button(DictionaryEditor::ID_REMOVE)->click();
        QCOMPARE(Status(), QStringLiteral("Removed - cat"));
        QCOMPARE(Listed(), ExpectedHits(engine->State(), "ca"));
        std::vector<std::string> listed = Listed();
        QVERIFY(std::find(listed.begin(), listed.end(), "cat") == listed.end());
        QVERIFY(FileBytes().find("\r\ncat\r\n") == std::string::npos);
        QVERIFY(FileBytes().rfind("cat", 0) != 0);
        QVERIFY(FileBytes().find("scat\r\n") != std::string::npos);
    }

    void removeNeedsASelectedWordThatIsInTheDictionary() {
        Type("zyg");  // one hit, selected
        List()->clearSelection();
        Button(DictionaryEditor::ID_REMOVE)->click();
        QCOMPARE(Status(), QStringLiteral("Select a word to remove"));

        Select("zygote");
        QVERIFY(engine->RemoveWord("zygote"));  // gone from the buffer behind the list's back
        Button(DictionaryEditor::ID_REMOVE)->click();
        QCOMPARE(Status(), QStringLiteral("zygote - not in dictionary"));
    }

    void hiddenSaveReportsTheOutcome() {
        Button(DictionaryEditor::ID_SAVE)->click();
        QCOMPARE(Status(), QStringLiteral("Dictionary saved"));
        std::filesystem::remove(wordFile);
        std::filesystem::create_directory(wordFile);  // a folder cannot be written as a file
        Button(DictionaryEditor::ID_SAVE)->click();
        QCOMPARE(Status(), QStringLiteral("Dictionary NOT saved"));
    }

    void unwritableWordFileKeepsTheOldFile_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }
    void unwritableWordFileKeepsTheOldFile() {
        QFETCH(bool, readOnlyFolder);
        Type("newt");
        if (!readOnlyFolder) {
            std::filesystem::permissions(wordFile, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
            Button(DictionaryEditor::ID_ADD)->click();
            QCOMPARE(Status(), QStringLiteral("Word not added - save error"));
        } else {
            pz::test::MakeReadOnly(dir->Path());
            std::optional<bool> refused = pz::test::RunInChild([&] {
                Button(DictionaryEditor::ID_ADD)->click();
                return Status() == QStringLiteral("Word not added - save error");
            }, 60, true);
            QCOMPARE(refused, std::optional<bool>(true));
        }
        QCOMPARE(FileBytes(), std::string(WORDS));
    }

    void removeThatCannotBeSavedSaysSo() {
        std::filesystem::permissions(wordFile, std::filesystem::perms::owner_read);
        Type("zyg");
        Button(DictionaryEditor::ID_REMOVE)->click();
        QCOMPARE(Status(), QStringLiteral("Word not removed - save error"));
        QCOMPARE(FileBytes(), std::string(WORDS));
    }

    void choosingTheSameFileKeepsTheDictionaryLoaded() {
        Type("ca");
        QString asked;
        editor->SetFileChooser([&](QWidget*, const pz::FileQuery& query) {
            asked = query.filter;
            return QString::fromStdString(wordFile);
        });
        Button(DictionaryEditor::ID_BROWSE)->click();
        QVERIFY(asked.contains("*.dat") && asked.contains("*.txt"));
        QVERIFY(engine->State().dictionaryLoaded);
        QCOMPARE(Status(), QStringLiteral("Ready"));
        QVERIFY(Listed().empty());
        QVERIFY(Word()->text().isEmpty());
        QCOMPARE(config->GetString("GENERAL", "Dictionary:", ""), wordFile);
    }

    void choosingAnotherFileUnloadsAndUsesIt() {
        std::string other = dir->Write("other.txt", "narwhal\nnarrow\n");
        editor->SetFileChooser([&](QWidget*, const pz::FileQuery&) { return QString::fromStdString(other); });
        Button(DictionaryEditor::ID_BROWSE)->click();
        QVERIFY(!engine->State().dictionaryLoaded);
        QCOMPARE(Status(), QStringLiteral("Ready"));
        QCOMPARE(settings.Dictionary, other);
        QCOMPARE(config->GetString("GENERAL", "Dictionary:", ""), other);
        QCOMPARE(pz::FindControl<QLabel>(editor.get(), DictionaryEditor::ID_PATH)->toolTip(),
                 QString::fromStdString(other));
        Reload();
        Type("nar");
        QCOMPARE(Listed(), (std::vector<std::string>{"narrow", "narwhal"}));
    }

    void cancelledBrowseChangesNothing() {
        Type("ca");
        editor->SetFileChooser([](QWidget*, const pz::FileQuery&) { return QString(); });
        Button(DictionaryEditor::ID_BROWSE)->click();
        QVERIFY(engine->State().dictionaryLoaded);
        QCOMPARE(Listed(), ExpectedHits(engine->State(), "ca"));
        QCOMPARE(settings.Dictionary, wordFile);
    }

    void missingWordFileShowsOnMouseMove() {
        std::string missing = dir->File("gone.dat");
        editor->SetFileChooser([&](QWidget*, const pz::FileQuery&) { return QString::fromStdString(missing); });
        Button(DictionaryEditor::ID_BROWSE)->click();
        Reload();
        QVERIFY(engine->State().dictionaryMissing);
        for (bool overControl : {false, true}) {
            Open();
            QCOMPARE(Status(), QStringLiteral("Ready"));
            MoveMouse(overControl);
            QCOMPARE(Status(), QStringLiteral("Dictionary missing"));
        }
        Type("ca");
        QVERIFY(Listed().empty());
        Button(DictionaryEditor::ID_ADD)->click();
        QCOMPARE(Status(), QStringLiteral("Dictionary missing"));
        QVERIFY(!std::filesystem::exists(missing));
    }

    void binaryJunkLoadsAsTheLetterRunsItHolds() {
        static const char JUNK[] = "\x00\x01zebu\x7F\x80\x81" "ab\x00zebrafish\x1B[31m\xD7zeal\xF7";
        std::string junk(JUNK, sizeof JUNK - 1);
        std::string path = dir->Write("junk.dat", junk);
        editor->SetFileChooser([&](QWidget*, const pz::FileQuery&) { return QString::fromStdString(path); });
        Button(DictionaryEditor::ID_BROWSE)->click();
        Reload();
        QVERIFY(engine->State().dictionaryLoaded);
        Type("zeb");
        QCOMPARE(Listed(), (std::vector<std::string>{"zebrafish", "zebu"}));
    }

    // PZ_SCREENSHOT_DIR=docs bin/pz_editor_widget_test screenshot (on a display) saves editor.png.
    void screenshot() {
        QString folder = qEnvironmentVariable("PZ_SCREENSHOT_DIR");
        if (folder.isEmpty()) QSKIP("PZ_SCREENSHOT_DIR is not set");
        Type("cargo");
        Button(DictionaryEditor::ID_ADD)->click();
        Reload();
        Type("ca");
        QTest::qWait(50);
        QVERIFY(editor->grab().save(folder + "/editor.png"));
    }

    void buttonsShowNormalPressedAndHotFrames() {
        auto* add = qobject_cast<pz::EditorButton*>(Button(DictionaryEditor::ID_ADD));
        QVERIFY(add);
        QCOMPARE(add->ShownFrame(), pz::EditorButton::NORMAL);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), add->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(add, &enter);
        QCOMPARE(add->ShownFrame(), pz::EditorButton::HOT);
        add->setDown(true);
        QCOMPARE(add->ShownFrame(), pz::EditorButton::PRESSED);
        add->setDown(false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(add, &leave);
        QCOMPARE(add->ShownFrame(), pz::EditorButton::NORMAL);
    }

    void buttonsDrawTheFramesOfTheirStrips() {
        auto* add = qobject_cast<pz::EditorButton*>(Button(DictionaryEditor::ID_ADD));
        QImage strip = pz::ToQImage(pz::LoadResourceBitmap(178));
        if (!add->HasStrip() || strip.isNull()) QSKIP("the button strips are not built in yet");
        const QRect frame(0, 0, 23, 21);
        auto shown = [&] { return add->grab(frame).toImage().convertToFormat(QImage::Format_RGB32); };
        QCOMPARE(shown(), strip.copy(frame));
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), add->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(add, &enter);
        QCOMPARE(shown(), strip.copy(frame.translated(0, 2 * frame.height())));
        add->setDown(true);
        QCOMPARE(shown(), strip.copy(frame.translated(0, frame.height())));
    }
};

QTEST_MAIN(EditorTest)
#include "editor_widget_test.moc"
