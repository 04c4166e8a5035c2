#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "support/Process.h"

/// A display of our own, whose pixels can be read. Points count from its top left.
class VirtualDisplay {
public:
    explicit VirtualDisplay(Int2 size = {640, 480});

    std::string Variable() const;  ///< "DISPLAY=..." for the programs that are to use it.

    /// Runs xdotool.
    void Do(std::vector<std::string> command) const;
    /// Runs xdotool on the game's window, once it shows.
    void DoToGameWindow(std::vector<std::string> command) const;

    uint32_t ColorAt(Int2 point) const;  ///< As 0xRRGGBB.
    bool Shows(Int2 point, uint32_t color) const { return ColorAt(point) == color; }
    bool ComesToShow(Int2 point, uint32_t color) const;

private:
    Process mServer;
};
