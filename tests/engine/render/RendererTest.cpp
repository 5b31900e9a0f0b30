/*
 * Draws small scenes on the headless renderer and checks single pixels of the result and how many
 * rasters its texture cache has made. Objects are placed in canvas units with y up, while pixels
 * are read from the top-left with y down, hence the 540 - y in the probes. A change to an object
 * shows only after the next renderFrame, so each look at the screen follows one. Loops over cases
 * share one scene and deactivate their picture at the end of a turn, and raster counts are running
 * totals of a renderer made anew for each test.
 */
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// The colour is compared with looksLike, which allows 6 steps per channel. Probes should therefore
// stay a few pixels away from edges, where smoothing could mix two colours.
struct Probe {
    int x, y;  // pixels from the top-left
    unsigned rgb;
};

// Empties the folder before making it again, so a file left by an earlier run can't pass for this
// run's output.
std::string outputDir(const std::string& name) {
    std::string dir = VM_BINARY_DIR "/test-output/" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

using RendererTest = RenderFixture;

// The drawing has red, green, blue and yellow quadrants (top-left, top-right, bottom-left,
// bottom-right); a 200 x 200 image at canvas (300, 200) is centred on pixel (1260, 340).
TEST_F(RendererTest, PlacesDrawingsByTheirObjectsTransform) {
    struct Case {
        const char* name;
        float degrees;
        Vec2 scale;
        Vec2 pivot;
        std::vector<Probe> probes;
    };
    // Upright, the picture covers x 1160 to 1360 and y 240 to 440, so 1365 and 235 lie 5 pixels
    // outside. Scaled by 2 and 0.5 it covers 1060 to 1460 by 290 to 390. With the pivot at its
    // lower-left corner that corner sits on (1260, 340) and the picture extends right and up.
    // Turned 45 degrees its corners reach 141 pixels out along the axes, while the point 95 left
    // and 95 up, inside the upright square, is now outside.
    const Case cases[] = {
        {"upright",
         0.0f,
         {1, 1},
         {0.5f, 0.5f},
         {{1210, 290, kRed},
          {1310, 290, kGreen},
          {1210, 390, kBlue},
          {1310, 390, kYellow},
          {1365, 340, kBackground},
          {1260, 235, kBackground}}},
        {"quarter turn anticlockwise",
         90.0f,
         {1, 1},
         {0.5f, 0.5f},
         {{1210, 290, kGreen}, {1310, 290, kYellow}, {1210, 390, kRed}, {1310, 390, kBlue}}},
        {"mirrored",
         0.0f,
         {-1, 1},
         {0.5f, 0.5f},
         {{1210, 290, kGreen}, {1310, 290, kRed}, {1210, 390, kYellow}, {1310, 390, kBlue}}},
        {"mirrored, large and past the screen's edge",
         0.0f,
         {-8, 6},
         {0.5f, 0.5f},
         {{560, 190, kGreen}, {1800, 190, kRed}, {560, 490, kYellow}, {1800, 490, kBlue}}},
        {"stretched wide and flat",
         0.0f,
         {2, 0.5f},
         {0.5f, 0.5f},
         {{1110, 320, kRed},
          {1410, 360, kYellow},
          {1260 - 205, 340, kBackground},
          {1260, 340 - 55, kBackground}}},
        {"pivot at the lower-left corner",
         0.0f,
         {1, 1},
         {0.0f, 0.0f},
         {{1310, 190, kRed}, {1410, 290, kYellow}, {1250, 340, kBackground}}},
        {"eighth turn",
         45.0f,
         {1, 1},
         {0.5f, 0.5f},
         // The corners swing onto the axes: top-left's red now points straight left.
         {{1260 - 120, 340, kRed},
          {1260, 340 - 120, kGreen},
          {1260 + 120, 340, kYellow},
          {1260 - 95, 340 - 95, kBackground}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = addImage("render/quadrants.svg", {300, 200}, {200, 200});
        image->pivot = c.pivot;
        // Positive degrees turn anticlockwise on screen: at 90 the green top-right quadrant lands
        // at the top left.
        image->transform().setLocalRotationZ(c.degrees);
        image->transform().setLocalScale({c.scale.x, c.scale.y, 1.0f});
        renderer->renderFrame();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(looksLike(at(p.x, p.y), p.rgb)) << p.x << "," << p.y;
        // Without this the 1600 x 1200 mirrored picture would still lie behind the next case and
        // cover the places where it expects background.
        image->gameObject().setActive(false);
    }
}

TEST_F(RendererTest, TintsByColourAndAlpha) {
    struct Case {
        const char* name;
        const char* path;
        Color color;
        unsigned expected;
    };
    // Half-transparent blue over the backdrop is the mean of the two.
    const unsigned halfBlue = ((0xFB / 2) << 16) | ((0xF5 / 2) << 8) | ((0xFC + 0xFF) / 2);
    // The tint multiplies the drawing channel by channel: the probed quadrant is FF0000 and the
    // tint 00FF00, so each product is zero and the result black. The half-alpha colour comes to
    // 125, 122, 253; blue has no red or green to add, so those two channels are just half the
    // backdrop's.
    const Case cases[] = {
        {"red tint on white", "render/white.svg", Color::hex(0xFF0000), kRed},
        {"tint multiplies the drawing", "render/quadrants.svg", Color::hex(0x00FF00), 0x000000},
        {"half alpha", "render/white.svg", Color::hex(0x0000FF, 0.5f), halfBlue},
        {"alpha zero draws nothing", "render/white.svg", Color::hex(0x000000, 0.0f), kBackground},
        {"no sprite: a plain rectangle", "", Color::hex(0x74D6AE), 0x74D6AE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = addImage(c.path, {0, 0}, {100, 100});
        image->color = c.color;
        renderer->renderFrame();
        // Pixel (935, 515) is in the red (top-left) quadrant of the four-colour drawing.
        EXPECT_TRUE(looksLike(at(935, 515), c.expected));
        image->gameObject().setActive(false);
    }
}

// One side of zero is enough to skip a picture, even with the other at 100, and the skip must come
// before its drawing is rasterised.
TEST_F(RendererTest, ZeroSizeIsSkipped) {
    Image* image = addImage("render/white.svg", {0, 0}, {0, 100});
    image->color = Color::hex(0xFF0000);
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(960, 540), kBackground));
    EXPECT_EQ(renderer->textures().rasterisations(), 0);
}

// Pictures wholly outside the view (or a mask) are neither drawn nor rasterised; one that shows
// a single column of pixels is. Each has its own size, so each drawn one is one raster.
TEST_F(RendererTest, PicturesWhollyOffScreenAreSkipped) {
    addImage("render/quadrants.svg", {0, 0}, {64, 64});
    // The view ends at x 960 and this picture begins at 1020 - 64 = 956, so a strip of 4 units
    // shows. The next one begins at 1004 and the one after has its top at y -572, below the view's
    // edge at -540.
    addImage("render/quadrants.svg", {1020, 0}, {128, 128});  // its left edge is on screen
    addImage("render/quadrants.svg", {1100, 0}, {192, 192});
    addImage("render/quadrants.svg", {0, -700}, {256, 256});
    // Unturned, its right edge would be at -1000, off screen. Turned by 45 degrees its corner
    // reaches about 226 units from the centre, to -934, so a test against the unturned rectangle
    // would wrongly skip it.
    Image* turned = addImage("render/quadrants.svg", {-1160, 0}, {320, 320});
    turned->transform().setLocalRotationZ(45.0f);  // only its corner reaches into the view
    Image* window = addImage("", {0, 300}, {200, 100});
    window->gameObject().addComponent<RectMask2D>();
    // Placed relative to the window, it is centred on canvas (300, 600) and starts at x 108, y
    // 408. Part of that is on screen, but the mask ends at x 100 and y 350, so only the mask can
    // rule it out.
    addImage("render/quadrants.svg", {300, 300}, {384, 384}, &window->transform());
    renderer->renderFrame();
    // The three are the 64, 128 and 320 pictures.
    EXPECT_EQ(renderer->textures().rasterisations(), 3);
    addImage("render/quadrants.svg", {0, 0}, {448, 448}, &window->transform());
    renderer->renderFrame();
    // The count rises by just one because the second frame reuses the three rasters of the first.
    EXPECT_EQ(renderer->textures().rasterisations(), 4) << "inside the mask it shows";
}

// A 200 x 200 plum square at the centre, probed 50 px from the centre in each quadrant and at
// a few finer angles.
TEST_F(RendererTest, FillsPartOfTheDrawing) {
    using F = Image::FillMethod;
    constexpr unsigned kInk = 0x5B3A5E;
    struct Spot {
        int dx, dy;  // pixels right of and above the centre
        bool filled;
    };
    // The starting point for a case: nothing is filled, so a quadrant that a case doesn't name is
    // still probed and must show background.
    const std::vector<Spot> quadrants = {
        {-50, 50, false}, {50, 50, false}, {-50, -50, false}, {50, -50, false}};
    // Gives a case its own copy of the four quadrant spots with the named ones switched, and adds
    // the finer spots after them. A spot counts as a quadrant only when both distances are 50, so
    // (50, 0) is added and doesn't replace anything.
    auto with = [&](std::vector<Spot> filled) {
        std::vector<Spot> spots = quadrants;
        for (const Spot& f : filled)
            for (Spot& s : spots)
                if (s.dx == f.dx && s.dy == f.dy) s.filled = f.filled;
        for (const Spot& f : filled)
            if (std::abs(f.dx) != 50 || std::abs(f.dy) != 50) spots.push_back(f);
        return spots;
    };
    struct Case {
        const char* name;
        F method;
        // What the number means depends on the method: 0 is left and 1 right for horizontal, 0
        // bottom and 1 top for vertical, and for radial 0 to 3 are bottom, right, top and left.
        int origin;
        bool clockwise;
        float amount;
        std::vector<Spot> spots;
    };
    // From the right, 0.2 of 200 fills the last 40 pixels, from 60 to 100 right of the centre: 70
    // is inside and 50 is not. An eighth turn is 45 degrees from the top: (30, 80) lies at about
    // 21 degrees and is filled, (80, 30) at about 69 and stays empty.
    const Case cases[] = {
        {"horizontal from the left", F::Horizontal, 0, true, 0.5f,
         with({{-50, 50, true}, {-50, -50, true}, {-5, 0, true}, {5, 0, false}})},
        {"horizontal from the right", F::Horizontal, 1, true, 0.2f,
         with({{70, 50, true}, {70, -50, true}, {50, 0, false}})},
        {"vertical from the bottom", F::Vertical, 0, true, 0.5f,
         with({{-50, -50, true}, {50, -50, true}})},
        {"vertical from the top", F::Vertical, 1, true, 0.5f,
         with({{-50, 50, true}, {50, 50, true}})},
        {"radial quarter from the top, clockwise", F::Radial360, 2, true, 0.25f,
         with({{50, 50, true}, {95, 5, true}, {5, 95, true}})},
        {"radial quarter from the top, anticlockwise", F::Radial360, 2, false, 0.25f,
         with({{-50, 50, true}})},
        {"radial eighth from the top, clockwise", F::Radial360, 2, true, 0.125f,
         with({{30, 80, true}, {80, 30, false}})},
        {"radial half from the bottom, clockwise", F::Radial360, 0, true, 0.5f,
         with({{-50, 50, true}, {-50, -50, true}})},
        {"radial three quarters from the right, anticlockwise", F::Radial360, 1, false, 0.75f,
         with({{50, 50, true}, {-50, 50, true}, {-50, -50, true}})},
        {"radial whole from the left", F::Radial360, 3, true, 1.0f,
         with({{50, 50, true}, {-50, 50, true}, {-50, -50, true}, {50, -50, true}})},
        {"amount zero shows nothing", F::Radial360, 2, true, 0.0f, quadrants},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = addImage("render/white.svg", {0, 0}, {200, 200});
        image->color = Color::hex(kInk);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        renderer->renderFrame();
        for (const Spot& s : c.spots)
            EXPECT_TRUE(looksLike(at(960 + s.dx, 540 - s.dy), s.filled ? kInk : kBackground))
                << "at " << s.dx << "," << s.dy;
        // The squares share one place, so a filled part left active would show through the part
        // the next case leaves empty.
        image->gameObject().setActive(false);
    }
}

TEST_F(RendererTest, PreserveAspectFitsTheDrawingInsideItsRectangle) {
    // A 2:1 drawing whose colour comes from a token; fitted it is 200 x 100 in the middle.
    Image* image = addImage("", {0, 0}, {200, 200});
    // The fixture's addImage loads by path alone, so the sprite with its token value is set
    // afterwards.
    image->sprite = Sprite::load("render/wide.svg", {{"fill", "#A98BF0"}});
    image->preserveAspect = true;
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(960, 540 - 40), 0xA98BF0));
    // The fitted drawing ends 50 above the centre. A drawing stretched to the full 200 x 200 would
    // still cover this point at 60.
    EXPECT_TRUE(looksLike(at(960, 540 - 60), kBackground));
    EXPECT_TRUE(looksLike(at(960 - 95, 540), 0xA98BF0));
}

TEST_F(RendererTest, MasksClipTheirDescendants) {
    // Outer mask: the viewport's backdrop, 200 x 200 at the centre; inner mask: its own fields,
    // 200 x 200 shifted 100 right, so both clip to x in [0, 100] canvas units.
    Image* viewport = addImage("", {0, 0}, {200, 200});
    viewport->color = Color::hex(0xD6F0FF);
    viewport->gameObject().addComponent<RectMask2D>();
    // Big enough, even when turned, to cover the whole mask, so the viewport's own pale backdrop
    // never shows and each point inside the outer mask must be red or blue.
    Image* inOuter = addImage("render/white.svg", {0, 0}, {600, 600}, &viewport->transform());
    inOuter->color = Color::hex(0xFF0000);
    inOuter->transform().setLocalRotationZ(30.0f);  // drawn as triangles, not as a rectangle
    GameObject* inner = GameObject::create("Inner", &viewport->transform());
    inner->transform().setLocalPosition({100, 0, 0});
    // This object has no image, so the mask's size has to be given here.
    inner->addComponent<RectMask2D>()->width = 200;
    inner->getComponent<RectMask2D>()->height = 200;

    // The strip runs from x -200 to 400, yet only 0 to 100 may show. At -50 the inner mask cuts it
    // and the red remains; at 150 the inner mask would let it through, but the outer one still
    // cuts it.
    Image* inBoth = addImage("render/white.svg", {0, -60}, {600, 40}, &inner->transform());
    inBoth->color = Color::hex(0x0000FF);
    // Lies wholly below the outer mask, so it shows only if clipping ends once the viewport's
    // descendants are drawn.
    Image* after = addImage("render/white.svg", {0, -200}, {400, 60});  // a later sibling
    after->color = Color::hex(0x00FF00);
    renderer->renderFrame();

    const Probe probes[] = {
        {960 - 90, 540 - 90, kRed},         {960 + 90, 540 + 90, kRed},
        {960 - 110, 540, kBackground},      {960, 540 + 110, kBackground},
        {960 + 50, 540 + 60, kBlue},        {960 - 50, 540 + 60, kRed},
        {960 + 150, 540 + 60, kBackground}, {960 + 150, 540 + 200, kGreen},
    };
    for (const Probe& p : probes) EXPECT_TRUE(looksLike(at(p.x, p.y), p.rgb)) << p.x << "," << p.y;

    // The point is in world units, not canvas units. The mask's edge, 100 canvas units out, falls
    // between 1.3 and 1.4.
    EXPECT_TRUE(viewport->gameObject().getComponent<RectMask2D>()->containsWorldPoint(1.3f, 0.0f));
    EXPECT_FALSE(viewport->gameObject().getComponent<RectMask2D>()->containsWorldPoint(1.4f, 0.0f));
}

TEST_F(RendererTest, DrawsInHierarchyOrderActiveSceneFirst) {
    // The two squares cover pixels 910 to 1010 and 950 to 1050 across, so 980 lies in both and
    // shows whichever is drawn last.
    Image* first = addImage("render/white.svg", {0, 0}, {100, 100});
    first->color = Color::hex(0xFF0000);
    Image* second = addImage("render/white.svg", {40, 0}, {100, 100});
    second->color = Color::hex(0x0000FF);
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(980, 540), kBlue)) << "the later sibling is on top";

    // The first sibling is drawn first and so ends up underneath.
    second->transform().setAsFirstSibling();
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(980, 540), kRed));

    // Created without a parent, it is a root of its own outside the fixture's canvas, so it needs
    // its own Canvas before it is moved to the persistent scene.
    GameObject* hud = GameObject::create("Hud");
    hud->addComponent<Canvas>();
    engine->scenes().dontDestroyOnLoad(*hud);
    addImage("render/white.svg", {0, 0}, {20, 20}, &hud->transform())->color = Color::hex(0x00FF00);
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(960, 540), kGreen)) << "the persistent scene draws over the active";

    hud->setActive(false);
    // Switches off the image alone, where the line above switches off a whole object. Pixel 930
    // was covered only by this image, while 1000 was covered by both and now shows the blue one.
    first->setEnabled(false);
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(930, 540), kBackground)) << "inactive and disabled do not draw";
    EXPECT_TRUE(looksLike(at(1000, 540), kBlue));
}

TEST_F(RendererTest, OverlaysDrawOverEverythingUntilRemoved) {
    addImage("render/white.svg", {0, 0}, {100, 100})->color = Color::hex(0xFF0000);
    // The overlay keeps a reference to this matrix and to the counter, so both must outlive it. It
    // has no object to take a transform from and passes the matrix itself.
    Affine canvasToWorld = Canvas::rootMatrix();
    int runs = 0;
    int toast = renderer->addOverlay([&](Renderer& r) {
        ++runs;
        r.fillRect(canvasToWorld, {-20, -20, 40, 40}, Color::hex(0x0000FF));
    });
    // Declared before the call because the overlay reads its own id by reference, and only when it
    // runs, after the assignment. It removes itself while overlays are being drawn, which the
    // renderer must withstand.
    int once = 0;
    once = renderer->addOverlay([&](Renderer& r) { r.removeOverlay(once); });
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(960, 540), kBlue));
    EXPECT_TRUE(looksLike(at(960 + 30, 540), kRed));

    renderer->removeOverlay(toast);
    renderer->renderFrame();
    EXPECT_TRUE(looksLike(at(960, 540), kRed));
    // Two frames were drawn but the overlay was removed between them, so it ran once.
    EXPECT_EQ(runs, 1);
}

TEST_F(RendererTest, MissingArtDrawsThePlaceholder) {
    for (const char* path : {"render/no-such-drawing.svg", "render/not-a-drawing.svg"}) {
        SCOPED_TRACE(path);
        Image* image = addImage(path, {0, 0}, {256, 256});
        renderer->renderFrame();
        // The 64-texel checker is scaled four times: 32-pixel cells inside a 12-pixel plum rim.
        EXPECT_TRUE(looksLike(at(832 + 4, 412 + 128), 0x5B3A5E));
        // The picture starts at pixel (832, 412). Offsets 16 and 48 fall in cells (0, 0) and (1,
        // 1), which share a colour on a checker; 32 pixels further right is cell (2, 1), which has
        // the other.
        EXPECT_TRUE(looksLike(at(832 + 16, 412 + 16), 0xFF00FF));
        EXPECT_TRUE(looksLike(at(832 + 48, 412 + 48), 0xFF00FF));
        EXPECT_TRUE(looksLike(at(832 + 48 + 32, 412 + 48), 0xFFFFFF));
        image->gameObject().setActive(false);
    }
}

TEST_F(RendererTest, LetterboxesNarrowScreensAndWidensWideOnes) {
    struct Case {
        const char* name;
        int w, h;
        std::vector<Probe> probes;
    };
    // 1000 x 1000: the 16:9 canvas is 1000 x 562.5 in the middle, 52 px to 100 canvas units.
    // 2400 x 1000: the canvas is 1000 px high and the sides show more, 92.6 px to 100 units.
    const Case cases[] = {
        {"narrow",
         1000,
         1000,
         {{500, 10, kBars},
          {500, 990, kBars},
          {500, 230, kBackground},
          {500, 770, kBackground},
          {500 + 20, 500, kRed},
          {500 + 30, 500, kBackground}}},
        {"wide",
         2400,
         1000,
         {{5, 5, kBackground},
          {2395, 995, kBackground},
          {1200 + 42, 500, kRed},
          {1200 + 50, 500, kBackground}}},
    };
    // Both screens draw this one square. It reaches 50 units from the centre: 26 pixels on the
    // narrow screen, between the probes at 20 and 30, and 46 on the wide one, between 42 and 50.
    addImage("render/white.svg", {0, 0}, {100, 100})->color = Color::hex(0xFF0000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second renderer beside the fixture's, drawing the same scene at its own size. It
        // changes the screen size of the shared main camera, which the fixture's TearDown sets
        // back to 1920 x 1080.
        Renderer screen(c.w, c.h);
        screen.renderFrame();
        EXPECT_EQ(Camera::main().screenWidth(), c.w);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(looksLike(pixelAt(screen, p.x, p.y), p.rgb)) << p.x << "," << p.y;
    }
}

TEST_F(RendererTest, ScreenshotIsAReadablePngOfTheFrame) {
    addImage("render/quadrants.svg", {-400, 0}, {200, 200});
    renderer->renderFrame();
    std::string file = outputDir("render-screenshot") + "/frame.png";
    ASSERT_TRUE(renderer->saveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1920);
    EXPECT_EQ(png->h, 1080);
    // The loaded surface may have another pixel layout. RGBA32 stores its bytes in the order of
    // SDL_Color, which the cast below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step whole
        // pixels from row to row.
        return static_cast<SDL_Color*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
    };
    EXPECT_TRUE(looksLike(pixel(560 - 50, 540 - 50), kRed));
    EXPECT_TRUE(looksLike(pixel(560 + 50, 540 + 50), kYellow));
    EXPECT_TRUE(looksLike(pixel(100, 100), kBackground));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);

    // A failed save is reported by the return value; the missing folder is not created.
    EXPECT_FALSE(renderer->saveScreenshot(VM_BINARY_DIR "/no-such-folder/frame.png"));
}

TEST_F(RendererTest, BackgroundLoadRasterisesEachDrawingOnceAtItsDrawnSize) {
    engine->scenes().registerScene("Gallery", [](Scene&) {
        GameObject* root = GameObject::create("Canvas");
        root->addComponent<Canvas>();
        auto add = [&](const char* path, float side, Transform* parent) {
            GameObject* o = GameObject::create(path, parent);
            auto* image = o->addComponent<Image>();
            image->sprite = Sprite::load(path);
            image->size = {side, side};
            return o;
        };
        // The quadrants need two rasters: 100 and 104 share one, and the tripled picture, drawn at
        // 300, needs its own. The white drawing is asked for twice at the same size, so it can add
        // no more than one.
        add("render/quadrants.svg", 100, &root->transform());
        add("render/quadrants.svg", 104, &root->transform());  // the same size step
        GameObject* big = add("render/quadrants.svg", 100, &root->transform());
        big->transform().setLocalScale({3, 3, 1});
        GameObject* hidden = add("render/white.svg", 50, &root->transform());
        hidden->setActive(false);
        add("render/white.svg", 50, &hidden->transform());  // under an inactive parent
        add("render/no-such-drawing.svg", 50, &root->transform());
    });
    // The scene has no pictures yet, so this frame rasterises nothing and the count checked below
    // comes from the load.
    renderer->renderFrame();
    auto op = engine->scenes().loadSceneAsync("Gallery");
    ASSERT_NE(op, nullptr);
    // Loading advances frame by frame; the limit of 20 makes a load that never finishes fail at
    // the next check and not hang.
    for (int i = 0; i < 20 && !op->isDone(); ++i) frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(renderer->textures().rasterisations(), 3);

    renderer->renderFrame();
    EXPECT_EQ(renderer->textures().rasterisations(), 3) << "the first frame finds every raster";
}

}  // namespace eng::test
