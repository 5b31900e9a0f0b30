// The star locks on the colouring book's tools: a locked tool answers only by asking for its
// price; bought, it opens, and a permanent lock stays open on later visits while a per-visit one
// comes back.
#include "engine/render/Image.h"
#include "game/framework/UiManager.h"
#include "support/GrownUp.h"
#include "tests/game/minigames/colouring/ColouringFixture.h"

namespace colouring_locks_test {
namespace {

namespace GC = game::GameConstants;

class ColouringLocksTest : public game::test::ColouringFixture {
  protected:
    bool locked(const std::string& tool) {
        return engine->scenes().activeScene()->find("Lock " + tool) != nullptr;
    }
    void setStars(int n) { store.setInt(std::string(GC::starsValuePreference), n); }
};

TEST_F(ColouringLocksTest, ABoughtStickerOpensAndAPermanentLockStaysOpenNextVisit) {
    setStars(30);
    openBook();
    tapOn("Stickers Button");
    ASSERT_TRUE(locked("Sticker 12"));
    tapOn("Sticker 12", 0.1f);  // the tap lands on the lock
    EXPECT_EQ(stars(), 15);
    EXPECT_EQ(stored("colouringLockSticker12"), 1);
    EXPECT_FALSE(book().Stamp) << "the sticker is not chosen by buying it";
    seconds(2.0f);  // the three flying stars land
    EXPECT_FALSE(locked("Sticker 12"));
    tapOn("Sticker 12", 0.1f);
    EXPECT_TRUE(book().Stamp);
    EXPECT_EQ(stars(), 15);

    // The next visit, with what was stored: the permanent lock stays open, the per-visit one
    // (bought before too) is back.
    restart();
    store.setInt("colouringLockSticker12", 1);
    store.setInt("colouringLockSticker10", 1);
    openBook();
    tapOn("Stickers Button");  // a lock in a closed panel comes off as the panel opens
    EXPECT_FALSE(locked("Sticker 12"));
    EXPECT_TRUE(locked("Sticker 10"));
    EXPECT_TRUE(locked("Sticker 11"));
}

TEST_F(ColouringLocksTest, AShortBalanceOpensTheMoreStarsDialogAndTheToolStaysLocked) {
    setStars(5);
    openBook();
    tapOn("Pens Button");
    const eng::Color before = game::Drawable_DrawingColor::Pen_Colour;
    tapOn("Pen 10");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine)) << "the offer waits behind the gate";
    seconds(0.7f);
    EXPECT_TRUE(book().uiManager->moreStarsWatchVideo->activeInHierarchy());
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(stored("colouringLockPen10"), 0);
    EXPECT_TRUE(locked("Pen 10"));
    EXPECT_EQ(game::Drawable_DrawingColor::Pen_Colour, before) << "the locked pen paints nothing";
}

}  // namespace
}  // namespace colouring_locks_test
