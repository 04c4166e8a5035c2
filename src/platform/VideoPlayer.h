#pragma once

#include <filesystem>

/// Shows a video file over the whole screen, until it ends or is touched. This one shows nothing.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual void Play(const std::filesystem::path& /*wholePath*/) {}
    virtual bool IsPlaying() { return false; }
    virtual void Stop() {}
};
