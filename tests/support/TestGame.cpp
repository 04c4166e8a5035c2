/*
 * Runs the application against a manual clock and an offscreen window, so that game time passes
 * only as frames are run. Input goes to the window as events, and Send runs frames until the game
 * has taken them in; clicks, drags and key presses are built on it. Tap and PointOf turn an
 * object's name into a pixel, and refuse one that a player could not press. The optional
 * mApplication tells whether the game still lives: Quit empties it, and running a frame after that
 * throws.
 */
#include "support/TestGame.h"

#include <fstream>

#include "engine/assets/AssetFolder.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Pointers.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/OffscreenWindow.h"
#include "screens/map/Levels.h"
#include "screens/map/input/LevelClick.h"

namespace {

using Verdict = Pointers::Reach::Verdict;

std::string ObstacleOf(const Pointers::Reach& reach) {
    if (reach.verdict == Verdict::Covered)
        return reach.cover ? "covered by " + reach.cover->Path() : "not taking presses";
    return reach.verdict == Verdict::OffScreen ? "off screen" : "hidden";
}

/// The same for a thing of the level map, which the map's tap handler finds by its collider.
Pointers::Reach ReachOnMap(SceneObject& object) {
    const Collider* collider = object.GetComponentInChildren<Collider>();
    if (!collider || !Camera::Main())
        return {};
    const Vec2 point = Camera::Main()->WorldToScreen(collider->WorldBounds().Center());
    if (!Rect{{}, Screen::Size()}.Contains(point))
        return {Verdict::OffScreen};
    // The tap handler, not the object, must be what lies in front at that point. Anything else
    // there is reported as the cover.
    SceneObject* front = Widgets::HitTest(point);
    return {front && front->GetComponent<LevelClick>() ? Verdict::Reachable : Verdict::Covered, point, front};
}

Pointers::Reach ReachOf(SceneObject& object) {
    return object.GetComponentInParents<Levels>() ? ReachOnMap(object) : Pointers::ReachOf(object);
}

}  // namespace

TestGame::TestGame(const GameOptions& options)
    : mClock(Install<ManualClock>(ThePlatform().clock)),
      mWindow(Install<OffscreenWindow>(ThePlatform().window, options.size)) {
    ThePlatform().device.language = options.language;
    Application::OpenFolders(AssetsFolder(), options.dataFolder.empty() ? mScratch / "data" : options.dataFolder);
    AssetFolder::AddOverlay(AssetsFolder().parent_path() / "tests/fixtures/assets");
    AssetFolder::AddOverlay(mScratch / "assets");
    // Clock, window, language and folders are in place by now, but the application does not exist
    // yet, so what is swapped here is there from its first moment.
    if (options.beforeStart)
        options.beforeStart();
    mApplication.emplace(options.seed);
    // The application exists but has run no frame, so FramesRun is still 0.
    if (options.scene.empty())
        return;
    mApplication->Start(options.scene);
    Frames();
}

TestGame::~TestGame() {
    // Harmless after an earlier Quit, since resetting an empty optional does nothing.
    Quit();
}

int TestGame::FramesIn(double seconds) const {
    // Rounds to the nearest frame: 0.1 seconds at 60 a second are 6 frames, and 0.005 seconds are
    // none.
    return static_cast<int>(std::lround(seconds * mFrameRate));
}

void TestGame::Frames(int count) {
    for (; count > 0; --count) {
        if (HasQuit())
            throw std::runtime_error("the game has quit");
        // The clock moves by the same step that the frame is told, and before it, so the frame
        // reads its own time.
        mClock.Advance(1.0 / mFrameRate);
        mApplication->RunFrame(1.0f / mFrameRate);
        ++mFramesRun;
        // Leaves the loop at once, with the remaining frames not run, because there is no
        // application left to draw.
        if (mWindow.QuitRequested())
            return Quit();
        if (mDrawEvery > 0 && mFramesRun % mDrawEvery == 0)
            Rendering::DrawFrame();
        // The first filmed frame raises the count from 0 to 1 and gives 1 / 2 = 00000; the second
        // is passed over; the third gives 3 / 2 = 00001.
        if (!mFilmFolder.empty() && mFramesFilmed++ % 2 == 0)
            Shot(mFilmFolder / fmt::format("{:05}.png", mFramesFilmed / 2));
    }
}

void TestGame::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

bool TestGame::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before the first frame and again after each one. 10 seconds at 60 a second allow 600
    // frames; if the game quits meanwhile with the condition unmet, Frames throws.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Frames();
    }
    return true;
}

void TestGame::Send(const InputEvent& event) {
    mWindow.Send(event);
    // One frame runs in any case. The check for a quit matters when the event itself ends the
    // game: another frame would then throw.
    do
        Frames();
    while (Input::HasBacklog() && !HasQuit());
}

void TestGame::Press(Key key) {
    // The press is queued without a frame of its own; the Send for the release then runs frames
    // until both are taken in.
    mWindow.Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void TestGame::Type(std::string_view text) {
    if (!mWindow.TakesText())
        throw std::runtime_error("nothing takes text now");
    Send(TextEvent{std::string(text)});
}

void TestGame::MouseDown(Vec2 position) {
    // Brings the pointer there before the button goes down.
    Send(MouseMoveEvent{position});
    Send(MouseButtonEvent{MouseButton::Left, true, position});
}

void TestGame::MouseUp(Vec2 position) {
    Send(MouseButtonEvent{MouseButton::Left, false, position});
}

void TestGame::Click(Vec2 position) {
    MouseDown(position);
    MouseUp(position);
}

void TestGame::Tap(std::string_view name) {
    Click(PointOf(name));
}

void TestGame::Drag(Vec2 from, Vec2 to, double seconds) {
    MouseDown(from);
    // At least one step, so that a drag of 0 seconds still reaches its end. At 0.1 seconds there
    // are 6 moves, the third of them halfway.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step)
        Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(step) / steps)});
    MouseUp(to);
}

void TestGame::Resize(Int2 size) {
    mWindow.Resize(size);
    Frames();
}

void TestGame::SetFocus(bool focused) {
    mWindow.SetFocus(focused);
    Frames();
}

void TestGame::Shot(const std::filesystem::path& file) {
    const std::optional<std::string> png = Rendering::CapturePng();
    if (!png)
        throw std::runtime_error("the frame cannot be drawn");
    // The flush belongs to the check: a full disk may show only when the buffer is written out.
    if (!(std::ofstream(file, std::ios::binary) << *png << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", file.c_str()));
}

void TestGame::LoadScene(std::string_view name) {
    GetApplication().Start(name);
    Frames();
}

void TestGame::WriteAsset(const std::filesystem::path& path, std::string_view content) {
    // The path has to be relative, since an absolute one would replace the scratch folder instead
    // of extending it.
    mScratch.Write("assets" / path, content);
}

void TestGame::Quit() {
    mApplication.reset();
}

Vec2 TestGame::PointOf(std::string_view name) const {
    // Controls that the Gui places are asked first, and are not tested for being covered.
    if (const std::optional<Vec2> control = Gui::PlaceOf(name))
        return *control;
    // A name such as "Close" is in many dialogs; the one meant is the one a player could press.
    for (SceneObject* object : FindAll(name))
        if (const Pointers::Reach reach = ReachOf(*object); reach.verdict == Verdict::Reachable)
            return reach.point;
    // No match can be pressed. Find throws if there is none at all; otherwise the first match, an
    // active one if possible, explains what is in the way.
    SceneObject& object = Find(name);
    throw std::runtime_error(fmt::format("{} is {}", object.Path(), ObstacleOf(ReachOf(object))));
}

SceneObject& TestGame::Find(std::string_view name) const {
    const std::vector<SceneObject*> objects = FindAll(name);
    if (objects.empty())
        throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
    return *objects.front();
}

std::vector<SceneObject*> TestGame::FindAll(std::string_view name) const {
    // The slash on both sides makes whole parts match: "Ok" finds "Panel/Ok" and a root "Ok", but
    // not "Panel/BookOk".
    const std::string ending = fmt::format("/{}", name);
    std::vector<SceneObject*> objects;
    for (const Transform* transform : Scenes::FindAll<Transform>(SceneObject::Search::All))
        if (SceneObject& object = transform->GetObject(); ("/" + object.Path()).ends_with(ending))
            objects.push_back(&object);
    // Stable, so that the objects keep their order within the active and the inactive group.
    std::ranges::stable_partition(objects, &SceneObject::IsActiveInScene);
    return objects;
}
