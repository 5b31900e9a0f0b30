// The living room's decorations answering a child's taps: the aquarium that zooms in and plays
// its shows, the curtain that brings the night, the frames that shuffle their pictures, and the
// radio, the cat and the sparkly spots.
#include <set>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frontend/living/AquiriamClick.h"
#include "game/frontend/living/CurtainLivingRoom.h"
#include "game/frontend/living/FramesShifting.h"
#include "game/frontend/living/LivingRoomRadio.h"
#include "support/HeardVolume.h"
#include "tests/game/frontend/living/LivingRoomFixture.h"

namespace game {
namespace {

using LivingRoomDecorationsTest = LivingRoomFixture;

// Compares world positions, so the two objects may hang under different parents. Depth is left
// out.
void expectAt(const eng::Transform& t, const eng::GameObject& place, const char* what) {
    EXPECT_NEAR(t.position().x, place.transform().position().x, 1e-3f) << what;
    EXPECT_NEAR(t.position().y, place.transform().position().y, 1e-3f) << what;
}

TEST_F(LivingRoomDecorationsTest, TheAquariumZoomsInPlaysAShowPerTapAndGoesBack) {
    openPlayedRoom();
    AquiriamClick& tank = on<AquiriamClick>("Aquarium");
    eng::Transform& t = tank.transform();
    eng::Animator& animator = on<eng::Animator>("Aquarium");
    const std::string state(C::AquiriumState);
    EXPECT_FLOAT_EQ(t.localScale().x, AquiriamClick::restingScale);

    // The tap takes effect at once: the HUD hides, the open flag is set and the tank moves under
    // newParent. Only the zoom takes time, about a second.
    tap("Aquarium");
    EXPECT_FALSE(hud().mainUI->activeSelf()) << "the HUD makes way";
    EXPECT_TRUE(tank.isAquiriumOpen);
    EXPECT_EQ(t.parent(), &tank.newParent->transform());
    seconds(0.5f);
    // Half a second in, the tank is still zooming, so this tap must leave the animator in its
    // default state.
    tap("Aquarium");
    EXPECT_EQ(animator.getInteger(state), C::AquiriumDefaultAnim) << "no show while it zooms";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
    expectAt(t, *tank.newPos, "zoomed");
    EXPECT_TRUE(tank.crossButton->activeSelf());

    std::set<int> shows;
    // The taps follow one another without waiting for a show to end, so each must pick a show
    // straight away. If the three are equally likely, the chance that 30 taps miss one of them is
    // about 3 * (2/3)^30, or 1 in 64,000.
    for (int i = 0; i < 30; ++i) {
        tap("Aquarium");
        const int show = animator.getInteger(state);
        EXPECT_GE(show, C::AquiriumAnim1);
        EXPECT_LE(show, C::AquiriumAnim3);
        shows.insert(show);
    }
    EXPECT_EQ(shows.size(), 3u) << "each of the three shows comes up";
    // The time runs from the last tap. With no further tap, the state must fall back to the
    // default by itself.
    seconds(4.1f);
    EXPECT_EQ(animator.getInteger(state), C::AquiriumDefaultAnim) << "a show ends in the idle swim";

    eng::test::tap(*engine, *tank.crossButton);
    EXPECT_FALSE(tank.isAquiriumOpen);
    EXPECT_FALSE(tank.crossButton->activeSelf());
    // The old parent is restored straight away, while the shrinking still runs. Halfway through,
    // the HUD is already back although the tank is not yet at its resting size.
    EXPECT_FALSE(tank.newParent->activeSelf());
    EXPECT_EQ(t.parent(), &tank.oldParent->transform());
    seconds(0.5f);
    EXPECT_TRUE(hud().mainUI->activeSelf()) << "the HUD is back";
    EXPECT_LT(t.localScale().x, 1.0f);
    seconds(0.5f);
    EXPECT_NEAR(t.localScale().x, AquiriamClick::restingScale, 1e-4f);
    expectAt(t, *tank.oldPos, "back on its cabinet");
    // Tapping again after the full second shows that closing leaves no lock behind that would
    // block the next zoom.
    tap("Aquarium");
    EXPECT_TRUE(tank.isAquiriumOpen) << "and it takes taps again";
}

TEST_F(LivingRoomDecorationsTest, TheAquariumWaterIsAFifthOfTheSoundKnob) {
    const struct {
        bool stored;
        float knob, volume;
    } cases[] = {{false, 1.0f, 0.2f}, {true, 0.0f, 0.0f}, {true, 0.5f, 0.1f}, {true, 1.0f, 0.2f}};
    // With no stored value the knob counts as fully up, giving 1.0 * 0.2 = 0.2. A stored 0 must
    // stay silent and not be taken for a missing value, and 0.5 gives 0.1.
    for (const auto& c : cases) {
        // The store is emptied so that the first case really has no knob value. The new value goes
        // in before the room opens, because the volume is read from a freshly loaded room.
        store.deleteAll();
        if (c.stored) store.setFloat(std::string(C::soundValue), c.knob);
        openPlayedRoom();
        EXPECT_FLOAT_EQ(eng::test::heardVolume(*on<AquiriamClick>("Aquarium").aquiriumSound),
                        c.volume)
            << c.knob;
    }
}

TEST_F(LivingRoomDecorationsTest, TheCurtainBringsTheNightAndTakesItAway) {
    openPlayedRoom();
    scrollTo(0.0f);  // the window is at the room's left end
    CurtainLivingRoom& curtain = on<CurtainLivingRoom>("Curtain");
    // The things and both sprite lists are matched by index, so adding or reordering one means
    // changing all three together.
    ASSERT_EQ(curtain.effectiveThings.size(), 5u)
        << "the window, the two lamps and the walls beside the opening";
    auto lookIs = [&](const std::vector<eng::Sprite>& sprites, const char* when) {
        for (size_t i = 0; i < sprites.size(); ++i)
            EXPECT_EQ(curtain.effectiveThings[i]->sprite, sprites[i]) << when << " " << i;
    };
    // The second round starts from what the first one left, so a curtain that works only once, or
    // restores only part of the day, is caught.
    for (int round = 0; round < 2; ++round) {
        tap("Curtain");
        EXPECT_TRUE(curtain.isOn);
        EXPECT_TRUE(find("Night").activeSelf());
        EXPECT_FALSE(curtain.floor->activeSelf()) << "no sun on the floor";
        EXPECT_TRUE(curtain.audioSource->isPlaying());
        lookIs(curtain.lightOffSprites, "night");
        tap("Curtain");
        EXPECT_FALSE(curtain.isOn);
        // The night object is found by name even when it is switched off, so it is hidden here and
        // not removed.
        EXPECT_FALSE(find("Night").activeSelf());
        EXPECT_TRUE(curtain.floor->activeSelf());
        EXPECT_FALSE(curtain.audioSource->isPlaying());
        lookIs(curtain.lightOnSprites, "day");
    }
}

TEST_F(LivingRoomDecorationsTest, TheFramesShuffleFromAPoolThatKeepsWhatEachTapLeaves) {
    openPlayedRoom();
    FramesShifting& frames = on<FramesShifting>("Picture Frames");
    ASSERT_GE(frames.framesSprites.size(), 6u);
    using Pool = std::multiset<const void*>;
    // Pictures are compared by their asset pointers. A multiset is needed because the pool can
    // hold several copies of one picture after a few taps.
    auto assetsOf = [](const std::vector<eng::Sprite>& sprites) {
        Pool pool;
        for (const eng::Sprite& s : sprites) pool.insert(s.asset());
        return pool;
    };
    // The full list is copied before the first tap. It must hold no picture twice, or the check
    // for distinct pictures on the first tap would mean nothing.
    const Pool everyPicture = assetsOf(frames.framesSprites);
    ASSERT_EQ(std::set<const void*>(everyPicture.begin(), everyPicture.end()).size(),
              everyPicture.size())
        << "each picture once";
    // This is the test's own model of the pool. Every tap adds the full set and takes out what the
    // frames show. With six pictures and two frames, say, 4 would be left after the first tap and
    // 4 + 6 - 2 = 8 after the second.
    Pool pool;
    for (int tapNo = 1; tapNo <= 12; ++tapNo) {
        // The set is added before the tap because the tap draws from the refilled pool.
        pool.insert(everyPicture.begin(), everyPicture.end());
        tap("Picture Frames");
        Pool shown;
        for (auto& frame : frames.frames) shown.insert(frame->sprite.asset());
        // Only the first draw is sure to be free of repeats. From the second tap on, a picture
        // left over earlier can lie in the pool beside its new copy, and both may be drawn.
        if (tapNo == 1) {
            EXPECT_EQ(std::set<const void*>(shown.begin(), shown.end()).size(), shown.size())
                << "a pool of distinct pictures never gives one twice";
        }
        // What the frames show was taken out of the pool, one copy each.
        for (const void* picture : shown) {
            // Erasing through the iterator removes a single copy. Erasing by value would drop
            // every copy of the picture and the model would drift from the real pool.
            auto it = pool.find(picture);
            ASSERT_NE(it, pool.end()) << "tap " << tapNo << " showed a picture not in the pool";
            pool.erase(it);
        }
        // Multisets compare by content, so the order in which frameList keeps its pictures does
        // not matter.
        EXPECT_EQ(assetsOf(frames.frameList), pool) << "tap " << tapNo;
    }
    EXPECT_TRUE(frames.audioSource->isPlaying());
}

TEST_F(LivingRoomDecorationsTest, TheRadioTheCatAndTheSparklesAnswerTaps) {
    openPlayedRoom();
    // Taps go through the pointer, so the panorama has to be scrolled until the object can be
    // reached.
    scrollTo(1.0f);
    LivingRoomRadio& radio = on<LivingRoomRadio>("Radio");
    tap("Radio");
    EXPECT_TRUE(radio.audioSource->isPlaying());
    EXPECT_TRUE(radio.ps->isEmitting());
    EXPECT_TRUE(radio.animationOfObject->isPlaying());
    // The same tap switches everything off again: sound, particles and animation must stop
    // together.
    tap("Radio");
    EXPECT_FALSE(radio.audioSource->isPlaying());
    EXPECT_FALSE(radio.ps->isEmitting());
    EXPECT_FALSE(radio.animationOfObject->isPlaying());

    scrollTo(0.5f);  // the cat sits beside the unicorn at the room's centre
    eng::Animation& cat = on<eng::Animation>("Cat");
    // The cat takes turns: one tap starts the eating clip and the next the sitting clip. The bowl
    // follows within the clip and not at the tap, hence the short waits before it is checked.
    tap("Cat");
    EXPECT_TRUE(cat.isPlaying("Cat Eats"));
    seconds(0.4f);
    EXPECT_TRUE(find("Bowl").activeSelf());
    tap("Cat");
    EXPECT_TRUE(cat.isPlaying("Cat Sits"));
    seconds(0.6f);
    EXPECT_FALSE(find("Bowl").activeSelf());

    scrollTo(0.75f);  // clear of the unicorn
    tap("Snow Globe");
    // The particle system may sit on a child of the globe, so the search goes through the children
    // as well.
    auto* sparkles = find("Snow Globe").getComponentInChildren<eng::ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_GT(sparkles->particleCount(), 0);
}

}  // namespace
}  // namespace game
