/*
 * Emits a known number of particles, runs simulated time and compares their position, size and
 * colour with values worked out by hand. The tests take a system that emits nothing by itself, set
 * the start values they depend on, call emit() and read the result back by index. Ranges with
 * equal ends, a zero radius and a zero cone angle take chance out where one exact answer is
 * wanted; the shape test instead reseeds the engine to get the same random starts twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleTestSupport.h"
#include "engine/render/Canvas.h"

namespace eng::test {

class MotionTest : public ParticleFixture {};

TEST_F(MotionTest, GravityPullsDownInWorldUnitsWhereverTheSystemSits) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* o = GameObject::create("Drip", &canvas->transform());
    o->transform().setPosition({1.0f, 2.0f, 0.0f});
    o->transform().setRotationZ(90.0f);  // turning the system does not turn gravity
    auto* ps = o->addComponent<ParticleSystem>();
    ps->setEmissionRate(0.0f);
    ps->startSpeed = {0.0f, 0.0f};
    ps->radius = 0.0f;
    ps->gravityModifier = 2.0f;
    ps->startSize = {0.5f, 0.5f};
    ps->emit(1);
    seconds(1.0f);
    ParticleSystem::Particle p = ps->particle(0);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
    // The modifier counts as an acceleration in world units: 0.5 * 2 * 1 * 1 drops the particle by
    // 1, from y = 2 to y = 1.
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.size.x, 0.5f) << "sizes are world units under the canvas too";
}

TEST_F(MotionTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    struct Case {
        ParticleSystem::Space space;
        Vec2 expected;
    };
    // Emitted upwards at 1 unit/s, then the system moves right by 5 and turns a quarter left.
    const Case cases[] = {{ParticleSystem::Space::World, {0.0f, 1.0f}},
                          {ParticleSystem::Space::Local, {4.0f, 0.0f}}};
    for (const Case& c : cases) {
        ParticleSystem* ps = system();
        // World: 0.5 up before the move and 0.5 after it gives (0, 1). Local: the same (0, 1) is
        // turned a quarter left to (-1, 0), then shifted by 5 to (4, 0).
        ps->simulationSpace = c.space;
        ps->startSpeed = {1.0f, 1.0f};
        ps->coneAngle = 0.0f;
        ps->radius = 0.0f;
        ps->emit(1);
        seconds(0.5f);
        ps->transform().setPosition({5.0f, 0.0f, 0.0f});
        ps->transform().setRotationZ(90.0f);
        seconds(0.5f);
        Vec2 at = ps->particle(0).position;
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        GameObject::destroy(&ps->gameObject());
        frames(1);
    }
}

TEST_F(MotionTest, ShapesEmitFromTheirAreaInTheirDirections) {
    struct Case {
        const char* name;
        ParticleSystem::Shape shape;
        std::function<bool(Vec2 start)> startsInside;
        // travel is the move made in one second; the name means the right direction for the shape,
        // not towards +x.
        std::function<bool(Vec2 start, Vec2 travel)> headsRight;
    };
    // At speed 1 travel has length 1, so its y is the cosine of the angle from straight up: 30
    // degrees to either side gives at least 0.866.
    const float cos30 = std::cos(30.0f * kDegToRad);
    const Case cases[] = {
        {"cone", ParticleSystem::Shape::Cone,
         [](Vec2 s) { return std::fabs(s.x) <= 0.5f && s.y == 0.0f; },
         [&](Vec2, Vec2 t) { return t.y >= cos30 - 1e-3f; }},
        {"circle", ParticleSystem::Shape::Circle, [](Vec2 s) { return s.length() <= 0.5f + 1e-5f; },
         [](Vec2 s, Vec2 t) { return s.x * t.x + s.y * t.y > 0.0f; }},
        {"box", ParticleSystem::Shape::Box,
         [](Vec2 s) { return std::fabs(s.x) <= 1.0f && std::fabs(s.y) <= 0.25f; },
         [](Vec2, Vec2 t) { return std::fabs(t.x) < 1e-4f && std::fabs(t.y - 1.0f) < 1e-4f; }},
    };
    // Speed takes no random draw when its range is one value, so the same seed gives the same
    // starts at speed 0 and at speed 1.
    auto afterOneSecond = [&](ParticleSystem::Shape shape, float speed) {
        engine->random().seed(5);
        ParticleSystem* ps = system("Shaped", {3.0f, 3.0f});
        ps->shape = shape;
        ps->radius = 0.5f;
        ps->coneAngle = 30.0f;
        ps->boxSize = {2.0f, 0.5f};
        ps->startSpeed = {speed, speed};
        ps->emit(100);
        seconds(1.0f);
        std::vector<Vec2> out = positions(*ps);
        GameObject::destroy(&ps->gameObject());
        frames(1);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> starts = afterOneSecond(c.shape, 0.0f);
        std::vector<Vec2> ends = afterOneSecond(c.shape, 1.0f);
        ASSERT_EQ(starts.size(), 100u);
        ASSERT_EQ(ends.size(), 100u);
        for (size_t i = 0; i < starts.size(); ++i) {
            // Index i means the same particle in both runs, as the draws match and none dies
            // within the 10 s lifetime.
            Vec2 start = starts[i] - Vec2{3.0f, 3.0f};
            Vec2 travel = ends[i] - starts[i];
            ASSERT_TRUE(c.startsInside(start)) << start.x << ", " << start.y;
            ASSERT_TRUE(c.headsRight(start, travel)) << travel.x << ", " << travel.y;
            ASSERT_NEAR(travel.length(), 1.0f, 1e-3f);
        }
    }
}

TEST_F(MotionTest, ColourSizeAndFadeFollowTheLifetime) {
    ParticleSystem* ps = system();
    ps->startColor = {Color::hex(0xFF0000), Color::hex(0x0000FF)};
    ps->color = {1.0f, 1.0f, 1.0f, 0.5f};  // the system's own tint
    ps->startLifetime = {2.0f, 2.0f};
    ps->startSize = {1.0f, 1.0f};
    ps->endSizeScale = 0.5f;
    ps->fadeOut = true;
    ps->emit(20);
    // Half of the 2 s lifetime: size is halfway from 1 to 0.5, so 0.75, and alpha is 0.5 left by
    // the fade times 0.5 of tint, so 0.25.
    seconds(1.0f);
    for (int i = 0; i < ps->particleCount(); ++i) {
        ParticleSystem::Particle p = ps->particle(i);
        // The sum stays 1 when one random mix serves all channels; a separate draw for each
        // channel would break it.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f) << "on the line from red to blue";
        EXPECT_EQ(p.color.g, 0.0f);
        EXPECT_NEAR(p.color.a, 0.5f * 0.5f, 1e-3f) << "half faded, times the tint";
        EXPECT_NEAR(p.size.x, 0.75f, 1e-3f);
    }
}

}  // namespace eng::test
