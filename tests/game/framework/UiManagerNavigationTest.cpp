// Scene changes, the exit dialog and the first-play pointer, played through the HUD.
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "game/core/AnalyticsService.h"
#include "support/Pointer.h"
#include "tests/game/framework/HudFixture.h"

namespace game {
namespace {

using UiManagerNavigationTest = HudFixture;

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
    frames(3);
    EXPECT_TRUE(builtKitchen);
    EXPECT_FALSE(builtToilet);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Room") << "held for a second after 80 %";
    seconds(1.1f);
    EXPECT_EQ(engine->scenes().activeScene()->name(), std::string(C::Kitchen_SN));
}

TEST_F(UiManagerNavigationTest, AnUnknownSceneLeavesThePlayerWhereTheyAre) {
    openRoom();
    hud->clickOnNextButton("No Such Room");
    frames(2);
    EXPECT_FALSE(hud->loadingScreen->activeSelf());
    EXPECT_FALSE(hud->isSceneLoadingStart);
}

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
    eng::test::backKey(*engine);
    frames(1);
    hud->clickOnContineuButton();
    seconds(0.7f);
    EXPECT_FALSE(hud->isExitDialogueShown);
    EXPECT_FALSE(hud->exitApp->activeInHierarchy());
}

TEST_F(UiManagerNavigationTest, ExitWritesTheMetersBackAndQuits) {
    eng::Platform::get().resetForTests();
    store.setFloat(std::string(C::tubValuePreference), 0.5f);
    openRoom();
    seconds(10.0f);
    float level = tubFill();
    hud->closeApp();
    EXPECT_NEAR(storedTub(), level, 1e-5f);
    EXPECT_TRUE(eng::Platform::get().quitRequested());
    eng::Platform::get().resetForTests();
}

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

TEST_F(UiManagerNavigationTest, TheChainPointsAtTheWardrobeWhenOnlyDressUpIsLeft) {
    for (Literal flag : {C::isFirstTimeLivingRoomTutorialRun, C::isFirstTimeKitchenTutorialRun,
                         C::isFirstTimeSleepTutorialRun, C::isFirstTimeToiletTutorialRun,
                         C::isFirstTimeHandWashTutorialRun, C::isFirstTimePlayAreaTutorialRun,
                         C::isFirstTimeMedicalTutorialRun})
        store.setInt(std::string(flag), 1);
    openRoom();
    hud->scrollValue->setValue(1.0f);
    hud->playNextTutorials();
    EXPECT_FLOAT_EQ(hud->scrollValue->value(), 0.0f);
    EXPECT_TRUE(hud->hand->activeSelf());
    EXPECT_TRUE(hud->dressUpIcon->transform().isChildOf(hud->tutorialBG->transform()));
    EXPECT_TRUE(hud->dressUpIcon->getComponent<eng::Button>()->interactable());
    EXPECT_FLOAT_EQ(hud->hand->transform().localScale().x, 0.5f);
}

TEST_F(UiManagerNavigationTest, TheChainStartsAtTheTubAndTheDoneButtonLeadsOn) {
    openRoom();
    hud->loadAdDuringGamePlay();
    ASSERT_TRUE(hud->doneButton->activeSelf());
    eng::test::tap(*engine, *hud->doneButton);
    EXPECT_FALSE(hud->doneButton->activeSelf());
    seconds(1.05f);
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
    engine->scenes().registerScene(std::string(C::Living_Room_SN), [this](eng::Scene&) {
        ensurePersistentObjects();
        hud = buildHud(nullptr);
    });
    engine->scenes().registerScene(std::string(C::Kitchen_SN), [](eng::Scene&) {});
    engine->scenes().loadScene(std::string(C::Living_Room_SN));
    frames(2);
    size_t before = AnalyticsService::get().sentEvents().size();
    hud->clickOnNextButton(std::string(C::Kitchen_SN));
    frames(1);
    const auto& sent = AnalyticsService::get().sentEvents();
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent[before], "Velvetmane_V0.6:LivingRoom:End");
    EXPECT_EQ(sent[before + 1], "Velvetmane_V0.6:Kitchen:Start");
    AnalyticsService::get().resetForTests();
}

}  // namespace
}  // namespace game
