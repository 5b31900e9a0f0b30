#pragma once
// Boots an engine without window or audio device and advances it in exact 1/60 s frames.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng::test {

class EngineFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    void SetUp() override { engine = std::make_unique<Engine>(); }
    void TearDown() override { engine.reset(); }

    /// Advances whole frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->tick(kFrame);
    }
    /// Advances about this many seconds in whole frames.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Runs frames until done holds, giving other threads (the ad services') time to answer: a
    /// bound of frames and then a few seconds of wall time, which only a failing test reaches.
    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; !done() && (i < maxFrames || std::chrono::steady_clock::now() < giveUpAt);
             ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return done();
    }
    /// An empty active scene to put objects in.
    void openEmptyScene(const std::string& name = "Test Scene") {
        engine->scenes().registerScene(name, [](Scene&) {});
        engine->scenes().loadScene(name);
        engine->scenes().endOfFrame();
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace eng::test
