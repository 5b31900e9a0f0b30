/*
 * Checks when routines and delayed calls resume and what ends them. The fixture opens an empty
 * scene with one object whose component starts them; each test then steps the engine with frames()
 * or seconds() and reads locals that the routines write by reference. Those locals must therefore
 * outlive the routines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineFixture.h"

namespace eng::test {

struct Host : Component {};

class RoutineTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        openEmptyScene();
        object = GameObject::create("Host");
        host = object->addComponent<Host>();
    }
    GameObject* object = nullptr;
    Host* host = nullptr;
};

// Notes the time before each wait and once after the last, so 2 steps leave 3 entries.
Routine countSteps(std::vector<double>& at, float wait, int steps) {
    for (int i = 0; i < steps; ++i) {
        at.push_back(Engine::get().time().time());
        co_await waitSeconds(wait);
    }
    at.push_back(Engine::get().time().time());
}

TEST_F(RoutineTest, WaitsSecondsOfScaledTimeAndRunsAtOnceUntilFirstWait) {
    std::vector<double> at;
    host->startRoutine(countSteps(at, 0.5f, 2));
    ASSERT_EQ(at.size(), 1u) << "a routine runs up to its first wait when started";
    seconds(0.49f);
    EXPECT_EQ(at.size(), 1u);
    // 0.49 + 0.02 = 0.51 seconds, just past the 0.5 second wait.
    seconds(0.02f);
    EXPECT_EQ(at.size(), 2u);
    engine->time().setTimeScale(0.0f);
    seconds(5.0f);
    EXPECT_EQ(at.size(), 2u) << "time scale 0 pauses waits";
    engine->time().setTimeScale(1.0f);
    seconds(0.5f);
    EXPECT_EQ(at.size(), 3u);
    // A wait can end only on a frame, so it may be off by up to one sixtieth of a second.
    EXPECT_NEAR(at[2] - at[1], 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, NextFrameWaitUntilAndNestedRoutines) {
    int stage = 0;
    bool open = false;
    // A coroutine lambda reaches its captures through the lambda object, so inner and outer are
    // named locals that live until their routines finish; a temporary would leave the captures
    // dangling.
    auto inner = [&]() -> Routine {
        co_await waitUntil([&] { return open; });
        stage = 2;
    };
    auto outer = [&]() -> Routine {
        co_await nextFrame();
        stage = 1;
        co_await inner();
        co_await waitSeconds(0.1f);
        stage = 3;
    };
    host->startRoutine(outer());
    EXPECT_EQ(stage, 0);
    frames(1);
    EXPECT_EQ(stage, 1);
    frames(10);
    EXPECT_EQ(stage, 1);
    open = true;
    frames(1);
    EXPECT_EQ(stage, 2);
    seconds(0.12f);
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(engine->routines().count(), 0u);
}

Routine forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, StoppedByHandleAllAtOnceDeactivationAndDestroy) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->startRoutine(forever(a));
    host->startRoutine(forever(b));
    frames(3);
    host->stopRoutine(ha);
    frames(3);
    // One tick at the start plus one a frame: a ran for 3 frames, b for 6.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    host->stopAllRoutines();
    frames(2);
    EXPECT_EQ(b, 7);

    host->startRoutine(forever(c));
    object->setActive(false);
    object->setActive(true);
    frames(3);
    // Only the tick made at the start; showing the object again does not resume the routine.
    EXPECT_EQ(c, 1) << "hiding an object ends its routines";
    EXPECT_FALSE(host->startRoutine(forever(c)) == RoutineHandle{});
    GameObject::destroy(object);
    frames(3);
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsCancelByNameAndDieWithTheirObject) {
    int fired = 0;
    host->invoke([&] { ++fired; }, 1.0f, "startFirstTimeTutorial");
    host->invoke([&] { fired += 10; }, 1.0f, "other");
    EXPECT_TRUE(host->isInvoking("startFirstTimeTutorial"));
    host->cancelInvoke("other");
    seconds(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->isInvoking());

    host->invokeRepeating([&] { ++fired; }, 0.5f, 0.5f);
    seconds(1.6f);
    // The repeats fall at 0.5, 1.0 and 1.5 seconds, adding 3 to the 1 already there.
    EXPECT_EQ(fired, 4);
    object->setActive(false);
    seconds(2.0f);
    EXPECT_EQ(fired, 4);
}

}  // namespace eng::test
