/*
 * Draws into a window without a screen, before and after it grows.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/desktop/OffscreenWindow.h"

TEST(OffscreenWindow, KeepsItsContextAndCanBeDrawnToItsCornerAfterGrowing) {
    Window& window = Install<OffscreenWindow>(ThePlatform().window, glm::ivec2(32, 32));
    ASSERT_TRUE(window.UseGraphics());
    glClearColor(0, 1, 0, 1);

    window.Resize({200, 100});
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> pixel{};
    // Green here proves two things: the clear colour set before the resize survived, and the far
    // corner, outside the old 32 by 32, can be drawn to.
    glReadPixels(199, 99, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<uint8_t, 4>{0, 255, 0, 255}));
}
