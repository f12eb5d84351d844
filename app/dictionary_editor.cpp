#include "app/dictionary_editor.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>

#include "app/code_page_text.h"
#include "app/dialog_layout.h"
#include "app/editor_button.h"

namespace pz {

namespace {

constexpr int MIN_WORD = 3;
constexpr int MAX_WORD = 20;

// The button strips and their frame sizes in pixels.
constexpr std::uint16_t SEARCH_STRIP = 177;
constexpr std::uint16_t ADD_STRIP = 178;
constexpr std::uint16_t BROWSE_STRIP = 179;
constexpr std::uint16_t REMOVE_STRIP = 180;
constexpr QSize BROWSE_FRAME(59, 13);
constexpr QSize SMALL_FRAME(23, 21);

// The file's full path as the file system spells it.
std::string AbsolutePath(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

QString Message(const char* format, const std::string& word) {
    return QString::fromLatin1(format).arg(FromCodePage(word));
}

}  // namespace

DictionaryEditor::DictionaryEditor(Engine& engine, AppSettings& settings, const CConfig& config,
                                   QWidget* parent)
    : QDialog(parent), engine_(engine), settings_(settings), config_(config) {
    setWindowTitle(QStringLiteral("Edit dictionary"));
    setFont(DialogFont());
    setFixedSize(DialogSize(207, 120));
    BuildControls();
    SetStatus(QStringLiteral("Ready"));
    ShowPath(AbsolutePath(QFile::decodeName(engine_.DictionaryFilePath().c_str())));
    word_->setFocus();
    // The status line reports a missing word file on any mouse move over the dialog.
    QList<QWidget*> watched = findChildren<QWidget*>();
    watched.append(this);
    for (QWidget* widget : watched) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

void DictionaryEditor::BuildControls() {
    // The group box first, so that the controls drawn over it stay in front.
    Place(new QGroupBox(QStringLiteral("Search"), this), DialogRect(4, 46, 106, 50));
    Place(new QLabel(QStringLiteral("Dictionary File in use:"), this), DialogRect(8, 7, 71, 11));

    path_ = Place(new QLabel(this), DialogRect(7, 18, 193, 20), ID_PATH);
    path_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    path_->setWordWrap(true);
    path_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    word_ = Place(new QLineEdit(this), DialogRect(6, 54, 100, 14), ID_WORD);
    connect(word_, &QLineEdit::textChanged, this, [this] {
        if (searchEnabled_) SearchWords();
    });

    list_ = Place(new QListView(this), DialogRect(116, 49, 84, 47), ID_RESULTS);
    list_->setModel(&results_);
    list_->setUniformItemSizes(true);  // tens of thousands of rows lay out at once
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* done = Place(new QPushButton(QStringLiteral("Done"), this), DialogRect(38, 70, 32, 14), ID_DONE);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* browse = Place(new EditorButton(BROWSE_STRIP, BROWSE_FRAME, QStringLiteral("Browse"), this),
                         DialogRect(92, 8, 41, 10), ID_BROWSE);
    connect(browse, &QAbstractButton::clicked, this, &DictionaryEditor::OnBrowseClicked);
    auto* add = Place(new EditorButton(ADD_STRIP, SMALL_FRAME, QStringLiteral("+"), this),
                      DialogRect(7, 70, 17, 15), ID_ADD);
    connect(add, &QAbstractButton::clicked, this, &DictionaryEditor::OnAddClicked);
    auto* remove = Place(new EditorButton(REMOVE_STRIP, SMALL_FRAME, QStringLiteral("-"), this),
                         DialogRect(82, 70, 17, 15), ID_REMOVE);
    connect(remove, &QAbstractButton::clicked, this, &DictionaryEditor::OnRemoveClicked);
    Place(new QLabel(QStringLiteral("Add"), this), DialogRect(7, 86, 24, 8));
    Place(new QLabel(QStringLiteral("Remove"), this), DialogRect(75, 85, 32, 8));

    // Hidden: only the status area's rectangle is used; the other two are reached by code.
    statusArea_ = Place(new QWidget(this), DialogRect(4, 100, 196, 15), ID_STATUS_AREA);
    auto* search = Place(new EditorButton(SEARCH_STRIP, SMALL_FRAME, QStringLiteral("?"), this),
                         DialogRect(168, 49, 6, 6), ID_SEARCH);
    connect(search, &QAbstractButton::clicked, this, &DictionaryEditor::SearchWords);
    auto* save = Place(new QPushButton(QStringLiteral("Save"), this), DialogRect(168, 42, 6, 6), ID_SAVE);
    connect(save, &QPushButton::clicked, this, &DictionaryEditor::OnSaveClicked);
    for (QWidget* hidden : {statusArea_, static_cast<QWidget*>(search), static_cast<QWidget*>(save)})
        hidden->hide();
}

QRect DictionaryEditor::StatusRect() const { return statusArea_->geometry(); }

void DictionaryEditor::SetStatus(const QString& text) {
    statusText_ = text;
    update(StatusRect());
}

void DictionaryEditor::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawText(StatusRect(), Qt::AlignCenter | Qt::TextSingleLine, statusText_);
}

void DictionaryEditor::ShowPath(const std::string& path) {
    shownPath_ = path;
    QString text = QFile::decodeName(path.c_str());
    // A zero-width space after each separator lets a long path wrap between its folders.
    QString breakable = text;
    breakable.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    path_->setText(breakable);
    path_->setToolTip(text);
}

bool DictionaryEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == word_ && event->type() == QEvent::FocusIn) searchEnabled_ = true;
    if (watched == word_ && event->type() == QEvent::FocusOut) searchEnabled_ = false;
    if (event->type() == QEvent::MouseMove && engine_.State().dictionaryMissing)
        SetStatus(QStringLiteral("Dictionary missing"));
    return QDialog::eventFilter(watched, event);
}

void DictionaryEditor::SearchWords() {
    if (!Loaded()) return;
    std::string typed = ToCodePage(word_->text());
    if (typed.empty()) return;  // the list keeps the last results
    const EngineState& state = engine_.State();
    if (!index_.IsBuiltFrom(state.wordBuffer, state.wordBufferSize))
        index_.Build(state.wordBuffer, state.wordBufferSize);
    std::vector<std::string> found;
    index_.Find(typed, found);
    results_.SetWords(std::move(found));
    if (results_.rowCount() == 1) list_->setCurrentIndex(results_.index(0));
}

void DictionaryEditor::OnAddClicked() {
    if (!Loaded()) return;
    std::string word = ToCodePage(word_->text());
    int length = static_cast<int>(word.size());
    if (length < MIN_WORD || length > MAX_WORD) {
        SetStatus(QStringLiteral("3 to 20 letter words only"));
    } else if (results_.FindIgnoringCase(word) >= 0) {
        SetStatus(Message("%1 - Already in dictionary", word));
    } else if (engine_.SaveDictionary(word)) {
        SetStatus(Message("Added - %1", word));
        Unload();  // the engine reads the new file at its next analysis
        results_.Insert(word);
    } else {
        SetStatus(QStringLiteral("Word not added - save error"));
    }
}

void DictionaryEditor::OnRemoveClicked() {
    if (!Loaded()) return;
    QModelIndex selected = list_->currentIndex();
    if (!selected.isValid() || !list_->selectionModel()->isSelected(selected)) {
        SetStatus(QStringLiteral("Select a word to remove"));
        return;
    }
    std::string word = results_.Word(selected.row());
    if (!engine_.RemoveWord(word)) {
        SetStatus(Message("%1 - not in dictionary", word));
        return;
    }
    index_.Erase(word);
    if (engine_.SaveDictionary("")) {
        SetStatus(Message("Removed - %1", word));
        SearchWords();
    } else {
        // The word is gone from memory but still in the file: say so rather than nothing.
        SetStatus(QStringLiteral("Word not removed - save error"));
    }
}

void DictionaryEditor::OnSaveClicked() {
    if (!Loaded()) return;
    SetStatus(engine_.SaveDictionary("") ? QStringLiteral("Dictionary saved")
                                         : QStringLiteral("Dictionary NOT saved"));
}

void DictionaryEditor::OnBrowseClicked() {
    std::string remembered = shownPath_;
    FileQuery query{QStringLiteral("dat files (*.dat);;txt files (*.txt)"), QStringLiteral("dat"), {}};
    QString chosen = chooseFile_(this, query);
    if (chosen.isEmpty()) return;
    std::string path = AbsolutePath(chosen);
    settings_.Dictionary = path;
    WriteDictionaryName(config_, path);  // a settings file that cannot be written keeps the old name
    ShowPath(path);
    if (path != remembered) Unload();
    results_.SetWords({});
    word_->clear();
    SetStatus(QStringLiteral("Ready"));
}

void DictionaryEditor::Unload() {
    index_.Clear();
    engine_.UnloadDictionary();
}

}  // namespace pz
