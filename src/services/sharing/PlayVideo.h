#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Plays the trailer over the whole screen, until it ends or the player touches anything.
class PlayVideo : public Component {
public:
    static inline Ref<PlayVideo> sInstance;
    static inline bool sVideoPlaying = false;  ///< Until the end of the frame in which it has ended.

    static void PlayTrailerVideo() { Play("trailer.mp4"); }
    /// A file of the persistent data folder. Nothing when that or the instance is missing.
    static void Play(const std::string& name);
    static void ButtonTrailerPressed();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Run(std::string path);
};
