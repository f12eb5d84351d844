#pragma once
// The word list: a view of the shared word list with a right-click menu ("Definition",
// "Remove from dictionary"). It copies the list only when its revision changed, and only
// when told to (the worker may be writing the list meanwhile).
#include <QListView>
#include <QMenu>
#include <QStringListModel>
#include <functional>

#include "engine/word_list.h"

namespace pz {

constexpr int ID_DEFINITION = 32797;
constexpr int ID_REMOVE_WORD = 32798;

class contextList : public QListView {
    Q_OBJECT
public:
    // listLocked: true while the list belongs to the worker; the user's clicks then select
    // nothing in the shared list.
    contextList(WordList& words, std::function<bool()> listLocked, QWidget* parent = nullptr);

    // Copies the shared list and its selection if its revision changed.
    void Refresh();
    // The item under a point of the viewport, -1 below the last item or outside.
    int ItemAt(QPoint viewportPos) const;
    // Menu 175; its commands go out through commandChosen.
    QMenu& ContextMenu() { return menu_; }
    // Shows the context menu for a viewport point, as a right click there does.
    void ShowContextMenu(QPoint viewportPos);

signals:
    // The user selected the shared list's item (already selected there).
    void wordSelected();
    void wordDoubleClicked();
    void commandChosen(int id);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnUserSelection(const QModelIndex& current);
    void ShowSelection(int row);

    WordList& words_;
    std::function<bool()> listLocked_;
    QStringListModel model_;
    uint64_t shownRevision_ = ~uint64_t(0);
    bool userInput_ = false;  // the current change comes from the user's mouse or keys
    QMenu menu_;
};

}  // namespace pz
