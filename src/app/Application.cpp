#include "app/Application.h"

#include "app/Version.h"
#include "engine/assets/AssetFolder.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Rendering.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/notifications/NotificationCentre.h"

namespace {

constexpr double SECONDS_BETWEEN_SETTINGS_SAVES = 5;
constexpr double SECONDS_BETWEEN_MEMORY_GIVEBACKS = 10;  // and at each new scene
constexpr int DEFAULT_SAMPLES = 2;                       // until a quality preset says otherwise
constexpr int FRAME_RATE_WHILE_PAUSED = 10;
constexpr int HIGHEST_FRAME_RATE = 240;  // for a display that does not hold the game back

}  // namespace

void Application::OpenFolders(const std::filesystem::path& assets, const std::filesystem::path& data) {
    Platform& platform = ThePlatform();
    platform.device.gameVersion = GameVersion();
    AssetFolder::Open(assets);
    platform.shippedDocuments = assets / "legal";
    platform.OpenDataFolder(data);
    platform.configuration.Load(Files(assets), platform.files);
}

Application::Application(uint64_t seed) {
    RandomStream seeds(seed);
    Random() = RandomStream(seeds.Bits());
    CosmeticRandom() = RandomStream(seeds.Bits());
    Rendering::SetSamples(DEFAULT_SAMPLES);
    // Sprites are drawn for the largest canvas that this display can hold, and no sharper.
    if (const Vec2 largest = ThePlatform().window->LargestSize(); largest.x > 0 && largest.y > 0) {
        const Vec2 scale = largest / Canvas::REFERENCE_SIZE;
        SpriteAtlas::Shared().SetSharpness(std::min(scale.x, scale.y));
    }
    Scenes::SetOrder({FIRST_SCENE, "Menu", "Levels"});
}

Application::~Application() {
    SetPaused(true);
    mEngine.SendQuit();
    Scenes::Unload();
    ThePlatform().settings.Save();
    Mixer::SetPaused(false);
}

void Application::Start(std::string_view scene) {
    if (!Scenes::Exists(scene))
        throw std::runtime_error(fmt::format("There is no scene \"{}\"", scene));
    Scenes::Load(scene);
    Scenes::ContinueLoad();
    if (Scenes::ActiveName() != scene)
        throw std::runtime_error(fmt::format("Cannot load the scene \"{}\"", scene));
}

void Application::Run() {
    Clock& clock = *ThePlatform().clock;
    const Window& window = *ThePlatform().window;
    mEngine.SetShowsFrames(true);
    double lastFrame = clock.Monotonic();
    double nextFrame = lastFrame;
    bool firstFrame = true;
    while (!window.QuitRequested()) {
        const double now = clock.Monotonic();
        RunFrame(static_cast<float>(now - std::exchange(lastFrame, now)));
        if (std::exchange(firstFrame, false))
            Log::Info("The first frame is on screen");
        if (mPaused && window.NeedsRepaint())
            Rendering::ShowFrame();
        // Counted from when the frame was due, so that oversleeping does not add up; but lost time is not made up for.
        nextFrame = std::max(nextFrame + FrameInterval(), clock.Monotonic());
        clock.Sleep(nextFrame - clock.Monotonic());
    }
}

void Application::RunFrame(float seconds) {
    Platform& platform = ThePlatform();
    TakeInput();
    platform.notifications->Poll();
    SetPaused(!platform.window->HasFocus());
    if (mPaused)
        return;

    Input::BeginFrame();
    platform.answers.Deliver();
    mEngine.RunFrame(seconds);
    if (!std::exchange(mHasHadFrame, true))
        mEngine.SendFocus(true);
    TellOfNewScene();
    Mixer::Update();
    SaveSettingsNowAndThen();
    GiveMemoryBackNowAndThen();
}

void Application::TakeInput() {
    Window& window = *ThePlatform().window;
    mEvents.clear();
    window.Poll(mEvents);
    if (window.HasFocus())
        for (InputEvent& event : mEvents)
            Input::Feed(std::move(event));
}

void Application::SetPaused(bool paused) {
    if (paused == std::exchange(mPaused, paused))
        return;
    Mixer::SetPaused(paused);
    if (paused) {
        Input::CancelAll();
        mEngine.SendFocus(false);
        mEngine.SendPause(true);
        ThePlatform().settings.Save();
    } else {
        mEngine.SendPause(false);
        mEngine.SendFocus(true);
    }
}

// A scene has had its first frame once it is named here: from then on it takes input.
void Application::TellOfNewScene() {
    if (Scenes::ActiveName() == mRunningScene)
        return;
    mRunningScene = Scenes::ActiveName();
    Log::Info("The scene \"{}\" runs", mRunningScene);
    // What the player did while it was being built was aimed at the last one, still on screen: a press then, or a
    // finger held since, starts nothing here.
    TakeInput();
    Input::CancelAll();
    // The last one is gone, and this one has drawn its first frame, compiling most of the shaders that it needs.
    Sprite::LetGoOfOwnTexturesNotDrawnSince(Rendering::FramesDrawn());
    mMemoryGivenBackAt = -SECONDS_BETWEEN_MEMORY_GIVEBACKS;
}

void Application::SaveSettingsNowAndThen() {
    const double now = ThePlatform().clock->Monotonic();
    if (now - mSettingsSavedAt < SECONDS_BETWEEN_SETTINGS_SAVES)
        return;
    mSettingsSavedAt = now;
    ThePlatform().settings.Save();
}

void Application::GiveMemoryBackNowAndThen() {
    const auto& giveBack = ThePlatform().device.giveBackFreedMemory;
    const double now = ThePlatform().clock->Monotonic();
    if (!giveBack || now - mMemoryGivenBackAt < SECONDS_BETWEEN_MEMORY_GIVEBACKS)
        return;
    mMemoryGivenBackAt = now;
    giveBack();
}

double Application::FrameInterval() const {
    const int rate = mPaused ? FRAME_RATE_WHILE_PAUSED : Screen::TargetFrameRate();
    return 1.0 / (rate > 0 ? rate : HIGHEST_FRAME_RATE);
}
