#pragma once

#include <optional>

#include "platform/VideoPlayer.h"
#include "platform/desktop/ChildProgram.h"

/// Hands the file to the player of the setting "videoPlayer": a program and its options, with spaces between them.
class DesktopVideo : public VideoPlayer {
public:
    void Play(const std::filesystem::path& wholePath) override;
    bool IsPlaying() override { return mPlayer && mPlayer->IsRunning(); }
    void Stop() override;

private:
    std::optional<ChildProgram> mPlayer;
};
