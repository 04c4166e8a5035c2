/*
 * Works the level editor through mouse and key events, and reads the resulting map back in short
 * forms that a case can compare. Clicks find their cell through PointOver, which turns a grid
 * position into a point on the screen, and tools and tabs are reached by name through Tap.
 * FirstRow and LinksFrom look at the map itself, not at the screen.
 */
#include "support/EditorDesk.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/widgets/controls/InputField.h"

EditorDesk::EditorDesk() {
    mGame.LoadScene("LevelEditor");
    mGame.Frames(2);
}

void EditorDesk::Open(const LevelSketch& sketch) {
    ASSERT_TRUE(Map().GenerateMapFromJson(sketch.mData.ToJson()));
    mGame.Frames(2);
}

Vec2 EditorDesk::PointOver(Int3 cell) {
    return Camera::Main()->WorldToScreen(Vec3(cell) - WORLD_UP * 0.5f);
}

void EditorDesk::Click(int x, int z, MouseButton button) {
    const Vec2 point = PointOver({x, 0, z});
    mGame.Send(MouseMoveEvent{point});
    for (const bool down : {true, false})
        mGame.Send(MouseButtonEvent{button, down, point});
}

// The modifier goes down before the click and up after it, so that it does not stay held for the
// clicks that follow.
void EditorDesk::ClickWith(Key modifier, int x, int z, MouseButton button) {
    mGame.Send(KeyEvent{modifier, true});
    Click(x, z, button);
    mGame.Send(KeyEvent{modifier, false});
}

void EditorDesk::PressWith(Key modifier, Key key) {
    mGame.Send(KeyEvent{modifier, true});
    mGame.Press(key);
    mGame.Send(KeyEvent{modifier, false});
}

void EditorDesk::Place(std::string_view tool, int x, int z) {
    Tap(tool);
    Click(x, z);
    Tap(tool);
}

void EditorDesk::SelectBox(Int3 from, Int3 to) {
    Tap("MultiTab");
    mGame.Drag(PointOver(from), PointOver(to));
    mGame.Frames();
}

void EditorDesk::Tap(std::string_view name) {
    mGame.Frames(3);
    mGame.Tap(name);
}

void EditorDesk::Fill(std::string_view field, std::string_view text) {
    Tap(field);
    mGame.Frames(2);
    if (InputField::IsAnyEditing()) {
        // Backspace removes what is before the cursor, so the cursor goes to the end first;
        // otherwise the loop would never see the field empty.
        mGame.Press(Key::End);
        while (!mGame.Find<InputField>(field).GetText().empty())
            mGame.Press(Key::Backspace);
    }
    mGame.Type(text);
    mGame.Press(Key::Return);
    mGame.Frames(2);
}

std::string EditorDesk::FirstRow() {
    // Indexed by the value of the property's type, so the letters must stay in the order of that
    // enum.
    constexpr std::string_view LETTERS = "FXGHOESUZWTAYIB^D";
    std::string row;
    for (int x = 0; x < Map().mSize.x; ++x) {
        const EditorCell& cell = At(x);
        // Spawn and exit are recognised by the cell's address. Marks then add up in a fixed order:
        // a spawn cell with a toggle switch and a key reads "STk".
        std::string word = Map().mSpawnPos == &cell ? "S" : Map().mExitPos == &cell ? "E" : "";
        for (const auto& property : cell.mPropertyData)
            word += LETTERS[static_cast<int>(property->mType)];
        if (const CollectibleData* item = Map().FindCollectible(cell.mPos))
            word += item->mType == CollectibleData::eType::Key ? 'k' : '*';
        row += (x > 0 ? " " : "") + (!word.empty() ? word : cell.mHaveCell ? "0" : ".");
    }
    return row;
}

std::vector<int> EditorDesk::LinksFrom(int x, int z) {
    std::vector<int> targets;
    for (const int id : EditorMap::IdsLinkedFrom(At(x, z))) {
        // Looks for the cell that holds the linked id; an id that no cell holds becomes -1.
        const auto target =
            std::ranges::find_if(Map().mCells, [id](const EditorCell* cell) { return cell->HaveProperty(id); });
        targets.push_back(target == Map().mCells.end() ? -1 : (*target)->mPos.x);
    }
    // Sorted, so that a case need not know the order in which links were made; any -1 comes first.
    std::ranges::sort(targets);
    return targets;
}
