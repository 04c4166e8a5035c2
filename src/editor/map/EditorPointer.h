#pragma once

#include "engine/scene/Component.h"

class EditorCell;

/// Tells the cell under the mouse that it is.
class EditorPointer : public Component {
public:
    void OnFrame() override;

private:
    void Hover(EditorCell* cell);

    Ref<EditorCell> mHovered;
    bool mPressBeganOnPanel = false;
};

/// Lies behind the grid. A press on it, with no tool in hand, clears the selection.
class CancelSelectionAreaEditor : public Component {
public:
    void OnMouseDown() const;
};
