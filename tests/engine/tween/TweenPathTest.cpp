/*
 * Plays path tweens frame by frame and checks the places the moved object passes. A test defines a
 * named list of points, starts a tween on the mover by that name and collects one position per
 * frame, then compares this trail with the points. Sixty frames make a second, so a 2 second path
 * gives 120 positions. The last test swaps the SDL log output for a list and looks at the messages
 * instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace eng::test {

class TweenPathTest : public TweenFixture {
  protected:
    // The base set-up goes first because it opens the scene. The mover has no parent, so its world
    // and local positions are the same.
    void SetUp() override {
        TweenFixture::SetUp();
        mover = &GameObject::create("Spiral")->transform();
    }
    /// Positions after each frame for a number of frames.
    std::vector<Vec3> trace(int count) {
        // Entry i is the position after i + 1 frames; the place before the first frame is not
        // recorded.
        std::vector<Vec3> out;
        for (int i = 0; i < count; ++i) {
            frames(1);
            out.push_back(mover->position());
        }
        return out;
    }
    // Samples fall on either side of a point, so the nearest may miss it by half a step: 10 units
    // in 120 frames are steps of 0.083 and a miss of up to 0.042, inside the 0.06 allowed below.
    // An empty trail gives 1e9 and fails such a check.
    static float closest(const std::vector<Vec3>& trail, Vec3 point) {
        float best = 1e9f;
        for (Vec3 p : trail) best = std::min(best, (p - point).length());
        return best;
    }
    Transform* mover = nullptr;
};

const std::vector<Vec3> kZigZag = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
// Drops only the first point; the last one stays in. It must stand after kZigZag, since globals of
// one file are built in the order they are written.
const std::vector<Vec3> kZigZagInner(kZigZag.begin() + 1, kZigZag.end());

TEST_F(TweenPathTest, FollowsTheCurveThroughEveryPointAtConstantSpeed) {
    TweenPaths::define("path0", kZigZag);
    int completed = 0;
    Tween::moveAlongPath(*mover, "path0", 2.0f).onComplete([&] { ++completed; });
    std::vector<Vec3> trail = trace(120);
    EXPECT_LT((trail.front() - kZigZag.front()).length(), 0.1f) << "starts on the first point";
    for (Vec3 p : kZigZagInner) EXPECT_LT(closest(trail, p), 0.06f) << p.x;
    EXPECT_EQ(trail.back(), kZigZag.back());
    EXPECT_EQ(completed, 1);

    // 120 positions have 119 gaps, hence the factor below. No ease is set, so equal steps also
    // show that a path runs linear by default.
    std::vector<float> steps;
    for (size_t i = 1; i < trail.size(); ++i) steps.push_back((trail[i] - trail[i - 1]).length());
    auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*hi - *lo, 0.02f * *hi) << "same distance every frame";
    EXPECT_GT(*lo * 119.0f, 8.0f * 1.05f) << "the curve is longer than the straight line";
}

TEST_F(TweenPathTest, JoinsThePathFromWhereTheObjectStandsAndCanTurnAlongIt) {
    TweenPaths::define("path1", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // Two units before the first point: the way there becomes part of the path and of its 2
    // seconds.
    mover->setPosition({-2.0f, 0.0f, 0.0f});
    PathOptions options;
    options.orientToPath = true;
    Tween::moveAlongPath(*mover, "path1", 2.0f, options);
    frames(1);
    EXPECT_LT((mover->position() - Vec3{-2.0f, 0.0f, 0.0f}).length(), 0.2f) << "no jump at start";
    EXPECT_NEAR(mover->rotationZ(), 0.0f, 1.0f) << "heading along +x";
    std::vector<Vec3> trail = trace(119);
    EXPECT_LT(closest(trail, {0, 0, 0}), 0.06f);
    EXPECT_LT(closest(trail, {4, 0, 0}), 0.06f);
    EXPECT_EQ(trail.back(), (Vec3{4, 4, 0}));
    EXPECT_NEAR(mover->rotationZ(), 90.0f, 1.0f) << "heading along +y at the end";

    // A relative path is carried along from the start, and a local one in the parent's units.
    transform().setLocalPosition({10.0f, 10.0f, 0.0f});
    // Also clears orientToPath. The last point (4, 4) added to the start (10, 10) gives (14, 14),
    // untouched by the parent's scale and turn.
    options = {};
    options.local = true;
    Tween::moveAlongPath(transform(), "path1", 1.0f, options).relative();
    seconds(1.0f);
    EXPECT_EQ(transform().localPosition(), (Vec3{14.0f, 14.0f, 0.0f}));
}

TEST_F(TweenPathTest, ClosedPathsComeBackAndPingPongLoopsRunBackwards) {
    TweenPaths::define("loop", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
    mover->setPosition({5.0f, 5.0f, 0.0f});
    Tween::moveAlongPath(*mover, "loop", 1.0f).loops(2);
    frames(1);
    EXPECT_LT(mover->position().length(), 0.3f) << "a closed path starts on its first point";
    std::vector<Vec3> trail = trace(119);
    EXPECT_LT(closest(trail, {2, 2, 0}), 0.06f);
    // One frame ran before the trace, so entry 58 is frame 60, the end of the first round.
    expectNear(trail[58], {0, 0, 0}, 1e-3f);
    expectNear(trail.back(), {0, 0, 0}, 1e-5f);

    TweenPaths::define("path2", {{0, 0, 0}, {3, 0, 0}});
    mover->setPosition({0, 0, 0});
    Tween::moveAlongPath(*mover, "path2", 1.0f).loops(2, LoopType::PingPong);
    // Half-way through the backward pass, 3 - 1.5 = 1.5.
    seconds(1.5f);
    expectNear(mover->position(), {1.5f, 0, 0}, 1e-3f);
    seconds(0.5f);
    EXPECT_EQ(mover->position(), (Vec3{0, 0, 0}));
}

TEST_F(TweenPathTest, UnknownNamesAndBadPathsAreLoggedOnceAndDoNothing) {
    // Static because SDL takes a plain function pointer: the lambda cannot capture, but it can
    // reach a static. It outlives the test, so it is cleared for a repeated run.
    static std::vector<std::string> logged;
    logged.clear();
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    SDL_LogGetOutputFunction(&previous, &previousData);
    SDL_LogSetOutputFunction(
        [](void*, int, SDL_LogPriority, const char* message) { logged.emplace_back(message); },
        nullptr);

    mover->setPosition({1.0f, 1.0f, 0.0f});
    TweenHandle a = Tween::moveAlongPath(*mover, "nowhere", 1.0f);
    TweenHandle b = Tween::moveAlongPath(*mover, "nowhere", 1.0f).ease(Ease::InQuad);
    TweenPaths::define("single", {{3, 3, 0}});
    TweenHandle c = Tween::moveAlongPath(*mover, "single", 1.0f);
    seconds(1.0f);
    // The output function is global to SDL; left in place, it would send the logs of later tests
    // into this list.
    SDL_LogSetOutputFunction(previous, previousData);

    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(mover->position(), (Vec3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(tweens->liveTweens(), 0u);
    auto mentions = [&](const char* word) {
        return std::count_if(logged.begin(), logged.end(), [&](const std::string& m) {
            return m.find(word) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions("'nowhere'"), 1);
    EXPECT_EQ(mentions("'single'"), 2) << "defining it, then asking for it";
}

}  // namespace eng::test
