// The colouring page as pixels: the brush, the joined line of a fast finger, the bucket, undo and
// a saved colouring shown again, on small pages drawn here so each fault shows in a few pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/minigames/colouring/ColouringPage.h"

namespace colouring_page_test {
namespace {

using eng::PixelCanvas;
using game::ColouringPage;
using game::PagePoint;
using Rows = std::vector<std::string>;

const std::uint32_t kWhite = PixelCanvas::pack(255, 255, 255, 255);
const std::uint32_t kOutline = PixelCanvas::pack(0x5B, 0x3A, 0x5E, 255);
const std::uint32_t kPaper = PixelCanvas::pack(0, 0, 0, 0);
const eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const eng::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// A drawing as text, one character a pixel: '.' white, '#' outline, ' ' paper, '-' the
// outline's soft grey edge.
std::vector<std::uint32_t> cleanOf(const Rows& rows) {
    std::vector<std::uint32_t> clean;
    for (const std::string& row : rows)
        for (char c : row)
            clean.push_back(c == '#'   ? kOutline
                            : c == '.' ? kWhite
                            : c == '-' ? PixelCanvas::pack(200, 200, 200, 255)
                                       : kPaper);
    return clean;
}

ColouringPage drawn(const Rows& rows) {
    return ColouringPage(cleanOf(rows), int(rows[0].size()), int(rows.size()));
}

// The page back as text: 'r' red, 'b' blue.
Rows shown(const ColouringPage& page) {
    Rows rows;
    for (int y = 0; y < page.height(); ++y) {
        std::string row;
        for (int x = 0; x < page.width(); ++x) {
            const std::uint32_t p = page.canvas()->at(x, y);
            row += p == PixelCanvas::pack(kRed)    ? 'r'
                   : p == PixelCanvas::pack(kBlue) ? 'b'
                   : p == kOutline                 ? '#'
                   : p == kWhite                   ? '.'
                   : p == kPaper                   ? ' '
                                                   : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Two rooms split by a wall, paper below: the left room and the right one both touch the edges.
const Rows kRooms = {
    "....#.....", "....#.....", "....#.....", "#########.", "          ",
};

TEST(ColouringPageTest, TheBrushKeepsTheOutlineAndThePaper) {
    ColouringPage page = drawn(kRooms);
    page.dab({4, 2}, 2, kRed);
    page.dab({1, 4}, 1, kRed);  // over only the wall's end and the paper
    EXPECT_EQ(shown(page), (Rows{
                               "..rr#rr...",
                               "..rr#rr...",
                               "..rr#rr...",
                               "#########.",
                               "          ",
                           }));
}

TEST(ColouringPageTest, OneBrushPointMarksOnlyTheSquareUnderItForUpload) {
    ColouringPage page(std::vector<std::uint32_t>(size_t(256) * 256, kWhite), 256, 256);
    EXPECT_EQ(page.canvas()->takeChanged(), page.canvas()->bounds()) << "a new page goes up whole";
    page.dab({100, 40}, 16, kRed);
    EXPECT_EQ(page.canvas()->takeChanged(), (eng::PixelBox{84, 24, 117, 57}));
    page.dab({2, 254}, 16, kRed);  // clipped at the corner, no wrap onto another row
    EXPECT_EQ(page.canvas()->takeChanged(), (eng::PixelBox{0, 238, 19, 256}));
    EXPECT_EQ(page.canvas()->at(255, 253), kWhite);
}

TEST(ColouringPageTest, AFastFingerLeavesAnUnbrokenLine) {
    ColouringPage page(std::vector<std::uint32_t>(size_t(64) * 64, kWhite), 64, 64);
    // Two points of a fast finger far apart, across and slanting: every pixel between is painted.
    page.dab({2, 10}, 0, kRed);
    page.line({2, 10}, {60, 10}, 0, kRed);
    page.line({60, 10}, {30, 50}, 0, kRed);
    for (int x = 2; x <= 60; ++x) EXPECT_EQ(page.canvas()->at(x, 10), PixelCanvas::pack(kRed)) << x;
    // Along the slant no row is skipped.
    for (int y = 10; y <= 50; ++y) {
        int painted = 0;
        for (int x = 0; x < 64; ++x) painted += page.canvas()->at(x, y) == PixelCanvas::pack(kRed);
        EXPECT_GE(painted, 1) << "row " << y;
    }
}

TEST(ColouringPageTest, TheBucketFloodsItsRegionUpToTheOutline) {
    struct Case {
        const char* what;
        PagePoint tap;
        bool fills;
        Rows after;
    };
    const Case cases[] = {
        {"the left room, bounded by the wall",
         {0, 0},
         true,
         {"rrrr#.....", "rrrr#.....", "rrrr#.....", "#########.", "          "}},
        // The right room runs down the right edge: the flood must not wrap onto the next row's
        // left end.
        {"the right room, touching two edges",
         {9, 3},
         true,
         {"....#rrrrr", "....#rrrrr", "....#rrrrr", "#########r", "          "}},
        {"a tap on the outline", {4, 1}, false, kRooms},
        {"a tap on the paper", {3, 4}, false, kRooms},
    };
    for (const Case& c : cases) {
        ColouringPage page = drawn(kRooms);
        EXPECT_EQ(page.fill(c.tap, kRed), c.fills) << c.what;
        EXPECT_EQ(shown(page), c.after) << c.what;
        EXPECT_EQ(page.history().size(), c.fills ? 1u : 0u) << c.what;
    }
}

TEST(ColouringPageTest, TheBucketFillsALargePageWhole) {
    // A ring drawn at 1024 x 1024: the inside fills, the outside stays white.
    const int n = 1024;
    std::vector<std::uint32_t> clean(size_t(n) * n, kWhite);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int dx = x - n / 2, dy = y - n / 2, d2 = dx * dx + dy * dy;
            if (d2 > 300 * 300 && d2 < 310 * 310) clean[size_t(y) * n + size_t(x)] = kOutline;
        }
    ColouringPage page(clean, n, n);
    ASSERT_TRUE(page.fill({n / 2, n / 2}, kBlue));
    EXPECT_EQ(page.canvas()->at(n / 2 + 290, n / 2), PixelCanvas::pack(kBlue));
    EXPECT_EQ(page.canvas()->at(n / 2 + 305, n / 2), kOutline);
    EXPECT_EQ(page.canvas()->at(n / 2 + 320, n / 2), kWhite);
    EXPECT_EQ(page.canvas()->at(0, 0), kWhite);
}

TEST(ColouringPageTest, UndoTakesBackStrokesFillsAndStickersNewestFirst) {
    ColouringPage page = drawn(kRooms);
    int stickersTakenBack = 0;
    // Twelve strokes, a fill, a sticker and a cleared page: more than the ten a child expects.
    for (int i = 0; i < 12; ++i) {
        page.history().begin();
        page.dab({i % 4, 0}, 0, i % 2 ? kBlue : kRed);
        page.history().end();
    }
    const Rows afterStrokes = shown(page);
    page.fill({9, 0}, kBlue);
    page.history().pushAction([&] { ++stickersTakenBack; });
    page.clear();
    EXPECT_EQ(shown(page), kRooms);

    EXPECT_TRUE(page.history().undo());  // the cleared page comes back
    EXPECT_EQ(shown(page)[0], "rbrb#bbbbb");
    EXPECT_TRUE(page.history().undo());  // the sticker
    EXPECT_EQ(stickersTakenBack, 1);
    EXPECT_TRUE(page.history().undo());  // the fill
    EXPECT_EQ(shown(page), afterStrokes);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(page.history().undo()) << "stroke " << 11 - i;
    EXPECT_EQ(shown(page)[0], "r...#.....") << "only the first stroke is left";
    EXPECT_TRUE(page.history().undo());
    EXPECT_EQ(shown(page), kRooms);
    EXPECT_FALSE(page.history().undo());
}

TEST(ColouringPageTest, UndoForgetsWhatIsOlderThanItsDepthAndStrokesThatChangedNothing) {
    ColouringPage page = drawn(kRooms);
    page.history().begin();
    page.history().end();  // a finger down and up that touched nothing
    EXPECT_EQ(page.history().size(), 0u);
    for (size_t i = 0; i < ColouringPage::kUndoDepth + 5; ++i) {
        page.history().begin();
        page.dab({0, 0}, 0, i % 2 ? kBlue : kRed);
        page.history().end();
    }
    EXPECT_EQ(page.history().size(), ColouringPage::kUndoDepth);
}

TEST(ColouringPageTest, ASavedColouringComesBackWithItsOutlineWhole) {
    ColouringPage page = drawn(kRooms);
    page.fill({0, 0}, kRed);
    std::vector<std::uint32_t> saved(page.canvas()->pixels(), page.canvas()->pixels() + 10 * 5);
    saved[4] = PixelCanvas::pack(kBlue);  // a file with paint over the wall
    ColouringPage again = drawn(kRooms);
    again.restore(saved);
    EXPECT_EQ(shown(again), shown(page));
    EXPECT_TRUE(again.coloured());
    EXPECT_EQ(again.history().size(), 0u);
    again.restore(std::vector<std::uint32_t>(3, kPaper));  // another size: ignored
    EXPECT_EQ(shown(again), shown(page));
}

TEST(ColouringPageTest, TheOutlinesSoftEdgeDarkensTheColourInsteadOfLosingIt) {
    // A grey pixel between the outline and white takes the colour darkened, not the bare colour.
    const std::uint32_t edge = PixelCanvas::pack(200, 200, 200, 255);
    ColouringPage page({kWhite, edge, kOutline}, 3, 1);
    page.dab({1, 0}, 1, kRed);
    EXPECT_EQ(page.canvas()->at(0, 0), PixelCanvas::pack(kRed));
    EXPECT_EQ(page.canvas()->at(1, 0), PixelCanvas::pack(200, 0, 0, 255));
    EXPECT_EQ(page.canvas()->at(2, 0), kOutline);
}

TEST(ColouringPageTest, APageBroughtBackFromRestPaintsAsOneThatNeverRested) {
    // Between every change the resting page is hidden (packed, its texture sent) and shown again.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The soft edge's darkening needs the clean drawing, packed while at rest.
        const Rows rows = {"...-#.....", "...-#.....", "....#.....", "#########.", "          "};
        ColouringPage resting = drawn(rows), awake = drawn(rows);
        auto pixels = [](const ColouringPage& p) {
            return std::vector<std::uint32_t>(p.canvas()->pixels(), p.canvas()->pixels() + 50);
        };
        const std::function<void(ColouringPage&)> changes[] = {
            [](ColouringPage& p) {
                p.dab({4, 2}, 2, kRed);
            },
            [](ColouringPage& p) {
                p.fill({8, 0}, kBlue);
            },
            [](ColouringPage& p) {
                p.line({0, 0}, {3, 2}, 0, kBlue);
            },
            [](ColouringPage& p) { p.history().undo(); },
            [](ColouringPage& p) { p.clear(); },
            [](ColouringPage& p) { p.history().undo(); },
        };
        for (size_t i = 0; i < std::size(changes); ++i) {
            resting.setResting(true);
            resting.canvas()->texture(renderer);
            EXPECT_TRUE(resting.canvas()->packed()) << i;
            EXPECT_EQ(resting.coloured(), awake.coloured()) << i;
            resting.setResting(false);
            changes[i](resting);
            changes[i](awake);
            EXPECT_EQ(pixels(resting), pixels(awake)) << i;
            EXPECT_EQ(resting.paintable({9, 3}), awake.paintable({9, 3})) << i;
        }
        EXPECT_TRUE(resting.coloured());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace colouring_page_test
