/*
 * Runs each kind of tween through a real engine at 60 frames a second and checks values, callbacks
 * and lifetimes. A test starts tweens through the static Tween calls, which hand back handles for
 * settings such as ease, loops and delay. It then steps time with frames() or seconds() and reads
 * the target or the manager's count of live tweens. Nothing moves until the first step after the
 * start, so settings chained on in the same statement still apply to the whole run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace eng::test {

class TweenTest : public TweenFixture {};

// One row of the table below: how to start a move, how to read the result in the same space, and
// where it must end. A tolerance of 0 asks for an exact match.
struct MoveCase {
    const char* name;
    std::function<TweenHandle(Transform&)> start;
    std::function<Vec3(Transform&)> read;
    Vec3 expected;    // start values of the untouched axes filled in below
    float tolerance;  // world values go through the parent's matrix and back
};

TEST_F(TweenTest, MovesReachTheirExactTargetOnTheLastFrameAndCompleteOnce) {
    const Vec3 local{1.0f, 2.0f, 0.0f};
    // Read before any tween runs, as the single-axis world moves must keep the other axes at these
    // values. The scaled and turned parent puts local (1, 2) at about (1.93, 0.12) in the world.
    const Vec3 world = transform().position();
    const MoveCase cases[] = {
        {"move",
         [](Transform& t) {
             return Tween::move(t, {3.0f, 4.0f, 0.5f}, 1.0f);
         },
         [](Transform& t) { return t.position(); },
         {3.0f, 4.0f, 0.5f},
         1e-4f},
        {"moveX",
         [](Transform& t) { return Tween::moveX(t, 3.0f, 1.0f); },
         [](Transform& t) { return t.position(); },
         {3.0f, world.y, world.z},
         1e-4f},
        {"moveY",
         [](Transform& t) { return Tween::moveY(t, 4.0f, 1.0f); },
         [](Transform& t) { return t.position(); },
         {world.x, 4.0f, world.z},
         1e-4f},
        {"localMove",
         [](Transform& t) {
             return Tween::localMove(t, {10.0f, 20.0f, 1.0f}, 1.0f);
         },
         [](Transform& t) { return t.localPosition(); },
         {10.0f, 20.0f, 1.0f},
         0.0f},
        {"localMoveX",
         [](Transform& t) { return Tween::localMoveX(t, 10.0f, 1.0f); },
         [](Transform& t) { return t.localPosition(); },
         {10.0f, local.y, local.z},
         0.0f},
        {"localMoveY",
         [](Transform& t) { return Tween::localMoveY(t, 20.0f, 1.0f); },
         [](Transform& t) { return t.localPosition(); },
         {local.x, 20.0f, local.z},
         0.0f},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one transform, so each starts by undoing the move of the one before.
        transform().setLocalPosition(local);
        std::vector<uint64_t> completedOn;
        uint64_t startFrame = frameCount();
        // Linear keeps frame 59 clearly short of the target: moveX has about 1.07 to go, so 1/60
        // of it, 0.018, is left. With out-quad only 1/3600 would be left, 0.0003, and the early
        // arrival check would fail.
        TweenHandle h = c.start(transform()).ease(Ease::Linear).onComplete([&] {
            completedOn.push_back(frameCount());
        });
        frames(59);
        EXPECT_GT((c.read(transform()) - c.expected).length(), 1e-3f) << "arrived early";
        EXPECT_TRUE(h.isActive());
        frames(1);
        if (c.tolerance == 0.0f)
            EXPECT_EQ(c.read(transform()), c.expected);
        else
            expectNear(c.read(transform()), c.expected, c.tolerance);
        // Ten more frames would show a second callback, because the list must hold one frame
        // number and no more.
        frames(10);
        EXPECT_EQ(completedOn, std::vector<uint64_t>{startFrame + 60});
        EXPECT_FALSE(h.isActive());
    }
    EXPECT_EQ(tweens->liveTweens(), 0u);
}

// 600 seconds are 36000 frames. Rounding errors that add up over so many steps would move the end
// off its frame, so both the half-way value and the frame of completion are checked.
TEST_F(TweenTest, LongDrainsKeepTimeToTheFrame) {
    // A need icon drains over its timer, which can be many minutes.
    uint64_t completedOn = 0, start = frameCount();
    Tween::fillAmount(*image, 0.0f, 600.0f).ease(Ease::Linear).onComplete([&] {
        completedOn = frameCount();
    });
    seconds(300.0f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-5f);
    seconds(300.0f);
    EXPECT_EQ(completedOn, start + 36000);
    EXPECT_EQ(image->fillAmount, 0.0f);
}

TEST_F(TweenTest, ScaleAndRotationsWorldAndLocal) {
    Tween::scale(transform(), 2.0f, 0.5f);
    Tween::rotateZ(transform(), 90.0f, 0.5f);  // world: the parent's 30 degrees included
    seconds(0.25f);
    // Out-quad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 2, hence 1.75.
    EXPECT_NEAR(transform().localScale().x, 1.75f, 1e-4f) << "out-quad unless set";
    seconds(0.25f);
    EXPECT_EQ(transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_NEAR(transform().rotationZ(), 90.0f, 1e-4f);
    // World 90 less the parent's 30 leaves 60 in local terms.
    EXPECT_NEAR(transform().localRotationZ(), 60.0f, 1e-4f);

    // Runs from 60 up to 360, half-way at 210. Taking the shorter way round, or storing 360 as 0,
    // would fail here.
    Tween::localRotateZ(transform(), 360.0f, 1.0f).ease(Ease::Linear);
    seconds(0.5f);
    EXPECT_NEAR(transform().localRotationZ(), 210.0f, 1e-3f) << "angles are not wrapped";
    seconds(0.5f);
    EXPECT_EQ(transform().localRotationZ(), 360.0f);
}

TEST_F(TweenTest, FadeColourAndFillAmountOnImagesAndTexts) {
    auto* label = GameObject::create("Label")->addComponent<Text>();
    image->fillAmount = 1.0f;
    // Two tweens on one image run side by side, as each writes its own value. At half time the
    // label is half-way from 1 to 0.25, at 0.625, and the fill half-way from 1 to 0.3, at 0.65.
    Tween::fade(*image, 0.0f, 1.0f).ease(Ease::Linear);
    Tween::fade(*label, 0.25f, 1.0f).ease(Ease::Linear);
    Tween::fillAmount(*image, 0.3f, 1.0f).ease(Ease::Linear);
    seconds(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(label->color.a, 0.625f, 1e-5f);
    EXPECT_NEAR(image->fillAmount, 0.65f, 1e-5f);
    EXPECT_EQ(image->color.r, 1.0f) << "a fade leaves the colour alone";
    seconds(0.5f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(label->color.a, 0.25f);
    EXPECT_EQ(image->fillAmount, 0.3f);

    const Color plum = Color::hex(0x5B3A5E, 0.8f);
    // Unlike a fade this also sets red, green and blue, and it brings alpha back from 0 to 0.8.
    Tween::color(*image, plum, 0.25f);
    seconds(0.25f);
    EXPECT_EQ(image->color, plum);
}

TEST_F(TweenTest, JumpArcsByItsPowerAndLandsExactly) {
    Transform& t = GameObject::create("Gift")->transform();
    t.setPosition({0.0f, 1.0f, 0.0f});
    Tween::jump(t, {4.0f, 1.0f, 0.0f}, 5.0f, 1, 2.0f).ease(Ease::Linear);
    seconds(1.0f);
    // Half-way along the line from (0, 1) to (4, 1) is (2, 1), and the top of the single hop adds
    // the full power of 5.
    expectNear(t.position(), {2.0f, 6.0f, 0.0f}, 1e-4f);
    seconds(1.0f);
    EXPECT_EQ(t.position(), (Vec3{4.0f, 1.0f, 0.0f}));

    // Two hops: top of the first at a quarter, back on the line half-way, with the default ease.
    Tween::jump(t, {0.0f, 3.0f, 0.0f}, 1.0f, 2, 1.0f).ease(Ease::Linear);
    // A quarter of the line from (4, 1) to (0, 3) is (3, 1.5), and the top of the first hop adds
    // 1. Half-way, at (2, 2), the object is between hops and nothing is added.
    seconds(0.25f);
    expectNear(t.position(), {3.0f, 2.5f, 0.0f}, 1e-4f);
    seconds(0.25f);
    expectNear(t.position(), {2.0f, 2.0f, 0.0f}, 1e-4f);
    // Stops the jump in mid-course, so the next one starts from (2, 2) and does not share the
    // transform with the old one.
    Tween::killTweensOf(t);
    Tween::jump(t, {-1.0f, -2.0f, 0.0f}, 3.0f, 3, 1.0f);
    seconds(1.0f);
    EXPECT_EQ(t.position(), (Vec3{-1.0f, -2.0f, 0.0f}));
}

// The same swing is run on scale and on position, then on scale without elasticity. Offsets are
// measured from the start value over 59 frames, and frame 60 must give the start back bit for bit.
// Otherwise repeated punches would slowly shift or grow an object.
TEST_F(TweenTest, PunchesSwingOutAndSettleExactlyOnTheStart) {
    struct Case {
        const char* name;
        bool scale;
        float elasticity;
    };
    for (Case c : {Case{"scale", true, 1.0f}, Case{"position", false, 1.0f},
                   Case{"scale, no overshoot", true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        Transform& t = transform();
        const Vec3 start = c.scale ? Vec3{1.0f, 1.0f, 1.0f} : Vec3{1.0f, 2.0f, 0.0f};
        c.scale ? t.setLocalScale(start) : t.setLocalPosition(start);
        // Z takes no part in the punch, so it must equal the start on each frame and not merely
        // come near it.
        const Vec3 punch{0.5f, 0.5f, 0.0f};
        auto read = [&] { return c.scale ? t.localScale() : t.localPosition(); };
        (c.scale ? Tween::punchScale(t, punch, 1.0f, 10, c.elasticity)
                 : Tween::punchPosition(t, punch, 1.0f, 10, c.elasticity))
            .ease(Ease::Linear);
        // Both begin at 0, so least stays 0 if the value never goes below the start. That is what
        // the case without elasticity asks for.
        float most = 0.0f, least = 0.0f;
        for (int i = 0; i < 59; ++i) {
            frames(1);
            float offset = read().x - start.x;
            most = std::max(most, offset);
            least = std::min(least, offset);
            EXPECT_EQ(read().z, start.z);
        }
        EXPECT_GT(most, 0.3f) << "swings towards the punch";
        if (c.elasticity > 0.0f)
            EXPECT_LT(least, -0.2f) << "and back past the start";
        else
            EXPECT_GE(least, 0.0f) << "never past the start without elasticity";
        frames(1);
        EXPECT_EQ(read(), start);
        EXPECT_FALSE(Tween::isTweening(t));
    }
}

TEST_F(TweenTest, ValueTweenCallsBackAndDiesWithItsOwner) {
    std::vector<float> seen;
    auto* owner = GameObject::create("Counter");
    Tween::value(*owner, 10.0f, 20.0f, 0.5f, [&](float v) {
        seen.push_back(v);
    }).ease(Ease::Linear);
    seconds(0.25f);
    // A quarter second is 15 frames with one call each. This is an ASSERT because back() on an
    // empty list is undefined.
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_NEAR(seen.back(), 15.0f, 1e-4f);
    seconds(0.25f);
    EXPECT_EQ(seen.back(), 20.0f);

    int calls = 0;
    // The owner is the component and not its object: the object lives on, and losing the image
    // alone must end the tween.
    TweenHandle owned = Tween::value(*image, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    GameObject::destroy(image);  // at the end of this frame, after the tweens ran
    frames(1);
    EXPECT_FALSE(owned.isActive());
    EXPECT_TRUE(object->getComponent<Image>() == nullptr);
    seconds(1.0f);
    // The destroy waits for the end of the frame, so the tween still gets its one call in that
    // frame.
    EXPECT_EQ(calls, 1) << "the owner component went, and its tween with it";
    EXPECT_FALSE(Tween::value(*owner, 0, 1, 1, {}).isActive()) << "no function: no tween";
}

// A pass lasts the given duration, and the loop count is the number of passes. Ping-pong runs odd
// passes forwards and even ones backwards, while a restart jumps back to the start value. The
// completion callback belongs to the whole tween and not to a pass.
TEST_F(TweenTest, PingPongAndRestartLoops) {
    Transform& t = transform();
    int completed = 0;
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    Tween::localMoveX(t, 10.0f, 1.0f).loops(3, LoopType::PingPong).onComplete([&] { ++completed; });
    seconds(1.0f);
    EXPECT_NEAR(t.localPosition().x, 10.0f, 1e-3f);
    // Half-way back the value is 10 * 0.75 = 7.5. Easing the way back afresh would give 10 - 7.5 =
    // 2.5.
    seconds(0.5f);
    EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-3f) << "backwards, the ease mirrored in time";
    seconds(0.5f);
    EXPECT_NEAR(t.localPosition().x, 0.0f, 1e-3f);
    seconds(1.0f);
    EXPECT_EQ(t.localPosition().x, 10.0f) << "an odd count ends on the end value";
    EXPECT_EQ(completed, 1);
    seconds(1.0f);
    EXPECT_EQ(completed, 1);

    Tween::localMoveX(t, 20.0f, 1.0f).loops(2, LoopType::PingPong);
    seconds(2.0f);
    EXPECT_EQ(t.localPosition().x, 10.0f) << "an even count ends where it began";

    // Goes from 10 to 20 twice. After 1.5 seconds the second pass is half-way, at 15.
    Tween::localMoveX(t, 20.0f, 1.0f).loops(2).ease(Ease::Linear);
    seconds(1.5f);
    EXPECT_NEAR(t.localPosition().x, 15.0f, 1e-3f) << "a restart starts over from the start";

    TweenHandle forever = Tween::localMoveY(t, 5.0f, 0.5f).loops(-1, LoopType::PingPong);
    // 300.75 / 0.5 is 601.5 passes: 601 are done, and the one under way runs backwards and is
    // half-way, so the eased value is 5 * 0.75 = 3.75.
    seconds(300.75f);
    EXPECT_TRUE(forever.isActive());
    EXPECT_NEAR(t.localPosition().y, 3.75f, 1e-2f) << "still in step after five minutes";
    forever.complete();
    EXPECT_EQ(t.localPosition().y, 0.0f) << "completing ends the current (backward) pass";
}

TEST_F(TweenTest, DelayRelativeAndZeroDuration) {
    Transform& t = transform();
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    Tween::localMoveX(t, 10.0f, 1.0f).delay(0.5f).ease(Ease::Linear);
    seconds(0.25f);
    // Moves the object during the delay. The tween reads its start value only when the delay is
    // over, so it runs from 4 to 10 and stands at 7 half-way; a start read at the call would give
    // 5.
    t.setLocalPosition({4.0f, 0.0f, 0.0f});
    seconds(0.25f);
    EXPECT_NEAR(t.localPosition().x, 4.0f, 1e-4f) << "waits out its delay";
    seconds(0.5f);
    EXPECT_NEAR(t.localPosition().x, 7.0f, 1e-4f) << "starts from where the object is then";
    seconds(0.5f);
    EXPECT_EQ(t.localPosition().x, 10.0f);

    // Relative targets are added to the start: 10 + 1 = 11, 0 - 1 = -1, and alpha 1 - 0.25 = 0.75.
    Tween::localMove(t, {1.0f, -1.0f, 0.0f}, 0.5f).relative();
    Tween::fade(*image, -0.25f, 0.5f).relative();
    seconds(0.5f);
    EXPECT_EQ(t.localPosition(), (Vec3{11.0f, -1.0f, 0.0f}));
    EXPECT_EQ(image->color.a, 0.75f);

    int completed = 0;
    // With no duration the tween still waits for the manager. The next frame sets the end value
    // and completes it, so code after the call can rely on the old scale until then.
    Tween::scale(t, 3.0f, 0.0f).onComplete([&] { ++completed; });
    EXPECT_EQ(t.localScale().x, 1.0f) << "nothing happens before the next advance";
    frames(1);
    EXPECT_EQ(t.localScale(), (Vec3{3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TimeScaleZeroPausesScaledTweensButNotUnscaledOnes) {
    Transform& t = transform();
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    Tween::localMoveX(t, 10.0f, 1.0f).ease(Ease::Linear);
    // Half of both tweens is done when time stops. The unscaled fade uses the pause to finish,
    // while the move stays at 5.
    Tween::fade(*image, 0.0f, 1.0f).unscaled();
    seconds(0.5f);
    engine->time().setTimeScale(0.0f);
    seconds(2.0f);
    EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(image->color.a, 0.0f) << "the unscaled fade finished while paused";
    // At double speed the missing half second passes in a quarter second of frames.
    engine->time().setTimeScale(2.0f);
    seconds(0.25f);
    EXPECT_EQ(t.localPosition().x, 10.0f);
}

// Killing by target counts and removes just the tweens of that target. An object stands for itself
// and its components, so it covers the transform's move and both image tweens. Without the
// complete flag nothing jumps to its end and no callback runs.
TEST_F(TweenTest, KillByTargetAndKillAllNeverCallBack) {
    Transform& t = transform();
    int completed = 0;
    auto count = [&] { ++completed; };
    auto startAll = [&] {
        Tween::localMoveX(t, 5.0f, 1.0f).onComplete(count);
        Tween::fade(*image, 0.0f, 1.0f).onComplete(count);
        Tween::fillAmount(*image, 0.0f, 1.0f).onComplete(count);
    };

    struct Case {
        const char* name;
        std::function<int()> kill;
        int killed;
        bool transformStillTweening, imageStillTweening;
    };
    const Case cases[] = {
        {"the image only", [&] { return Tween::killTweensOf(*image); }, 2, true, false},
        {"the transform only", [&] { return Tween::killTweensOf(t); }, 1, false, true},
        {"the whole object", [&] { return Tween::killTweensOf(*object); }, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAll();
        frames(10);
        EXPECT_EQ(c.kill(), c.killed);
        EXPECT_EQ(Tween::isTweening(t), c.transformStillTweening);
        EXPECT_EQ(Tween::isTweening(*image), c.imageStillTweening);
        EXPECT_EQ(Tween::isTweening(*object), c.transformStillTweening || c.imageStillTweening);
        // Clears what the case left running, so the next one counts from zero. The 70 frames after
        // it outlast the 1 second tweens, and a late callback would show.
        Tween::killAll();
        frames(70);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(tweens->liveTweens(), 0u);
    }

    startAll();
    frames(30);
    // Kept to show that the move was still on its way, so the kill itself set the end value of 5.
    const float x = t.localPosition().x;
    EXPECT_EQ(Tween::killTweensOf(*object, true), 3);
    EXPECT_EQ(completed, 3) << "killing with complete calls back";
    EXPECT_EQ(t.localPosition().x, 5.0f);
    EXPECT_NE(x, 5.0f);
}

// Tweens must end with their target, without a completion callback and without touching it again.
// The test covers a transform, a component, a value tween and an owned sequence on one destroyed
// object, then calls on their old handles, then an object lost with its scene.
TEST_F(TweenTest, DestroyedTargetsAreNeverTouchedAndNeverCallBack) {
    int completed = 0, updated = 0;
    auto count = [&] { ++completed; };
    TweenHandle move = Tween::move(transform(), {5.0f, 5.0f, 0.0f}, 1.0f).onComplete(count);
    TweenHandle fade =
        Tween::fade(*image, 0.0f, 1.0f).onComplete(count).onUpdate([&] { ++updated; });
    Tween::value(*object, 0.0f, 1.0f, 1.0f, [&](float) { ++updated; }).onComplete(count);
    Sequence owned = Tween::sequence(object).append(Tween::scale(transform(), 2.0f, 1.0f));
    owned.onComplete(count);
    frames(10);
    const int updatesBefore = updated;
    GameObject::destroy(object);  // gone at the end of the frame
    frames(1);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(owned.isActive());
    EXPECT_EQ(tweens->liveTweens(), 0u);
    // The fade's update callback and the value function each add one per frame, so the one
    // remaining frame adds 2.
    EXPECT_EQ(updated, updatesBefore + 2) << "the last frame before the destroy still ran";
    frames(120);
    EXPECT_EQ(completed, 0);

    // Handles of ended tweens stay safe to use.
    move.ease(Ease::InBack).loops(3).delay(1.0f).onComplete(count).kill(true);
    // The handles refer to tweens that are gone. Each call must do nothing, and asking to complete
    // must not run the callback.
    fade.complete();
    owned.append(move).kill(true);
    EXPECT_EQ(completed, 0);

    // Objects of a scene that is replaced take their tweens with them.
    auto* kept = GameObject::create("Decoration");
    // Swings without end, so only the loss of its object can bring the live count to 0.
    Tween::rotateBackAndForth(kept->transform(), 10.0f, 1.0f);
    // The inner move dies with its object, but the sequence keeps its length of 1 second and still
    // completes within the 120 frames.
    Tween::sequence().append(Tween::move(kept->transform(), {1, 1, 0}, 1.0f)).onComplete(count);
    frames(5);
    openEmptyScene("Next Scene");
    frames(120);
    EXPECT_EQ(tweens->liveTweens(), 0u);
    EXPECT_EQ(completed, 1) << "the sequence itself had no owner and ran on, empty";
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensWhileTheManagerAdvances) {
    Transform& t = transform();
    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    std::vector<std::string> log;
    TweenHandle follower;
    // The callback runs while the manager is going through its tweens. It first kills them all,
    // itself included, and then starts a new one; in the other order the follower would be killed
    // too.
    Tween::localMoveX(t, 1.0f, 0.5f).onComplete([&] {
        log.push_back("first");
        Tween::killAll();
        follower = Tween::localMoveY(t, 3.0f, 0.5f).onComplete([&] { log.push_back("follower"); });
    });
    // Ends on the same frame as the first, after it: killed before its turn.
    Tween::fade(*image, 0.0f, 0.5f).onComplete([&] { log.push_back("fade"); });
    Tween::localMoveX(t, 9.0f, 2.0f).onComplete([&] { log.push_back("long"); });
    seconds(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(t.localPosition().y, 0.0f)
        << "a tween started in a callback moves from the next frame";
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "follower"}));
    EXPECT_EQ(t.localPosition().y, 3.0f);

    // A tween that kills itself (and everything else) from its own update.
    int completed = 0;
    TweenHandle self;
    // The lambda holds self by reference, so self must exist before the call and be assigned
    // before the first update. That is certain because updates wait for the next frame.
    self = Tween::localMoveX(t, 0.0f, 1.0f).onUpdate([&] { self.kill(); }).onComplete([&] {
        ++completed;
    });
    Tween::scale(t, 2.0f, 1.0f).onUpdate([] { Tween::killAll(); }).onComplete([&] { ++completed; });
    // These stand behind the tween that kills all, so the manager loses them in the middle of its
    // pass.
    for (int i = 0; i < 50; ++i) Tween::fade(*image, 1.0f, 1.0f).onComplete([&] { ++completed; });
    seconds(2.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens->liveTweens(), 0u);
}

TEST_F(TweenTest, SwayingRotatesBackAndForthAroundTheStartForever) {
    transform().setLocalRotationZ(10.0f);
    // One way takes the given second: 10 to 30, then back to 10 at 2 seconds. The start is one end
    // of the swing and not its middle.
    TweenHandle sway = Tween::rotateBackAndForth(transform(), 20.0f, 1.0f);
    seconds(0.5f);
    EXPECT_NEAR(transform().localRotationZ(), 20.0f, 1e-3f) << "linear";
    seconds(0.5f);
    EXPECT_NEAR(transform().localRotationZ(), 30.0f, 1e-3f);
    seconds(1.0f);
    EXPECT_NEAR(transform().localRotationZ(), 10.0f, 1e-3f);
    // Ten seconds are five full swings. ASSERT stops at the first bad frame instead of reporting
    // hundreds.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        ASSERT_GE(transform().localRotationZ(), 10.0f - 1e-3f);
        ASSERT_LE(transform().localRotationZ(), 30.0f + 1e-3f);
    }
    EXPECT_TRUE(sway.isActive());
}

// Uses a bare engine, since the fixture would add a manager. Calls must then return handles that
// are not active but accept further calls, also inside a sequence. One tick covers the whole
// duration, so a tween that did exist would have moved the object.
TEST(TweenWithoutManagerTest, CallsDoNothingWithoutAManager) {
    Engine engine;
    engine.scenes().registerScene("Room", [](Scene&) {});
    engine.scenes().loadScene("Room");
    engine.scenes().endOfFrame();
    Transform& t = GameObject::create("Thing")->transform();
    TweenHandle h = Tween::move(t, {1, 1, 0}, 1.0f).ease(Ease::Linear);
    Tween::sequence().append(h).appendInterval(1.0f).kill();
    engine.tick(1.0f);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(t.position(), (Vec3{}));
    EXPECT_FALSE(Tween::isTweening(t));
}

}  // namespace eng::test
