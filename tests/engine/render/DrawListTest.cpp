// The renderer keeps what it draws as a flat list between frames; every change to the tree's
// shape after a frame was drawn must show in the next one, as if the tree were walked anew.
#include <functional>

#include "engine/render/RenderFixture.h"

namespace eng::test {
namespace {

constexpr unsigned kBarBlue = 0x0000FF, kSquareRed = 0xFF0000;

// A viewport clipping to canvas x in [-100, 100] holding a blue bar 400 wide (so its ends are
// clipped) and a red square over its middle; beside it a red square at x 300 and, at x -300, an
// object with nothing to draw.
struct ClippedStage {
    GameObject* viewport = nullptr;
    Image* bar = nullptr;
    Image* square = nullptr;
    Image* loose = nullptr;
    GameObject* bare = nullptr;
};

struct ShapeChange {
    const char* change;
    std::function<void(ClippedStage&, Engine&, Renderer&)> apply;
    int x, y;  // canvas units
    unsigned rgb;
};

}  // namespace

using DrawListTest = RenderFixture;

TEST_F(DrawListTest, ChangesAfterAFrameShowInTheNext) {
    const ShapeChange cases[] = {
        {"nothing: the bar's end is clipped", [](ClippedStage&, Engine&, Renderer&) {}, 150, 0,
         kBackground},
        {"the bar moved out from under the mask",
         [](ClippedStage& s, Engine&, Renderer&) {
             s.bar->transform().setParent(s.viewport->transform().parent());
         },
         150, 0, kBarBlue},
        {"the loose square moved under the mask",
         [](ClippedStage& s, Engine&, Renderer&) {
             s.loose->transform().setParent(&s.viewport->transform());
         },
         300, 0, kBackground},
        {"the mask disabled",
         [](ClippedStage& s, Engine&, Renderer&) {
             s.viewport->getComponent<RectMask2D>()->setEnabled(false);
         },
         150, 0, kBarBlue},
        {"an image added to the bare object",
         [](ClippedStage& s, Engine&, Renderer&) {
             s.bare->addComponent<Image>()->color = Color::hex(kSquareRed);
         },
         -300, 0, kSquareRed},
        {"the middle square moved first, under the bar",
         [](ClippedStage& s, Engine&, Renderer&) { s.square->transform().setAsFirstSibling(); }, 0,
         0, kBarBlue},
        {"the middle square destroyed",
         [](ClippedStage& s, Engine& e, Renderer&) {
             GameObject::destroy(&s.square->gameObject());
             e.flushDestroyed();
         },
         0, 0, kBarBlue},
        {"the middle square's image destroyed",
         [](ClippedStage& s, Engine& e, Renderer&) {
             GameObject::destroy(s.square);
             e.flushDestroyed();
         },
         0, 0, kBarBlue},
        {"the viewport deactivated",
         [](ClippedStage& s, Engine&, Renderer&) { s.viewport->setActive(false); }, 0, 0,
         kBackground},
        {"the viewport deactivated, drawn, then active again",
         [](ClippedStage& s, Engine&, Renderer& r) {
             s.viewport->setActive(false);
             r.renderFrame();
             s.viewport->setActive(true);
         },
         0, 0, kSquareRed},
    };
    for (const ShapeChange& c : cases) {
        GameObject* holder = GameObject::create("Holder", &canvas->transform());
        ClippedStage s;
        s.viewport = GameObject::create("Viewport", &holder->transform());
        auto* mask = s.viewport->addComponent<RectMask2D>();
        mask->width = 200, mask->height = 200;
        s.bar = addImage("render/white.svg", {0, 0}, {400, 40}, &s.viewport->transform());
        s.bar->color = Color::hex(kBarBlue);
        s.square = addImage("render/white.svg", {0, 0}, {60, 60}, &s.viewport->transform());
        s.square->color = Color::hex(kSquareRed);
        s.loose = addImage("render/white.svg", {300, 0}, {60, 60}, &holder->transform());
        s.loose->color = Color::hex(kSquareRed);
        s.bare = GameObject::create("Bare", &holder->transform());
        s.bare->transform().setLocalPosition({-300, 0, 0});
        renderer->renderFrame();
        ASSERT_TRUE(looksLike(at(960, 540), kSquareRed)) << c.change;
        ASSERT_TRUE(looksLike(at(960 + 300, 540), kSquareRed)) << c.change;

        c.apply(s, *engine, *renderer);
        renderer->renderFrame();
        EXPECT_TRUE(looksLike(at(960 + c.x, 540 - c.y), c.rgb)) << c.change;
        engine->destroyNow(*holder);
    }
}

}  // namespace eng::test
