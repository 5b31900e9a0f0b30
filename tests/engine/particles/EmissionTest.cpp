/*
 * Checks how many particles a system holds as time passes, and when it counts as emitting or
 * playing. The tests set up a system, move time on with frames() or seconds(), then compare the
 * count with one worked out from rates, bursts and lifetimes. One frame is a sixtieth of a second,
 * which several of the expected numbers rest on. Emitting and playing are separate states: a
 * system that has stopped emitting still plays while particles live. Where a test runs several
 * cases, each destroys its system and steps one frame before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleTestSupport.h"

namespace eng::test {

class EmissionTest : public ParticleFixture {};

TEST_F(EmissionTest, RateOverTimeGivesItsCount) {
    struct Case {
        float rate, seconds;
        int expected;
    };
    // Fractions of a particle are carried over, not rounded: 2.5 per second gives 2 after one
    // second, and 5 after two because the halves add up.
    const Case cases[] = {
        {20.0f, 1.0f, 20}, {2.5f, 1.0f, 2}, {2.5f, 2.0f, 5}, {90.0f, 1.0f, 90}, {0.0f, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " per second for " << c.seconds << " s");
        ParticleSystem* ps = system();
        ps->setEmissionRate(c.rate);
        seconds(c.seconds);
        EXPECT_EQ(ps->particleCount(), c.expected);
        GameObject::destroy(&ps->gameObject());
        frames(1);
    }
}

TEST_F(EmissionTest, RateParticlesAreBornThroughTheFrame) {
    // Fast water: the particles of one frame must not bunch at the emitter.
    ParticleSystem* ps = system();
    ps->setEmissionRate(600.0f);
    ps->startSpeed = {6.0f, 6.0f};
    ps->coneAngle = 0.0f;
    ps->radius = 0.0f;
    frames(1);
    ASSERT_EQ(ps->particleCount(), 10);
    // In one frame, 600 per second gives 10 births, each 1/600 s apart. At speed 6 that is 0.01
    // units between neighbours. The first has moved for 9/600 s and is at 0.09; the last is born
    // as the frame ends and is at 0. Fixed speed, zero angle and zero radius leave age as the only
    // difference.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(ps->particle(i).position.y, 0.1f - 0.01f * float(i + 1), 1e-4f);
}

TEST_F(EmissionTest, BurstsFireAtTheirTimeInEveryCycle) {
    for (bool looping : {true, false}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        ParticleSystem* ps = system();
        ps->duration = 1.0f;
        ps->looping = looping;
        ps->bursts = {{0.0f, 5}, {0.5f, 10}};
        frames(1);
        EXPECT_EQ(ps->particleCount(), 5);
        seconds(0.43f);  // 0.45 s
        EXPECT_EQ(ps->particleCount(), 5);
        // Now at about 0.55 s, past the burst at 0.5 s, so 10 join the first 5.
        seconds(0.1f);
        EXPECT_EQ(ps->particleCount(), 15);
        seconds(0.5f);  // into the second cycle
        // At about 1.05 s a looping system has fired its first burst again, 15 + 5 = 20, but not
        // yet the second one.
        EXPECT_EQ(ps->particleCount(), looping ? 20 : 15);
        EXPECT_EQ(ps->isEmitting(), looping);
        // Both are still playing, because the one that runs once has living particles.
        EXPECT_TRUE(ps->isPlaying());
        GameObject::destroy(&ps->gameObject());
        frames(1);
    }
}

TEST_F(EmissionTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = system();
    // All ten are born at the start and live between 0.5 and 1 s. The checks fall at 0.45 s,
    // before any can die, at 0.75 s, in the middle of the range, and at 1.05 s, after the last
    // must be gone.
    ps->startLifetime = {0.5f, 1.0f};
    ps->looping = false;
    ps->duration = 0.1f;
    ps->bursts = {{0.0f, 10}};
    seconds(0.45f);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "playing while particles live";
    seconds(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 10) << "lifetimes are drawn across the range";
    seconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EmissionTest, StopLetsLivingParticlesFinish) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> action;
        bool emitsAfter;
        bool keepsParticles;
    };
    const Case cases[] = {
        {"stop", [](ParticleSystem& ps) { ps.stop(); }, false, true},
        {"stop and clear", [](ParticleSystem& ps) { ps.stop(true); }, false, false},
        {"clear", [](ParticleSystem& ps) { ps.clear(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* ps = system();
        ps->startLifetime = {1.0f, 1.0f};
        ps->setEmissionRate(30.0f);
        seconds(0.5f);
        ASSERT_EQ(ps->particleCount(), 15);
        c.action(*ps);
        EXPECT_EQ(ps->particleCount(), c.keepsParticles ? 15 : 0);
        EXPECT_EQ(ps->isEmitting(), c.emitsAfter);
        seconds(0.4f);
        // 0.4 s at 30 per second adds 12, but only if the action left the emitter running, as
        // clear() does.
        EXPECT_EQ(ps->particleCount(), (c.keepsParticles ? 15 : 0) + (c.emitsAfter ? 12 : 0));
        seconds(0.72f);
        // At 1.62 s the first 15, born by 0.5 s with a life of 1 s, are dead. A running emitter
        // then holds one lifetime's worth, 30.
        EXPECT_EQ(ps->particleCount(), c.emitsAfter ? 30 : 0) << "the old ones have lived out";
        EXPECT_EQ(ps->isPlaying(), c.emitsAfter);
        ps->play();
        seconds(0.5f);
        // At least 15, not exactly, because the cleared system never stopped and already holds
        // more.
        EXPECT_GE(ps->particleCount(), 15) << "play starts it again";
        GameObject::destroy(&ps->gameObject());
        frames(1);
    }
}

TEST_F(EmissionTest, EmissionRateChangesEverySecondAsTheBeesDo) {
    ParticleSystem* ps = system();
    const float rates[] = {1.0f, 2.0f, 3.0f, 0.0f};
    // Running totals: 1, 1 + 2, 3 + 3, then nothing added at rate 0. They hold only while no
    // particle dies within the four seconds.
    const int totals[] = {1, 3, 6, 6};
    for (int i = 0; i < 4; ++i) {
        ps->setEmissionRate(rates[i]);
        EXPECT_EQ(ps->emissionRate(), rates[i]);
        seconds(1.0f);
        EXPECT_EQ(ps->particleCount(), totals[i]) << "after second " << i + 1;
    }
    // A negative rate is stored as zero.
    ps->setEmissionRate(-4.0f);
    EXPECT_EQ(ps->emissionRate(), 0.0f);
}

TEST_F(EmissionTest, MaxParticlesCapsTheLiving) {
    ParticleSystem* ps = system();
    ps->setMaxParticles(10);
    ps->setEmissionRate(600.0f);
    seconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
    // Lowering the cap below the living count removes the surplus at once, without a frame in
    // between. emit() obeys the cap too.
    ps->setMaxParticles(4);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->emit(20);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(EmissionTest, TimeScaleZeroFreezesParticles) {
    ParticleSystem* ps = system();
    ps->setEmissionRate(20.0f);
    // Gravity keeps the particles moving, so unchanged positions can only come from the stopped
    // time.
    ps->gravityModifier = 3.0f;
    seconds(0.5f);
    std::vector<Vec2> before = positions(*ps);
    engine->time().setTimeScale(0.0f);
    seconds(2.0f);
    EXPECT_EQ(positions(*ps), before);
    engine->time().setTimeScale(1.0f);
    frames(1);
    EXPECT_NE(positions(*ps), before);
}

TEST_F(EmissionTest, ASeedReplaysTheSameParticles) {
    auto run = [&](uint64_t seed) {
        // The system draws from the engine's shared random source, so seeding comes before it is
        // created and every draw is replayed.
        engine->random().seed(seed);
        ParticleSystem* ps = system();
        ps->shape = ParticleSystem::Shape::Circle;
        ps->startSpeed = {1.0f, 3.0f};
        ps->startLifetime = {0.5f, 2.0f};
        ps->setEmissionRate(40.0f);
        ps->bursts = {{0.2f, 8}};
        seconds(1.0f);
        std::vector<Vec2> out = positions(*ps);
        GameObject::destroy(&ps->gameObject());
        frames(1);
        return out;
    };
    std::vector<Vec2> first = run(7);
    // Without this, two empty runs would pass as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(EmissionTest, PlaysWhenShownAndClearsWhenHidden) {
    GameObject* o = GameObject::create("Sparkles");
    // Hidden before the component is added, so the system does not start on its own.
    o->setActive(false);
    auto* ps = o->addComponent<ParticleSystem>();
    ps->setEmissionRate(10.0f);
    seconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 0) << "a hidden system does not run";
    o->setActive(true);
    EXPECT_TRUE(ps->isEmitting());
    seconds(1.0f);
    // Ten, not twenty: the second spent hidden is not made up for.
    EXPECT_EQ(ps->particleCount(), 10);
    o->setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    // The setting is read again whenever the object is shown, so changing it after the first
    // showing still takes effect.
    ps->playOnAwake = false;
    o->setActive(true);
    EXPECT_FALSE(ps->isEmitting());
}

}  // namespace eng::test
