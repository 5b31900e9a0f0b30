/*
 * Drives click props with simulated taps and holds in the headless touch room and checks what the
 * player would see and hear. Each test makes its prop through makeItem, fills the public fields by
 * hand, sends pointer input through the engine, then reads the image, the audio source and the
 * on/off state. Props that show a separate picture get it from picture(), which must be assigned
 * before the first touch. Where a test runs several rounds, the earlier prop is destroyed before
 * the next is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/framework/clicks/ChangeFrames.h"
#include "game/framework/clicks/ChangeSprite.h"
#include "game/framework/clicks/Click_Animate.h"
#include "game/framework/clicks/Click_Animate_Drag.h"
#include "game/framework/touch/TouchRoomFixture.h"

namespace game::test {
namespace {

using eng::test::tap;

class ClickPropsTest : public TouchRoomFixture {
  protected:
    static std::vector<eng::Sprite> sprites(const std::vector<std::string>& names) {
        std::vector<eng::Sprite> out;
        for (const auto& n : names) out.push_back(eng::Sprite::load("art/daily/" + n + ".svg"));
        return out;
    }
    /// A picture object the prop shows and hides.
    eng::GameObject* picture(eng::GameObject& prop) {
        eng::GameObject* p = child("Picture", {0, 0}, &prop);
        // Keeps the picture out of the pointer raycast, so a tap on the spot it covers still
        // reaches the prop beneath.
        p->addComponent<eng::Image>()->raycastTarget = false;
        return p;
    }
};

TEST_F(ClickPropsTest, ChangeSpriteCyclesThroughItsSprites) {
    auto* prop = makeItem<ChangeSprite>("Poster", {0, 0});
    prop->sprites = sprites({"toy_ball", "toy_drum", "toy_duck"});
    prop->audioSource->clip = drop;
    auto* image = prop->getComponent<eng::Image>();
    std::vector<eng::Sprite> shown;
    // Six taps go round the three sprites twice. The first tap shows sprites[0], so the cycle
    // starts at the front of the list and not one past it.
    for (int i = 0; i < 6; ++i) {
        tap(*engine, prop->gameObject());
        shown.push_back(image->sprite);
        EXPECT_TRUE(prop->audioSource->isPlaying());
    }
    auto s = prop->sprites;
    EXPECT_EQ(shown, (std::vector<eng::Sprite>{s[0], s[1], s[2], s[0], s[1], s[2]}));
    // The sixth tap left s[2] on show, so the image must have taken that sprite's native size in
    // place of the 100 x 100 it was made with.
    EXPECT_EQ(image->size, s[2].nativeSize());
}

TEST_F(ClickPropsTest, FramesStartFourAnimatedPicturesThenSwitchOff) {
    auto* frame = makeItem<ChangeFrames>("Frame", {0, 0});
    frame->animation_Object = picture(frame->gameObject());
    frame->isFrameAnimationIncleded = true;
    frame->frame1 = sprites({"toy_ball", "toy_drum", "toy_duck"});
    frame->frame2 = sprites({"toy_teddy", "toy_rocket"});
    frame->frame3 = sprites({"toy_crown", "toy_balloon", "toy_ball"});
    frame->frame4 = sprites({"toy_drum", "toy_duck"});
    for (const char* tune : {"chime", "pop", "sparkle", "star"})
        frame->frameAnimationSounds.push_back(
            eng::AudioClip::load(std::string("audio/sfx/") + tune + ".sfx"));
    auto* image = frame->animation_Object->getComponent<eng::Image>();
    const std::vector<eng::Sprite>* sets[] = {&frame->frame1, &frame->frame2, &frame->frame3,
                                              &frame->frame4};
    // Taps 1 to 4 start frame1 to frame4 with the matching sound, tap 5 switches picture and sound
    // off, and tap 6 starts again at frame1.
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE("tap " + std::to_string(t));
        tap(*engine, frame->gameObject());
        // Tap 5 would give index 4, one past the four sets, so its branch has to leave the round
        // before the index is used.
        int set = t == 6 ? 0 : t - 1;
        if (t == 5) {
            EXPECT_FALSE(image->enabled());
            EXPECT_FALSE(frame->audioSource->isPlaying());
            continue;
        }
        EXPECT_TRUE(image->enabled());
        EXPECT_TRUE(frame->audioSource->isPlaying());
        EXPECT_EQ(frame->audioSource->clip, frame->frameAnimationSounds[set]);
        // A set of n pictures shows its first n-1 in turn, 0.1 s each.
        const auto& pictures = *sets[set];
        std::vector<eng::Sprite> seen;
        // Each sample is taken before the wait, so the four fall at about 0, 0.1, 0.2 and 0.3 s
        // after the tap.
        for (int step = 0; step < 4; ++step) {
            seen.push_back(image->sprite);
            seconds(0.1f);
        }
        // Three pictures give a loop of 2, so the samples are 0, 1, 0, 1; two pictures give a loop
        // of 1 and picture 0 stays. The zero check below keeps a one-picture set from dividing by
        // zero.
        size_t loop = pictures.size() - 1;
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], pictures[loop ? i % loop : 0]) << "step " << i;
    }
}

TEST_F(ClickPropsTest, FramesWithoutAnimationShowTheNextPictureAtItsSize) {
    auto* frame = makeItem<ChangeFrames>("Frame", {0, 0});
    frame->animation_Object = picture(frame->gameObject());
    frame->framses = sprites({"toy_teddy", "toy_rocket"});
    auto* image = frame->animation_Object->getComponent<eng::Image>();
    // The third tap wraps round: t % 2 runs 0, 1, 0.
    for (int t = 0; t < 3; ++t) {
        tap(*engine, frame->gameObject());
        EXPECT_EQ(image->sprite, frame->framses[t % 2]);
        EXPECT_EQ(image->size, frame->framses[t % 2].nativeSize());
    }
}

TEST_F(ClickPropsTest, APropSwitchesItsSoundAndAnimationOnAndOff) {
    for (bool toggle : {false, true}) {
        SCOPED_TRACE(toggle ? "click sound both ways" : "looping sound");
        auto* prop = makeItem<Click_Animate>("Fan", {0, 0});
        prop->isToogleOperation = toggle;
        // The looping round needs the second tap to silence the sound; in the other round the clip
        // ends by itself.
        prop->audioSource->loop = !toggle;
        prop->audioSource->clip = drop;
        prop->animation_Object = picture(prop->gameObject());
        tap(*engine, prop->gameObject());
        EXPECT_TRUE(prop->isOn);
        EXPECT_TRUE(prop->animation_Object->activeSelf());
        EXPECT_TRUE(prop->audioSource->isPlaying());
        if (toggle) seconds(2.0f);  // the click has ended; the second tap clicks again
        tap(*engine, prop->gameObject());
        EXPECT_FALSE(prop->isOn);
        EXPECT_FALSE(prop->animation_Object->activeSelf());
        // After the switch-off the looping sound must be silent, while the one-shot click must be
        // heard a second time.
        EXPECT_EQ(prop->audioSource->isPlaying(), toggle);
        // The next round puts another Fan at the same point, so this one has to be gone before
        // that one is tapped.
        eng::GameObject::destroy(&prop->gameObject());
        frames(1);
    }
}

TEST_F(ClickPropsTest, AnAnimatedToyPlaysWhileHeldAndATapSwitchesIt) {
    auto* toy = makeItem<Click_Animate_Drag>("Spinning Top", {0, 0});
    toy->animation_Object = picture(toy->gameObject());
    // Hidden beforehand, so that finding it active after the press proves the press showed it.
    toy->animation_Object->setActive(false);
    toy->pickScale = 1.3f;
    eng::test::press(*engine, eng::test::screenPointOf(toy->gameObject()));
    EXPECT_TRUE(toy->animation_Object->activeSelf());
    EXPECT_EQ(toy->transform().localScale(), (eng::Vec3{1.3f, 1.3f, 1.3f}));
    EXPECT_EQ(toy->transform().parent(), &layer(2));
    EXPECT_FLOAT_EQ(toy->transform().localPosition().y, 0.0f);  // no jump
    eng::test::release(*engine, eng::test::screenPointOf(toy->gameObject()));
    // The release hides it; the click that ends the tap switches it on.
    EXPECT_TRUE(toy->isOn);
    EXPECT_TRUE(toy->animation_Object->activeSelf());
}

}  // namespace
}  // namespace game::test
