#pragma once
// The "Edit dictionary" dialog: search the word file as you type, add and remove words,
// choose another word file.
#include <QDialog>

#include "engine/engine.h"
#include "settings/app_settings.h"
#include "settings/config.h"

namespace pz {

class DictionaryEditor : public QDialog {
    Q_OBJECT
public:
    // A new word file is written through config as "Dictionary:" and into settings.
    DictionaryEditor(Engine& engine, AppSettings& settings, const CConfig& config,
                     QWidget* parent = nullptr);
};

}  // namespace pz
