// Benchmarks of the program's dialogs: the dictionary editor's search as you type on a
// word list of 650,000 words, one keystroke's search and list refresh per iteration.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <cstdlib>
#include <memory>

#include "app/dialog_layout.h"
#include "app/dictionary_editor.h"
#include "app/editor_search.h"
#include "tests/support/temp_dir.h"

namespace pz {
namespace {

const char* const LARGE_WORD_FILE = "/usr/share/dict/american-english-insane";

// The dialogs need an application object; the benchmark runs without a display.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "plinket-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The engine with the large list loaded and an editor open on it, made once.
struct EditorOnLargeList {
    test::TempDir dir;
    CConfig config{dir.File("Mobrix.ini")};
    AppSettings settings;
    SharedValues shared;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DictionaryEditor> editor;
    QLineEdit* word = nullptr;
    QListView* list = nullptr;

    EditorOnLargeList() {
        settings.Dictionary = LARGE_WORD_FILE;
        engine = std::make_unique<Engine>(settings, shared);
        engine->Analyse(BlankGameState);
        engine->WaitIdle();
        editor = std::make_unique<DictionaryEditor>(*engine, settings, config);
        editor->show();
        editor->activateWindow();
        word = FindControl<QLineEdit>(editor.get(), DictionaryEditor::ID_WORD);
        list = FindControl<QListView>(editor.get(), DictionaryEditor::ID_RESULTS);
        for (int i = 0; i < 100 && !word->hasFocus(); ++i) QApplication::processEvents();
    }
    bool Ready() const { return engine->State().dictionaryLoaded && word->hasFocus(); }
};

EditorOnLargeList* Editor() {
    EnsureApplication();
    static auto fixture = std::make_unique<EditorOnLargeList>();
    return fixture->Ready() ? fixture.get() : nullptr;
}

void BM_EditorSearch(benchmark::State& state, const char* prefix) {
    EditorOnLargeList* f = Editor();
    if (!f) return state.SkipWithError("the large word list could not be loaded or focused");
    f->word->setText(QStringLiteral("x"));  // the first search sorts the list once
    for (auto _ : state) {
        state.PauseTiming();
        f->word->clear();  // an empty field searches nothing
        state.ResumeTiming();
        f->word->setText(QString::fromLatin1(prefix));
        f->list->viewport()->repaint();
    }
    state.counters["hits"] = f->list->model()->rowCount();
}
BENCHMARK_CAPTURE(BM_EditorSearch, a, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSearch, ca, "ca")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorSearch, zy, "zy")->Unit(benchmark::kMillisecond);

// The one-time sort behind the first keystroke after each load of the word file.
void BM_EditorSearchIndex(benchmark::State& state) {
    EditorOnLargeList* f = Editor();
    if (!f) return state.SkipWithError("the large word list could not be loaded");
    const EngineState& engine = f->engine->State();
    EditorWordIndex index;
    for (auto _ : state) index.Build(engine.wordBuffer, engine.wordBufferSize);
}
BENCHMARK(BM_EditorSearchIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pz
