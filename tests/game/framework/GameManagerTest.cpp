/*
 * Runs the room manager against a prepared preference store and watches what the player would see
 * and hear: dirt and bees that follow the tub meter, the bubble that suggests another room, the
 * body's sprites, the daily gifts and the start of the tutorial. A test usually writes its meters
 * and flags to the store first and then opens the room, because the starting state comes from
 * there. It then lets game time pass in steps of a sixtieth of a second and reads the manager, the
 * HUD and the unicorn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/GameScenes.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "support/HeardVolume.h"
#include "support/LogCapture.h"
#include "tests/game/framework/RoomFixture.h"

namespace game::test {
namespace {

using GameManagerTest = RoomFixture;

// Stands for all the dirt, which fades together; it needs at least one patch in the list.
float dirtLevel(GameManager& m) {
    return m.dirt.front()->alpha();
}

// An empty list passes as well, so this proves something only in a room that has dirt.
bool allDirtAt(GameManager& m, float alpha, float tolerance = 1e-4f) {
    return std::all_of(m.dirt.begin(), m.dirt.end(),
                       [&](auto& d) { return std::abs(d->alpha() - alpha) <= tolerance; });
}

TEST_F(GameManagerTest,
       TheRealLivingRoomStartsOnAnEmptyStoreWithCharacterEightQuietMusicAndNoDirt) {
    store.setFloat(GC::kitchenValuePreference, 0.8f);
    // Switched on beforehand, so that finding it off later proves the room did it.
    eng::Input::setMultiTouchEnabled(true);
    engine->scenes().registerScene(std::string(GC::Living_Room_SN), buildLivingRoomScene);
    engine->scenes().loadScene(std::string(GC::Living_Room_SN));
    engine->scenes().endOfFrame();
    frames(1);

    GameManager& m = manager();
    EXPECT_EQ(m.selectedCharacterNumber, GC::defaultCharacterNumber);
    EXPECT_FALSE(eng::Input::multiTouchEnabled());
    EXPECT_FLOAT_EQ(eng::test::heardVolume(*m.musicAudioSource), 0.2f);
    EXPECT_TRUE(m.musicAudioSource->isPlaying());
    EXPECT_TRUE(unicorn().gameObject().activeInHierarchy());
    EXPECT_EQ(m.bodyImage->sprite, m.bodySprites[8]);
    EXPECT_EQ(m.legImages[1]->sprite, m.legsSprites[8]);
    // The eye sprite sits on the first child of the eye background, not on the background itself.
    EXPECT_EQ(
        m.eyesBGImages[0]->transform().child(0)->gameObject().getComponent<eng::Image>()->sprite,
        m.defaultEyesSprites[8]);
    EXPECT_EQ(m.dirt.size(), 8u);
    EXPECT_EQ(m.faceSprites.size(), size_t(kCharacterCount));

    // The tub meter is empty, but the dirt waits for every tutorial to have run.
    seconds(10);
    EXPECT_TRUE(allDirtAt(m, 0.0f));
    EXPECT_FALSE(m.beesPs->isEmitting());
    EXPECT_LT(hud().kitchenIcon->fillAmount, 0.8f);  // the meters drain through the HUD
    EXPECT_GT(hud().kitchenIcon->fillAmount, 0.7f);
}

// The starting dirt is one minus the stored meter: 0.1 in the tub gives 0.9. The tolerance leaves
// room for the fade towards 1, which has already begun by the time it is read.
TEST_F(GameManagerTest, ALowTubMeterDirtiesTheUnicornAtOnceAndBringsTheBees) {
    store.setFloat(GC::tubValuePreference, 0.1f);
    store.setInt(GC::isAllTutorialRun, 1);
    openRoom();
    GameManager& m = manager();
    EXPECT_TRUE(allDirtAt(m, 0.9f, 0.002f));
    EXPECT_TRUE(m.isColorOfBeeFadeIn);
    EXPECT_TRUE(m.beesPs->isEmitting());
    EXPECT_NEAR(m.beesPs->emissionRate(), 0.9f, 1e-5f);
    // The level passed 0.5 on its first step, so the buzz starts at once, quietly.
    EXPECT_TRUE(hud().beesAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(hud().beesAudioSource->volume(), 0.3f);

    seconds(1.0f);
    // The bees' rate starts at the dirt level and rises by 0.04 a second: 0.9, 0.94, 0.98.
    EXPECT_NEAR(m.beesPs->emissionRate(), 0.94f, 1e-5f);
    seconds(1.0f);
    EXPECT_NEAR(m.beesPs->emissionRate(), 0.98f, 1e-5f);

    // The fade to full dirt takes the tub's whole drain time.
    float tubTimer = economy().tubTimer;
    seconds(tubTimer / 2);
    EXPECT_GT(dirtLevel(m), 0.9f);
    EXPECT_LT(dirtLevel(m), 1.0f);
    // The extra second covers the frames spent before the first half was measured and any rounding
    // at the end of the fade.
    seconds(tubTimer / 2 + 1);
    EXPECT_TRUE(allDirtAt(m, 1.0f));
}

TEST_F(GameManagerTest, AFullerTubMeterWaitsForTheIconToDrainAndStartsFromTheStoredMeter) {
    store.setFloat(GC::tubValuePreference, 0.6f);
    store.setInt(GC::isAllTutorialRun, 1);
    // Only built, not yet run, so the shorter timer is in place before the room's first frame.
    buildRoom();
    economy().tubTimer = 30.0f;  // a quick drain, so the test does not wait six minutes
    frames(1);
    GameManager& m = manager();
    // Minus one means not seen yet; the ASSERTs after the loop catch a run in which either moment
    // never came.
    float firstDirtyAt = -1, iconBelowAt = -1;
    for (int frame = 1; frame < 60 * 30 && firstDirtyAt < 0; ++frame) {
        // The icon is read before the frame and the dirt after it, both stamped with the same
        // frame number, so dirt that appears as soon as the icon is low is not counted as early.
        if (iconBelowAt < 0 && hud().tubIcon->fillAmount < 0.3f) iconBelowAt = frame / 60.0f;
        frames(1);
        if (dirtLevel(m) > 0) firstDirtyAt = frame / 60.0f;
    }
    ASSERT_GT(iconBelowAt, 0);
    ASSERT_GT(firstDirtyAt, 0);
    EXPECT_GE(firstDirtyAt, iconBelowAt);
    // Two seconds between checks plus three frames of slack.
    EXPECT_LE(firstDirtyAt, iconBelowAt + 2.05f);  // tested every 2 s
    // The stored meter, not the drained icon, sets the starting level.
    EXPECT_NEAR(dirtLevel(m), 0.4f, 0.01f);
}

TEST_F(GameManagerTest, RemovingDirtFadesItAndSilencesTheBeesButTheHandWashLeavesThemBuzzing) {
    store.setFloat(GC::tubValuePreference, 0.1f);
    store.setInt(GC::isAllTutorialRun, 1);
    openRoom();
    GameManager& m = manager();

    // This removal takes the dirt away and leaves the bees' flag and sound alone, unlike
    // removeDirt() further down, which stops both at once and lets only the dirt take time to
    // fade.
    m.removeDirtOnHandWash();
    seconds(0.6f);
    EXPECT_TRUE(allDirtAt(m, 0.0f));
    EXPECT_TRUE(m.isColorOfBeeFadeIn);
    EXPECT_TRUE(hud().beesAudioSource->isPlaying());

    // Puts the dirt back and starts a new fade towards 1, so removeDirt() has a running fade to
    // stop.
    m.startValueOfDirtHigh(0.7f);
    EXPECT_TRUE(allDirtAt(m, 0.7f));
    m.removeDirt();
    EXPECT_FALSE(m.isColorOfBeeFadeIn);
    EXPECT_FALSE(m.beesPs->isEmitting());
    EXPECT_EQ(m.beesPs->emissionRate(), 0.0f);
    EXPECT_FALSE(hud().beesAudioSource->isPlaying());
    seconds(0.6f);
    EXPECT_TRUE(allDirtAt(m, 0.0f));  // the fade towards 1 was stopped, not raced
}

// Number 0 is the tub, the room that is open here. The name is still looked up and kept in
// nameOfSceneToLoad, but the bubble stays hidden and moveToNextScene keeps its old value, so a tap
// cannot lead back to the same room.
TEST_F(GameManagerTest, TheBubbleNeverSuggestsTheRoomThePlayerIsIn) {
    openRoom(std::string(GC::Bath_SN));
    GameManager& m = manager();
    m.moveToNextScene = "unchanged";
    m.setBubleThings(0);
    EXPECT_EQ(m.nameOfSceneToLoad, std::string(GC::Bath_SN));
    EXPECT_FALSE(unicorn().buble->activeSelf());
    EXPECT_EQ(m.moveToNextScene, "unchanged");

    m.setBubleThings(3);
    EXPECT_TRUE(unicorn().buble->activeSelf());
    EXPECT_EQ(m.moveToNextScene, std::string(GC::Kitchen_SN));
    auto* icon = unicorn().buble->transform().child(0)->gameObject().getComponent<eng::Image>();
    // The icon has the same number as the room, which ties the order of the icons to the order of
    // the scene names.
    EXPECT_EQ(icon->sprite, hud().allBubleIcons[3]);
}

TEST_F(GameManagerTest, EachSuggestedRoomHasItsReaction) {
    openRoom();
    GameManager& m = manager();
    Character& c = unicorn();
    // A value no reaction uses. It is written before each case, so a state left by the previous
    // bubble cannot pass for a new one.
    const int untouched = 999;
    struct Case {
        int bubble;
        std::vector<int> states;  // any of these; untouched: no animation
    };
    // Bubbles 0 and 4 may play any state from the unicorn's own lists, so those rows hold a whole
    // list. From 6 to 9 the rooms have no reaction and the animator must not be touched.
    const Case cases[] = {
        {0, c.bathAnimation},
        {1, {GC::SnoozeAnim}},
        {2, {GC::playFeelToiletAnim}},
        {3, {GC::playFeelEatingAnim}},
        {4, c.happyAnimation},
        {5, {GC::playFeelMedical}},
        {6, {untouched}},
        {7, {untouched}},
        {8, {untouched}},
        {9, {untouched}},
    };
    for (const Case& k : cases) {
        c.characterAnimator->setInteger(std::string(GC::characterState), untouched);
        m.setBubleThings(k.bubble);
        EXPECT_NE(std::find(k.states.begin(), k.states.end(), state()), k.states.end())
            << "bubble " << k.bubble << " played " << state();
        EXPECT_EQ(m.moveToNextScene, std::string(GC::all_Scene_Names[size_t(k.bubble)]));
    }
    eng::test::LogCapture log;
    // A number beyond the list of rooms is logged and otherwise ignored.
    m.setBubleThings(42);
    EXPECT_EQ(log.count("no room 42"), 1);
}

// With every need met only the rooms without a need (0.2) can come up: the bubble shows at once,
// stays 5 s, and comes back after 7 to 14 whole seconds.
TEST_F(GameManagerTest, TheBubbleShowsForFiveSecondsThenPausesSevenToFourteen) {
    for (auto key :
         {GC::tubValuePreference, GC::sleepingValuePreference, GC::toiletValuePreference,
          GC::kitchenValuePreference, GC::playAreaValuePreference, GC::medicalValuePreference})
        store.setFloat(key, 1.0f);
    store.setInt(GC::isAllTutorialRun, 1);
    openRoom();
    GameManager& m = manager();
    eng::GameObject& bubble = *unicorn().buble;
    m.showBuble();
    // Nine candidates, because the photo corner is left out until its gift has been given.
    EXPECT_EQ(m.valuesOfIcons.size(), 9u);
    // Times the bubble was shown and hidden.
    std::vector<float> toggles;
    bool shown = bubble.activeSelf();
    // A bubble that is already up counts as shown at time zero. This keeps shows at the even
    // places of the list and hides at the odd ones, which the loop below relies on.
    if (shown) toggles.push_back(0.0f);
    // Even with the longest pauses a round takes about 20 seconds, so 80 seconds hold the five
    // changes asked for below.
    for (int frame = 1; frame <= 60 * 80; ++frame) {
        frames(1);
        if (bubble.activeSelf() != shown) {
            shown = !shown;
            toggles.push_back(frame / 60.0f);
        }
    }
    ASSERT_GE(toggles.size(), 5u);
    EXPECT_LT(toggles[0], 1.0f);  // only redraws of 0.05 s stand before the first bubble
    // Each step takes a show, the hide after it and the next show; the bound stops before an
    // unfinished round.
    for (size_t i = 0; i + 2 < toggles.size(); i += 2) {
        EXPECT_NEAR(toggles[i + 1] - toggles[i], 5.0f, 0.05f);
        // A whole-second wait, then redraws every 0.05 s until a low candidate comes up.
        float pause = toggles[i + 2] - toggles[i + 1];
        EXPECT_GE(pause, 6.95f);
        // Fourteen whole seconds, and up to one more for redraws that found no candidate low
        // enough.
        EXPECT_LE(pause, 15.0f);
    }
    const std::string rooms[] = {std::string(GC::Dressup_SN), std::string(GC::Alphabet_MG_SN),
                                 std::string(GC::Drawing_MG_SN)};
    EXPECT_NE(std::find(std::begin(rooms), std::end(rooms), m.moveToNextScene), std::end(rooms));
}

// A call does not look for a routine that is already running: two calls leave two side by side, so
// a caller that wants one must call once. Before all tutorials have run a call starts nothing.
TEST_F(GameManagerTest, EveryShowBubleStartsOneMoreRoutineOnceAllTutorialsRan) {
    openRoom();
    GameManager& m = manager();
    size_t before = engine->routines().count();
    m.showBuble();
    EXPECT_EQ(engine->routines().count(), before) << "tutorials still to run";

    store.setInt(GC::isAllTutorialRun, 1);
    m.showBuble();
    EXPECT_EQ(engine->routines().count(), before + 1);
    m.showBuble();
    EXPECT_EQ(engine->routines().count(), before + 2);
    // Set after the calls, so the tenth candidate shows that the gift is looked up while the
    // routine runs and not fixed when it starts.
    store.setInt(GC::giftDessupCamera, 1);
    seconds(30);
    EXPECT_EQ(m.valuesOfIcons.size(), 10u);  // the photo corner joins once the gift is there
}

TEST_F(GameManagerTest, ChangingTheCharacterStoresItAndRepaintsTheBody) {
    openRoom();
    GameManager& m = manager();
    m.changeCharacter(3);
    EXPECT_EQ(store.getInt(GC::selectedCharacterNumberIS), 3);
    EXPECT_EQ(m.selectedCharacterNumber, 3);
    EXPECT_EQ(m.bodyImage->sprite, m.bodySprites[3]);
    EXPECT_EQ(m.faceImages[0]->sprite, m.faceSprites[3]);
    EXPECT_EQ(m.armImages[0]->sprite, m.armSprites[3]);
    EXPECT_EQ(m.hornImage->sprite, m.hornsSprites[3]);
    EXPECT_EQ(m.faceBackImage->sprite, m.faceBackSprites[3]);
    // Without this the sprite checks above would prove nothing, since a body still painted as the
    // default character would pass too.
    EXPECT_NE(m.bodySprites[3], m.bodySprites[8]);

    // An empty sprite switches the horn's object off, and the next character with a horn has to
    // switch it on again; skipping either half would leave a blank image or a missing horn.
    m.hornsSprites[5] = eng::Sprite();  // a character without a horn
    m.changeCharacter(5);
    EXPECT_FALSE(m.hornImage->gameObject().activeSelf());
    m.changeCharacter(6);
    EXPECT_TRUE(m.hornImage->gameObject().activeSelf());

    eng::test::LogCapture log;
    m.changeCharacter(40);  // a damaged store: logged, the body keeps its paint
    // At least one line and not exactly one, as several parts of the body look up the same number.
    EXPECT_GE(log.count("no entry 40"), 1);
    EXPECT_EQ(m.bodyImage->sprite, m.bodySprites[6]);
}

TEST_F(GameManagerTest, EarnedGiftsAnimateOnceAndStayVisible) {
    openRoom();
    GameManager& m = manager();
    // Days and gifts are matched by position: gifts[0] belongs to day 2, gifts[1] to day 3,
    // gifts[2] to day 4.
    m.daysGift = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* gift = eng::GameObject::create("Gift");
        gift->setActive(false);
        m.gifts.push_back(gift);
    }
    store.setInt(GC::dailyKey(GC::dailyGiftGiven, 2), 1);
    store.setInt(GC::dailyKey(GC::dailyGiftGiven, 3), 1);
    store.setInt(GC::dailyKey(GC::dailyGiftUse, 3), 1);  // already animated on an earlier visit
    // Day 2 is given but not yet used, so its gift appears and is marked as used. Day 3 is already
    // used and is only shown. Day 4 was never given and stays hidden.
    m.giveGifts();
    EXPECT_EQ(store.getInt(GC::dailyKey(GC::dailyGiftUse, 2)), 1);
    EXPECT_TRUE(m.gifts[0]->activeSelf());
    EXPECT_TRUE(m.gifts[1]->activeSelf());
    EXPECT_FALSE(m.gifts[2]->activeSelf());
    // Asks for the key itself, because reading a number could not tell a stored zero from nothing
    // stored.
    EXPECT_FALSE(store.hasKey(GC::dailyKey(GC::dailyGiftUse, 4)));
}

TEST_F(GameManagerTest, TheTutorialStartsOneSecondAfterTheScene) {
    // Overriding the virtual call counts the starts without running a real tutorial.
    struct Counting : GameManager {
        int tutorials = 0;
        void startFirstTimeTutorial() override { ++tutorials; }
    };
    openEmptyScene();
    auto* m = eng::GameObject::create("Manager")->addComponent<Counting>();
    frames(1);
    EXPECT_EQ(m->tutorials, 0);
    // Together with the first frame this makes about 0.97 seconds, just short of the delay; the
    // next tenth takes it past one second.
    seconds(0.95f);
    EXPECT_EQ(m->tutorials, 0);
    seconds(0.1f);
    EXPECT_EQ(m->tutorials, 1);  // and a scene without HUD or unicorn starts without fault
}

}  // namespace
}  // namespace game::test
