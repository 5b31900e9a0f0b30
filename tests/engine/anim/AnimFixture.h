#pragma once
// A headless engine with the animation subsystem and a small unicorn rig:
//   Unicorn / Body / Head, Unicorn / Body / Arm L, Unicorn / Face / Eyelids (image),
//   Unicorn / Face / Mouth (image with the unicorn's colours)
// Art comes from tests/data, so sprite keys name "anim/mouth_open.svg".
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSubsystem.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/platform/AssetRoot.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace eng::test {

/// Collects what is logged while it lives.

class AnimFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot_ = AssetRoot::path();
        AssetRoot::set(VM_SOURCE_DIR "/tests/data");
        engine->addSubsystem(std::make_unique<AnimationSubsystem>());
        openEmptyScene();
        unicorn = GameObject::create("Unicorn");
        auto* body = GameObject::create("Body", &unicorn->transform());
        head = &GameObject::create("Head", &body->transform())->transform();
        arm = &GameObject::create("Arm L", &body->transform())->transform();
        auto* face = GameObject::create("Face", &unicorn->transform());
        eyelids = GameObject::create("Eyelids", &face->transform())->addComponent<Image>();
        mouth = GameObject::create("Mouth", &face->transform())->addComponent<Image>();
        mouth->sprite = Sprite::load("anim/mouth_closed.svg", kColours);
        events = unicorn->addComponent<AnimationEvents>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AssetRoot::set(previousRoot_);
    }

    /// Runs frames of dt seconds each.
    void step(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) engine->tick(dt);
    }
    /// Binds an event name to a counter of its calls.
    void count(const std::string& name, int& calls) {
        events->bind(name, [&calls](const AnimationEventArg&) { ++calls; });
    }

    inline static const ColorTokens kColours{{"outline", "#4A2545"}};
    GameObject* unicorn = nullptr;
    Transform* head = nullptr;
    Transform* arm = nullptr;
    Image* eyelids = nullptr;
    Image* mouth = nullptr;
    AnimationEvents* events = nullptr;

  private:
    std::string previousRoot_;
};

}  // namespace eng::test
