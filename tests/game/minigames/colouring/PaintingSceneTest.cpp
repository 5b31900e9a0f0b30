// The colouring book played as a child plays it: browsing the pictures, opening the three tool
// families, the done button, the pens' and pencils' widths, painting and what it never paints,
// stickers, undo and a new page, the first visit's hand and the tools' analytics names.
#include <algorithm>

#include "game/core/AnalyticsService.h"
#include "game/framework/UiManager.h"
#include "tests/game/minigames/colouring/ColouringFixture.h"

namespace painting_scene_test {
namespace {

namespace GC = game::GameConstants;
using game::Drawable_DrawingColor;

// Plays the colouring scene through simulated taps and drags, then checks the book's state, the
// canvas pixels, the stored values and the sent events. A test calls openBook() before it touches
// anything, and puts what the scene should find in the store before that call. The pen's colour
// and width are statics shared by the whole program, so they are set afresh for each test and tool
// taps change them from there. Positions given to onPage() are pixels of the drawing, whose rows
// are 680 wide.
class PaintingSceneTest : public game::test::ColouringFixture {
  protected:
    // Several tests paint without choosing a tool and expect pure red, 16 wide. The statics keep
    // whatever the previous test chose last, so without this reset the result would depend on the
    // order of the tests.
    void SetUp() override {
        ColouringFixture::SetUp();
        Drawable_DrawingColor::Pen_Colour = {1.0f, 0.0f, 0.0f, 1.0f};
        Drawable_DrawingColor::Pen_Width = 16;
    }
    std::string shownName() { return picture().pictureName; }
};

TEST_F(PaintingSceneTest, NextAndBackWrapRoundAtBothEnds) {
    openBook();
    const int last = int(book().shapes.size()) - 1;
    ASSERT_GE(last, 7) << "eight pictures at least";
    struct Step {
        const char* button;
        int index;
    };
    // Each row starts from the picture the row before it left, so the order matters. With eight
    // pictures the indexes run 7, 0, 1, 0, 7, 6: both ends are crossed, and a step away from each
    // end is taken too.
    const Step steps[] = {{"Back Button", last}, {"Next Button", 0},    {"Next Button", 1},
                          {"Back Button", 0},    {"Back Button", last}, {"Back Button", last - 1}};
    for (const Step& s : steps) {
        tapOn(s.button, 0.1f);
        EXPECT_EQ(stored(GC::paintingIndex), s.index) << s.button;
        // The stored index alone could be right while the wrong page shows, so the shown picture's
        // name is compared as well, and exactly one shape may be active: the page that was left
        // must be hidden.
        EXPECT_EQ(
            picture().pictureName,
            book().shapes[size_t(s.index)]->getComponent<Drawable_DrawingColor>()->pictureName);
        EXPECT_EQ(std::count_if(book().shapes.begin(), book().shapes.end(),
                                [](auto& shape) { return shape->activeSelf(); }),
                  1);
    }
}

TEST_F(PaintingSceneTest, AStoredIndexOutOfRangeShowsTheFirstOrTheLastPicture) {
    // An index past the end goes to the first picture and a negative one to the last, the way the
    // buttons wrap, not to the nearest end. The value 40 is out of range only while the book holds
    // at most 40 pictures.
    for (int storedIndex : {40, -3}) {
        restart();
        store.setInt(std::string(GC::paintingIndex), storedIndex);
        openBook();
        EXPECT_EQ(stored(GC::paintingIndex), storedIndex > 0 ? 0 : int(book().shapes.size()) - 1);
        EXPECT_NE(book().shownPicture(), nullptr);
    }
}

TEST_F(PaintingSceneTest, TheDoneButtonShowsOnceAllThreeFamiliesWereTriedInAnyOrder) {
    // The second order opens two families twice. Five taps still count as three, so a repeat must
    // not bring the button out early; the loop checks that it is hidden before every tap, the last
    // one included.
    const std::vector<std::vector<const char*>> orders = {
        {"Pens Button", "Pencils Button", "Stickers Button"},
        {"Stickers Button", "Stickers Button", "Pencils Button", "Pencils Button", "Pens Button"},
    };
    for (const auto& order : orders) {
        restart();
        openBook();
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(book().doneButton->activeSelf()) << "before " << order[i];
            tapOn(order[i]);
        }
        EXPECT_TRUE(book().doneButton->activeSelf());
        EXPECT_EQ(book().numberOfOptionUsed, 3);
        tapOn("Done Button", 0.1f);
        EXPECT_FALSE(book().doneButton->activeSelf());
        for (const char* again : {"Pens Button", "Pencils Button", "Stickers Button"}) tapOn(again);
        EXPECT_FALSE(book().doneButton->activeSelf()) << "shown once a visit";
        EXPECT_EQ(book().numberOfOptionUsed, 3);
    }
}

TEST_F(PaintingSceneTest, DonePaysTheActivityStarsOnceAndMovesToThePlayAreaAfterSixSeconds) {
    int playAreaBuilt = 0;
    // A counting builder stands in for the play area, so the test sees when the scene is entered
    // without building the real one.
    engine->scenes().registerScene(std::string(GC::PlayArea_SN),
                                   [&](eng::Scene&) { ++playAreaBuilt; });
    openBook();
    const int before = stars();
    for (const char* family : {"Pens Button", "Pencils Button", "Stickers Button"}) tapOn(family);
    tapOn("Done Button", 0.1f);
    // Called directly because the first press hides the button, which leaves nothing on the screen
    // to tap.
    book().clickOnDoneButton();  // a second press that slipped through pays nothing more
    EXPECT_EQ(stars(), before + game::EconomyHandler::instance->numberOfStarsToAdded);
    // The wait is checked from both sides: 5.5 seconds is still short of the six, and two more,
    // 7.5 in all, is past them. The stars are compared again afterwards, so the change of scene
    // must not pay a second time.
    seconds(5.5f);
    EXPECT_EQ(playAreaBuilt, 0);
    seconds(2.0f);
    EXPECT_GE(playAreaBuilt, 1);
    EXPECT_EQ(stars(), before + game::EconomyHandler::instance->numberOfStarsToAdded);
}

TEST_F(PaintingSceneTest, TheSofaLeadsToTheLivingRoomAndNoCareMeterIsWrittenBack) {
    int livingRoomBuilt = 0;
    engine->scenes().registerScene(std::string(GC::Living_Room_SN),
                                   [&](eng::Scene&) { ++livingRoomBuilt; });
    // Stored before the book opens, so that a drained or default value written on the way out
    // would show as something other than 0.6. The tub's value is never stored here, and leaving
    // must not create its key either.
    store.setFloat(std::string(GC::kitchenValuePreference), 0.6f);
    openBook();
    seconds(3.0f);  // the meters would have drained in a room
    tapOn("Living Room Button", 1.5f);
    EXPECT_EQ(livingRoomBuilt, 1);
    EXPECT_FLOAT_EQ(store.getFloat(std::string(GC::kitchenValuePreference)), 0.6f);
    EXPECT_FALSE(store.hasKey(std::string(GC::tubValuePreference)));
}

TEST_F(PaintingSceneTest, PencilsDrawThinPensWideAndTheEraserIsWideAndEndsStickers) {
    openBook();
    struct Step {
        const char* tap;
        int width;
        bool stickers;
    };
    // Rows build on one another. Opening the pencils leaves the width at 16 and only choosing a
    // pencil makes it 2, while opening the pens brings back 16 at once. Stickers leave the width
    // alone: Stamp turns on with a chosen sticker, not with the opened family, and the eraser
    // turns it off.
    const Step steps[] = {
        {"Pencils Button", 16, false}, {"Pencil 3", 2, false},       {"Pens Button", 16, false},
        {"Pencils Button", 16, false}, {"Pencil 7", 2, false},       {"Stickers Button", 2, false},
        {"Sticker 4", 2, true},        {"Eraser Button", 16, false},
    };
    for (const Step& s : steps) {
        tapOn(s.tap);
        EXPECT_EQ(Drawable_DrawingColor::Pen_Width, s.width) << s.tap;
        EXPECT_EQ(book().Stamp, s.stickers) << s.tap;
    }
    // The eraser was the last step, and it is simply a pen with opaque white as its colour.
    EXPECT_EQ(Drawable_DrawingColor::Pen_Colour, (eng::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(PaintingSceneTest, AChosenPencilSlidesOutAndTheOthersGoBack) {
    openBook();
    tapOn("Pencils Button");
    tapOn("Pencil 2");
    tapOn("Pencil 5");
    // Buttons are numbered from 1 and the list from 0, so index 4 is Pencil 5. Pencil 2 was out
    // first and must be back at rest with those never touched.
    for (size_t i = 0; i < book().pencils.size(); ++i)
        EXPECT_FLOAT_EQ(book().pencils[i]->transform().localPosition().x,
                        i == 4 ? book().values.pencilOutX : book().values.pencilRestX)
            << "pencil " << i + 1;
}

TEST_F(PaintingSceneTest, AStrokePaintsThePictureButNeverItsOutlineAndAFastFingerLeavesNoGap) {
    openBook();
    tapOn("Pens Button");
    tapOn("Pen 5");  // blue
    // Copied before the stroke, since outline pixels have no single colour to compare with. The
    // drag covers 470 pixels in four jumps, about 117 each, far more than the pen's width, so only
    // painting between the points can close the gaps.
    const std::vector<std::uint32_t> before = pixels();
    // Across the unicorn's body and out over its outline, in four big jumps of a fast finger.
    eng::test::drag(*engine, onPage(150, 470), onPage(620, 470), 4);
    const game::ColouringPage& page = *picture().page();
    const std::uint32_t blue = eng::PixelCanvas::pack(0, 0, 255, 255);
    int kept = 0, painted = 0;
    for (int x = 100; x < 640; ++x) {
        // The canvas is stored row by row: x 300 on row 470 is at 470 * 680 + 300 = 319900.
        const size_t i = size_t(470) * 680 + size_t(x);
        if (!page.paintable({x, 470})) {
            EXPECT_EQ(canvas().pixels()[i], before[i]) << "the outline at x " << x;
            ++kept;
        }
    }
    // Without this count the loop above would also pass if the row held no outline at all.
    EXPECT_GT(kept, 10) << "the stroke crossed the outline";
    // Inside the body, from its left outline to its right one, not one pixel was missed: each
    // is the blue, darkened only on the outline's soft edge.
    for (int x = 160; x <= 560; ++x) {
        const std::uint32_t p = canvas().at(x, 470);
        if (!page.paintable({x, 470})) continue;
        EXPECT_EQ(eng::PixelCanvas::channel(p, 0), 0) << "x " << x;
        EXPECT_EQ(eng::PixelCanvas::channel(p, 1), 0) << "x " << x;
        EXPECT_GT(eng::PixelCanvas::channel(p, 2), 150) << "x " << x;
        if (p == blue) ++painted;
    }
    // The range holds 401 pixels and those that cannot be painted are skipped. More than 300 must
    // be the exact blue, so the looser limit of 150 for soft edges cannot hide a stroke that is
    // too dark all along.
    EXPECT_GT(painted, 300);
}

TEST_F(PaintingSceneTest, ADragThatStartsOffThePictureNeverPaints) {
    openBook();
    // The drag begins 20 units left of the page's edge, and its twelve steps put later points well
    // inside the body. Still nothing may be painted: where a drag starts decides for the whole of
    // it.
    const std::vector<std::uint32_t> before = pixels();
    // From the easel's frame, beside the page, onto the unicorn's body and across it.
    eng::test::drag(*engine, onCanvas({kPageCentre.x - kPageSize / 2 - 20, -150}), onPage(400, 470),
                    12);
    EXPECT_EQ(changedSince(before), 0);
    // The next drag, begun on the page, paints.
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);
    EXPECT_GT(changedSince(before), 0);
}

TEST_F(PaintingSceneTest, TheEraserPaintsWhiteAndColourGoesOnAgainOverIt) {
    openBook();
    const std::uint32_t white = eng::PixelCanvas::pack(255, 255, 255, 255);
    // All three strokes follow the same line, and its middle, x 350, is read after each. The
    // colours are compared exactly, so a new stroke must replace what lies under it; a blend would
    // leave traces of the red or the white.
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);  // red, the default
    EXPECT_EQ(canvas().at(350, 470), eng::PixelCanvas::pack(255, 0, 0, 255));
    tapOn("Eraser Button");
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);
    EXPECT_EQ(canvas().at(350, 470), white);
    tapOn("Pens Button");
    tapOn("Pen 4");  // green
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);
    EXPECT_EQ(canvas().at(350, 470), eng::PixelCanvas::pack(0, 255, 0, 255));
}

TEST_F(PaintingSceneTest, TheBucketFillsTheRegionUnderATapAndUndoAndNewPageTakeItBack) {
    openBook();
    const std::vector<std::uint32_t> clean = pixels();
    tapOn("Bucket Button", 0.1f);
    // The tap is at (545, 250) and the pixel read is at (520, 230), about 32 pixels away. A dab of
    // the 16 wide pen would not reach it, so red there means the region was filled.
    eng::test::tap(*engine, onPage(545, 250));  // the head
    EXPECT_EQ(canvas().at(520, 230), eng::PixelCanvas::pack(255, 0, 0, 255));
    EXPECT_EQ(canvas().at(360, 470), clean[size_t(470) * 680 + 360]) << "the body stays white";
    const std::vector<std::uint32_t> filled = pixels();

    // The new page is a step in the undo history like the fill. The first undo therefore brings
    // the filled picture back, and the second takes the fill away.
    tapOn("New Page Button", 0.1f);
    EXPECT_EQ(changedSince(clean), 0);
    tapOn("Undo Button", 0.1f);
    EXPECT_EQ(changedSince(filled), 0) << "a new page can be taken back";
    tapOn("Undo Button", 0.1f);
    EXPECT_EQ(changedSince(clean), 0);
}

TEST_F(PaintingSceneTest, AStickerIsPlacedByATapWithSparklesAndUndoTakesItBack) {
    openBook();
    tapOn("Stickers Button");
    tapOn("Sticker 2");
    const std::vector<std::uint32_t> before = pixels();
    eng::test::tap(*engine, onPage(100, 100));
    eng::test::tap(*engine, onPage(600, 600));
    eng::Transform& page = picture().transform();
    // Stickers are children of the page, in the order they were placed and with names numbered
    // from 0. The exact count holds only while a fresh page has no other children.
    ASSERT_EQ(page.childCount(), 2);
    EXPECT_EQ(page.child(0)->gameObject().name(), "StampImage0");
    EXPECT_EQ(page.child(1)->gameObject().name(), "StampImage1");
    EXPECT_FLOAT_EQ(page.child(1)->localScale().x, book().values.stickerScale);
    EXPECT_EQ(changedSince(before), 0) << "a sticker tap paints nothing";
    EXPECT_TRUE(std::any_of(book().TaskParticles.begin(), book().TaskParticles.end(),
                            [](auto& ps) { return ps->isPlaying(); }));
    // Undo takes the newest sticker first, and removes its object from the page instead of only
    // hiding it: the count drops to one and StampImage0 is the one left.
    tapOn("Undo Button", 0.1f);
    EXPECT_EQ(page.childCount(), 1);
    EXPECT_EQ(page.child(0)->gameObject().name(), "StampImage0");
}

TEST_F(PaintingSceneTest, TheFirstVisitsHandLeadsToThePensAPenAndThePage) {
    openBook();
    game::UiManager& hud = *book().uiManager;
    // The first key is already stored when the hand appears, before any tap. The later ones are
    // stored as the child completes the step: opening the pens, choosing a pen, painting the first
    // stroke.
    EXPECT_EQ(stored(GC::isPaintGridSelectTutorialRun), 1);
    EXPECT_TRUE(hud.hand->activeSelf());
    tapOn("Pens Button");
    EXPECT_EQ(stored(std::string(GC::isPaintGridSelectTutorialRun) +
                     std::string(GC::SubStep::Select_PAint)),
              1);
    EXPECT_TRUE(hud.hand->activeSelf()) << "now on the first pen";
    tapOn("Pen 1");
    EXPECT_EQ(stored(GC::isPaintButtonSelectTutorialRun), 1);
    EXPECT_TRUE(hud.isTutorialOn) << "sliding over the page";
    eng::test::drag(*engine, onPage(300, 470), onPage(400, 470), 4);
    EXPECT_EQ(stored(GC::isStartPaintTutorialRun), 1);
    EXPECT_FALSE(hud.hand->activeSelf());

    restart();
    // These keys must be in the store before the book opens. The second is the first key's name
    // with the sub-step's name joined to it. The key for the first stroke is not set here, and the
    // hand must stay hidden even so.
    for (std::string key :
         {std::string(GC::isPaintGridSelectTutorialRun),
          std::string(GC::isPaintGridSelectTutorialRun) + std::string(GC::SubStep::Select_PAint),
          std::string(GC::isPaintButtonSelectTutorialRun)})
        store.setInt(key, 1);
    openBook();
    tapOn("Pens Button");
    tapOn("Pen 1");
    EXPECT_FALSE(book().uiManager->hand->activeSelf()) << "a later visit shows no hand";
}

TEST_F(PaintingSceneTest, EveryChosenToolIsSentByItsFamilyAndNumber) {
    openBook();
    // The service is shared by the whole program. Resetting it after the book has opened drops
    // what the opening sent, and the reset at the end keeps these events out of later tests.
    game::AnalyticsService::get().resetForTests();
    tapOn("Pens Button");
    tapOn("Pen 9");
    tapOn("Pencils Button");
    tapOn("Pencil 2");
    tapOn("Stickers Button");
    tapOn("Sticker 9");
    std::vector<std::string> tools;
    for (const std::string& sent : game::AnalyticsService::get().sentEvents())
        if (sent.find(":DrawingScene:") != std::string::npos) tools.push_back(sent);
    // Comparing the whole list checks the order too, and that opening a family sends no event of
    // this kind. The numbers are those on the buttons, counted from 1.
    EXPECT_EQ(tools,
              (std::vector<std::string>{"Velvetmane_V0.6:DrawingScene:PEN_SELECTED_9",
                                        "Velvetmane_V0.6:DrawingScene:PENCIL_SELECTED_2",
                                        "Velvetmane_V0.6:DrawingScene:STICKERS_SELECTED_9"}));
    game::AnalyticsService::get().resetForTests();
}

}  // namespace
}  // namespace painting_scene_test
