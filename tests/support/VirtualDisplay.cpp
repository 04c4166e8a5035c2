/*
 * Runs an Xvfb server as a child process, sends it input through xdotool and reads pixels from the
 * file in which it keeps its screen. The server picks a free display and prints its number, from
 * which Variable makes the setting for other programs.
 */
#include "support/VirtualDisplay.h"

#include <arpa/inet.h>
#include <fmt/ranges.h>

VirtualDisplay::VirtualDisplay(Int2 size)
    : mServer({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir", ".",
               "-noreset"}) {
    // The line break shows that the whole number has been written; without it, part of a number
    // could be read.
    if (!Eventually([this] { return mServer.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start: " + mServer.Errors());
}

std::string VirtualDisplay::Variable() const {
    return fmt::format("DISPLAY=:{}", std::stoi(mServer.Output()));
}

void VirtualDisplay::Do(std::vector<std::string> command) const {
    command.insert(command.begin(), "xdotool");
    Process tool(command, {.environment = {Variable()}});
    // A tool that still runs after 30 seconds gives no status, which also differs from 0 and
    // throws.
    if (tool.Wait(30) != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), tool.Errors()));
}

void VirtualDisplay::DoToGameWindow(std::vector<std::string> command) const {
    // xdotool runs chained commands, so what follows the search acts on the window found.
    command.insert(command.begin(), {"search", "--sync", "--onlyvisible", "--name", "^Vantrel$"});
    Do(command);
}

// The server keeps its screen in a file: a header of big-endian numbers, a palette, then the rows.
uint32_t VirtualDisplay::ColorAt(Int2 point) const {
    constexpr size_t HEADER_SIZE = 0, ROW_SIZE = 48, PALETTE_LENGTH = 76, PALETTE_ENTRY_BYTES = 12;
    const std::string dump = ReadFile(mServer.WorkingFolder() / "Xvfb_screen0");
    const auto wordAt = [&](size_t offset) {
        uint32_t word = 0;
        dump.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
        return word;
    };
    // Adds the header's length and the palette's to find where the first row begins.
    const size_t rows = ntohl(wordAt(HEADER_SIZE)) + ntohl(wordAt(PALETTE_LENGTH)) * PALETTE_ENTRY_BYTES;
    // Rows are found by their stored length, not by the width. With rows of 2560 bytes, the point
    // (10, 2) lies 2 * 2560 + 10 * 4 = 5160 bytes in. The mask drops the byte above the colour.
    return wordAt(rows + point.y * ntohl(wordAt(ROW_SIZE)) + point.x * sizeof(uint32_t)) & 0xffffff;
}

bool VirtualDisplay::ComesToShow(Int2 point, uint32_t color) const {
    return Eventually([&] { return Shows(point, color); });
}
