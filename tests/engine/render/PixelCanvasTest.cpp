// A painted picture sends the whole of itself to its texture once, then only what changed; at rest
// it keeps its pixels packed while the texture shows them, and gives them back unchanged.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/PixelCanvas.h"

namespace pixel_canvas_test {
namespace {

using eng::PixelCanvas;

TEST(PixelCanvasTest, AfterTheFirstUploadOnlyTheChangedBoxIsSent) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        PixelCanvas canvas(300, 200, PixelCanvas::pack(255, 255, 255, 255));
        ASSERT_NE(canvas.texture(renderer), nullptr);
        EXPECT_EQ(canvas.uploadedPixels(), 300 * 200);
        canvas.texture(renderer);
        EXPECT_EQ(canvas.uploadedPixels(), 300 * 200) << "nothing changed, nothing sent";
        canvas.markChanged({10, 10, 13, 12});
        canvas.markChanged({20, 11, 21, 14});  // two brush points: the box holding both
        canvas.texture(renderer);
        EXPECT_EQ(canvas.uploadedPixels(), 300 * 200 + 11 * 4);
        canvas.markChanged({290, 190, 400, 400});  // clipped to the picture
        canvas.texture(renderer);
        EXPECT_EQ(canvas.uploadedPixels(), 300 * 200 + 11 * 4 + 10 * 10);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(PixelCanvasTest, AtRestThePixelsArePackedWhileTheTextureHoldsThemAndComeBackUnchanged) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        PixelCanvas canvas(300, 200, PixelCanvas::pack(255, 255, 255, 255));
        const std::uint32_t red = PixelCanvas::pack(255, 0, 0, 255);
        for (int x = 0; x < 300; x += 7) canvas.pixels()[size_t(150) * 300 + size_t(x)] = red;
        canvas.setResting(true);
        EXPECT_FALSE(canvas.packed()) << "no texture shows the pixels yet";
        ASSERT_NE(canvas.texture(renderer), nullptr);
        EXPECT_TRUE(canvas.packed());
        EXPECT_EQ(canvas.at(294, 150), red) << "a read unpacks";
        EXPECT_EQ(canvas.at(295, 150), PixelCanvas::pack(255, 255, 255, 255));
        EXPECT_FALSE(canvas.packed());

        canvas.texture(renderer);
        ASSERT_TRUE(canvas.packed());
        canvas.pixels()[0] = red;  // a write while at rest: sent, then packed again
        canvas.markChanged({0, 0, 1, 1});
        canvas.texture(renderer);
        EXPECT_EQ(canvas.uploadedPixels(), 300 * 200 + 1);
        EXPECT_TRUE(canvas.packed());

        canvas.assign(std::vector<std::uint32_t>(size_t(300) * 200, red));  // replaces the packed
        EXPECT_FALSE(canvas.packed());
        EXPECT_EQ(canvas.at(0, 199), red);
        canvas.setResting(false);
        canvas.texture(renderer);
        EXPECT_FALSE(canvas.packed()) << "out of rest the pixels stay as they are";
        EXPECT_EQ(canvas.at(299, 0), red);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace pixel_canvas_test
