/*
 * Checks the Animation component, which plays clips by name on the object it sits on. Each test
 * adds one to the fixture's unicorn, gives it clips, runs a known number of frames and compares
 * the pose with the value worked out from the keys. The shared clips move different properties of
 * Body, one its rotation and the other its x position, so each can be measured without the other
 * getting in the way.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"

namespace eng::test {

class AnimationTest : public AnimFixture {
  protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Rises from -5 to 5 degrees in the first half second, so it passes 0 at 0.25 s; the tests
        // use that moment to tell where in a pass it is.
        sway = ClipBuilder("sway", 1.0f)
                   .loop()
                   .track("Body", TrackProperty::RotationZ)
                   .key(0.0f, -5.0f)
                   .key(0.5f, 5.0f)
                   .key(1.0f, -5.0f)
                   .build();
        open = ClipBuilder("open", 0.5f)
                   .track("Body", TrackProperty::LocalPositionX)
                   .key(0.0f, 0.0f)
                   .key(0.5f, 100.0f, KeyEase::Smooth)
                   .build();
        // Must follow the base SetUp, which creates the unicorn and its Body.
        body = unicorn->transform().find("Body");
    }
    std::shared_ptr<const AnimationClip> sway, open;
    Transform* body = nullptr;
};

TEST_F(AnimationTest, PlaysClipsByName) {
    auto* animation = unicorn->addComponent<Animation>();
    animation->setDefaultClip(sway);
    animation->addClip(open);
    frames(1);
    EXPECT_TRUE(animation->isPlaying("sway")) << "plays automatically";
    // With the frame above this makes 15 frames, or 0.25 s, where sway crosses 0.
    frames(14);
    EXPECT_NEAR(body->localRotationZ(), 0.0f, 1e-3f);

    EXPECT_TRUE(animation->play("open"));
    EXPECT_TRUE(animation->isPlaying("open"));
    EXPECT_FALSE(animation->isPlaying("sway"));
    // 15 frames are 0.25 s, half of the clip's 0.5 s. The smooth step gives 3 * 0.5^2 - 2 * 0.5^3
    // = 0.5 there, hence 50 of 100.
    frames(15);
    EXPECT_NEAR(body->localPosition().x, 50.0f, 1e-3f);
    // 35 frames in all, past the 30 the clip lasts, so it has ended and not merely reached its
    // last key.
    frames(20);
    EXPECT_FALSE(animation->isPlaying()) << "a once clip ends";
    EXPECT_EQ(body->localPosition().x, 100.0f) << "holding its last frame";
    EXPECT_EQ(animation->clipName(), "open");

    animation->play();
    frames(10);
    animation->stop();
    EXPECT_FALSE(animation->isPlaying());
    float stoppedAt = body->localRotationZ();
    frames(10);
    EXPECT_EQ(body->localRotationZ(), stoppedAt) << "stop leaves the pose";

    LogCapture log;
    // An unknown name is refused with false and one log line.
    EXPECT_FALSE(animation->play("spin"));
    EXPECT_EQ(log.count("'spin'"), 1);

    auto* still = GameObject::create("Still")->addComponent<Animation>();
    // Has to be set before the first frame, since that is when automatic play begins.
    still->playAutomatically = false;
    still->setDefaultClip(sway);
    frames(1);
    EXPECT_FALSE(still->isPlaying());
}

TEST_F(AnimationTest, WrapModeOverridesTheClip) {
    using Wrap = Animation::WrapMode;
    struct Case {
        Wrap wrap;
        bool clipLoops;
        bool playingAfterTwoLengths;
    } cases[] = {
        {Wrap::ClipDefault, true, true}, {Wrap::ClipDefault, false, false},
        {Wrap::Once, true, false},       {Wrap::Once, false, false},
        {Wrap::Loop, true, true},        {Wrap::Loop, false, true},
    };
    for (const Case& c : cases) {
        auto* animation = unicorn->addComponent<Animation>();
        animation->playAutomatically = false;
        animation->wrapMode = c.wrap;
        animation->addClip(c.clipLoops ? sway : open);
        animation->play(c.clipLoops ? "sway" : "open");
        // Both times are two and a quarter clip lengths: 2.25 of 1 s for sway and 1.125 s of 0.5 s
        // for open. A clip that doesn't loop is over well before then.
        seconds(c.clipLoops ? 2.25f : 1.125f);
        EXPECT_EQ(animation->isPlaying(), c.playingAfterTwoLengths)
            << static_cast<int>(c.wrap) << " " << c.clipLoops;
        // Only sway turns the body, so the angle says nothing in the cases that play open.
        if (c.playingAfterTwoLengths && c.clipLoops) {
            EXPECT_NEAR(body->localRotationZ(), 0.0f, 1e-3f) << "a quarter into the third pass";
        }
        GameObject::destroy(animation);
        // Clears the destroyed component away, so it can't pose the body during the next case.
        frames(1);
    }
}

TEST_F(AnimationTest, SteppedTracksSwitchDrawingsAndShowOrHide) {
    // The mouth keys are loaded without colours on purpose, to see whose colours the shown drawing
    // ends up with.
    auto talk = ClipBuilder("talk", 1.0f)
                    .track("Face/Mouth", TrackProperty::Sprite)
                    .key(0.0f, Sprite::load("anim/mouth_closed.svg"))
                    .key(0.25f, Sprite::load("anim/mouth_open.svg"))
                    .key(0.75f, Sprite::load("anim/mouth_closed.svg"))
                    .track("Face/Eyelids", TrackProperty::Active)
                    .key(0.0f, 1.0f)
                    .key(0.5f, 0.0f)
                    .build();
    auto* animation = unicorn->addComponent<Animation>();
    animation->setDefaultClip(talk);
    // Frames count from the start at 60 a second, so the keys at 0.25, 0.5 and 0.75 s fall on
    // frames 15, 30 and 45. Frames 14 and 29 check that the old value holds until then, and frame
    // 90, half a second after the end, that the last one stays.
    struct Case {
        int frame;
        const char* mouth;
        bool eyelidsShown;
    } cases[] = {
        {14, "anim/mouth_closed.svg", true},  {15, "anim/mouth_open.svg", true},
        {29, "anim/mouth_open.svg", true},    {30, "anim/mouth_open.svg", false},
        {45, "anim/mouth_closed.svg", false}, {90, "anim/mouth_closed.svg", false},
    };
    int at = 0;
    for (const Case& c : cases) {
        // The table holds absolute frames, so only the difference from the last case is run.
        frames(c.frame - at);
        at = c.frame;
        EXPECT_EQ(mouth->sprite.path(), c.mouth) << "frame " << c.frame;
        // The track changes which drawing is shown but must keep the colour tokens the image
        // already had.
        EXPECT_EQ(mouth->sprite.asset()->tokens, kColours) << "the unicorn keeps its colours";
        EXPECT_EQ(eyelids->gameObject().activeSelf(), c.eyelidsShown) << "frame " << c.frame;
    }
}

}  // namespace eng::test
