#pragma once

#include <gtest/gtest.h>

#include "engine/widgets/UiRect.h"
#include "support/TestGame.h"

/// A game whose scene is one canvas. The window has the canvas's own size, so a unit is a pixel.
class WidgetTest : public testing::Test {
protected:
    static constexpr Vec2 MIDDLE{540, 960};

    /// Takes the members of the canvas's "children".
    void Show(std::string_view children);

    template <class T>
    T& Get(std::string_view name) const {
        return mGame.Find<T>(name);
    }

    Rect RectOf(std::string_view name) const { return Get<UiRect>(name).ScreenRect(); }

    void TearDown() override;

    TestGame mGame{{.size = {1080, 1920}}};

private:
    int mScenes = 0;
};

void PrintTo(const Rect& rect, std::ostream* out);
