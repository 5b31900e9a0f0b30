// The HUD's need meters as a room uses them: filled from the store, draining while the room is
// open, raised by activities, frozen by a save and written back when the room is left.
#include <gtest/gtest.h>

#include "support/HeardVolume.h"
#include "tests/game/framework/HudFixture.h"

namespace game {
namespace {

using UiManagerTest = HudFixture;

// The drain takes the whole timer whatever the starting level, so a lower meter falls more slowly:
// 1.0 and 0.1 both reach zero at 50 + 50 = 100 s, the timer openRoom sets.
TEST_F(UiManagerTest, EveryIconDrainsFromItsStoredLevelToZeroOverItsTimer) {
    for (float start : {1.0f, 0.5f, 0.1f}) {
        // Leaving writes the old icon level to the store, so it must come before the new starting
        // value is set, or it would overwrite it.
        leave();
        store.setFloat(std::string(C::tubValuePreference), start);
        openRoom();
        EXPECT_FLOAT_EQ(tubFill(), start);
        seconds(50.0f);
        EXPECT_GT(tubFill(), 0.0f) << start;
        EXPECT_LT(tubFill(), start) << start;
        seconds(50.0f);
        EXPECT_FLOAT_EQ(tubFill(), 0.0f) << start;
        EXPECT_FLOAT_EQ(storedTub(), start) << "the store changes only when the level is saved";
    }
}

// The icon tops out at 1, so a stored 1.2 shows as 1.0, and leaving writes back what the icon
// shows. The surplus is lost. The wider tolerance covers the short drain before the room is gone.
TEST_F(UiManagerTest, AStoredMeterAboveOneShowsFullAndIsWrittenBackAsTheIconLevel) {
    store.setFloat(std::string(C::tubValuePreference), 1.2f);
    openRoom();
    EXPECT_FLOAT_EQ(tubFill(), 1.0f);
    engine->scenes().loadScene("Elsewhere");
    frames(1);
    EXPECT_NEAR(storedTub(), 1.0f, 0.001f);
}

TEST_F(UiManagerTest, ASaveWritesTheDrainedLevelAndStopsTheDrain) {
    store.setFloat(std::string(C::tubValuePreference), 0.5f);
    openRoom();
    seconds(30.0f);
    float drained = tubFill();
    hud->saveBathValues();
    EXPECT_NEAR(storedTub(), drained, 1e-5f);
    // Had the drain gone on, another 20 s would have lowered the icon visibly.
    seconds(20.0f);
    EXPECT_FLOAT_EQ(tubFill(), drained) << "frozen for the rest of the visit";
}

TEST_F(UiManagerTest, LeavingWritesEveryMeterBackUnlessTheRoomIsAMiniGame) {
    for (bool isMiniGame : {false, true}) {
        leave();
        // The scene's builder copies this into the HUD, so it has to be set before the room opens.
        miniGame = isMiniGame;
        store.setFloat(std::string(C::tubValuePreference), 0.5f);
        store.setFloat(std::string(C::kitchenValuePreference), 0.8f);
        openRoom();
        seconds(30.0f);
        // With the icons frozen, the levels read on the next line are the very ones that leaving
        // writes, with no drain in between.
        eng::Tween::killAll();  // a scene change freezes the icons first
        float tub = tubFill(), kitchen = hud->kitchenIcon->fillAmount;
        leave();
        if (isMiniGame) {
            EXPECT_FLOAT_EQ(storedTub(), 0.5f);
        } else {
            EXPECT_NEAR(storedTub(), tub, 1e-5f);
            EXPECT_NEAR(store.getFloat(std::string(C::kitchenValuePreference)), kitchen, 1e-5f);
            // Strictly between 0 and 0.5 shows that a drained level was really written, neither
            // the starting value left alone nor an empty meter.
            EXPECT_GT(storedTub(), 0.0f);
            EXPECT_LT(storedTub(), 0.5f);
        }
    }
}

// Loads the room directly instead of through openRoom, so updateUI is not called here and the
// meters do not start. The icon is set to 0.1 as a marker: a write-back would put that in the
// store in place of 0.5.
TEST_F(UiManagerTest, NothingIsWrittenBackWhenTheMetersNeverStarted) {
    store.setFloat(std::string(C::tubValuePreference), 0.5f);
    engine->scenes().loadScene("Room");
    frames(2);
    hud->tubIcon->fillAmount = 0.1f;
    engine->scenes().loadScene("Elsewhere");
    frames(1);
    EXPECT_FLOAT_EQ(storedTub(), 0.5f);
}

TEST_F(UiManagerTest, QuittingWritesTheMetersBack) {
    store.setFloat(std::string(C::tubValuePreference), 0.5f);
    openRoom();
    seconds(20.0f);
    float level = tubFill();
    // No scene change happens here, so quitting must save by itself. The level is read first, as
    // it is the value to compare with.
    engine->applicationQuit();
    EXPECT_NEAR(storedTub(), level, 1e-5f);
}

// The store takes the new sum, 0.3 + 0.2 = 0.5, at once for every need. Only the icon differs,
// jumping for two needs and gliding for the other five.
TEST_F(UiManagerTest, RaisesMoveTheTubAndHandWashAtOnceAndTheOthersOverASecond) {
    // The pairing of need and key is not always by name: Shower raises the tub's value and Bath
    // the toilet's.
    struct Case {
        OperationType need;
        const char* key;
        bool atOnce;
    };
    const Case cases[] = {
        {OperationType::Shower, "tubValuePreference", true},
        {OperationType::Hand_Wash, "handWashValuePreference", true},
        {OperationType::Kitchen, "kitchenValuePreference", false},
        {OperationType::Sleep, "sleepingValuePreference", false},
        {OperationType::Bath, "toiletValuePreference", false},
        {OperationType::PlayArea, "playAreaValuePreference", false},
        {OperationType::Medical, "medicalValuePreference", false},
    };
    for (const Case& c : cases) {
        leave();
        // Cleared after leaving, since leaving writes meters back and would fill the store again.
        store.deleteAll();
        store.setFloat(c.key, 0.3f);
        openRoom();
        eng::Image* icon = hud->iconOf(c.need);
        // Otherwise the drain started by openRoom would go on moving the icon away from the 0.3
        // set below.
        eng::Tween::killTweensOf(*icon);  // as the room's save does before it raises
        icon->fillAmount = 0.3f;
        hud->increaseTheValueOfOperatedButton(0.2f, c.need);
        EXPECT_NEAR(store.getFloat(c.key), 0.5f, 1e-5f) << c.key;
        if (c.atOnce) {
            EXPECT_FLOAT_EQ(icon->fillAmount, 0.5f) << c.key;
        } else {
            // Halfway through, the icon must be strictly between the two levels. By 0.5 + 0.55 =
            // 1.05 s the one-second glide is over.
            seconds(0.5f);
            EXPECT_GT(icon->fillAmount, 0.3f) << c.key;
            EXPECT_LT(icon->fillAmount, 0.5f) << c.key;
            seconds(0.55f);
            EXPECT_FLOAT_EQ(icon->fillAmount, 0.5f) << c.key;
        }
    }
}

// The limit is tested before adding, not after: 0.9 is below 1, so it becomes 1.1, and the next
// raise finds 1.1 and adds nothing. The icon shows 1.0 throughout.
TEST_F(UiManagerTest, AFullMeterTakesNoMoreAndTheIconShowsItFull) {
    store.setFloat(std::string(C::tubValuePreference), 0.9f);
    openRoom();
    hud->increaseTheValueOfOperatedButton(0.2f, OperationType::Shower);
    EXPECT_NEAR(storedTub(), 1.1f, 1e-5f) << "no clamp at 1";
    EXPECT_FLOAT_EQ(tubFill(), 1.0f);
    hud->increaseTheValueOfOperatedButton(0.2f, OperationType::Shower);
    EXPECT_NEAR(storedTub(), 1.1f, 1e-5f) << "nothing is added once at 1";
}

TEST_F(UiManagerTest, ButtonsStayLockedUntilEveryFirstPlayTutorialHasRun) {
    openRoom();
    // The meter's icon sits inside its button, so the button is found on the parent object.
    auto buttonOf = [](eng::Image* icon) {
        return icon->transform().parent()->gameObject().getComponent<eng::Button>();
    };
    EXPECT_TRUE(buttonOf(hud->tubIcon.get())->interactable()) << "the tub leads the first play";
    for (OperationType need :
         {OperationType::Kitchen, OperationType::Sleep, OperationType::Bath,
          OperationType::PlayArea, OperationType::Medical, OperationType::Hand_Wash})
        EXPECT_FALSE(buttonOf(hud->iconOf(need))->interactable());
    EXPECT_FALSE(hud->mainMenuButton->getComponent<eng::Button>()->interactable());
    EXPECT_FALSE(hud->dressUpIcon->getComponent<eng::Button>()->interactable());
    EXPECT_FALSE(hud->plusIconForShop->activeSelf());

    store.setInt(std::string(C::isAllTutorialRun), 1);
    // Storing the flag changes nothing on screen by itself. This call reads it again and unlocks
    // the buttons of a room that is already open.
    hud->makeAllButtonInterectable();
    for (OperationType need :
         {OperationType::Shower, OperationType::Kitchen, OperationType::Sleep, OperationType::Bath,
          OperationType::PlayArea, OperationType::Medical, OperationType::Hand_Wash})
        EXPECT_TRUE(buttonOf(hud->iconOf(need))->interactable());
    EXPECT_TRUE(hud->dressUpIcon->getComponent<eng::Button>()->interactable());
}

TEST_F(UiManagerTest, TheStarTextAndTheSoundVolumeComeFromTheStore) {
    // Both values are stored before the room opens, because the HUD picks them up as it starts.
    store.setInt(std::string(C::starsValuePreference), 135);
    store.setFloat(std::string(C::soundValue), 0.4f);
    openRoom();
    EXPECT_EQ(hud->starsText[0]->text, "135");
    EXPECT_FLOAT_EQ(eng::test::heardVolume(*hud->soundAudioSource), 0.4f);
    EXPECT_FLOAT_EQ(eng::test::heardVolume(*hud->beesAudioSource), 0.4f);
    EXPECT_TRUE(hud->shoudActiveMainUIAfterWatchAd);
    EXPECT_FALSE(hud->bannerBlack->activeSelf());
}

}  // namespace
}  // namespace game
