#pragma once

#include "engine/render/Rendering.h"

/// Runs the scene, a frame at a time. There is one at a time; when it goes, every object goes with it.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame, `seconds` after the last.
    void RunFrame(float seconds);

    /// Whether each frame is drawn and presented. Off at first: the game runs as well unseen.
    void SetShowsFrames(bool shows) { mShowsFrames = shows; }

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// Puts the time, the input, the screen, chance, the sound's clock and the assets back as the process found them,
    /// so that another game can start in it afresh. With no engine running.
    static void ResetProcessState();

private:
    Rendering::Overlay mInterface;
    Rendering::Overlay mGui;
    bool mShowsFrames = false;
};
