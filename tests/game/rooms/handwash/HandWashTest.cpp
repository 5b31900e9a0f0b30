// The hand wash: the soap that comes after 2 s, the bubbles it raises on the hands and the bar
// that counts them, the basin that is locked until the lesson reaches it, the meter that rises
// under the tap, and the stars once the hands are washed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/GameScenes.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/handwash/HandWashBason.h"
#include "game/rooms/handwash/HandWashBubles.h"
#include "game/rooms/handwash/HandWashManager.h"
#include "game/rooms/tub/Soap.h"
#include "game/rooms/tub/SoapBubles.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace handwash_test {

namespace GC = GameConstants;
using eng::Vec2;

std::string lessonKey(Literal step) {
    return GC::subStepKey(GC::isFirstTimeHandWashTutorialRun, step);
}

class HandWashTest : public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes(engine->scenes());
    }

    void markLessonsDone() {
        for (Literal step : {GC::SubStep::SOAP_, GC::SubStep::ShowerT, GC::SubStep::BAison_IN_BAth})
            store.setInt(lessonKey(step), 1);
        store.setInt(std::string(GC::isFirstTimeHandWashTutorialRun), 1);
    }
    void openHandWash() { openScene(std::string(GC::HandWash_SN)); }
    /// Opens the room and waits for the soap to settle on its dish.
    void openWithSoap() {
        openHandWash();
        seconds(HandWashManager::kSoapDelay + 1.0f);
    }

    HandWashManager& manager() {
        return *engine->scenes()
                    .activeScene()
                    ->find("Game Manager")
                    ->getComponent<HandWashManager>();
    }
    UiManager& hud() { return *manager().uiManager; }
    Soap& soap() { return *manager().soap->getComponent<Soap>(); }
    HandWashBason& basin() {
        return *manager().positionsOfTutorial[3]->getComponent<HandWashBason>();
    }
    float meter() { return EconomyHandler::instance->GET_SET_HAND_WASH_VALUE(); }
    int soaped() {
        int n = 0;
        for (auto& spot : manager().bubles) n += spot->getComponent<SoapBubles>()->isSoapBarSet;
        return n;
    }
    void soapSpots(int count) {
        for (int i = 0; i < count; ++i)
            manager().bubles[static_cast<size_t>(i)]->getComponent<SoapBubles>()->soapBarSet();
    }

    /// Picks the soap up and rubs it back and forth over both hands, then lets go.
    void rubHands() {
        Vec2 at = eng::test::screenPointOf(soap().gameObject());
        eng::test::press(*engine, at);
        for (int pass = 0; pass < 2; ++pass)
            for (float y = -150.0f; y <= 20.0f; y += 20.0f)
                for (float x = -330.0f; x <= 330.0f; x += 30.0f) {
                    at =
                        eng::test::canvasToScreen({pass ? -x : x, y - Touch_Drag::kFingerOffsetPx});
                    eng::test::moveTo(*engine, at);
                }
        eng::test::release(*engine, at);
    }
    void tapBasin() { eng::test::tap(*engine, basin().gameObject()); }
};

TEST_F(HandWashTest, TheSoapArrivesAfterTwoSecondsWithAPopAndTheFirstVisitShowsTheWay) {
    openHandWash();
    const eng::Vec3 dish = manager().soapInOutPos[0]->transform().position();
    seconds(HandWashManager::kSoapDelay - 0.1f);
    EXPECT_NE(soap().transform().position(), dish);
    EXPECT_FALSE(hud().hand->activeSelf());
    seconds(0.1f + HandWashManager::kSoapArriveSeconds + 0.02f);
    EXPECT_NEAR(soap().transform().position().x, dish.x, 1e-3f);
    seconds(HandWashManager::kSoapPopSeconds - 0.05f);
    EXPECT_GT(soap().transform().localScale().x, 1.05f);  // the pop
    seconds(HandWashManager::kSoapPopSeconds + 0.1f);
    EXPECT_FLOAT_EQ(soap().transform().localScale().x, 1.0f);
    EXPECT_EQ(store.getInt(lessonKey(GC::SubStep::SOAP_), 0), 1);
    EXPECT_TRUE(hud().isTutorialOn);
    EXPECT_TRUE(hud().hand->activeSelf());
    EXPECT_FALSE(manager().positionsOfTutorial[3]->getComponent<eng::Image>()->raycastTarget);
}

TEST_F(HandWashTest, TheBasinIgnoresTapsUntilTheHandsAreSoapedThenTheHandPointsAtIt) {
    openWithSoap();
    tapBasin();
    EXPECT_FALSE(basin().isOn);  // locked by the lesson

    rubHands();
    EXPECT_GE(manager().fillBar->fillAmount, HandWashManager::kFullBar);
    EXPECT_EQ(store.getInt(lessonKey(GC::SubStep::ShowerT), 0), 1);
    EXPECT_TRUE(manager().positionsOfTutorial[3]->getComponent<eng::Image>()->raycastTarget);
    EXPECT_NEAR(hud().hand->transform().position().x,
                manager().positionsOfTutorial[2]->transform().position().x, 1e-4f);
    EXPECT_FALSE(manager().fillBar->transform().parent()->gameObject().activeSelf());  // let go

    tapBasin();
    EXPECT_TRUE(basin().isOn);
}

TEST_F(HandWashTest, TheFirstSoapTouchSetsTheMeterToTwoTenthsWhateverItRead) {
    for (float before : {0.0f, 0.7f, 1.0f}) {
        SCOPED_TRACE(before);
        restart();
        registerScenes(engine->scenes());
        markLessonsDone();
        store.setFloat(std::string(GC::handWashValuePreference), before);
        openWithSoap();
        // Held away from the hands, the soap leaves the meter where it drained to.
        eng::test::press(*engine, eng::test::screenPointOf(soap().gameObject()));
        eng::test::moveTo(*engine, eng::test::canvasToScreen({-600.0f, 200.0f}));
        frames(5);
        eng::test::release(*engine, eng::test::canvasToScreen({-600.0f, 200.0f}));
        EXPECT_NEAR(meter(), before, 0.05f);
        seconds(1.0f);
        rubHands();
        EXPECT_NEAR(meter(), HandWashManager::kSoapRaise, 1e-5f);
        rubHands();  // a second hold raises nothing more
        EXPECT_NEAR(meter(), HandWashManager::kSoapRaise, 1e-5f);
    }
}

TEST_F(HandWashTest, TheBarCountsSoapedSpotsAndLaterVisitsShowTheFingerPastFiftyEight) {
    markLessonsDone();
    openWithSoap();
    const int spots = static_cast<int>(manager().bubles.size());
    ASSERT_EQ(spots, 60);
    for (int count : {30, 58, 59}) {
        SCOPED_TRACE(count);
        manager().setSoapValueOff();
        manager().fing->setActive(false);
        soapSpots(count);
        manager().setSoapTaskBar();
        EXPECT_FLOAT_EQ(manager().fillBar->fillAmount, float(count) / float(spots));
        EXPECT_EQ(manager().fing->activeSelf(), count > HandWashManager::kHintSpots);
    }
    tapBasin();
    EXPECT_FALSE(manager().fing->activeSelf());  // every tap hides it
}

TEST_F(HandWashTest, UnderTheTapTheMeterRisesInTenthsTheBubblesFadeAndTheWashPays) {
    markLessonsDone();
    // Past the first play: no "done" button comes over the basin after the stars.
    store.setInt(std::string(GC::isAllTutorialRun), 1);
    openWithSoap();
    rubHands();
    ASSERT_NEAR(meter(), 0.2f, 1e-5f);
    const int stars = EconomyHandler::instance->GET_SET_STARS_VALUE();
    tapBasin();
    EXPECT_TRUE(basin().isOn);
    EXPECT_TRUE(basin().audioSource->isPlaying());
    EXPECT_TRUE(basin().animation_Object->activeSelf());
    EXPECT_EQ(soaped(), 0);  // the water takes the soap: the next touch starts the bar at 0
    // Eight raises of 0.1, 0.15 s apart: the last 1.05 s after the tap.
    seconds(1.0f);
    EXPECT_LT(meter(), 1.0f);
    seconds(0.1f);
    EXPECT_GE(meter(), 1.0f);
    EXPECT_LT(meter(), 1.05f);

    tapBasin();  // on already: nothing
    EXPECT_TRUE(basin().isOn);
    EXPECT_EQ(basin().hand->transform().position().x, basin().handsPos->transform().position().x);
    seconds(HandWashBubles::kFadeSeconds);
    for (auto& bubble : manager().bubles) EXPECT_FLOAT_EQ(bubble->color.a, 0.0f);
    EXPECT_EQ(store.getInt(lessonKey(GC::SubStep::BAison_IN_BAth), 0), 1);

    seconds(2.0f);  // the washing clip ends, the hands come back
    EXPECT_FALSE(basin().isOn);
    EXPECT_FALSE(basin().audioSource->isPlaying());
    EXPECT_FALSE(basin().animation_Object->activeSelf());
    EXPECT_NEAR(basin().hand->transform().position().x, 0.0f, 1e-3f);
    EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(),
              stars + EconomyHandler::instance->numberOfStarsToAdded);
    seconds(HandWashBason::kDrainSeconds);
    EXPECT_FLOAT_EQ(basin().basonFillLayer->fillAmount, 0.0f);

    tapBasin();  // the basin can run again; the stars came once
    EXPECT_TRUE(basin().isOn);
    seconds(8.0f);
    EXPECT_FALSE(basin().isOn);
    EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(),
              stars + EconomyHandler::instance->numberOfStarsToAdded);
}

TEST_F(HandWashTest, AFirstWashMarksEveryLessonTheWashroomReads) {
    openWithSoap();
    rubHands();
    tapBasin();
    seconds(6.0f);
    for (Literal step : {GC::SubStep::SOAP_, GC::SubStep::ShowerT, GC::SubStep::BAison_IN_BAth})
        EXPECT_EQ(store.getInt(lessonKey(step), 0), 1) << step.c_str();
    EXPECT_EQ(store.getInt(std::string(GC::isFirstTimeHandWashTutorialRun), 0), 1);
}

TEST_F(HandWashTest, TheDoorButtonGoesBackToTheWashroom) {
    openHandWash();
    eng::test::tap(*engine, *engine->scenes().activeScene()->find("Washroom Button"));
    EXPECT_TRUE(hud().isSceneLoadingStart);
    seconds(3.0f);
    EXPECT_EQ(engine->scenes().activeScene()->name(), std::string(GC::Washroom_SN));
}

}  // namespace handwash_test
}  // namespace game::test
