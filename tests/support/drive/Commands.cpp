/*
 * Carries out the text commands of a test script on a running game. Script cuts the text into
 * commands, Obey finds the handler of each in one table, and the handler takes its arguments from
 * the Words in the order in which they are written. A command that cannot be done throws, and
 * Script puts the command's text before the reason. Most handlers act through TestGame as a player
 * would, while some set the game's own state directly to prepare a test. The commands that check
 * something compare and throw in the same way.
 */
#include "support/drive/Commands.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <strings.h>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "devtools/DeveloperAccess.h"
#include "editor/files/EditorLevelTesterLoader.h"
#include "editor/map/EditorMap.h"
#include "engine/assets/EnumNames.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screens/launch/LevelDialogUI.h"
#include "services/ads/AdsManager.h"
#include "support/ArcadePlay.h"
#include "support/DialogCatalog.h"
#include "support/LevelPlay.h"
#include "support/Progress.h"
#include "support/TestGame.h"
#include "support/WorldLevels.h"
#include "support/drive/State.h"
#include "support/drive/Words.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/dialogs/Dialogs.h"

namespace {

// Compares without regard to case, so "escape" finds a key named Escape. A digit may stand alone:
// "7" finds Digit7. The loop stops before COUNT, which is no key.
Key KeyIn(Words& words) {
    const std::string word = words.Word();
    for (int index = 0; index < static_cast<int>(Key::COUNT); ++index) {
        const std::string name(EnumName(static_cast<Key>(index)));
        if (strcasecmp(name.c_str(), word.c_str()) == 0 || name == "Digit" + word)
            return static_cast<Key>(index);
    }
    throw std::runtime_error(fmt::format("there is no key \"{}\"", word));
}

// Scripts give a point as fractions of the screen, so that they work at any size.
Vec2 PointIn(Words& words) {
    // A point of 0.5 0.5 is the middle: on a screen of 540 by 960 it becomes (270, 480).
    return words.Point() * Vec2(Screen::Size());
}

bool SwitchIn(Words& words) {
    const std::string word = words.Word();
    if (word != "on" && word != "off")
        throw std::runtime_error(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

// The start is passed by value, so it has been read from the words before the end point is.
void DragFrom(Vec2 from, TestGame& game, Words& words) {
    const Vec2 to = PointIn(words);
    // Without a duration the drag takes TestGame's own default.
    words.AtEnd() ? game.Drag(from, to) : game.Drag(from, to, words.Number());
}

void HoldOn(TestGame& game, Words& words) {
    // The point is found once, so the release comes at the same place even if the object has moved
    // while held.
    const Vec2 point = game.PointOf(words.Word());
    game.MouseDown(point);
    game.Wait(words.Number());
    game.MouseUp(point);
}

void PlayLevel(TestGame& game, Words& words) {
    const std::string path = words.Rest();
    std::ifstream file(path, std::ios::binary);
    // Tested before the mode is changed, so a wrong path leaves the game as it was.
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", path));
    // Undoes an earlier "timed on", which would otherwise hold for this level too.
    LevelManager::sGameMode = LevelManager::eGameMode::Classic;
    StartTestPlay(game, std::string(std::istreambuf_iterator<char>(file), {}));
}

void EnterLevel(TestGame& game, Words& words) {
    // Read into locals one by one, because the order in which a call's arguments are evaluated is
    // not fixed.
    const std::string region = words.Word();
    const auto number = static_cast<int>(words.Number());
    std::vector<std::string> rows;
    // With nothing left the stream is empty, no row is made, and the level's own file is played.
    std::istringstream sketch(words.AtEnd() ? "" : words.Rest());
    // "ab/cd" gives the two rows "ab" and "cd".
    for (std::string row; std::getline(sketch, row, '/');)
        rows.push_back(row);
    EnterWorldLevel(game, region, number, rows);
}

// The editor's tile of a cell lies half a cube below the cell's centre.
void ClickCell(TestGame& game, Words& words) {
    // Both are used below through pointers that may be null outside the editor.
    if (!EditorMap::sInstance || !Camera::Main())
        throw std::runtime_error("this is not the editor");
    Int3 cell;
    for (int axis = 0; axis < 3; ++axis)
        cell[axis] = static_cast<int>(words.Number());
    // Refused before a click is sent, since the point of a cell outside the grid could hit
    // something else.
    if (!EditorMap::sInstance->Contains(cell))
        throw std::runtime_error("the grid has no such cell");
    std::string name = words.AtEnd() ? "left" : words.Word();
    // The enum's names begin with a capital, so "left" has to become "Left". The cast keeps
    // toupper within the range it is defined for.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const std::optional<MouseButton> button = EnumFromName<MouseButton>(name);
    if (!button)
        throw std::runtime_error(fmt::format("there is no mouse button \"{}\"", name));
    const Vec2 point = Camera::Main()->WorldToScreen(Vec3(cell) - WORLD_UP * 0.5f);
    game.Send(MouseMoveEvent{point});
    // Down first, then up, at the same point: one whole click.
    for (const bool down : {true, false})
        game.Send(MouseButtonEvent{*button, down, point});
    game.Frames(2);
}

// Two files of one level may differ in the order of their lists, in an empty list left out, in the ids of the spawn
// and the exit, and in the whole turns of a scenery angle.
nlohmann::json LevelEssence(const LevelJson& file) {
    // Going through LevelData gives both files the same written form. The parse afterwards makes a
    // plain json, which sorts its keys, so the order of the fields does not count either.
    nlohmann::json level = nlohmann::json::parse(LevelData::FromJson(file, false).ToJson().dump());
    for (const char* place : {"spawn", "exit"})
        if (level.contains(place) && level[place].is_object())
            level[place].erase("id");
    // A turn is the same turn whatever whole turns it is written with (328 and -32); thousandths of a degree are noise.
    if (level.contains("enviro") && level["enviro"].is_array())
        for (nlohmann::json& item : level["enviro"])
            for (const char* axis : {"rx", "ry", "rz"})
                if (item.contains(axis) && item[axis].is_number()) {
                    // fmod keeps the sign, so 328 stays 328, -32 stays -32 and 688 becomes 328.
                    // The rounding leaves three decimals.
                    const double degrees = std::round(std::fmod(item[axis].get<double>(), 360.0) * 1000) / 1000;
                    // -32 becomes 328, the same as its positive form. 359.9999 has been rounded to
                    // 360, which has to become 0 to equal an unturned item.
                    item[axis] = degrees < 0 ? degrees + 360 : degrees == 360 ? 0 : degrees;
                }
    for (const char* list : {"cells", "collectibles", "enviro"}) {
        // Sorted after the ids and angles are settled: items are ordered by their content, so two
        // spellings of one angle could otherwise put equal lists in different orders.
        if (level.contains(list) && level[list].is_array())
            std::sort(level[list].begin(), level[list].end());
        if (level.contains(list) && level[list].empty())
            level.erase(list);  // the editor leaves an empty list out
    }
    return level;
}

// Compares the level in the editor, or the one carried into test play, with a level file. The file
// is loaded first, so a wrong name is reported as such and not as a difference.
void ExpectLevel(TestGame&, Words& words) {
    const std::string where = words.Word();
    const std::string asset = words.Rest();
    const std::optional<LevelJson> file = LevelLoader::LoadJsonFromResources(asset);
    if (!file)
        throw std::runtime_error(fmt::format("there is no level {}", asset));
    // Stays empty if the place is a known one but holds no level now; the check after the branches
    // reports that. A word that is no place at all has its own message.
    std::optional<LevelJson> level;
    if (where == "editor" && EditorMap::sInstance)
        level = EditorMap::sInstance->ExportToJson(false);
    else if (where == "play" && EditorLevelTesterLoader::CarriedLevel())
        level = *EditorLevelTesterLoader::CarriedLevel();
    else if (where != "editor" && where != "play")
        throw std::runtime_error(fmt::format("\"{}\" is neither editor nor play", where));
    if (!level)
        throw std::runtime_error(fmt::format("there is no level in {}", where));
    // Both sides are reduced in the same way, so what still differs is a real difference. The
    // message holds the level as found, before the reduction.
    if (LevelEssence(*level) != LevelEssence(*file))
        throw std::runtime_error(fmt::format("it is not that level: {}", level->dump()));
}

// One handler for two commands: "give ID 5" changes the count by 5 and "take ID 5" by -5.
template <int SIGN>
void ChangeItem(TestGame&, Words& words) {
    const std::string id = words.Word();
    // The id is read in its own statement before the count, which keeps the words in their order.
    if (!GameManager::UpdateInventory(id, SIGN * static_cast<int>(words.Number()), false, false))
        throw std::runtime_error("nothing changed");
    // The inventory is changed directly, so the counters on screen have to be asked to follow.
    UIResourcesValueManager::AskForValuesUpdate(false);
}

void SpendEnergy(TestGame&, Words& words) {
    // Goes through the game's own way of using energy, once for each point. A count of 0 or less
    // changes nothing.
    for (auto points = static_cast<int>(words.Number()); points > 0; --points)
        GameManager::GetUserdata()->DecreaseEnergyValue();
    UIResourcesValueManager::AskForValuesUpdate(false);
}

void StartAds(TestGame&, Words&) {
    // The age and the terms are answered before the ads are told that the privacy settings stand.
    SkipFirstLaunch();
    AdsManager::sInstance->OnPrivacySettingsSet();
}

void SetDateLater(TestGame& game, Words& words) {
    // Counts from the clock's present date, so repeated commands add up: "later 3600" twice makes
    // two hours. Fractions of a second are cut off.
    game.GetClock().SetUtc(game.GetClock().UtcNow() + std::chrono::seconds(static_cast<int64_t>(words.Number())));
}

void SetTimed(TestGame&, Words& words) {
    // A static of LevelManager, so it holds for the levels entered later, until this command or
    // "level" sets it again.
    LevelManager::sGameMode = SwitchIn(words) ? LevelManager::eGameMode::TimeAttack : LevelManager::eGameMode::Classic;
}

void SwipeAsTold(TestGame& game, Words& words) {
    // An unknown word becomes none, so it gets the same message as a wrong number of cells.
    const GridDirection direction = EnumFromName<GridDirection>(words.Word()).value_or(GridDirection::none);
    const double cells = words.Number();
    // Compared before being turned into a yes or no, so 1.5 or 3 is refused and not taken for a
    // short swipe.
    if (direction == GridDirection::none || (cells != 1 && cells != 2))
        throw std::runtime_error("a swipe goes forward, backward, left or right, by 1 or 2");
    Swipe(game, direction, cells == 2);
}

void Film(TestGame& game, Words& words) {
    const std::string folder = words.Rest();
    // An empty path is what stops the filming, so the word "off" is turned into one.
    game.Film(folder == "off" ? "" : folder);
}

// Goes through the catalog one dialog at a time: opens it, waits, draws it, closes it and waits
// again, so that the next is not drawn over the last.
void ShootDialogs(TestGame& game, Words& words) {
    const std::string prefix = words.Word();
    if (!Dialogs::sInstance) {
        Log::Warning("The scene \"{}\" holds no dialogs: \"dialogs {}\" draws nothing", Scenes::ActiveName(), prefix);
        // A scene without dialogs is a warning and not a failure, so a script can go on to the
        // next scene.
        return;
    }
    for (const CatalogEntry& entry : DialogCatalog()) {
        // An entry without this test counts as one that can be shown; one whose test says no is
        // skipped with a warning.
        if (entry.isHeld && !entry.isHeld()) {
            Log::Warning("The scene \"{}\" cannot hold the dialog {}: it is left out", Scenes::ActiveName(),
                         entry.name);
            continue;
        }
        entry.open(*Dialogs::sInstance);
        // Time for the dialog to open: 0.6 seconds are 36 frames at 60 a second, and an entry may
        // ask for more.
        game.Wait(0.6 + entry.extraSeconds);
        game.Shot(fmt::format("{}-{}.png", prefix, entry.name));
        CloseOpenDialogs();
        game.Wait(0.3);
    }
}

void Wear(TestGame&, Words& words) {
    const std::string id = words.Word();
    GameItemManager* items = GameItemManager::sInstance;
    // A scene without an item manager gives no skin either, so both cases end in the same message.
    const std::shared_ptr<GameItem> skin = items ? items->GetItemById(id) : nullptr;
    if (!skin)
        throw std::runtime_error(fmt::format("there is no item \"{}\"", id));
    items->Equip(skin, false);
}

void Solve(TestGame& game, Words& words) {
    // Solves one level after another in the same game; a count of 0 does nothing.
    for (auto left = static_cast<int>(words.Number()); left > 0; --left)
        SolveArcadeLevel(game);
}

void Await(TestGame& game, Words& words) {
    const std::string name = words.Word();
    // Find throws for a name that matches nothing, so the object must be there from the start, if
    // inactive. It is looked up anew for each test, so an active one that turns up later under the
    // same name is found.
    if (!game.WaitUntil([&] { return game.Find(name).IsActiveInScene(); }, words.Number()))
        throw std::runtime_error(fmt::format("{} stays inactive", name));
}

void PrintState(TestGame&, Words&) {
    fmt::print("{}\n", GameState().dump());
    // Output to a pipe is buffered; flushing lets a program that reads it have the line at once.
    std::fflush(stdout);
}

void Expect(TestGame&, Words& words) {
    const std::string key = words.Word();
    // The rest of the line is parsed as JSON, so a text needs its quotes: expect KEY "value".
    // Spacing does not matter, but the order of an object's keys does, since ordered_json keeps
    // it.
    const auto expected = nlohmann::ordered_json::parse(words.Rest());
    const nlohmann::ordered_json state = GameState();
    // Asked first, because reading a missing key of a const object is not allowed.
    if (!state.contains(key))
        throw std::runtime_error(fmt::format("there is no \"{}\" in {}", key, state.dump()));
    if (state[key] != expected)
        throw std::runtime_error(fmt::format("{} is {}", key, state[key].dump()));
}

// Find puts active objects first, so with several of one name "active" needs one active match, and
// "inactive" needs that none is. Both fail if there is no such object.
template <bool ACTIVE>
void ExpectActive(TestGame& game, Words& words) {
    const std::string name = words.Rest();
    if (game.Find(name).IsActiveInScene() != ACTIVE)
        throw std::runtime_error(fmt::format("{} is {}", name, ACTIVE ? "inactive" : "active"));
}

// clang-format off
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", "lets game time pass",
        [](TestGame& game, Words& words) { game.Wait(words.Number()); }},
    {"tap", "NAME", "presses and releases on that object; fails if it is hidden, off screen or covered",
        [](TestGame& game, Words& words) { game.Tap(words.Rest()); }},
    {"press", "NAME SECONDS", "the same, holding it for that long", HoldOn},
    {"swipe", "DIRECTION CELLS", "drags for a move: forward, backward, left or right; 1 or 2", SwipeAsTold},
    {"down", "X Y", "presses the mouse at a point, and keeps it down",
        [](TestGame& game, Words& words) { game.MouseDown(PointIn(words)); }},
    {"move", "X Y", "moves the mouse",
        [](TestGame& game, Words& words) { game.Send(MouseMoveEvent{PointIn(words)}); }},
    {"up", "X Y", "lets the mouse go",
        [](TestGame& game, Words& words) { game.MouseUp(PointIn(words)); }},
    {"click", "X Y", "presses and releases at a point: fractions of the screen, from the bottom left",
        [](TestGame& game, Words& words) { game.Click(PointIn(words)); }},
    {"drag", "X Y X Y [SECONDS]", "drags from one point to another",
        [](TestGame& game, Words& words) { DragFrom(PointIn(words), game, words); }},
    {"pull", "NAME X Y [SECONDS]", "drags from that object to a point",
        [](TestGame& game, Words& words) { DragFrom(game.PointOf(words.Word()), game, words); }},
    {"cell", "X Y Z [BUTTON]", "clicks the editor's cell there, with the left button unless told: right, middle",
        ClickCell},
    {"matches", "editor|play LEVEL", "fails unless the editor's level, or the one on test play, is that level file",
        ExpectLevel},
    {"key", "NAME", "presses and releases a key",
        [](TestGame& game, Words& words) { game.Press(KeyIn(words)); }},
    {"hold", "NAME", "holds a key down",
        [](TestGame& game, Words& words) { game.Send(KeyEvent{KeyIn(words), true}); }},
    {"release", "NAME", "lets a key go",
        [](TestGame& game, Words& words) { game.Send(KeyEvent{KeyIn(words), false}); }},
    {"type", "TEXT", "types into the field that is being edited",
        [](TestGame& game, Words& words) { game.Type(words.Rest()); }},
    {"resize", "WxH", "resizes the window",
        [](TestGame& game, Words& words) { game.Resize(Words::ToSize(words.Word())); }},
    {"focus", "on|off", "gives the window the focus, or takes it away",
        [](TestGame& game, Words& words) { game.SetFocus(SwitchIn(words)); }},
    {"scene", "NAME", "loads a scene",
        [](TestGame& game, Words& words) { game.LoadScene(words.Word()); }},
    {"complete", "REGION on|off", "records wins up to the end of that region, with their stars or without",
        [](TestGame&, Words& words) { const std::string id = words.Word(); CompleteUpTo(id, SwitchIn(words)); }},
    {"goals", "on|off", "whether a completed level of the map opens its goal dialog",
        [](TestGame&, Words& words) { LevelDialogUI::SHOW_DIALOG_ON_LEVEL_SELECT = SwitchIn(words); }},
    {"shot", "FILE", "draws the frame to a PNG",
        [](TestGame& game, Words& words) { game.Shot(words.Rest()); }},
    {"film", "FOLDER|off", "draws 30 numbered PNGs for each second that follows", Film},
    {"dialogs", "PREFIX", "opens every dialog in turn and draws it to PREFIX-NAME.png", ShootDialogs},
    {"wear", "ID", "puts a skin on, owned or not, for the levels that follow", Wear},
    {"level", "FILE", "test-plays a level file; returns once it takes input", PlayLevel},
    {"enter", "REGION N [ROWS]", "plays that level of the world, or a sketch in its place, with / between rows", EnterLevel},
    {"timed", "on|off", "whether the levels that follow are time attacks", SetTimed},
    {"keep", "", "makes the moves of this try the level's best run",
        [](TestGame& game, Words&) { KeepAsBestRun(game); }},
    {"follow", "", "swipes after the path pointer until the level is won",
        [](TestGame& game, Words&) { FollowPointer(game); }},
    {"give", "ID COUNT", "adds to an item of the inventory, gems and energy too", ChangeItem<1>},
    {"take", "ID COUNT", "takes from one, but not energy", ChangeItem<-1>},
    {"spend", "POINTS", "uses up energy", SpendEnergy},
    {"consent", "", "answers the age and the terms, so that videos load", StartAds},
    {"marker", "", "puts the developers' marker file in the data folder",
        [](TestGame&, Words&) { ThePlatform().files.WriteText(EnterDevSettingsBtn::MARKER_FILE, ""); }},
    {"later", "SECONDS", "sets the device's date forward", SetDateLater},
    {"solve", "COUNT", "swipes through that many of the arcade's early levels", Solve},
    {"await", "NAME SECONDS", "waits until that object is active; fails if it takes longer", Await},
    {"state", "", "prints the state as one line of JSON", PrintState},
    {"expect", "KEY JSON", "fails unless that field of the state has that value", Expect},
    {"active", "NAME", "fails unless that object is active", ExpectActive<true>},
    {"inactive", "NAME", "fails unless that object is there and inactive", ExpectActive<false>},
};
// clang-format on

}  // namespace

std::span<const Command> Commands() {
    // The span points into a constant with static lifetime, so callers may keep it.
    return COMMANDS;
}

void Obey(TestGame& game, std::string_view line) {
    Words words(line);
    // An empty command is treated as a remark, so a script may end with a semicolon.
    const std::string name = words.AtEnd() ? "#" : words.Word();
    if (name.starts_with('#'))
        return;
    // The name has to match exactly, capitals included.
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw std::runtime_error("there is no such command");
    command->run(game, words);
    // Checked after the command has run, because only the handler knows how many words it takes.
    // Its effect has therefore already happened when this throws.
    if (!words.AtEnd())
        throw std::runtime_error(fmt::format("\"{}\" is too much", words.Rest()));
}

// Runs the commands in order and stops at the first that fails; what the earlier ones did stays.
void Script(TestGame& game, const std::string& script) {
    std::istringstream lines(script);
    // The semicolon alone separates commands: "scene Menu;tap Settings" makes two. A remark
    // therefore ends at the next semicolon, and a typed text cannot hold one.
    for (std::string line; std::getline(lines, line, ';');)
        try {
            Obey(game, line);
        } catch (const std::exception& error) {
            // Puts the failing command before its reason, as in "tap Ok: there is no object "Ok"".
            throw std::runtime_error(line + ": " + error.what());
        }
}
