#pragma once
// A physics world on the headless engine, and a component that counts the contacts it hears.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace eng::test {

/// Counts the contacts of its object and keeps them in order, as "enter Other".
struct ContactLog : Component, ICollisionHandler2D {
    int enters = 0, stays = 0, exits = 0;
    std::vector<std::string> log;
    std::function<void(Collision2D&)> onEnter;

    void record(const char* kind, Collision2D& c) {
        log.push_back(std::string(kind) + " " + c.gameObject->name());
    }
    void onCollisionEnter2D(Collision2D& c) override {
        ++enters;
        record("enter", c);
        if (onEnter) onEnter(c);
    }
    void onCollisionStay2D(Collision2D&) override { ++stays; }
    void onCollisionExit2D(Collision2D& c) override {
        ++exits;
        record("exit", c);
    }
};

class PhysicsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        physics = engine->addSubsystem(std::make_unique<Physics2D>());
        openEmptyScene();
    }

    /// An object at a world position with a box collider of size (its local units).
    GameObject* box(const std::string& name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent);
        o->transform().setPosition({at.x, at.y, 0.0f});
        o->addComponent<BoxCollider2D>()->size = size;
        return o;
    }
    /// The body a picked-up item gets: dynamic, weightless, placed by the finger.
    static Rigidbody2D* holdBody(GameObject& o) {
        auto* rb = o.addComponent<Rigidbody2D>();
        rb->mass = 0.0f;
        rb->gravityScale = 0.0f;
        rb->freezeAll();
        return rb;
    }
    static Vec2 at(GameObject& o) { return o.transform().position().xy(); }

    Physics2D* physics = nullptr;
};

}  // namespace eng::test
