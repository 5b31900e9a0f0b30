// Large turned pictures and radial fills draw whole on the software renderer, whose textured
// triangles fail (and used to crash the game) when a turned triangle is large.
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

using LargeTurnedPictureTest = RenderFixture;

TEST_F(LargeTurnedPictureTest, TurnedPicturesLargerThanTheScreenDrawWhatShows) {
    struct Case {
        Vec2 at, size;
        float degrees;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {1000.0f, 1000.0f}, 5.0f},
        {{0.0f, 0.0f}, {3000.0f, 3000.0f}, 30.0f},
        {{900.0f, -500.0f}, {600.0f, 600.0f}, 45.0f},
        {{-1500.0f, 0.0f}, {400.0f, 400.0f}, 10.0f},  // wholly off screen
    };
    for (const Case& c : cases) {
        Image* image = addImage("render/white.svg", c.at, c.size);
        image->color = Color::hex(0x74D6AE);
        image->transform().setLocalRotationZ(c.degrees);
        renderer->renderFrame();
        SDL_Color centre = at(960 + int(c.at.x), 540 - int(c.at.y));
        if (c.at.x > -960.0f) {
            EXPECT_EQ(centre.g, 0xD6) << c.size.x << " at " << c.degrees;
        }
        GameObject::destroy(&image->gameObject());
        frames(1);
    }
}

TEST_F(LargeTurnedPictureTest, ARadialFillPastTheEdgeKeepsItsShape) {
    Image* ring = addImage("render/white.svg", {900.0f, 0.0f}, {800.0f, 800.0f});
    ring->color = Color::hex(0xFF7A7A);
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0.25f;  // the upper right quarter, mostly off screen
    renderer->renderFrame();
    EXPECT_EQ(at(1900, 300).r, 0xFF) << "inside the quarter, on screen";
    EXPECT_NE(at(1800, 800).r, 0xFF) << "below the centre stays empty";
}

}  // namespace eng::test
