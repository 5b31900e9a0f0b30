// The hints of a bath after the lessons: the hand shows the soap first, the shower's arrows come
// once the lather is on, and the "well done" goes when the shower is taken.
#include <gtest/gtest.h>

#include "tests/game/rooms/tub/TubFixture.h"

namespace game::test {
namespace {

using TubHintsTest = TubFixture;

bool shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

TEST_F(TubHintsTest, ALaterBathPointsAtTheSoapFirst) {
    struct Case {
        int soaps;
        bool handOnSoap;
    };
    for (Case c : {Case{2, true}, Case{0, false}}) {
        restart();
        markLessonsDone();
        storeSoaps(SoapNumber::ONE, c.soaps);
        openTub();
        EXPECT_FALSE(shown(lessonShower().arrows)) << c.soaps << " soaps";
        EXPECT_EQ(shown(hud().hand), c.handOnSoap) << c.soaps << " soaps";
        if (c.handOnSoap) {
            eng::Vec3 hand = hud().hand->transform().position();
            eng::Vec3 soap = tub().soapPos->transform().position();
            EXPECT_NEAR(hand.x, soap.x, 1e-3f);
            EXPECT_NEAR(hand.y, soap.y, 1e-3f);
        }
    }
}

TEST_F(TubHintsTest, TheShowerArrowsComeOnceTheLatherIsOn) {
    markLessonsDone();
    storeSoaps(SoapNumber::ONE, 1);
    openTub();

    // A shower before any soap only plays water: it gets no hint on its way back.
    press(lessonShower().gameObject());
    seconds(0.5f);
    release();
    seconds(0.5f);
    EXPECT_FALSE(shown(lessonShower().arrows));
    EXPECT_TRUE(shown(hud().hand));

    rubWith(shelfSoap(0).gameObject());
    EXPECT_TRUE(tub().isSoapApplied);
    EXPECT_FALSE(shown(hud().hand));
    EXPECT_TRUE(shown(lessonShower().arrows));
}

TEST_F(TubHintsTest, TheWellDoneGoesWhenTheShowerIsTaken) {
    markLessonsDone();
    openTub();
    latherSpots();
    tub().setSoapTaskBar();
    ASSERT_TRUE(shown(tub().fin));

    press(lessonShower().gameObject());
    EXPECT_FALSE(shown(tub().fin));
    release();
    seconds(1.0f);
    EXPECT_FALSE(shown(tub().fin));
}

}  // namespace
}  // namespace game::test
