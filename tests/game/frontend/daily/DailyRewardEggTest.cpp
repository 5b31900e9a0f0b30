// Today's egg: the icon opens the row, the egg is tapped until it cracks open, and the gift jumps
// out; what is stored on the way, and the hints the hand gives once.
#include <cmath>

#include "engine/tween/Tween.h"
#include "tests/game/frontend/daily/DailyRewardFixture.h"

namespace game {
namespace {

using DailyRewardEggTest = DailyRewardFixture;

// The object must carry a Button, since the component is used without a null check.
bool buttonOn(eng::GameObject& object) {
    return object.getComponent<eng::Button>()->enabled();
}

// The first visit fixes day 0 at kStart. The second, 48 hours later, makes it day 2, so there are
// closed eggs on both sides of today's.
TEST_F(DailyRewardEggTest, TheIconOpensTheRowWithTodaysEggRocking) {
    now = kStart;
    visit();
    now = kStart + 2 * 24 * kHour;
    visit();
    tap(icon());
    EXPECT_EQ(flag(C::dailyRewardDaySave, 2), 1) << "stored as the dialog opens";
    EXPECT_FALSE(iconShown());
    EXPECT_FALSE(hud->mainUI->activeSelf());
    EXPECT_TRUE(daily->dailyReward->activeInHierarchy());
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(buttonOn(egg(day)), day == 2) << "only today's egg takes a tap: day " << day;
        EXPECT_EQ(egg(day).getComponent<eng::Animation>()->isPlaying(), day == 2) << day;
    }
    // A tap that counted would close the row, as today's egg does when it is tapped, so the row
    // still being open shows that this one was ignored.
    tap(egg(1));
    EXPECT_TRUE(daily->dailyReward->activeInHierarchy()) << "another day's egg does nothing";
}

TEST_F(DailyRewardEggTest, EightCrackFramesNeedTheFirstTapSevenMoreAndOneToOpen) {
    visit();
    tap(icon());
    // The row needs this time to pop in before its eggs are tapped.
    seconds(0.7f);
    tap(egg(0));
    // The tap on the row swaps the views: the row closes, the small egg goes off and the big one
    // stands there with frame 0, not cracked yet.
    EXPECT_FALSE(daily->dailyReward->activeInHierarchy());
    EXPECT_FALSE(egg(0).activeSelf());
    ASSERT_TRUE(bigEgg().activeInHierarchy());
    ASSERT_EQ(daily->breakEgg1.size(), size_t(kCrackFrames));
    EXPECT_EQ(bigEggSprite(), daily->breakEgg1[0]);
    eng::Transform& pieces = bigEgg().transform();
    EXPECT_EQ(pieces.child(0)->gameObject().getComponent<eng::Image>()->sprite,
              daily->EggOnFloor1[0]);

    // Each tap moves on by one frame, so seven taps lead from frame 0 to frame 7. The first piece
    // of shell comes off at frame 5 and the second at frame 6, and just those two taps sound like
    // breaking instead of a hit.
    for (int frame = 1; frame < kCrackFrames; ++frame) {
        tap(bigEgg());
        EXPECT_EQ(bigEggSprite(), daily->breakEgg1[size_t(frame)]) << "frame " << frame;
        EXPECT_EQ(pieces.child(0)->gameObject().activeSelf(), frame >= 5) << "frame " << frame;
        EXPECT_EQ(pieces.child(1)->gameObject().activeSelf(), frame >= 6) << "frame " << frame;
        const bool cracking = frame == 5 || frame == 6;
        EXPECT_EQ(daily->eggBreakSounds->clip, cracking ? daily->eggBreakClip : daily->eggHitClip)
            << "frame " << frame;
    }
    EXPECT_FALSE(gift(0).activeSelf()) << "eight taps are not enough";
    EXPECT_EQ(flag(C::dailyRewardHasGiven, 0), 0);

    // Frame 7 is the last of the eight, so this tap has no further crack to show and brings out
    // the gift. Both flags are stored at once, before the gift has landed or been claimed.
    tap(bigEgg());
    EXPECT_TRUE(gift(0).activeInHierarchy()) << "the ninth tap opens it";
    EXPECT_EQ(flag(C::dailyRewardHasGiven, 0), 1);
    EXPECT_EQ(flag(C::dailyGiftGiven, 0), 1) << "the rooms can show the gift from now on";
    EXPECT_EQ(bigEggSprite(), daily->lastEggFrames[0]);
    EXPECT_TRUE(daily->breakParticles->isPlaying());
}

TEST_F(DailyRewardEggTest, TheGiftJumpsOutAndLandsInTheEggWithItsRays) {
    visit();
    eng::Transform& pieces = bigEgg().transform();
    // The resting places are noted in world space before the egg is touched. The pieces are
    // children of the big egg, which is centred on the origin as it opens, yet they must still
    // land on these spots.
    const eng::Vec3 floor0 = pieces.child(0)->position(), floor1 = pieces.child(1)->position();
    openTodaysEgg();  // tapped fast: the second piece of shell is still falling as the egg opens
    // openTodaysEgg() has already made the tap that opens the egg. This extra one must not disturb
    // the gift's jump.
    tap(bigEgg());

    EXPECT_NEAR(bigEgg().transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(bigEgg().transform().position().y, 0.0f, 1e-4f) << "centred on the origin";
    EXPECT_EQ(gift(0).transform().parent(), &daily->giftPos->transform());

    // One second is partway through the jump: the gift is high up and the rays wait until it is
    // down.
    seconds(1.0f);
    EXPECT_GT(gift(0).transform().position().y, 3.0f) << "in the air, world units";
    EXPECT_FALSE(daily->rays->activeSelf());
    EXPECT_TRUE(hud->mainUI->activeSelf()) << "the HUD is back 0.4 s after the gift appeared";

    for (int k : {0, 1}) {
        const eng::Vec3 rest = k == 0 ? floor0 : floor1;
        EXPECT_NEAR(bigEgg().transform().child(k)->position().x, rest.x, 1e-3f) << k;
        EXPECT_NEAR(bigEgg().transform().child(k)->position().y, rest.y, 1e-3f)
            << "the shell lands on the floor: piece " << k;
    }
    // With the second above this makes 2.1 s, the time the other tests also allow for the landing.
    seconds(1.1f);
    EXPECT_NEAR(gift(0).transform().position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(gift(0).transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(daily->rays->activeInHierarchy());
}

TEST_F(DailyRewardEggTest, TheHandShowsTheEggAndTheGiftOnceEver) {
    visit();
    tap(icon());
    seconds(0.7f);
    tap(egg(0));
    // The hand points at what to tap: where it stands, a tap reaches its target.
    auto pointsAt = [&](const eng::GameObject& target) {
        // Only x and y are compared, as depth does not decide what the hand points at.
        const eng::Vec3 hand = hud->hand->transform().position();
        const eng::Vec3 aim = target.transform().position();
        return std::abs(hand.x - aim.x) < 1e-3f && std::abs(hand.y - aim.y) < 1e-3f;
    };
    EXPECT_TRUE(hud->hand->activeSelf()) << "tap the big egg";
    EXPECT_TRUE(pointsAt(bigEgg()));
    // Eight taps take the big egg from frame 0 to open, and the hand must be gone by then.
    for (int i = 0; i < kCrackFrames; ++i) tap(bigEgg());
    EXPECT_FALSE(hud->hand->activeSelf()) << "off as the egg opens";
    seconds(2.1f);
    EXPECT_TRUE(hud->hand->activeSelf()) << "tap the gift";
    EXPECT_TRUE(pointsAt(claimButton(0))) << "the claim button, not the egg";
    // The search also finds objects that are switched off, so a missing teddy can be told from a
    // hidden one.
    eng::GameObject* teddy = engine->scenes().activeScene()->find("Gift teddy");
    ASSERT_NE(teddy, nullptr);
    EXPECT_FALSE(teddy->activeSelf()) << "not in the room before it is claimed";
    tap(claimButton(0));
    EXPECT_FALSE(hud->hand->activeSelf());
    seconds(4.0f);
    EXPECT_TRUE(teddy->activeInHierarchy()) << "the claimed teddy stands in the room";

    // The next day keeps the same store, so the hints already given stay given. The visit loads
    // the room anew, which is why the teddy is searched for again at the end and the earlier
    // pointer is not reused.
    now = kStart + 24 * kHour;
    visit();
    tap(icon());
    seconds(0.7f);
    tap(egg(1));
    EXPECT_FALSE(hud->hand->activeSelf()) << "the egg hint was given on day 0";
    for (int i = 0; i < kCrackFrames; ++i) tap(bigEgg());
    seconds(2.1f);
    EXPECT_FALSE(hud->hand->activeSelf()) << "so was the gift hint";
    // The second day's gift is marked under its own key, so the flag of day 0 is not what is read
    // here.
    EXPECT_EQ(flag(C::dailyGiftGiven, 1), 1);
    EXPECT_TRUE(engine->scenes().activeScene()->find("Gift teddy")->activeInHierarchy())
        << "and the teddy is still there on the next day";
}

}  // namespace
}  // namespace game
