#include "app/context_list.h"

#include <QContextMenuEvent>
#include <QSignalBlocker>

#include "app/code_page_text.h"

namespace pz {

contextList::contextList(WordList& words, std::function<bool()> listLocked, QWidget* parent)
    : QListView(parent), words_(words), listLocked_(std::move(listLocked)), menu_("Definintion") {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnUserSelection(current); });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || listLocked_()) return;
        words_.Select(index.row());
        emit wordDoubleClicked();
    });
    for (auto [id, text] : {std::pair{ID_DEFINITION, "Definition"},
                            std::pair{ID_REMOVE_WORD, "Remove from dictionary"}}) {
        QAction* action = menu_.addAction(QString::fromLatin1(text));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { emit commandChosen(id); });
    }
}

void contextList::Refresh() {
    if (words_.Revision() == shownRevision_) return;
    shownRevision_ = words_.Revision();
    QStringList texts;
    texts.reserve(words_.Count());
    for (const std::string& word : words_.Entries()) texts << FromCodePage(word);
    if (texts != model_.stringList()) {
        const QSignalBlocker quiet(selectionModel());
        model_.setStringList(texts);
    }
    ShowSelection(words_.Selection());
}

void contextList::ShowSelection(int row) {
    const QSignalBlocker quiet(selectionModel());
    if (row < 0 || row >= model_.rowCount()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = model_.index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void contextList::mousePressEvent(QMouseEvent* event) {
    userInput_ = true;
    QListView::mousePressEvent(event);
    userInput_ = false;
}

void contextList::keyPressEvent(QKeyEvent* event) {
    userInput_ = true;
    QListView::keyPressEvent(event);
    userInput_ = false;
}

void contextList::OnUserSelection(const QModelIndex& current) {
    if (!current.isValid()) return;
    // The view also moves its current item by itself (on focus): that selects no word.
    if (!userInput_ || listLocked_()) {
        // The worker is filling the list; the search ends with a fresh list and selection.
        ShowSelection(words_.Selection());
        return;
    }
    words_.Select(current.row());
    shownRevision_ = words_.Revision();
    emit wordSelected();
}

int contextList::ItemAt(QPoint viewportPos) const {
    if (!viewport()->rect().contains(viewportPos)) return -1;
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? index.row() : -1;
}

void contextList::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->pos());
    event->accept();
}

void contextList::ShowContextMenu(QPoint viewportPos) {
    const int row = ItemAt(viewportPos);
    if (row < 0 || listLocked_()) return;
    // Selected without the selection handling: the menu's commands read the selection.
    words_.Select(row);
    shownRevision_ = words_.Revision();
    ShowSelection(row);
    menu_.popup(viewport()->mapToGlobal(viewportPos));
}

}  // namespace pz
