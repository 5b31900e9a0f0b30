/*
 * Drives an Animator on the fixture's unicorn frame by frame and checks which state is current,
 * how far its clip has run and what its tracks have written to the body parts. Setup builds three
 * clips and maps values of one integer parameter to them; a test then sets the parameter or calls
 * play(), lets time pass and reads the results. A parameter change waits for the next update while
 * play() acts at once, so the place of each frames() call decides what may be expected after it.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace eng::test {

class AnimatorTest : public AnimFixture {
  protected:
    void SetUp() override {
        // Has to come first: the unicorn that receives the animator below is set up by the base
        // fixture.
        AnimFixture::SetUp();
        // idle tilts the head; happy raises the arm, hides the eyelids, fades them and opens the
        // mouth; eating nods the head forward once.
        idle = ClipBuilder("idle", 2.0f)
                   .loop()
                   .track("Body/Head", TrackProperty::RotationZ)
                   .key(0.0f, 0.0f)
                   .key(1.0f, 4.0f)
                   .key(2.0f, 0.0f)
                   .build();
        // Each track has a single key, so its value holds for the whole clip. The tests can
        // compare with exact equality whatever the number of frames played.
        happy = ClipBuilder("happy", 1.0f)
                    .loop()
                    .track("Body/Arm L", TrackProperty::RotationZ)
                    .key(0.0f, 80.0f)
                    .track("Body/Arm L", TrackProperty::LocalPositionY)
                    .key(0.0f, 30.0f)
                    .track("Face/Eyelids", TrackProperty::Active)
                    .key(0.0f, 0.0f)
                    .track("Face/Eyelids", TrackProperty::Alpha)
                    .key(0.0f, 0.5f)
                    .track("Face/Mouth", TrackProperty::Sprite)
                    .key(0.0f, Sprite::load("anim/mouth_open.svg"))
                    .build();
        // Not looped, unlike the other two, so it can run out. The head falls 20 degrees in one
        // second, which puts it at -10 after half of it.
        eating = ClipBuilder("eating", 1.0f)
                     .track("Body/Head", TrackProperty::RotationZ)
                     .key(0.0f, 0.0f)
                     .key(1.0f, -20.0f)
                     .build();
        animator = unicorn->addComponent<Animator>();
        // Values 2 and 3 both lead to eating, so a test can change the parameter without changing
        // the state. A value with no rule, such as 0 or 7, falls back to idle.
        animator->addState("idle", idle)
            .addState("happy", happy)
            .addState("eating", eating)
            .addRule(kState, 1, "happy")
            .addRule(kState, 2, "eating")
            .addRule(kState, 3, "eating")
            .setDefaultState("idle");
    }

    static constexpr const char* kState = "Unicorn State";
    std::shared_ptr<const AnimationClip> idle, happy, eating;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParameterValuesSelectStates) {
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "idle") << "nothing matches 0: the default";
    // The order matters, as each case starts from the state the one before it left. Neighbouring
    // cases name different states, so each step is a real switch and the clip's time has to begin
    // again.
    struct Case {
        int value;
        const char* state;
        float length;  // of the state's clip
    } cases[] = {{1, "happy", 1.0f}, {2, "eating", 1.0f}, {0, "idle", 2.0f}, {3, "eating", 1.0f},
                 {7, "idle", 2.0f},  {1, "happy", 1.0f},  {-1, "idle", 2.0f}};
    for (const Case& c : cases) {
        std::string before = animator->currentStateName();
        animator->setInteger(kState, c.value);
        EXPECT_EQ(animator->getInteger(kState), c.value);
        EXPECT_EQ(animator->currentStateName(), before) << "the switch waits for the next update";
        // The update that switches also advances the new clip by its own frame, so the time
        // afterwards is one frame and not zero: 1/60 of happy, 1/120 of the two-second idle.
        frames(1);
        EXPECT_EQ(animator->currentStateName(), c.state) << "value " << c.value;
        EXPECT_NEAR(animator->normalizedTime(), kFrame / c.length, 1e-5f) << "starts afresh";
    }
}

TEST_F(AnimatorTest, NewStatesStartFromTheirFirstFrameAndTheSameValueDoesNotRestart) {
    animator->setInteger(kState, 2);
    frames(1);
    EXPECT_NEAR(animator->normalizedTime(), kFrame / 1.0f, 1e-5f) << "eating starts at 0";
    // With the first frame this makes 30 of the clip's 60, so half its time and half of its -20
    // degrees.
    frames(29);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(head->localRotationZ(), -10.0f, 1e-2f);

    animator->setInteger(kState, 2);
    frames(1);
    EXPECT_NEAR(animator->normalizedTime(), 31.0f / 60.0f, 1e-4f) << "the same value again";
    // The time has to go on from 31 frames to 32; a restart would show as 1/60.
    animator->setInteger(kState, 3);  // another value, but the state eating goes on
    frames(1);
    EXPECT_NEAR(animator->normalizedTime(), 32.0f / 60.0f, 1e-4f);

    // 32 frames have played and 60 more would make 92, well past the clip's 60, so the time has to
    // be held at 1 and not merely come near it.
    frames(60);
    EXPECT_EQ(animator->normalizedTime(), 1.0f) << "a once clip stops at its end";
    EXPECT_FLOAT_EQ(head->localRotationZ(), -20.0f) << "and holds its last frame";

    animator->setInteger(kState, 0);
    frames(75);  // idle loops: 1.25 s in is a quarter past its middle key
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_NEAR(animator->normalizedTime(), 1.25f / 2.0f, 1e-4f);
    // 75 + 120 = 195 frames are 3.25 s, or 1.625 passes of the two-second clip. That is 1.25 s
    // into the second pass, where the head has come a quarter of the way from 4 back to 0, which
    // leaves 3.
    frames(120);
    EXPECT_NEAR(animator->normalizedTime(), 3.25f / 2.0f, 1e-4f) << "whole part counts passes";
    EXPECT_NEAR(head->localRotationZ(), 3.0f, 1e-2f) << "1.25 s in: a quarter of the way back";
}

TEST_F(AnimatorTest, SwitchingReturnsWhatTheNewClipDoesNotAnimateToItsRestPose) {
    // Set by hand before any frame has run, and different from happy's values, so these are the
    // rest values the animator has to put back later.
    arm->setLocalRotationZ(10.0f);
    arm->setLocalPosition({5.0f, 6.0f, 0.0f});
    eyelids->color.a = 0.9f;
    // Kept as a separate value, since the clip replaces the renderer's own sprite.
    const Sprite restMouth = mouth->sprite;

    animator->setInteger(kState, 1);
    frames(10);
    EXPECT_EQ(arm->localRotationZ(), 80.0f);
    EXPECT_EQ(arm->localPosition(), (Vec3{5.0f, 30.0f, 0.0f})) << "only y is animated";
    // An Active track stores numbers like the others; its key of 0 switches the whole object off.
    EXPECT_FALSE(eyelids->gameObject().activeSelf());
    EXPECT_EQ(eyelids->color.a, 0.5f);
    EXPECT_EQ(mouth->sprite.path(), "anim/mouth_open.svg");
    EXPECT_EQ(mouth->sprite.asset()->tokens, kColours) << "the drawing keeps the unicorn's colours";

    animator->setInteger(kState, 0);
    // Idle has no track for the arm, the eyelids or the mouth. The update that switches to it also
    // has to write their rest values back.
    frames(1);
    EXPECT_EQ(arm->localRotationZ(), 10.0f);
    EXPECT_EQ(arm->localPosition(), (Vec3{5.0f, 6.0f, 0.0f}));
    EXPECT_TRUE(eyelids->gameObject().activeSelf());
    EXPECT_EQ(eyelids->color.a, 0.9f);
    EXPECT_EQ(mouth->sprite, restMouth);

    // Back at rest the arm is the game's again: its new place is the rest the next time.
    arm->setLocalRotationZ(20.0f);
    animator->setInteger(kState, 1);
    frames(5);
    // No frame runs before the check, so play() itself has to restore the arm. The 20 also shows
    // that the rest value was taken anew when happy began: one kept from the first time would give
    // 10.
    animator->play("idle");
    EXPECT_EQ(arm->localRotationZ(), 20.0f) << "play() switches at once";
}

TEST_F(AnimatorTest, PlayJumpsUntilTheParametersNextChange) {
    LogCapture log;
    frames(1);
    EXPECT_TRUE(animator->play("eating"));
    EXPECT_EQ(animator->currentStateName(), "eating");
    // Brings eating to half its length, so that a restart can be told from simply playing on.
    frames(30);
    EXPECT_TRUE(animator->play("eating")) << "playing the same state restarts it";
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    // The parameter is still 0, whose state would be idle. Eating stays because an unchanged
    // parameter does not set off the rules.
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "eating") << "the rules wait for a change";
    // An unknown name is refused with false and one log line that contains it.
    EXPECT_FALSE(animator->play("dancing"));
    EXPECT_EQ(log.count("dancing"), 1);
    // Going from 0 to 1 is a change, which hands the choice of state back to the rules.
    animator->setInteger(kState, 1);
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "happy");
}

TEST_F(AnimatorTest, MissingParametersLogOnceAndReadZero) {
    LogCapture log;
    EXPECT_EQ(animator->getInteger("Unicorn Mood"), 0);
    EXPECT_EQ(animator->getInteger("Unicorn Mood"), 0);
    // The write is dropped as well, so the read below gives 0 and not 4. All four uses of the name
    // share a single log line.
    animator->setInteger("Unicorn Mood", 4);
    EXPECT_EQ(animator->getInteger("Unicorn Mood"), 0) << "an undeclared name is not made up";
    EXPECT_EQ(log.count("Unicorn Mood"), 1);
    EXPECT_TRUE(animator->hasParameter(kState)) << "rules declare their parameter";
    animator->addParameter("Hunger", 3);
    EXPECT_EQ(animator->getInteger("Hunger"), 3);
}

TEST_F(AnimatorTest, MissingAndDestroyedTargetsAreSkipped) {
    auto wag = ClipBuilder("wag", 0.5f)
                   .loop()
                   .track("Body/Tail", TrackProperty::RotationZ)
                   .key(0.0f, 0.0f)
                   .key(0.5f, 30.0f)
                   .track("Body", TrackProperty::Alpha)  // Body draws nothing
                   .key(0.0f, 1.0f)
                   .track("Body/Head", TrackProperty::ScaleX)
                   .key(0.0f, 1.0f)
                   .key(0.5f, 2.0f)
                   .build();
    // Has a Body but no Head or Tail, so wag's head track finds nothing here although it does on
    // the unicorn.
    auto* other = GameObject::create("Other");
    GameObject::create("Body", &other->transform());
    auto* otherAnimator = other->addComponent<Animator>();
    // Both animators hold the same clip, which lets the log counts below show that the message
    // belongs to a clip and object together and not to the clip alone.
    for (Animator* a : {animator, otherAnimator}) a->addState("wag", wag).setDefaultState("wag");

    LogCapture log;
    // 15 frames are 0.25 s, half of the clip, so the scale is halfway from 1 to 2.
    frames(15);
    EXPECT_NEAR(head->localScale().x, 1.5f, 1e-4f) << "the tracks that are there still play";
    // Leaving wag and entering it again, then playing two full passes, gives the message further
    // chances to repeat.
    animator->play("idle");
    animator->play("wag");
    frames(60);
    EXPECT_EQ(log.count("'Unicorn' plays clip 'wag'"), 1) << "once per clip and object";
    EXPECT_EQ(log.count("'Other' plays clip 'wag'"), 1);
    EXPECT_EQ(log.count("Body/Tail"), 2);

    GameObject::destroy(&head->gameObject());
    frames(1);
    frames(30);  // sanitizer builds catch any touch of the destroyed head
    // Leaving wag puts rest values back and entering it looks up its targets, so the destroyed
    // head has to be skipped in both steps.
    animator->play("idle");
    animator->play("wag");
    frames(30);
    EXPECT_EQ(animator->currentStateName(), "wag");
}

TEST_F(AnimatorTest, SpeedsScaleTimeAndTimeScaleZeroFreezes) {
    auto* lampObject = GameObject::create("Lamp");
    auto* lamp = lampObject->addComponent<Animation>();
    // Turns its own object by 10 degrees a second, so 30 frames at normal speed give 5 degrees. It
    // has no part in the animator's speeds and follows the time scale alone.
    lamp->setDefaultClip(ClipBuilder("sway", 4.0f)
                             .track("", TrackProperty::RotationZ)
                             .key(0.0f, 0.0f)
                             .key(4.0f, 40.0f)
                             .build());
    int blinks = 0;
    count("tick", blinks);
    auto ticking = ClipBuilder("ticking", 1.0f).loop().event(0.5f, "tick").build();
    animator->addState("ticking", ticking);
    animator->play("ticking");

    // The expected time is half a second times all three factors: 0.5 * 1 * 1 * 3 = 1.5 in the
    // fourth case, which goes past 1 because the clip loops.
    struct Case {
        float timeScale, animatorSpeed, stateSpeed;
        float normalized;  // after 30 frames
    } cases[] = {
        {1.0f, 1.0f, 1.0f, 0.5f}, {2.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 1.0f, 0.25f},
        {1.0f, 1.0f, 3.0f, 1.5f}, {0.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine->time().setTimeScale(c.timeScale);
        animator->speed = c.animatorSpeed;
        animator->addState("ticking", ticking, c.stateSpeed);  // replacing restarts it
        // The lamp needs its own restart, or its angle would add up from case to case.
        lamp->play();
        blinks = 0;
        frames(30);
        EXPECT_NEAR(animator->normalizedTime(), c.normalized, 1e-4f) << "scale " << c.timeScale;
        EXPECT_NEAR(lampObject->transform().localRotationZ(), 5.0f * c.timeScale, 1e-3f);
        if (c.normalized == 0.0f) {
            EXPECT_EQ(blinks, 0) << "frozen: no events";
        }
    }
    engine->time().setTimeScale(1.0f);

    // The last case left this at 0, which would hold the time still and fail the final check.
    animator->speed = 1.0f;
    animator->setEnabled(false);
    float before = animator->normalizedTime();
    frames(10);
    EXPECT_EQ(animator->normalizedTime(), before) << "a disabled animator holds still";
    animator->setEnabled(true);
    frames(10);
    EXPECT_GT(animator->normalizedTime(), before);
}

// Wakes up when a clip shows its object, and switches the animator there and then.
struct SwitchOnShow : Component {
    Animator* animator = nullptr;
    // The test sets the pointer only after addComponent() has returned, so an earlier call has to
    // do nothing.
    void onEnable() override {
        if (animator) animator->play("eating");
    }
};

TEST_F(AnimatorTest, AComponentWokenByAShownTrackMaySwitchTheAnimator) {
    auto peek = ClipBuilder("peek", 2.0f)
                    .track("Face/Eyelids", TrackProperty::Active)
                    .key(0.0f, 0.0f)
                    .key(1.0f, 1.0f)
                    .build();
    // Replaces the fixture's eating with a clip that has a second track. If the interrupted update
    // went on with peek's time of 1 s, that track would turn the head to -10 instead of 0.
    auto eatingTwoTracks = ClipBuilder("eating", 2.0f)
                               .track("Body/Arm L", TrackProperty::RotationZ)
                               .key(0.0f, 0.0f)
                               .track("Body/Head", TrackProperty::RotationZ)
                               .key(0.0f, 0.0f)
                               .key(2.0f, -20.0f)
                               .build();
    animator->addState("peek", peek).addState("eating", eatingTwoTracks);
    // Peek starts before the component is added, so its key of 0 can hide the eyelids and the key
    // of 1 is what wakes the component.
    animator->play("peek");
    eyelids->gameObject().addComponent<SwitchOnShow>()->animator = animator;
    // Ends right on the key that shows the eyelids, so the switch falls in the last update and
    // eating has had no time to advance.
    seconds(1.0f);
    EXPECT_EQ(animator->currentStateName(), "eating");
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_EQ(head->localRotationZ(), 0.0f) << "the new clip's first frame, not peek's time";
}

}  // namespace eng::test
