#pragma once

#include "platform/Bitmap.h"

class TestGame;
struct Shelf;

/// The size to open the game at.
inline constexpr glm::ivec2 CONTACT_PICTURE{288, 512};

/// The shelf's levels as the game shows them, in rows from the top left.
Bitmap DrawContactSheet(TestGame& game, const Shelf& shelf);
