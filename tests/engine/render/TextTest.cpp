/*
 * Draws labels in a real frame and judges them by reading the pixels back. A test adds a label
 * with addText, calls renderFrame, then measures the result with ink(), which finds the bounds of
 * everything drawn, or count(), which samples one colour. Measuring must follow a render, because
 * the pixels are those of the last frame. The fading test also reads the text cache's render
 * counter, to tell a reused text from one rendered again.
 */
#include "engine/render/RenderFixture.h"
#include "engine/render/TextCache.h"

namespace eng::test {
namespace {

// Pixel bounds with both edges included, hence the + 1 in w() and h(). The box starts inside out,
// so the first pixel found sets all four edges and an untouched box still has x1 below 0. Check
// empty() before trusting w() or h(): on an untouched box they are hugely negative.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

}  // namespace

class TextTest : public RenderFixture {
  protected:
    /// An 800 x 200 text box at the centre: pixels 560..1360 across, 440..640 down.
    Text* addText(const std::string& words, Text::Align align = Text::Align::Center) {
        GameObject* o = GameObject::create("Label", &canvas->transform());
        auto* text = o->addComponent<Text>();
        text->text = words;
        text->size = {800, 200};
        text->fontSize = 100;
        text->color = Color::hex(0xFF0000);
        text->align = align;
        return text;
    }
    /// Where the frame differs from the backdrop (the whole screen is scanned).
    Box ink() {
        std::vector<SDL_Color> pixels(1920 * 1080);
        // RGBA32 names the byte order r, g, b, a on any machine, which is the layout of SDL_Color,
        // so the pixels can land straight in the vector.
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             1920 * 4);
        Box box;
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) {
                SDL_Color c = pixels[y * 1920 + x];
                if (near(c, kBackground, 40)) continue;
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                       std::max(box.y1, y)};
            }
        return box;
    }
    int count(unsigned rgb) {
        int n = 0;
        // Samples every second pixel both ways, 100 rows of 400, so the result is about a quarter
        // of the true area in pixels.
        for (int y = 440; y < 640; y += 2)
            for (int x = 560; x < 1360; x += 2) n += near(at(x, y), rgb, 24);
        return n;
    }
};

TEST_F(TextTest, DrawsItsLettersAndOutlineInsideItsBox) {
    Text* text = addText("Hello");
    text->outlineWidth = 6;
    text->outlineColor = Color::hex(0x5B3A5E);
    renderer->renderFrame();
    Box box = ink();
    ASSERT_FALSE(box.empty()) << "the font is installed by the dependency script";
    EXPECT_GE(box.x0, 560);
    EXPECT_LE(box.x1, 1360);
    EXPECT_GE(box.y0, 440);
    EXPECT_LE(box.y1, 640);
    EXPECT_GT(box.h(), 60) << "capitals reach most of the font size";
    // Font size, a 6 pixel outline above and below, and 2 pixels to spare: 114 at most.
    EXPECT_LE(box.h(), 100 + 2 * 6 + 2);
    EXPECT_GT(count(0xFF0000), 50);
    EXPECT_GT(count(0x5B3A5E), 50);
}

TEST_F(TextTest, AlignsEachWayAndStacksLines) {
    struct Case {
        const char* words;
        Text::Align align;
        int left, right;  // expected ink edges, -1: not checked
    };
    const Case cases[] = {
        {"Left", Text::Align::Left, 560, -1},
        {"Right", Text::Align::Right, -1, 1360},
        {"Mid", Text::Align::Center, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Text* text = addText(c.words, c.align);
        renderer->renderFrame();
        Box box = ink();
        ASSERT_FALSE(box.empty());
        if (c.left >= 0) {
            EXPECT_NEAR(box.x0, c.left, 12);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(box.x1, c.right, 12);
        }
        if (c.align == Text::Align::Center) {
            // The middle of a box that spans 560 to 1360 is 960.
            EXPECT_NEAR((box.x0 + box.x1) / 2.0, 960.0, 6.0);
        }
        EXPECT_NEAR((box.y0 + box.y1) / 2.0, 540.0, 12.0) << "centred in the height";
        // The next case adds its label to the same canvas, so this one must be hidden or its ink
        // would widen the next box.
        text->gameObject().setActive(false);
    }
    Text* one = addText("Mm");
    renderer->renderFrame();
    int oneLine = ink().h();
    one->text = "Mm\nMm";
    renderer->renderFrame();
    EXPECT_GT(ink().h(), oneLine * 2 - 10);
}

TEST_F(TextTest, TurnsWithItsObject) {
    Text* text = addText("Sideways");
    text->transform().setLocalRotationZ(90.0f);
    renderer->renderFrame();
    Box box = ink();
    EXPECT_GT(box.h(), 2 * box.w()) << "the line runs up the screen";
}

TEST_F(TextTest, FadingReusesTheRenderedTextAndNewColoursDoNot) {
    Text* text = addText("Fade");
    renderer->renderFrame();
    int renders = renderer->texts().renders();
    EXPECT_EQ(renders, 1);
    for (float a : {0.8f, 0.5f, 0.2f}) {
        text->setAlpha(a);
        renderer->renderFrame();
    }
    EXPECT_EQ(renderer->texts().renders(), renders);
    // The alpha stays at the 0.2 the loop ended on, so the extra render, 1 to 2, can only come
    // from the new colour.
    text->color = Color::hex(0x0000FF, 0.2f);
    renderer->renderFrame();
    EXPECT_EQ(renderer->texts().renders(), renders + 1);

    text->text.clear();
    renderer->renderFrame();
    EXPECT_TRUE(ink().empty());
}

}  // namespace eng::test
