#include "level/input/KeyboardController.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "level/movement/GridMovementManager.h"

namespace {

// Of two keys pressed in one frame, the earlier here wins.
constexpr std::pair<Key, GridDirection> ARROWS[] = {{Key::Up, GridDirection::forward},
                                                    {Key::Down, GridDirection::backward},
                                                    {Key::Left, GridDirection::left},
                                                    {Key::Right, GridDirection::right}};

}  // namespace

REGISTER_COMPONENT(KeyboardController);

void KeyboardController::Describe(Fields& fields) {
    FIELD(mMovementManager);
}

void KeyboardController::OnFrame() {
    if (InfiniteMode::HoldsPlayerBack())  // A dialog stops the pointer, but not the keys.
        return;
    for (const auto& [key, direction] : ARROWS)
        if (mMovementManager && Input::WasPressed(key)) {
            mMovementManager->SetNextDirection(direction, Input::IsHeld(Key::Space) ? 2 : 1, true);
            mMovementManager->MoveOnGrid();
            return;
        }
}
