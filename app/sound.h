#pragma once
// Asynchronous WAV playback for the start-up sound and the options dialog's test button.
// A missing, unreadable or corrupt file plays nothing and reports nothing.
#include <memory>
#include <string>

class QSoundEffect;

namespace pz {

class SoundPlayer {
public:
    SoundPlayer();
    virtual ~SoundPlayer();
    // Starts playing the file and returns at once; a sound still playing is stopped.
    virtual void Play(const std::string& path);

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace pz
