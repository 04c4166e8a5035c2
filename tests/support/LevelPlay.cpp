/*
 * Starts levels in the real level scene and plays them with mouse or key events. Moves sends each
 * letter through Ask, which swipes or presses keys depending on mUsesKeys, and then lets
 * WaitForRest run the game until the player has settled. Both ways to start a level end in the
 * same wait for input, which throws when there is no level or it takes no input in time.
 */
#include "support/LevelPlay.h"

#include <nlohmann/json.hpp>

#include "editor/files/EditorLevelTesterLoader.h"
#include "engine/input/Screen.h"
#include "level/flow/LevelLoader.h"
#include "level/input/TouchController.h"
#include "level/movement/GridMovementManager.h"
#include "level/world/WorldDataList.h"
#include "ui/tutorials/TutorialController.h"

namespace {

// A letter's position here also picks the entry of GRID_DIRECTIONS and of ARROW_KEYS, so the three
// must keep one order.
constexpr std::string_view MOVE_LETTERS = "udlr";  // In the order of GridDirection.
constexpr Key ARROW_KEYS[] = {Key::Up, Key::Down, Key::Left, Key::Right};
constexpr double LONG_PRESS = 0.6;    // Seconds, as the first level asks.
constexpr double LONGEST_HOLD = 0.5;  // Seconds. A teleporter that holds the player for longer keeps it.

void WaitUntilInputIsTaken(TestGame& game) {
    if (!LevelManager::currentLevel())
        throw std::runtime_error("there is no level");
    if (!game.WaitUntil([] { return LevelManager::instance()->TakesInput(); }))
        throw std::runtime_error("the level takes no input");
}

}  // namespace

void StartTestPlay(TestGame& game, std::string_view levelFile) {
    LevelJson level = ParseLevelJson(levelFile);
    if (!EditorLevelTesterLoader::sInstance)
        SceneObject::Create("LevelTester").AddComponent<EditorLevelTesterLoader>();
    EditorLevelTesterLoader::sInstance->LoadLevelScene(std::move(level));
    game.Frames(2);  // The scene loads in the first, and starts in the second.
    WaitUntilInputIsTaken(game);
}

void Swipe(TestGame& game, GridDirection direction, bool jump) {
    if (!TouchController::sInstance)
        throw std::runtime_error("there is nothing to swipe on");
    const Vec2 from = Vec2(Screen::Size()) / 2.0f;
    game.MouseDown(from);
    // The mouse stays down and still for this long before the release, where the controller
    // demands a long press.
    if (TouchController::sInstance->mForceLongPress)
        game.Wait(LONG_PRESS);
    game.MouseUp(from + TouchController::sInstance->DragFor(direction, jump));
}

void LevelPlay::PlayInWorld(std::initializer_list<LevelSketch> sketches) {
    LevelManager::mLevelToLoad = WorldDataList::Packaged().GetFirstRegionDefinition()->FirstLevel();
    const LevelDefData* definition = LevelManager::mLevelToLoad;
    // Each sketch goes to the file of the next level in line, starting with the one to load. All
    // are written before the scene loads, so that it finds them in place.
    for (const LevelSketch& sketch : sketches) {
        mGame.WriteAsset("Resources/LevelsDatas/" + definition->GetLevelNamePath() + ".json", sketch.Text());
        definition = definition->GetNextLinearLevel();
    }
    mGame.LoadScene("Levels");
    TutorialController::SetTutorialComplete();
    WaitForInput();
}

void LevelPlay::Moves(std::string_view letters) {
    for (const char letter : letters) {
        Ask(letter);
        WaitForRest();
    }
}

// The letter must be one of "udlr" in either case. 'L' gives index 2 and a jump to the left.
void LevelPlay::Ask(char letter) {
    const size_t direction = MOVE_LETTERS.find(static_cast<char>(std::tolower(letter)));
    const bool jump = std::isupper(letter);
    if (!mUsesKeys)
        return Swipe(mGame, GRID_DIRECTIONS[direction], jump);
    // Space is held around the arrow key, which makes the move a jump.
    if (jump)
        mGame.Send(KeyEvent{Key::Space, true});
    mGame.Press(ARROW_KEYS[direction]);
    if (jump)
        mGame.Send(KeyEvent{Key::Space, false});
}

void LevelPlay::WaitForRest() {
    const GridMovementManager& mover = ThePlayer().gridMoveManager();
    // Death counts as rest, since a dead player may never stop falling.
    const auto still = [&] { return !ThePlayer().mIsAlive || (!mover.IsMoving() && !mover.IsFalling()); };
    // A failed assertion leaves only this method, so Moves still goes on to its next letter.
    ASSERT_TRUE(mGame.WaitUntil(still)) << "the player never comes to rest";
    // A stop can be a mere pause, with a request still waiting or the player held. This waits
    // until the player is free with no request left, or is under way again, in which case the
    // whole wait starts over. If the time runs out first, the player counts as at rest.
    if (mGame.WaitUntil([&] { return ThePlayer().mCanMove && (!mover.HasRequest() || !still()); }, LONGEST_HOLD) &&
        !still())
        WaitForRest();
}

void LevelPlay::WaitForInput() {
    WaitUntilInputIsTaken(mGame);
}

Level& LevelPlay::TheLevel() {
    return *LevelLoader::lastLoadedLevel();
}
