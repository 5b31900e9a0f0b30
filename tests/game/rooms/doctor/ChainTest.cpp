// The doctor's chain as a child plays it: every instrument in turn onto its ailment, by the
// finger, from the towel to the stars.
#include <gtest/gtest.h>

#include "DoctorFixture.h"

namespace game::test {
namespace doctor_chain_test {

// Plays the whole treatment in one sitting, using each instrument in the chain's order and waiting
// for its tick and the tray's scroll before picking up the next. Every step depends on the one
// before, so a wait that is too short makes the following ones fail as well.
class ChainTest : public DoctorFixture {};

TEST_F(ChainTest, EveryInstrumentInTurnEndsWithTheTraySlidingAwayAndTheStarsPaidOnce) {
    openDoctor();
    const int starsBefore = stars();
    const float meterBefore = meter();

    rubOn(0, object("Dust"), 6);
    advance(0.7f);
    EXPECT_TRUE(ticked(0));
    advance(kScrollAndPop);

    dropOn(1, object("Fever"));
    // The 4.0 seconds are the treatment itself; the rest covers settling into place and the pause
    // before the tick.
    advance(0.3f + 4.0f + 0.7f);
    EXPECT_TRUE(ticked(1));
    advance(kScrollAndPop);

    dropOn(2, object("Heart Mark"));
    advance(4.3f + 0.7f);
    EXPECT_TRUE(ticked(2));
    advance(kScrollAndPop);

    // The swab stick stays put until a design is chosen, so a tap opens the choice and another
    // picks before any rubbing.
    tap(tool(3).gameObject());
    advance(0.7f);
    tap(object("Stick Choice 1"));
    advance(0.7f);
    rubOn(3, object("Scrape"), 3);
    advance(0.7f);
    EXPECT_TRUE(ticked(3));
    advance(kScrollAndPop);

    dropOn(4, object("Cut"));
    advance(0.3f + 4.0f + 0.7f);
    EXPECT_TRUE(ticked(4));
    advance(kScrollAndPop);

    dropOn(5, object("Injury"));
    advance(0.7f);
    tap(object("Plaster Choice 2"));
    advance(0.7f);
    EXPECT_TRUE(ticked(5));
    advance(kScrollAndPop);

    dropOn(6, object("Mouth Spot"));
    advance(1.5f + 0.5f + 0.7f);
    EXPECT_TRUE(ticked(6));
    advance(kScrollAndPop);

    tap(tool(7).gameObject());
    advance(0.7f);
    tap(object("Dropper Choice 0"));
    advance(0.7f);
    // Each eye is a treatment of its own, so the dropper is carried over twice and ticks only
    // after the second.
    dropOn(7, object("Tired Eye L"));
    advance(4.0f + 0.7f);
    EXPECT_FALSE(ticked(7)) << "one eye is not the whole dropper";
    dropOn(7, object("Tired Eye R"));
    advance(4.0f + 1.2f);
    EXPECT_TRUE(ticked(7));

    for (int i = 0; i < 8; ++i) EXPECT_FALSE(touchable(i)) << kInstruments[i];
    EXPECT_NEAR(meter(), 1.0f, 1e-3f) << "eight treatments fill the meter from " << meterBefore;
    EXPECT_NEAR(object("Tray").transform().position().x,
                object("Tray Out").transform().position().x, 0.01f);
    advance(6.0f);  // the stars fly into the counter
    // One payment is added to the count taken at the start, so a second one would break the
    // equality.
    EXPECT_EQ(stars(), starsBefore + EconomyHandler::instance->numberOfStarsToAdded);
    EXPECT_EQ(store.getInt(std::string(GameConstants::isFirstTimeMedicalTutorialRun), 0), 1);
}

}  // namespace doctor_chain_test
}  // namespace game::test
