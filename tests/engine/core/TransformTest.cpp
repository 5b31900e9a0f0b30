/*
 * Checks how objects hang together in the tree: conversion between local and world space,
 * reparenting, sibling order and the active state inherited from parents. The tests build small
 * hierarchies in an empty scene, change a link or a value, and compare the outcome with numbers
 * worked out by hand. They step no frames themselves, so a result must be right as soon as the
 * call returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/EngineFixture.h"

namespace eng::test {

class TransformTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        openEmptyScene();
    }
};

// Compares axis by axis with a small tolerance, since rotations and scales leave rounding errors
// in floats.
static void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldAndLocalConvertBothWaysThroughScaleAndRotation) {
    auto* canvas = GameObject::create("Canvas");
    // At this scale 75 canvas units are one world unit, so 150 become x = 2 and 75 become y = 1.
    canvas->transform().setLocalScale({1.0f / 75.0f, 1.0f / 75.0f, 1.0f});
    auto* panel = GameObject::create("Panel", &canvas->transform());
    panel->transform().setLocalPosition({150.0f, 0.0f, 0.0f});
    panel->transform().setLocalRotationZ(90.0f);
    auto* item = GameObject::create("Item", &panel->transform());
    item->transform().setLocalPosition({75.0f, 0.0f, 0.0f});

    // 150 canvas units right, then 75 along the rotated x axis, which points up.
    expectNear(item->transform().position(), {2.0f, 1.0f, 0.0f});
    expectNear(panel->transform().inverseTransformPoint({2.0f, 1.0f, 0.0f}), {75.0f, 0.0f, 0.0f});

    // Takes a world position; the local one is worked out through the scaled and turned parents,
    // and the rotation must stay as it was.
    item->transform().setPosition({0.0f, 0.0f, 0.0f});
    expectNear(item->transform().position(), {0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(item->transform().rotationZ(), 90.0f, 1e-4f);
}

TEST_F(TransformTest, ReparentKeepsWorldPlaceUnlessAskedNot) {
    auto* a = GameObject::create("A");
    a->transform().setLocalPosition({1.0f, 2.0f, 0.0f});
    a->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    a->transform().setLocalRotationZ(30.0f);
    auto* b = GameObject::create("B");
    b->transform().setLocalPosition({-3.0f, 0.5f, 0.0f});
    auto* item = GameObject::create("Item", &a->transform());
    item->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    // About (2.73, 3, 0): the local step of 1, doubled by the scale and turned by 30 degrees,
    // added to (1, 2).
    Vec3 before = item->transform().position();

    // By default the local values are recomputed so that nothing moves in the world. As B has no
    // scale or turn, the item itself takes on the 2 and the 30 degrees.
    item->transform().setParent(&b->transform());
    expectNear(item->transform().position(), before);
    EXPECT_NEAR(item->transform().rotationZ(), 30.0f, 1e-4f);
    expectNear(item->transform().lossyScale(), {2.0f, 2.0f, 1.0f});

    // With false the local values are kept: the offset from B, about (5.73, 2.5, 0), now counts
    // from A.
    item->transform().setParent(&a->transform(), false);
    expectNear(item->transform().localPosition(), b->transform().inverseTransformPoint(before));
    EXPECT_EQ(item->transform().parent(), &a->transform());
    EXPECT_EQ(item->transform().siblingIndex(), 0);
}

// World places are kept between changes: each change here or above shows in the next read.
TEST_F(TransformTest, WorldPlaceFollowsEveryChangeAboveIt) {
    auto* room = GameObject::create("Room");
    auto* shelf = GameObject::create("Shelf", &room->transform());
    auto* other = GameObject::create("Other");
    other->transform().setLocalPosition({0.0f, -4.0f, 0.0f});
    auto* item = GameObject::create("Item", &shelf->transform());
    item->transform().setLocalPosition({1.0f, 0.0f, 1.0f});
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec3 position;
        float rotation;
    };
    // The changes add up from case to case. After the room moves, the item is at x = 2 + 1 = 3;
    // the turn swings its offset up to give (2, 1, 1); doubling the room gives (2, 2, 2), since
    // the room's own position isn't scaled.
    const Case cases[] = {
        {"room moves",
         [&] {
             room->transform().setLocalPosition({2.0f, 0.0f, 0.0f});
         },
         {3.0f, 0.0f, 1.0f},
         0.0f},
        {"shelf turns",
         [&] { shelf->transform().setLocalRotationZ(90.0f); },
         {2.0f, 1.0f, 1.0f},
         90.0f},
        {"room grows",
         [&] {
             room->transform().setLocalScale({2.0f, 2.0f, 2.0f});
         },
         {2.0f, 2.0f, 2.0f},
         90.0f},
        {"item moves",
         [&] {
             item->transform().setPosition({0.0f, 0.0f, 0.0f});
         },
         {0.0f, 0.0f, 0.0f},
         90.0f},
        {"shelf moves to other, place kept",
         [&] { shelf->transform().setParent(&other->transform()); },
         {0.0f, 0.0f, 0.0f},
         90.0f},
        {"other moves",
         [&] {
             other->transform().setLocalPosition({0.0f, -3.0f, 0.0f});
         },
         {0.0f, 1.0f, 0.0f},
         90.0f},
        {"item to the room, placed anew",
         [&] {
             // The 90 degrees came from the shelf, so they go when the parent changes; the new
             // place is 2 + 2 * 1 = 4.
             item->transform().setParent(&room->transform(), false);
             item->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
         },
         {4.0f, 0.0f, 0.0f},
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->transform().position();  // read, as the physics does before it compares
        uint32_t version = item->transform().worldVersion();
        c.change();
        // The version must change even where the position doesn't, as when the shelf moves to the
        // other parent.
        EXPECT_NE(item->transform().worldVersion(), version);
        expectNear(item->transform().position(), c.position);
        EXPECT_NEAR(item->transform().rotationZ(), c.rotation, 1e-4f);
        expectNear(item->transform().transformPoint({0.0f, 0.0f, 0.0f}), c.position);
    }
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    auto* p = GameObject::create("P");
    auto* a = GameObject::create("a", &p->transform());
    auto* b = GameObject::create("b", &p->transform());
    auto* c = GameObject::create("c", &p->transform());
    // Gives b, c, a; moving c to the front below gives c, b, a.
    a->transform().setAsLastSibling();
    EXPECT_EQ(p->transform().child(0)->gameObject().name(), "b");
    EXPECT_EQ(a->transform().siblingIndex(), 2);
    c->transform().setSiblingIndex(0);
    EXPECT_EQ(p->transform().child(0), &c->transform());
    EXPECT_EQ(p->transform().find("b"), &b->transform());
    EXPECT_EQ(b->transform().siblingIndex(), 1);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsParents) {
    auto* p = GameObject::create("P");
    auto* c = GameObject::create("C", &p->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    p->setActive(false);
    // The child's own flag is untouched; the inherited state is what changes, and it returns with
    // the parent.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    p->setActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(TransformTest, CannotMoveUnderOwnChild) {
    auto* p = GameObject::create("P");
    auto* c = GameObject::create("C", &p->transform());
    // This would close a loop in the tree, so the call leaves both parents as they were.
    p->transform().setParent(&c->transform());
    EXPECT_EQ(c->transform().parent(), &p->transform());
    EXPECT_EQ(p->transform().parent(), nullptr);
}

}  // namespace eng::test
