// The hand for a stuck child in the bedroom: the room's own pointer shows the lamp, the hint
// shows the sheep through the night, the clock's own pointer takes over when it lands, and
// nothing comes once the morning has paid.
#include <gtest/gtest.h>

#include <cmath>

#include "game/kit/StuckHint.h"
#include "tests/game/rooms/bedroom/BedroomFixture.h"

namespace game::test {
namespace bedroom_stuck_hint_test {

class BedroomStuckHintTest : public BedroomFixture {
  protected:
    StuckHint& hint() { return *bedroom().getComponent<StuckHint>(); }
    bool handAt(const eng::GameObject& place) {
        eng::Vec3 hand = hud().hand->transform().position(), want = place.transform().position();
        return handShown() && std::abs(hand.x - want.x) < 1e-3f &&
               std::abs(hand.y - want.y) < 1e-3f;
    }
};

TEST_F(BedroomStuckHintTest, TheSheepThroughTheNightThenTheClocksOwnPointer) {
    store.setInt(std::string(GC::isSheepClickTutorialRun), 1);
    openBedroom();
    seconds(10.0f);
    EXPECT_FALSE(hint().showing()) << "the room's own pointer shows the lamp";
    EXPECT_TRUE(handAt(*bedroom().moonClickPos));

    switchLamp();
    seconds(8.5f);
    ASSERT_TRUE(hint().showing());
    EXPECT_EQ(hint().shownStep(), "sheep");
    EXPECT_TRUE(handAt(*bedroom().sheepClickPos));
    EXPECT_TRUE(hint().sound->isPlaying());

    // The night ends without a touch: the clock's pointer replaces the hint's.
    seconds(kNightSeconds + kClockArrives - 8.5f);
    EXPECT_FALSE(hint().showing());
    EXPECT_TRUE(handAt(object("Clock Face")));

    tap("Clock Face");
    seconds(TurnNightToDay::kDaySeconds + 0.1f);
    ASSERT_EQ(hud().activityPayments, 1);
    seconds(12.0f);
    EXPECT_FALSE(hint().showing()) << "the morning has paid";
}

}  // namespace bedroom_stuck_hint_test
}  // namespace game::test
