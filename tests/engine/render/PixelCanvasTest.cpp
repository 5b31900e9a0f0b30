// A painted picture sends the whole of itself to its texture once, then only what changed.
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

}  // namespace
}  // namespace pixel_canvas_test
