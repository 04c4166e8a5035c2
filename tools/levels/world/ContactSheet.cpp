#include "world/ContactSheet.h"

#include <nlohmann/json.hpp>

#include "engine/render/Rendering.h"
#include "support/LevelPlay.h"
#include "support/WorldLevels.h"
#include "world/Shelves.h"

namespace {

constexpr int COLUMNS = 5;
constexpr double SECONDS_TO_SETTLE = 2;

void Paste(const Bitmap& picture, Int2 corner, Bitmap& sheet) {
    for (int y = 0; y < picture.size.y; ++y)
        std::copy_n(&picture.At(0, y), picture.size.x, &sheet.At(corner.x, corner.y + y));
}

}  // namespace

Bitmap DrawContactSheet(TestGame& game, const Shelf& shelf) {
    const int count = static_cast<int>(shelf.paths.size());
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    Bitmap sheet(CONTACT_PICTURE * Int2{COLUMNS, rows}, {255, 255, 255, 255});
    for (int index = 0; index < count; ++index) {
        // A level of the world is entered as the map enters it, so that its picture bears the number a player sees.
        if (index < shelf.regionLevels)
            EnterWorldLevel(game, shelf.regionId, index + 1);
        else
            StartTestPlay(game, ReadLevel(shelf.paths[index]).ToJson().dump());
        game.Wait(SECONDS_TO_SETTLE);
        Paste(Rendering::Capture().value(), CONTACT_PICTURE * Int2{index % COLUMNS, rows - 1 - index / COLUMNS}, sheet);
    }
    return sheet;
}
