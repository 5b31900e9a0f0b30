// The soap pass: the first bath's lesson, the lather, the meter and using a soap up.
#include <gtest/gtest.h>

#include "tests/game/rooms/tub/TubFixture.h"

namespace game::test {
namespace {

using SoapTest = TubFixture;

TEST_F(SoapTest, FirstBathStartsTheSoapLessonOnADirtyUnicorn) {
    storeSoaps(SoapNumber::ONE, 3);
    openTub();

    for (auto& plus : tub().plusSign) EXPECT_FALSE(plus->activeSelf());
    for (auto& dirt : tub().dirt) EXPECT_FLOAT_EQ(dirt->alpha(), 1.0f);
    EXPECT_TRUE(hud().isTutorialOn);
    EXPECT_TRUE(hud().hand->activeSelf());
    EXPECT_EQ(store.getInt(GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::SoapT), 0),
              1);
    EXPECT_EQ(tub().selectedItems.size(), 3u);

    // The hand slides from the shelf's first place towards the unicorn.
    eng::Vec3 from = tub().soapPos->transform().position();
    seconds(0.5f);
    eng::Vec3 halfway = hud().hand->transform().position();
    EXPECT_GT(halfway.x, from.x);
    EXPECT_LT(halfway.x, unicorn().transform().position().x);
}

TEST_F(SoapTest, TheFirstBathGivesALessonSoapToAPlayerWhoHasNone) {
    struct Case {
        bool laterBath;
        int ownedFours;
        int ones;  // soaps of the first kind afterwards
        size_t onShelf;
    };
    const Case cases[] = {
        {false, 0, 1, 1},  // a new player: one soap to learn with
        {false, 2, 0, 2},  // a player who bought soap first keeps just that
        {true, 0, 0, 0},   // later baths give nothing
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) restart();
        first = false;
        if (c.laterBath) markLessonsDone();
        storeSoaps(SoapNumber::FOUR, c.ownedFours);
        openTub();
        EXPECT_EQ(economy().itemCount(SoapNumber::ONE), c.ones);
        EXPECT_EQ(tub().selectedItems.size(), c.onShelf);
    }
}

TEST_F(SoapTest, PlusSignsMarkTheFreeShelfPlaces) {
    struct Case {
        bool laterBath;
        int soaps;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {true, 0, {true, true, false}},    // a later bath, nothing bought
        {true, 1, {false, true, true}},    // one soap takes the first place
        {true, 3, {false, false, false}},  // three soaps fill the places the signs offer
        {false, 1, {false, true, true}},   // the first bath hides them, the shelf shows them again
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) restart();
        first = false;
        if (c.laterBath) markLessonsDone();
        storeSoaps(SoapNumber::FOUR, c.soaps);
        openTub();
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(tub().plusSign[i]->activeSelf(), c.shown[i])
                << "later " << c.laterBath << ", soaps " << c.soaps << ", sign " << i;
    }
}

TEST_F(SoapTest, TheHintShowsFromFiftyNineLatheredSpotsOn) {
    markLessonsDone();
    openTub();
    ASSERT_EQ(tub().bubles.size(), 60u);
    for (int set : {58, 59}) {
        for (size_t i = 0; i < tub().bubles.size(); ++i)
            tub().bubles[i]->getComponent<SoapBubles>()->isSoapBarSet = int(i) < set;
        tub().fin->setActive(false);
        tub().setSoapTaskBar();
        EXPECT_EQ(tub().fin->activeSelf(), set == 59) << set;
        EXPECT_FLOAT_EQ(tub().fillBar->fillAmount, float(set) / 60.0f);
    }
}

TEST_F(SoapTest, RubbingLathersTheUnicornAndRaisesTheMeterOncePerSoap) {
    markLessonsDone();
    storeSoaps(SoapNumber::TWO, 2);
    store.setFloat(std::string(GC::tubValuePreference), 0.6f);
    openTub();

    rubWith(shelfSoap(0).gameObject());
    EXPECT_EQ(lathered(), 60);
    EXPECT_TRUE(tub().isSoapApplied);
    EXPECT_NEAR(meter(), 0.2f, 1e-5f);  // emptied at the pick-up, then one raise
    seconds(1.0f);

    rubWith(shelfSoap(0).gameObject());
    EXPECT_NEAR(meter(), 0.2f, 1e-5f);
    seconds(1.0f);

    rubWith(shelfSoap(1).gameObject());
    EXPECT_NEAR(meter(), 0.4f, 1e-5f);
}

TEST_F(SoapTest, ASoapIsUsedUpAfterItsThirdFullPass) {
    markLessonsDone();
    storeSoaps(SoapNumber::TWO, 1);
    openTub();
    Soap& soap = shelfSoap(0);
    eng::Ref<eng::GameObject> dish(&soap.shelfUnit());
    const int slot = dish->transform().siblingIndex();
    const eng::Vec3 onTheShelf = dish->transform().position();
    const eng::Color colour = soap.colorOfSoap;
    eng::Ref<eng::ParticleSystem> burst = soap.ps;

    for (int pass = 1; pass <= 3; ++pass) {
        rubWith(soap.gameObject());
        EXPECT_EQ(soap.soapAttemps, pass);
        if (pass < 3) {
            seconds(1.0f);
            EXPECT_EQ(economy().GET_SET_SOAP_2_VALUE(), 1) << "pass " << pass;
        }
    }
    seconds(1.0f);  // back on its dish, then gone

    EXPECT_EQ(economy().GET_SET_SOAP_2_VALUE(), 0);
    EXPECT_FALSE(dish);
    EXPECT_TRUE(tub().selectedItems.empty());
    eng::GameObject& plus = *tub().plusSign[0];
    EXPECT_TRUE(plus.activeSelf());
    EXPECT_EQ(plus.transform().siblingIndex(), slot);
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->startColor.a, colour);
    // It bursts on the dish the soap came back to, not at the unicorn's feet under the water.
    EXPECT_NEAR(burst->transform().position().x, onTheShelf.x, 1e-3f);
    EXPECT_NEAR(burst->transform().position().y, onTheShelf.y, 1e-3f);
}

TEST_F(SoapTest, NoSoapIsUsedUpInTheBathThatStartsTheShowerLesson) {
    storeSoaps(SoapNumber::THREE, 1);
    openTub();
    Soap& soap = shelfSoap(0);

    rubWith(soap.gameObject());
    EXPECT_TRUE(lessonShower().isTutorialOn);
    EXPECT_EQ(store.getInt(GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::ShowerT), 0),
              1);
    EXPECT_TRUE(hud().hand->activeSelf());  // pointing at the shower
    EXPECT_NEAR(hud().hand->transform().position().x, tub().showerPos->transform().position().x,
                1e-3f);
    for (int hold = 0; hold < 4; ++hold) {
        seconds(1.0f);
        rubWith(soap.gameObject());
    }
    seconds(1.0f);

    EXPECT_GE(soap.soapAttemps, 3);
    EXPECT_FALSE(soap.isSoapFinished);
    EXPECT_EQ(economy().GET_SET_SOAP_3_VALUE(), 1);
    EXPECT_EQ(tub().selectedItems.size(), 1u);
}

TEST_F(SoapTest, TappingTheUnicornLaughsSometimesBeforeSoapAndAlwaysBathesAfter) {
    markLessonsDone();
    openTub();
    const eng::Vec2 face = at({0.0f, 180.0f});
    auto laughsOutOf = [&](int taps) {
        int laughs = 0;
        for (int i = 0; i < taps; ++i) {
            eng::test::tap(*engine, face);
            laughs += state() == GC::playFeelPainAnim;
            seconds(2.2f);  // the laugh settles back to idle
        }
        return laughs;
    };
    const int before = laughsOutOf(60);
    EXPECT_GT(before, 10);
    EXPECT_LT(before, 30);

    tub().isSoapApplied = true;
    EXPECT_EQ(laughsOutOf(20), 0);
    eng::test::tap(*engine, face);
    EXPECT_TRUE(state() == GC::EnjoyBathAnim || state() == GC::WaterEnjoyingAnim) << state();
}

// Scrolled as far as it goes, a full shelf ends with its last item in the bottom slot, not half
// a shelf of empty board.
TEST_F(SoapTest, AFullShelfScrolledToItsEndShowsItsLastItemInTheBottomSlot) {
    markLessonsDone();
    storeSoaps(SoapNumber::FOUR, 9);
    openTub();
    for (int flick = 0; flick < 3; ++flick) {
        eng::test::drag(*engine, at({-655.0f, -350.0f}), at({-655.0f, 350.0f}), 12);
        frames(2);
    }
    eng::Transform& shelf = tub().scrollParent->transform();
    const eng::Transform* last = nullptr;
    for (int i = 0; i < shelf.childCount(); ++i)
        if (shelf.child(i)->gameObject().activeSelf()) last = shelf.child(i);
    ASSERT_NE(last, nullptr);
    const float k = eng::Camera::kCanvasUnitsPerWorldUnit;
    // The view's far end is the shelf's inner bottom (-449); the last cell's centre half a cell
    // (55) above it.
    EXPECT_NEAR(last->position().y * k, -394.0f, 12.0f);
}

}  // namespace
}  // namespace game::test
