// Each picture keeps its colouring and its stickers when the book is left and the game started
// again, shown on the page and in its thumbnail; a damaged saved picture starts clean and is set
// aside.
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/PixelImage.h"
#include "game/minigames/colouring/PictureGallery.h"
#include "tests/game/minigames/colouring/ColouringFixture.h"

namespace gallery_visit_test {
namespace {

namespace fs = std::filesystem;
using game::PictureGallery;

class GalleryVisitTest : public game::test::ColouringFixture {
  protected:
    // The folder outlives restart(), which runs TearDown and SetUp as a new start of the game.
    GalleryVisitTest()
        : folder(fs::temp_directory_path() /
                 ("colouring_visits_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(folder);
        PictureGallery::setFolder(folder.string());
        game::Drawable_DrawingColor::Pen_Colour = {1.0f, 0.0f, 0.0f, 1.0f};
    }
    ~GalleryVisitTest() override {
        PictureGallery::setFolder({});
        fs::remove_all(folder);
    }
    std::uint32_t pixelOf(size_t pictureIndex, int x, int y) {
        auto* drawable = book().shapes[pictureIndex]->getComponent<game::Drawable_DrawingColor>();
        return drawable->page()->canvas()->at(x, y);
    }
    const fs::path folder;
};

TEST_F(GalleryVisitTest, EveryPictureKeepsItsColouringAfterARestart) {
    openBook();
    tapOn("Bucket Button", 0.1f);
    eng::test::tap(*engine, onPage(545, 250));  // the unicorn's head
    tapOn("Next Button", 0.1f);
    eng::test::drag(*engine, onPage(150, 620), onPage(500, 620), 4);  // the castle's ground
    const std::uint32_t red = eng::PixelCanvas::pack(255, 0, 0, 255);
    ASSERT_EQ(pixelOf(0, 520, 230), red);
    ASSERT_EQ(pixelOf(1, 300, 620), red);

    restart();  // a new run: a fresh engine, and the paintings only on disk
    openBook();
    EXPECT_EQ(pixelOf(0, 520, 230), red);
    EXPECT_EQ(pixelOf(1, 300, 620), red);
    EXPECT_NE(pixelOf(2, 340, 150), red) << "an untouched picture is clean";
    // The thumbnail row shows each picture as it is coloured.
    auto* drawable = book().shapes[1]->getComponent<game::Drawable_DrawingColor>();
    ASSERT_EQ(drawable->thumbnails.size(), 1u);
    EXPECT_EQ(drawable->thumbnails[0]->canvas, drawable->page()->canvas());
    // Choosing it in the row shows it.
    eng::test::tap(*engine, drawable->thumbnails[0]->gameObject());
    frames(1);
    EXPECT_EQ(book().shownPicture(), drawable);
}

TEST_F(GalleryVisitTest, StickersStayOnTheirPictureAcrossARestartUntilANewPage) {
    auto shownStickers = [this] {
        std::vector<eng::Vec3> at;
        eng::Transform& page = picture().transform();
        for (int i = 0; i < page.childCount(); ++i)
            if (page.child(i)->gameObject().activeSelf())
                at.push_back(page.child(i)->localPosition());
        return at;
    };
    openBook();
    tapOn("Stickers Button");
    tapOn("Sticker 3");
    eng::test::tap(*engine, onPage(100, 100));
    tapOn("Sticker 5");
    eng::test::tap(*engine, onPage(500, 600));
    tapOn("Undo Button", 0.1f);  // the second one is taken back, and not kept
    const std::vector<eng::Vec3> placed = shownStickers();
    ASSERT_EQ(placed.size(), 1u);

    restart();
    openBook();
    const std::vector<eng::Vec3> back = shownStickers();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].x, placed[0].x, 0.01f);
    EXPECT_NEAR(back[0].y, placed[0].y, 0.01f);
    EXPECT_EQ(picture().transform().child(0)->gameObject().getComponent<eng::Image>()->sprite,
              book().stickers[2]);

    tapOn("New Page Button", 0.1f);
    EXPECT_TRUE(shownStickers().empty());
    tapOn("Undo Button", 0.1f);
    EXPECT_EQ(shownStickers().size(), 1u) << "the new page comes back with its sticker";
    tapOn("New Page Button", 0.1f);
    restart();
    openBook();
    EXPECT_TRUE(shownStickers().empty());
}

TEST_F(GalleryVisitTest, ADamagedSavedPictureStartsCleanAndIsSetAside) {
    fs::create_directories(folder);
    std::ofstream(folder / "unicorn.png", std::ios::binary) << "not a picture at all";
    openBook();
    EXPECT_FALSE(picture().page()->coloured());
    EXPECT_TRUE(fs::exists(folder / "unicorn.png.damaged"));
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);
    EXPECT_TRUE(PictureGallery::flush());
    EXPECT_TRUE(fs::exists(folder / "unicorn.png")) << "the next stroke saves it afresh";
}

}  // namespace
}  // namespace gallery_visit_test
