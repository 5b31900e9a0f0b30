// The gallery keeps each coloured picture as a PNG in the data folder, written off the main
// thread: it comes back on a new page (a restart), the newest of many quick saves is the one
// kept, a picture half-written by a kill never replaces the whole one, and a damaged file is set
// aside with a log line while the clean drawing shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/minigames/colouring/PictureGallery.h"
#include "support/LogCapture.h"

namespace picture_gallery_test {
namespace {

namespace fs = std::filesystem;
using eng::PixelCanvas;
using game::ColouringPage;
using game::PictureGallery;

// Saves small pages and sticker lists through PictureGallery, without an engine, and loads them
// again into a second, clean page. save() only hands the picture over; flush() waits for the
// writing and tells whether it worked, so the tests call it before they look at the files. The
// gallery's folder is static state, which the fixture points at a folder of the test's own and
// clears afterwards. Damage is done straight to the files, between a flush and the next load.
const std::uint32_t kWhite = PixelCanvas::pack(255, 255, 255, 255);
const eng::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class PictureGalleryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps tests from sharing files, and the removal clears what
        // a run that was cut short may have left.
        folder = fs::temp_directory_path() /
                 ("colouring_gallery_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        PictureGallery::setFolder(folder.string());
    }
    void TearDown() override {
        // The folder setting outlives the test, so it is taken back before the files go.
        PictureGallery::setFolder({});
        fs::remove_all(folder);
    }
    static ColouringPage cleanPage() {
        // The pixel count must match the sides, here 40 * 30 = 1200. A saved picture is accepted
        // only on a page of the same size, so pages that are to load each other's files all come
        // from here.
        return ColouringPage(std::vector<std::uint32_t>(size_t(40) * 30, kWhite), 40, 30);
    }
    fs::path folder;
};

TEST_F(PictureGalleryTest, APaintedPictureComesBackOnTheNextStart) {
    ColouringPage page = cleanPage();
    page.dab({10, 10}, 3, kGreen);
    ASSERT_TRUE(PictureGallery::save("fish", page));
    EXPECT_TRUE(PictureGallery::flush());
    EXPECT_TRUE(fs::exists(folder / "fish.png"));
    // The picture is written under this second name first, so once the flush is done it must be
    // gone.
    EXPECT_FALSE(fs::exists(folder / "fish.png.writing"));

    ColouringPage later = cleanPage();
    PictureGallery::load("fish", later);
    EXPECT_EQ(later.canvas()->at(10, 10), PixelCanvas::pack(kGreen));
    EXPECT_EQ(later.canvas()->at(30, 20), kWhite);
    ColouringPage other = cleanPage();
    PictureGallery::load("cake", other);  // never painted: stays clean, nothing logged
    EXPECT_FALSE(other.coloured());
}

TEST_F(PictureGalleryTest, ManySavesOfOnePictureWhileItIsWrittenEndWithTheNewest) {
    ColouringPage page = cleanPage();
    // Forty saves follow each other without a wait, each with one more dab. The last dab is at x
    // 39, so green there proves that the newest state reached the disk, whether or not the ones
    // between were written.
    for (int x = 0; x < 40; ++x) {
        page.dab({x, 5}, 0, kGreen);
        PictureGallery::save("balloons", page);
    }
    ASSERT_TRUE(PictureGallery::flush());
    ColouringPage later = cleanPage();
    PictureGallery::load("balloons", later);
    EXPECT_EQ(later.canvas()->at(39, 5), PixelCanvas::pack(kGreen));
}

TEST_F(PictureGalleryTest, StickersAreKeptBesideTheirPictureAndABadLineIsSkipped) {
    PictureGallery::saveStickers("cake", {{3, 10.5f, -20.0f}, {12, -300.0f, 250.25f}});
    ASSERT_TRUE(PictureGallery::flush());
    // A line holds a number, x and y. The scribble is skipped with one log line and reading goes
    // on after it, so the 7 is still found: two saved stickers and one added make three. A picture
    // with no sticker file gives an empty list.
    std::ofstream(folder / "cake.stickers", std::ios::app) << "a scribble\n7 1 2\n";
    eng::test::LogCapture log;
    const auto kept = PictureGallery::loadStickers("cake");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].number, 3);
    EXPECT_FLOAT_EQ(kept[0].x, 10.5f);
    EXPECT_FLOAT_EQ(kept[1].y, 250.25f);
    EXPECT_EQ(kept[2].number, 7);
    EXPECT_EQ(log.count("is not read"), 1) << log.all();
    EXPECT_TRUE(PictureGallery::loadStickers("fish").empty());
}

TEST_F(PictureGalleryTest, AWriteCutShortByAKillLeavesTheLastWholePicture) {
    ColouringPage page = cleanPage();
    page.dab({5, 5}, 2, kGreen);
    ASSERT_TRUE(PictureGallery::save("star", page));
    // The whole picture has to be on disk before the half one is put beside it, or the write still
    // going on could replace the planted file.
    ASSERT_TRUE(PictureGallery::flush());
    // What a kill in the middle of the next save leaves: half a file aside, the old one in place.
    std::ofstream(folder / "star.png.writing", std::ios::binary) << "\x89PNG\r\n\x1a\n half";
    ColouringPage later = cleanPage();
    PictureGallery::load("star", later);
    EXPECT_EQ(later.canvas()->at(5, 5), PixelCanvas::pack(kGreen));
}

TEST_F(PictureGalleryTest, ADamagedPictureIsSetAsideAndTheCleanDrawingShown) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a PNG", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "scribble"; }},
        {"cut short",
         [](const fs::path& f) {
             const auto size = fs::file_size(f);
             fs::resize_file(f, size / 2);
         }},
        {"another size",
         [](const fs::path&) {
             // This file is a whole, readable PNG, but 50 pixels wide where the page has 40. It
             // must be refused for its size alone.
             ColouringPage wide(std::vector<std::uint32_t>(size_t(50) * 30, kWhite), 50, 30);
             PictureGallery::save("castle", wide);
             PictureGallery::flush();
         }},
    };
    for (const Case& c : cases) {
        ColouringPage page = cleanPage();
        page.dab({20, 15}, 4, kGreen);
        ASSERT_TRUE(PictureGallery::save("castle", page));
        ASSERT_TRUE(PictureGallery::flush());
        c.damage(folder / "castle.png");
        // The rounds share one name, so the file set aside by the round before is removed;
        // otherwise the check below would pass on the old one.
        fs::remove(folder / "castle.png.damaged");

        // Capturing starts after the damage is done, so the two lines that name the castle come
        // from load() alone.
        eng::test::LogCapture log;
        ColouringPage later = cleanPage();
        PictureGallery::load("castle", later);
        EXPECT_FALSE(later.coloured()) << c.what;
        EXPECT_EQ(log.count("castle"), 2) << c.what << "\n" << log.all();
        EXPECT_TRUE(fs::exists(folder / "castle.png.damaged")) << c.what;
        EXPECT_FALSE(fs::exists(folder / "castle.png")) << c.what;
    }
}

TEST_F(PictureGalleryTest, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    // A plain file takes the path where the folder should be, so no picture can be written below
    // it. save() still returns true, as the failure only shows at flush().
    std::ofstream(folder.string() + "_file") << "a file where the folder should be";
    PictureGallery::setFolder(folder.string() + "_file");
    ColouringPage page = cleanPage();
    eng::test::LogCapture log;
    EXPECT_TRUE(PictureGallery::save("rainbow", page));
    EXPECT_FALSE(PictureGallery::flush());
    EXPECT_EQ(log.count("could not be saved"), 1) << log.all();
    EXPECT_TRUE(PictureGallery::save("rainbow", page)) << "and the next try goes ahead";
    // Waits for the second try to end before the blocking file is removed. That file lies beside
    // the fixture's folder, not in it, so TearDown would not delete it.
    PictureGallery::flush();
    fs::remove(folder.string() + "_file");
}

}  // namespace
}  // namespace picture_gallery_test
