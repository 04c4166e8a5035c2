#pragma once

#include <utility>

#include "presentation/audio/AudioManager.h"

/// One of the audio manager's counted requests. It is taken once at most, and released at the latest when it goes.
template <void (*TAKE)(), void (*RELEASE)()>
class MusicHold {
public:
    MusicHold() = default;
    MusicHold(const MusicHold&) = delete;
    MusicHold& operator=(const MusicHold&) = delete;
    ~MusicHold() { Release(); }

    void Take() {
        if (!std::exchange(mIsHeld, true))
            TAKE();
    }

    void Release() {
        if (std::exchange(mIsHeld, false))
            RELEASE();
    }

private:
    bool mIsHeld = false;
};

using LoweredMusic = MusicHold<AudioManager::FadeToMusicLowVolume, AudioManager::FadeToMusicBaseVolume>;
using SilencedMusic = MusicHold<AudioManager::FadeToNoMusic, AudioManager::FadeToBeforeNoMusic>;
