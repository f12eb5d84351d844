#include "app/sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace pz {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& path) {
    const QString file = QString::fromLocal8Bit(path.c_str());
    // A folder, a device or a missing file never reaches the decoder.
    if (!QFileInfo(file).isFile()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

}  // namespace pz
