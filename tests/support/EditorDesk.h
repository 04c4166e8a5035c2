#pragma once

#include "editor/map/EditorMap.h"
#include "support/LevelPlay.h"

/// A test that works in the editor's scene, with the mouse and the keys.
class EditorDesk : public LevelPlay {
protected:
    using eType = CellPropertyData::eType;

    EditorDesk();

    static EditorMap& Map() { return *EditorMap::sInstance; }
    static EditorCell& At(int x, int z = 0) { return *Map().GetCell({x, 0, z}); }
    void Open(const LevelSketch& sketch);

    static Vec2 PointOver(Int3 cell);
    void Click(int x, int z = 0, MouseButton button = MouseButton::Left);
    void ClickWith(Key modifier, int x, int z = 0, MouseButton button = MouseButton::Left);
    void PressWith(Key modifier, Key key);
    void Place(std::string_view tool, int x, int z = 0);  ///< Takes up the tool, clicks, and puts it down.
    void SelectBox(Int3 from, Int3 to);                   ///< On the multi-edit tab.
    void Tap(std::string_view name);                      ///< Once the panels have settled.
    void Fill(std::string_view field, std::string_view text);

    /// Of the bottom floor's first row, in the letters of a sketch; "0" is a plain block.
    static std::string FirstRow();
    /// The x of each cell that the cell at `x` is linked to; -1 for a link to nothing.
    static std::vector<int> LinksFrom(int x, int z = 0);
};
