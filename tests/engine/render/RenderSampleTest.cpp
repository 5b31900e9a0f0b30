// Draws a small scene with every kind of drawing the renderer does and saves it as a PNG in the
// temporary folder (render-sample.png), to be looked at after a change to the drawing code.
#include <filesystem>

#include "engine/render/RenderFixture.h"

namespace eng::test {

using RenderSampleTest = RenderFixture;

// The only check is that the file was written, so a drawing that looks wrong still passes and must
// be caught by eye.
TEST_F(RenderSampleTest, SavesASampleScene) {
    addImage("", {0, 0}, {1920, 1080})->color = Color::hex(0xD8F7EA);

    Image* star = addImage("render/star.svg", {-700, 300}, {200, 200});
    Image* turned = addImage("render/star.svg", {-450, 300}, {200, 200});
    turned->transform().setLocalRotationZ(20.0f);
    // A negative x scale flips the star and 1.3 enlarges it, so it covers 260 x 260 units and not
    // 200 x 200.
    Image* mirrored = addImage("render/star.svg", {-170, 300}, {200, 200});
    mirrored->transform().setLocalScale({-1.3f, 1.3f, 1.0f});
    mirrored->color = Color::hex(0xCDB8FF, 0.8f);
    star->raycastTarget = false;

    addImage("render/badge.svg", {200, 300}, {220, 220})->color = Color::hex(0xFFFFFF, 0.6f);
    // The same badge again over its faint copy: as a later sibling it is drawn on top, and 0.65 of
    // a full turn colours 234 degrees from the top.
    Image* need = addImage("render/badge.svg", {200, 300}, {220, 220});
    need->color = Color::hex(0x7ED957);
    need->fillMethod = Image::FillMethod::Radial360;
    need->fillOrigin = int(Image::FillOrigin::Top);
    need->fillAmount = 0.65f;

    addImage("", {650, 300}, {420, 60})->color = Color::hex(0xFFFFFF, 0.6f);
    // The filled part is 168 of the track's 420 units wide.
    Image* bar = addImage("", {650, 300}, {420, 60});
    bar->color = Color::hex(0xFFC94A);
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.4f;

    GameObject* label = GameObject::create("Count", &canvas->transform());
    label->transform().setLocalPosition({650, 140, 0});
    auto* text = label->addComponent<Text>();
    text->text = "123\nstars";
    text->size = {420, 240};
    text->fontSize = 90;
    text->color = Color::hex(0xFFFFFF);
    text->outlineWidth = 6;

    Image* viewport = addImage("", {-350, -220}, {700, 260});
    viewport->color = Color::hex(0xE9DDFF);
    viewport->gameObject().addComponent<RectMask2D>();
    // The mask ends 350 units either side of the viewport's centre. Star 0, at -330, is cut by its
    // left edge, while star 5, at 620, lies wholly outside and must not show.
    for (int i = 0; i < 6; ++i) {
        Image* s = addImage("render/star.svg", {-330.0f + 190.0f * i, 30.0f * (i % 2) - 60.0f},
                            {180, 180}, &viewport->transform());
        s->transform().setLocalRotationZ(-12.0f * i);
    }

    addImage("render/no-such-drawing.svg", {500, -220}, {160, 160});

    renderer->renderFrame();
    std::string file = (std::filesystem::temp_directory_path() / "render-sample.png").string();
    EXPECT_TRUE(renderer->saveScreenshot(file));
}

}  // namespace eng::test
