#pragma once
// An engine with a tween manager, an empty scene and an object under a moved, scaled and turned
// parent, so that world and local values differ.
#include <memory>

#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace eng::test {

class TweenFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tweens = engine->addSubsystem(std::make_unique<TweenManager>(*engine));
        openEmptyScene();
        parent = GameObject::create("Parent");
        parent->transform().setLocalPosition({2.0f, -1.0f, 0.0f});
        parent->transform().setLocalScale({0.5f, 0.5f, 1.0f});
        parent->transform().setLocalRotationZ(30.0f);
        object = GameObject::create("Thing", &parent->transform());
        object->transform().setLocalPosition({1.0f, 2.0f, 0.0f});
        image = object->addComponent<Image>();
    }

    Transform& transform() { return object->transform(); }
    uint64_t frameCount() const { return engine->time().frameCount(); }

    TweenManager* tweens = nullptr;
    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    Image* image = nullptr;
};

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace eng::test
