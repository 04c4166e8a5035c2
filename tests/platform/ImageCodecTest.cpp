/*
 * Converts SVG text to pixels, and pixels to PNG and back, and checks that bad input yields an
 * empty result.
 */
#include <gtest/gtest.h>

#include "platform/ImageCodec.h"

TEST(ImageCodec, AnSvgIsScaledToFitAndItsTopIsTheLastRow) {
    const auto bitmap = ImageCodec::RasteriseSvg(
        R"(<svg width="4" height="2"><rect width="4" height="1" fill="#ff0000"/></svg>)", {8, 4});
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size, glm::ivec2(8, 4));
    // Scaled by two, the red upper half fills rows 2 and 3 of four. Row 0 is the bottom and stays
    // transparent.
    EXPECT_EQ(bitmap->At(3, 3), Pixel(255, 0, 0, 255));
    EXPECT_EQ(bitmap->At(3, 0).a, 0);
}

TEST(ImageCodec, NoiseSurvivesAPng) {
    Bitmap noise({97, 131});
    unsigned state = 1;
    for (Pixel& pixel : noise.pixels) {
        // Unsigned arithmetic wraps, so every run gets the same noise. Alpha varies too, which
        // would expose colours lost through premultiplying.
        state = state * 1664525 + 1013904223;
        pixel = Pixel(state >> 24, state >> 16, state >> 8, state >> 20);
    }
    const auto back = ImageCodec::DecodePng(ImageCodec::EncodePng(noise).value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size, noise.size);
    EXPECT_TRUE(back->pixels == noise.pixels);
}

TEST(ImageCodec, WhatIsNotAPictureGivesNone) {
    EXPECT_FALSE(ImageCodec::DecodePng("not a picture"));
    EXPECT_FALSE(ImageCodec::DecodePng(""));
    EXPECT_FALSE(ImageCodec::RasteriseSvg("not a picture", {8, 8}));
    EXPECT_FALSE(ImageCodec::EncodePng({}));
}
