#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "platform/InputEvent.h"

/// The game as a running program: it joins the platform's services to the engine, frame by frame.
/// The services are put in `ThePlatform()` before it is made.
class Application {
public:
    static constexpr const char* FIRST_SCENE = "LoadingScene";

    /// Opens the two folders and reads the configuration. Throws `std::runtime_error` when it cannot.
    static void OpenFolders(const std::filesystem::path& assets, const std::filesystem::path& data);

    explicit Application(uint64_t seed);
    ~Application();  ///< Pauses, then quits, as the game expects to hear it.

    /// Throws `std::runtime_error` when the scene cannot be loaded.
    void Start(std::string_view scene);

    /// Shows frames in real time until the player quits, sleeping between them.
    void Run();

    /// One frame, `seconds` after the last. Without the focus the game is paused, and nothing moves.
    void RunFrame(float seconds);

private:
    void TakeInput();
    void SetPaused(bool paused);
    void SaveSettingsNowAndThen();
    void GiveMemoryBackNowAndThen();
    void TellOfNewScene();
    double FrameInterval() const;

    Engine mEngine;
    std::vector<InputEvent> mEvents;
    bool mPaused = false;
    bool mHasHadFrame = false;
    std::string mRunningScene;
    double mSettingsSavedAt = 0;
    double mMemoryGivenBackAt = 0;
};
