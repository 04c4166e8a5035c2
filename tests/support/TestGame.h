#pragma once

#include <functional>
#include <optional>

#include "app/Application.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

class ManualClock;
class VirtualWindow;

struct GameOptions {
    std::string scene;                 ///< Empty starts with no objects at all; see `Application::FIRST_SCENE`.
    std::filesystem::path dataFolder;  ///< Empty for a fresh one.
    Int2 size{540, 960};
    std::string language = "en";
    uint64_t seed = 1;
    std::function<void()> beforeStart;  ///< The place to swap a service of `ThePlatform()`, or to set its clock.
};

/// The real game with no display and no sound, at a fixed step, played through real input events. Nothing is drawn
/// until a picture is wanted. What cannot be done throws `std::runtime_error`, which fails a test with its reason.
///
///     TestGame game({.scene = "Menu"});
///     game.Tap("Settings");
///     ASSERT_TRUE(game.WaitUntil([&] { return game.Find("SettingsDialog").IsActive(); }));
///
/// One at a time: the game keeps state for as long as its process lives, which support/FreshProcess.cpp puts back
/// before each test case. It ends as a player's quit does.
class TestGame {
public:
    static constexpr int FRAME_RATE = 60;

    explicit TestGame(const GameOptions& options = {});
    ~TestGame();

    void SetFrameRate(int framesPerSecond) { mFrameRate = framesPerSecond; }
    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until `condition` holds. False if it does not within that much game time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each of these runs the frames that the game needs to see it. Positions are pixels from the bottom left.

    void Send(const InputEvent& event);
    void Press(Key key);  ///< And release it.
    void Type(std::string_view text);
    void MouseDown(Vec2 position);
    void MouseUp(Vec2 position);
    void Click(Vec2 position);
    void Tap(std::string_view name);  ///< Clicks that object; fails if it is hidden, off screen or covered.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.1);
    void Resize(Int2 size);
    void SetFocus(bool focused);

    void Shot(const std::filesystem::path& file);  ///< Draws the frame as it stands to a PNG.
    /// From now on draws every second frame to that folder, as 00000.png and on. An empty path stops it for now.
    void Film(const std::filesystem::path& folder) { mFilmFolder = folder; }
    /// From now on draws one frame in that many, as a window would, and keeps no picture. 0 stops it.
    void DrawEvery(int frames) { mDrawEvery = frames; }

    void LoadScene(std::string_view name);  ///< Returns after the scene's first frame.
    /// Adds a file to the assets, or hides one, for this game only: `WriteAsset("Scenes/Test.json", R"({...})")`.
    void WriteAsset(const std::filesystem::path& path, std::string_view content);
    void Quit();

    /// By its name, or by the end of its path ("Panel/Ok"). An active object goes before an inactive one.
    SceneObject& Find(std::string_view name) const;
    std::vector<SceneObject*> FindAll(std::string_view name) const;  ///< The active ones first; may be empty.
    Vec2 PointOf(std::string_view name) const;                       ///< Where `Tap` would press.

    template <class T>
    T& Find(std::string_view name) const {
        T* component = Find(name).GetComponent<T>();
        return component ? *component : throw std::runtime_error(std::string(name) + " has no such component");
    }

    LogCapture& Logged() { return mLog; }
    ManualClock& GetClock() const { return mClock; }
    VirtualWindow& GetWindow() const { return mWindow; }
    Application& GetApplication() { return mApplication.value(); }
    bool HasQuit() const { return !mApplication; }
    int64_t FramesRun() const { return mFramesRun; }

private:
    int FramesIn(double seconds) const;

    int mFrameRate = FRAME_RATE;
    std::filesystem::path mFilmFolder;
    int mFramesFilmed = 0;
    int mDrawEvery = 0;
    int64_t mFramesRun = 0;
    TempFolder mScratch;
    LogCapture mLog;
    ManualClock& mClock;
    VirtualWindow& mWindow;
    std::optional<Application> mApplication;
};
