/*
 * Checks the timing of tween sequences: when each part starts, how loops replay, and what delay,
 * kill and complete do to the whole. A test builds a sequence, steps the engine with seconds(),
 * then reads the transform, the image and counters raised by callbacks. Steps add up, so each
 * expectation depends on all the time stepped before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::test {

class SequenceTest : public TweenFixture {
  protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // Moves start from wherever the object is, so a known origin makes the expected positions
        // simple fractions.
        transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    float x() { return transform().localPosition().x; }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTimings) {
    Transform& t = transform();
    std::vector<uint64_t> calledOn, completedOn;
    const uint64_t start = frameCount();
    Sequence s = Tween::sequence()
                     .append(Tween::localMoveX(t, 10.0f, 1.0f).ease(Ease::Linear))  // 0 .. 1
                     .append(Tween::localMoveY(t, 5.0f, 0.5f).ease(Ease::Linear))   // 1 .. 1.5
                     .join(Tween::fade(*image, 0.0f, 0.5f).ease(Ease::Linear))      // 1 .. 1.5
                     .insert(0.25f, Tween::scale(t, 2.0f, 0.5f))                    // 0.25 .. 0.75
                     .appendInterval(0.5f)
                     .appendCallback([&] { calledOn.push_back(frameCount()); })  // 2
                     .onComplete([&] { completedOn.push_back(frameCount()); });
    // The appended parts add up: 1 + 0.5 + 0.5. The joined and inserted tweens lie within that
    // time and the callback takes none.
    EXPECT_FLOAT_EQ(s.duration(), 2.0f);

    seconds(0.25f);
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
    EXPECT_EQ(t.localScale().x, 1.0f) << "an inserted tween waits for its time";
    seconds(0.5f);
    // At 0.75 seconds the inserted scale has just ended, while the move in y waits for 1.0.
    EXPECT_EQ(t.localScale().x, 2.0f);
    EXPECT_EQ(t.localPosition().y, 0.0f);
    seconds(0.25f);
    EXPECT_EQ(x(), 10.0f);
    seconds(0.25f);
    // At 1.25 seconds the move and the fade, both from 1.0 to 1.5, are half done.
    EXPECT_NEAR(t.localPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f) << "joined: runs with the appended move";
    seconds(0.25f);
    EXPECT_EQ(t.localPosition().y, 5.0f);
    EXPECT_EQ(image->color.a, 0.0f);
    seconds(0.5f);
    // Two seconds at 60 frames each, so both land on frame 120 after the start, neither early nor
    // late.
    EXPECT_EQ(calledOn, std::vector<uint64_t>{start + 120});
    EXPECT_EQ(completedOn, std::vector<uint64_t>{start + 120});
    EXPECT_FALSE(s.isActive());
    seconds(1.0f);
    EXPECT_EQ(calledOn.size(), 1u);
    EXPECT_EQ(tweens->liveTweens(), 0u);
    EXPECT_EQ(tweens->liveSequences(), 0u);
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftOffAndLoopsReplayIt) {
    Transform& t = transform();
    int completed = 0;
    Tween::sequence()
        .append(Tween::localMoveX(t, 10.0f, 1.0f).ease(Ease::Linear))
        .append(Tween::localMoveX(t, 4.0f, 1.0f).ease(Ease::Linear))
        .loops(2)
        .onComplete([&] { ++completed; });
    seconds(1.5f);
    // Halfway from 10 to 4. Had the second move taken its start when it was built, it would run
    // from 0 and read 2.
    EXPECT_NEAR(x(), 7.0f, 1e-4f) << "the second move starts at the first one's end";
    seconds(1.0f);
    // At 2.5 seconds the second pass is half a second in, halfway from 0 to 10.
    EXPECT_NEAR(x(), 5.0f, 1e-4f) << "a restart goes back to the very start";
    seconds(1.5f);
    EXPECT_EQ(x(), 4.0f);
    // Completion is reported once after both passes, not once a pass.
    EXPECT_EQ(completed, 1);

    t.setLocalPosition({0.0f, 0.0f, 0.0f});
    Tween::sequence()
        .append(Tween::localMoveX(t, 10.0f, 1.0f).ease(Ease::Linear))
        .loops(2, LoopType::PingPong);
    seconds(1.5f);
    // The second pass runs backwards from 10 and is half done.
    EXPECT_NEAR(x(), 5.0f, 1e-4f);
    seconds(0.5f);
    EXPECT_EQ(x(), 0.0f) << "ping-pong comes back";
}

TEST_F(SequenceTest, DelayKillCompleteAndMistakes) {
    Transform& t = transform();
    int completed = 0, called = 0;
    TweenHandle move = Tween::localMoveX(t, 10.0f, 1.0f).ease(Ease::Linear);
    Sequence s = Tween::sequence().append(move).appendCallback([&] { ++called; }).delay(0.5f);
    s.onComplete([&] { ++completed; });
    seconds(0.5f);
    EXPECT_NEAR(x(), 0.0f, 1e-4f) << "waits out its delay";
    seconds(0.5f);
    EXPECT_NEAR(x(), 5.0f, 1e-4f);

    Sequence other = Tween::sequence().append(move);  // already taken: logged, left alone
    // A tween belongs to one sequence at a time, so this one stays empty.
    EXPECT_EQ(other.duration(), 0.0f);
    TweenHandle late = Tween::localMoveY(t, 1.0f, 1.0f);
    s.append(late);  // a playing sequence takes nothing more
    // Still the one move: the refused tween adds nothing, and the 0.5 second delay is not part of
    // the duration.
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    EXPECT_TRUE(late.isActive()) << "the refused tween plays on its own";
    late.kill();

    // Completing jumps to the end state and still runs the callback that was waiting there, then
    // onComplete, once each.
    s.complete();
    EXPECT_EQ(x(), 10.0f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.isActive());

    Sequence killed = Tween::sequence()
                          .append(Tween::localMoveX(t, 0.0f, 1.0f))
                          .appendCallback([&] { ++called; })
                          .onComplete([&] { ++completed; });
    seconds(0.5f);
    // Unlike complete, kill runs neither the callback nor onComplete, so both counts stay at 1.
    killed.kill();
    seconds(1.0f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completed, 1);

    // Killing one tween inside a sequence leaves the rest of it running.
    TweenHandle fade = Tween::fade(*image, 0.0f, 1.0f);
    Tween::sequence().append(Tween::localMoveX(t, 3.0f, 1.0f)).join(fade).onComplete([&] {
        ++completed;
    });
    seconds(0.5f);
    const float alpha = image->color.a;
    // Only the fade has the image as its target; the move belongs to the transform and is not
    // counted.
    EXPECT_EQ(Tween::killTweensOf(*image), 1);
    seconds(0.5f);
    EXPECT_EQ(image->color.a, alpha);
    EXPECT_EQ(x(), 3.0f);
    EXPECT_EQ(completed, 2);

    // An endless sequence completes at the end of its current pass.
    Sequence endless =
        Tween::sequence().append(Tween::localMoveY(t, 2.0f, 0.5f)).loops(-1, LoopType::PingPong);
    // 10.75 seconds is 21.5 passes of half a second. The 22nd pass runs back, so completing it
    // leaves y at 0 and not at 2.
    seconds(10.75f);
    EXPECT_TRUE(endless.isActive());
    endless.complete();
    EXPECT_EQ(t.localPosition().y, 0.0f);
}

}  // namespace eng::test
