// Scene changes, the exit dialog and the first-play pointer, played through the HUD.
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tween.h"
#include "game/core/AnalyticsService.h"
#include "support/LogCapture.h"
#include "support/Pointer.h"
#include "tests/game/framework/HudFixture.h"

namespace game {
namespace {

using UiManagerNavigationTest = HudFixture;

// The first tap claims the scene change and the second is ignored while it is under way. The
// target is built early, but it becomes active only after the bar has been held for a second.
TEST_F(UiManagerNavigationTest, TwoRoomTapsLoadOnlyTheFirstBehindTheLoadingScreen) {
    bool builtKitchen = false, builtToilet = false;
    engine->scenes().registerScene(std::string(C::Kitchen_SN),
                                   [&](eng::Scene&) { builtKitchen = true; });
    engine->scenes().registerScene(std::string(C::Toilet_SN),
                                   [&](eng::Scene&) { builtToilet = true; });
    openRoom();
    hud->clickOnNextButton(std::string(C::Kitchen_SN));
    hud->clickOnNextButton(std::string(C::Toilet_SN));
    EXPECT_TRUE(hud->loadingScreen->activeSelf());
    EXPECT_TRUE(hud->isSceneLoadingStart);
    // Three frames are enough for the kitchen's builder to run, yet the old room must still be the
    // active scene, so being built and being active are checked apart.
    frames(3);
    EXPECT_TRUE(builtKitchen);
    EXPECT_FALSE(builtToilet);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Room") << "held for a second after 80 %";
    ASSERT_TRUE(hud->loadingImage);
    EXPECT_GE(hud->loadingImage->fillAmount, 0.8f) << "the bar shows the load";
    // The two waits bracket the one-second hold: at 0.95 s the room is still there, and at 0.95 +
    // 0.15 = 1.10 s the kitchen has replaced it.
    seconds(0.95f);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Room");
    EXPECT_GT(hud->loadingImage->fillAmount, 0.97f) << "the held second fills the bar";
    seconds(0.15f);
    EXPECT_EQ(engine->scenes().activeScene()->name(), std::string(C::Kitchen_SN));
}

TEST_F(UiManagerNavigationTest, AnUnknownSceneLeavesThePlayerWhereTheyAreAndChangesNothing) {
    // The analytics service is shared by the whole process, so it is reset at both ends to keep
    // events from leaking between tests.
    AnalyticsService::get().resetForTests();
    AnalyticsService::get().start();
    openRoom();
    eng::GameObject* meter = eng::GameObject::create("Draining Meter");
    // The tween runs for 10 s and the clip below for 30 s (44100 * 30 samples, one channel), so
    // neither can end by itself within the two frames. If one is found stopped, the tap stopped
    // it.
    eng::Tween::scale(meter->transform(), 2.0f, 10.0f);
    eng::AudioSource* music = meter->addComponent<eng::AudioSource>();
    music->clip =
        eng::AudioClip::fromSamples("tune", std::vector<float>(44100 * 30, 0.0f), 1, 44100);
    music->play();
    // The source joins the HUD's own list, so a stop that goes through that list would reach it.
    hud->otherAudioSources.push_back(music);
    // Counted after the room has opened, so only events sent because of the tap can change the
    // number.
    const size_t events = AnalyticsService::get().sentEvents().size();
    eng::test::LogCapture log;
    hud->clickOnNextButton("No Such Room");
    frames(2);
    EXPECT_EQ(log.count("'No Such Room'"), 1) << log.all();
    EXPECT_FALSE(hud->loadingScreen->activeSelf());
    EXPECT_FALSE(hud->isSceneLoadingStart);
    EXPECT_EQ(AnalyticsService::get().sentEvents().size(), events) << "no leave or enter event";
    EXPECT_TRUE(eng::Tween::isTweening(meter->transform())) << "the meters keep draining";
    EXPECT_TRUE(music->isPlaying()) << "nothing is stopped";
    AnalyticsService::get().resetForTests();
}

// The text is built from the scene's name and the direction, and the analytics name may differ
// from the scene's, as Tub Scene becomes Shower. An empty string means there is no event to send,
// as for Splash or for leaving the menu.
TEST_F(UiManagerNavigationTest, SceneEventsNameTheAnalyticsScene) {
    EXPECT_EQ(UiManager::sceneEventText("Kitchen Scene", true), "Velvetmane_V0.6:Kitchen:Start");
    EXPECT_EQ(UiManager::sceneEventText("Tub Scene", false), "Velvetmane_V0.6:Shower:End");
    EXPECT_EQ(UiManager::sceneEventText("Main Menu", true), "Velvetmane_V0.6:MainMenu:Start");
    EXPECT_EQ(UiManager::sceneEventText("Main Menu", false), "")
        << "leaving the menu sends nothing";
    EXPECT_EQ(UiManager::sceneEventText("Splash", true), "");
}

TEST_F(UiManagerNavigationTest, TheBackKeyOpensTheExitDialogOnceAndContinueClosesIt) {
    openRoom();
    eng::test::backKey(*engine);
    frames(1);
    EXPECT_TRUE(hud->isExitDialogueShown);
    EXPECT_TRUE(hud->exitApp->activeInHierarchy());
    // The second press comes while the dialog is already up. One tap on Continue must then be
    // enough to close it.
    eng::test::backKey(*engine);
    frames(1);
    seconds(0.7f);
    // A missing button becomes a null pointer here, so the assertion below reports it before
    // anything is dereferenced.
    eng::GameObject* carryOn = hud->exitApp->transform().find("Continue")
                                   ? &hud->exitApp->transform().find("Continue")->gameObject()
                                   : nullptr;
    ASSERT_NE(carryOn, nullptr);
    eng::test::tap(*engine, *carryOn);  // the child taps the green arrow
    seconds(0.7f);
    EXPECT_FALSE(hud->isExitDialogueShown);
    EXPECT_FALSE(hud->exitApp->activeInHierarchy());
}

TEST_F(UiManagerNavigationTest, ExitWritesTheMetersBackAndQuits) {
    eng::Platform::get().resetForTests();
    store.setFloat(std::string(C::tubValuePreference), 0.5f);
    openRoom();
    seconds(10.0f);
    // Read before closing, because this drained level, and not the 0.5 stored at the start, is
    // what the quit has to write.
    float level = tubFill();
    hud->closeApp();
    EXPECT_NEAR(storedTub(), level, 1e-5f);
    EXPECT_TRUE(eng::Platform::get().quitRequested());
    eng::Platform::get().resetForTests();
}

// Step 5 leaves both closing flags unset, step 7 stores the character selection flag, and step 6
// stores the dress-up flag together with the one that ends the first play. Step 6 comes last so
// that the checks on step 5 see an untouched store.
TEST_F(UiManagerNavigationTest, SetTutorialSixEndsTheFirstPlayAndOthersDoNothing) {
    openRoom();
    hud->setTutorial(5);
    EXPECT_EQ(store.getInt(std::string(C::isAllTutorialRun)), 0);
    EXPECT_FALSE(store.hasKey(std::string(C::isFirstTimeDressupTutorialRun)));
    hud->setTutorial(7);
    EXPECT_EQ(store.getInt(std::string(C::isFirstCharacterSelectionTutorialRun)), 1);
    hud->setTutorial(6);
    EXPECT_EQ(store.getInt(std::string(C::isFirstTimeDressupTutorialRun)), 1);
    EXPECT_EQ(store.getInt(std::string(C::isAllTutorialRun)), 1);
}

// With seven flags stored, dress-up is the one step left in the chain. The flags go in before the
// room opens, so the HUD starts with them in place.
TEST_F(UiManagerNavigationTest, TheChainPointsAtTheWardrobeWhenOnlyDressUpIsLeft) {
    for (Literal flag : {C::isFirstTimeLivingRoomTutorialRun, C::isFirstTimeKitchenTutorialRun,
                         C::isFirstTimeSleepTutorialRun, C::isFirstTimeToiletTutorialRun,
                         C::isFirstTimeHandWashTutorialRun, C::isFirstTimePlayAreaTutorialRun,
                         C::isFirstTimeMedicalTutorialRun})
        store.setInt(std::string(flag), 1);
    openRoom();
    // Starts at the opposite end, so the 0 checked below can only come from the chain moving the
    // column.
    hud->scrollValue->setValue(1.0f);
    hud->playNextTutorials();
    EXPECT_FLOAT_EQ(hud->scrollValue->value(), 0.0f);
    EXPECT_TRUE(hud->hand->activeSelf());
    // The icon is moved under the tutorial backdrop, and its button is usable even though the flag
    // for the whole first play is still unset.
    EXPECT_TRUE(hud->dressUpIcon->transform().isChildOf(hud->tutorialBG->transform()));
    EXPECT_TRUE(hud->dressUpIcon->getComponent<eng::Button>()->interactable());
    EXPECT_FLOAT_EQ(hud->hand->transform().localScale().x, 0.5f);
}

TEST_F(UiManagerNavigationTest, TheChainScrollsTheColumnSoTheHandPointsAtAButtonInSight) {
    // However the child left the column scrolled, the button the hand points at shows.
    const Literal chain[] = {C::isFirstTimeLivingRoomTutorialRun, C::isFirstTimeKitchenTutorialRun,
                             C::isFirstTimeSleepTutorialRun,      C::isFirstTimeToiletTutorialRun,
                             C::isFirstTimeHandWashTutorialRun,   C::isFirstTimePlayAreaTutorialRun,
                             C::isFirstTimeMedicalTutorialRun};
    // Each flag is stored only after both scroll positions have been tried, so the rounds walk
    // along the chain: the first runs with no flag set, the seventh with six set and only the
    // medical one missing.
    for (Literal done : chain) {
        for (float leftAt : {0.0f, 1.0f}) {
            SCOPED_TRACE(std::string(done.c_str()) + (leftAt > 0.5f ? ", top" : ", bottom"));
            // A new visit for each position, so no hand or moved button is left over from the
            // round before.
            leave();
            openRoom();
            hud->scrollValue->setValue(leftAt);
            frames(1);
            hud->playNextTutorials();
            auto* mask =
                engine->scenes().activeScene()->find("Viewport")->getComponent<eng::RectMask2D>();
            eng::Vec3 hand = hud->hand->transform().position();
            EXPECT_TRUE(hud->hand->activeSelf());
            // The test is on the hand's own world position against the viewport, so a hand that
            // points at a button scrolled out of view fails.
            EXPECT_TRUE(mask->containsWorldPoint(hand.x, hand.y));
        }
        store.setInt(std::string(done), 1);
    }
}

// Follows the first play from the done button to its first target. Tapping the button hides it
// straight away, and the tub is pointed at by 1.05 s later.
TEST_F(UiManagerNavigationTest, TheChainStartsAtTheTubAndTheDoneButtonLeadsOn) {
    openRoom();
    hud->loadAdDuringGamePlay();
    ASSERT_TRUE(hud->doneButton->activeSelf());
    eng::test::tap(*engine, *hud->doneButton);
    EXPECT_FALSE(hud->doneButton->activeSelf());
    seconds(1.05f);
    // The icon is only the meter's picture. Its parent is the button, and that is what moves under
    // the backdrop.
    eng::Transform* tubButton = hud->tubIcon->transform().parent();
    EXPECT_TRUE(tubButton->isChildOf(hud->tutorialBG->transform()));
    EXPECT_TRUE(hud->tutorialBG->activeSelf());
    hud->offTutorial();
    EXPECT_FALSE(hud->hand->activeSelf());
    EXPECT_FALSE(hud->tutorialBG->activeSelf());
}

TEST_F(UiManagerNavigationTest, TheStarTrailPointsOnlyDuringTheFirstPlay) {
    openRoom();
    hud->activeTrailOnPosition(hud->tubIcon->transform(), 0.3f);
    EXPECT_TRUE(hud->starTrailTutorial->activeSelf());
    EXPECT_NEAR(hud->scrollValue->value(), 0.3f, 1e-5f);
    // The trail is switched off before the second call, so the last check tells whether that call
    // turned it on again rather than finding it still lit.
    hud->disableStarTrailTutorial();
    EXPECT_FALSE(hud->starTrailTutorial->activeSelf());
    store.setInt(std::string(C::isAllTutorialRun), 1);
    hud->activeTrailOnPosition(hud->tubIcon->transform(), 0.7f);
    EXPECT_FALSE(hud->starTrailTutorial->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UiManagerNavigationTest, ASceneChangeSendsTheLeaveAndEnterEvents) {
    AnalyticsService::get().resetForTests();
    AnalyticsService::get().start();
    // The living room gets a builder with a HUD of its own, because the leave event is named after
    // the scene that is being left.
    engine->scenes().registerScene(std::string(C::Living_Room_SN), [this](eng::Scene&) {
        ensurePersistentObjects();
        hud = buildHud(nullptr);
    });
    engine->scenes().registerScene(std::string(C::Kitchen_SN), [](eng::Scene&) {});
    engine->scenes().loadScene(std::string(C::Living_Room_SN));
    frames(2);
    // Opening the living room may already have sent events, so the two expected ones are looked up
    // from this offset, the leave event before the enter event.
    size_t before = AnalyticsService::get().sentEvents().size();
    hud->clickOnNextButton(std::string(C::Kitchen_SN));
    // One frame is enough for both events, since they do not wait for the loading screen's held
    // second.
    frames(1);
    const auto& sent = AnalyticsService::get().sentEvents();
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], "Velvetmane_V0.6:LivingRoom:End");
    EXPECT_EQ(sent[before + 1], "Velvetmane_V0.6:Kitchen:Start");
    AnalyticsService::get().resetForTests();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UiManagerNavigationTest, EveryHudButtonLeadsToItsScene) {
    struct Case {
        const char* button;
        Literal scene;
    };
    const Case cases[] = {
        {"Tub Button", C::Bath_SN},           {"Kitchen Button", C::Kitchen_SN},
        {"Sleeping Button", C::Sleeping_SN},  {"Toilet Button", C::Toilet_SN},
        {"Hand Wash Button", C::HandWash_SN}, {"Play Area Button", C::PlayArea_SN},
        {"Medical Button", C::Medical_SN},    {"Wardrobe Button", C::Dressup_SN},
        {"Home Button", C::Main_Menu_SN},
    };
    // Without this flag most of the buttons are locked for the first play and a tap would lead
    // nowhere.
    store.setInt(std::string(C::isAllTutorialRun), 1);
    for (const Case& c : cases) {
        std::string built;
        // The builder refers to this round's own variables, so it has to run before the round
        // ends. The next round goes through Elsewhere and does not load this scene again.
        engine->scenes().registerScene(std::string(c.scene),
                                       [&built, &c](eng::Scene&) { built = std::string(c.scene); });
        leave();
        openRoom();
        eng::GameObject* target = engine->scenes().activeScene()->find(c.button);
        ASSERT_NE(target, nullptr) << c.button;
        // Scroll the icon bar until the button's middle shows, as a child would.
        auto* mask =
            engine->scenes().activeScene()->find("Viewport")->getComponent<eng::RectMask2D>();
        // Goes from top to bottom in steps of an eighth, nine positions in all. An eighth is exact
        // in floating point, so the last step lands on 0. A button outside the viewport needs no
        // scrolling and ends the loop at once.
        for (float at = 1.0f; at >= 0.0f; at -= 0.125f) {
            hud->scrollValue->setValue(at);
            frames(1);
            eng::Vec3 middle = target->transform().position();
            if (!target->transform().isChildOf(mask->transform()) ||
                mask->containsWorldPoint(middle.x, middle.y))
                break;
        }
        eng::test::tap(*engine, *target);
        // Longer than the one-second hold of the loading screen, so each scene change is over
        // before the next round begins.
        seconds(1.2f);
        EXPECT_EQ(built, std::string(c.scene)) << c.button;
    }
}

}  // namespace
}  // namespace game
