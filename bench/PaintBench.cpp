// One stroke of a finger on a colouring page: 100 brush points at the pen's width (16), each
// joined to the last and sent to the page's texture as a frame would, on a 1024 x 1024 page
// against the same stroke on a 256 x 256 one. A brush point touches only the pixels under it,
// so the two cost about the same (ratio near 1); one point stays within 0.1 ms. The bucket's
// flood of a whole 1024 x 1024 page is measured beside them (it must fit in a frame), and what
// keeping a 680 x 680 page after a stroke costs: the copy the main thread hands over, and the
// PNG the gallery's own thread then writes.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "game/minigames/colouring/ColouringPage.h"
#include "game/minigames/colouring/PictureGallery.h"

namespace {

using eng::PixelCanvas;
using game::ColouringPage;
using game::PagePoint;

constexpr int kPoints = 100;
constexpr int kPenWidth = 16;

// A zigzag within the small page, a finger's move of about 10 pixels a point.
std::vector<PagePoint> stroke() {
    std::vector<PagePoint> points;
    for (int i = 0; i < kPoints; ++i) points.push_back({20 + (i * 9) % 216, 30 + (i * 13) % 196});
    return points;
}

// A page with a frame of outline round it, and a software renderer to upload to.
struct Page {
    explicit Page(int side) {
        const std::uint32_t white = PixelCanvas::pack(255, 255, 255, 255);
        const std::uint32_t outline = PixelCanvas::pack(0x5B, 0x3A, 0x5E, 255);
        std::vector<std::uint32_t> clean(size_t(side) * side, white);
        for (int i = 0; i < side; ++i)
            for (int t = 0; t < 6; ++t) {
                clean[size_t(t) * side + i] = clean[size_t(side - 1 - t) * side + i] = outline;
                clean[size_t(i) * side + t] = clean[size_t(i) * side + side - 1 - t] = outline;
            }
        page = std::make_unique<ColouringPage>(clean, side, side);
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        page->canvas()->texture(renderer);
    }
    ~Page() {
        page.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    std::unique_ptr<ColouringPage> page;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void BM_StrokeOf100Points(benchmark::State& state) {
    Page page(int(state.range(0)));
    const std::vector<PagePoint> points = stroke();
    const eng::Color colours[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    int n = 0;
    for (auto _ : state) {
        const eng::Color colour = colours[n++ % 2];
        page.page->history().begin();
        page.page->dab(points[0], kPenWidth, colour);
        page.page->canvas()->texture(page.renderer);
        for (int i = 1; i < kPoints; ++i) {
            page.page->line(points[size_t(i - 1)], points[size_t(i)], kPenWidth, colour);
            page.page->canvas()->texture(page.renderer);
        }
        page.page->history().end();
    }
    state.counters["us_per_point"] = benchmark::Counter(
        double(kPoints) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_StrokeOf100Points)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_FillWholePage(benchmark::State& state) {
    Page page(1024);
    const eng::Color colours[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    int n = 0;
    for (auto _ : state) {
        page.page->fill({512, 512}, colours[n++ % 2]);
        page.page->canvas()->texture(page.renderer);
    }
}
BENCHMARK(BM_FillWholePage)->Unit(benchmark::kMillisecond);

// A page painted as a child leaves it: one region filled, a stroke.
std::unique_ptr<Page> paintedPage() {
    auto page = std::make_unique<Page>(680);
    page->page->fill({340, 340}, {1.0f, 0.8f, 0.2f, 1.0f});
    page->page->dab({100, 100}, 16, {0.2f, 0.4f, 1.0f, 1.0f});
    return page;
}

std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path() / ("vm-paint-bench-" + std::to_string(getpid()));
}

void BM_HandPictureToTheGallery(benchmark::State& state) {
    game::PictureGallery::setFolder(benchFolder().string());
    auto page = paintedPage();
    for (auto _ : state) game::PictureGallery::save("bench", *page->page);
    game::PictureGallery::setFolder({});
    std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_HandPictureToTheGallery)->Unit(benchmark::kMillisecond);

void BM_WritePicturePng(benchmark::State& state) {
    auto page = paintedPage();
    const eng::PixelCanvas& canvas = *page->page->canvas();
    const std::vector<std::uint32_t> pixels(canvas.pixels(), canvas.pixels() + 680 * 680);
    const std::string file = (benchFolder() / "bench.png").string();
    for (auto _ : state) eng::PngFile::write(file, pixels, 680, 680);
    std::filesystem::remove_all(benchFolder());
}
BENCHMARK(BM_WritePicturePng)->Unit(benchmark::kMillisecond);

}  // namespace
