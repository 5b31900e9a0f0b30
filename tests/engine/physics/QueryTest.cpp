/*
 * Checks the world's point and box queries against three overlapping boxes with known edges, so
 * each expected hit can be worked out by hand. The fixture builds them afresh for every test, and
 * creation order matters because the "all" queries are compared as ordered lists. Later tests
 * switch, move, add and flatten colliders, then ask again.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"

namespace eng::test {

class QueryTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Three overlapping pictures on different layers, as the painting room stacks them.
        back = box("Back", {0.0f, 0.0f}, {4.0f, 4.0f});
        middle = box("Middle", {1.0f, 0.0f}, {4.0f, 4.0f});
        middle->layer = 3;
        // The cases below expect hits on this one, so queries must report triggers as well as
        // solid colliders.
        middle->getComponent<BoxCollider2D>()->isTrigger = true;
        front = box("Front", {2.0f, 0.0f}, {4.0f, 4.0f});
        front->layer = 5;
        // A point is inside this turned square when |x - 2| + |y| is at most 2.83, half its
        // diagonal. So (4, 1.9), with a sum of 3.9, misses it although it lies within its bounding
        // box.
        front->transform().setRotationZ(45.0f);
    }
    // Passes null through, so a case that expects no hit can be compared like the others.
    BoxCollider2D* collider(GameObject* o) {
        return o ? o->getComponent<BoxCollider2D>() : nullptr;
    }
    GameObject *back = nullptr, *middle = nullptr, *front = nullptr;
};

TEST_F(QueryTest, OverlapPointHonoursTheLayerMask) {
    struct Case {
        Vec2 point;
        uint32_t mask;
        GameObject* first;
        std::vector<GameObject*> all;
    };
    const uint32_t all = Physics2D::kAllLayers;
    const Case cases[] = {
        {{1.5f, 0.0f}, all, back, {back, middle, front}},
        {{1.5f, 0.0f}, 1u << 3, middle, {middle}},
        {{1.5f, 0.0f}, (1u << 3) | (1u << 5), middle, {middle, front}},
        {{1.5f, 0.0f}, 1u << 7, nullptr, {}},
        {{-1.9f, 1.9f}, all, back, {back}},
        // Inside the front picture only because it is turned: its corner reaches x = 4.83.
        {{4.7f, 0.0f}, all, front, {front}},
        {{4.0f, 1.9f}, all, nullptr, {}},
        {{0.0f, 2.1f}, all, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << ", " << c.point.y);
        EXPECT_EQ(physics->overlapPoint(c.point, c.mask), collider(c.first));
        std::vector<BoxCollider2D*> expected;
        for (GameObject* o : c.all) expected.push_back(collider(o));
        EXPECT_EQ(physics->overlapPointAll(c.point, c.mask), expected);
    }
}

TEST_F(QueryTest, QueriesSeeChangesMadeThisFrame) {
    // No frame runs before the query, so the switch must take effect at once. Only the back box
    // covers (-1.5, 0): the middle one starts at x = -1, the front one at -0.83.
    collider(back)->setEnabled(false);
    EXPECT_EQ(physics->overlapPoint({-1.5f, 0.0f}), nullptr) << "a switched-off collider is gone";
    collider(back)->setEnabled(true);
    EXPECT_EQ(physics->overlapPoint({-1.5f, 0.0f}), collider(back));

    // Back was switched off and on above, so it now comes after front in the list.
    middle->setActive(false);
    EXPECT_EQ(physics->overlapPointAll({1.5f, 0.0f}),
              (std::vector{collider(front), collider(back)}))
        << "switching back on is entering the world again";
    middle->setActive(true);

    GameObject* added = box("Added", {-10.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(physics->overlapPoint({-10.0f, 0.0f}), collider(added));
    added->transform().setPosition({-20.0f, 0.0f, 0.0f});
    physics->syncTransforms();
    EXPECT_EQ(physics->overlapPoint({-20.0f, 0.0f}), collider(added));
    added->transform().setPosition({-30.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_EQ(physics->overlapPoint({-30.0f, 0.0f}), collider(added));
}

TEST_F(QueryTest, OverlapBoxFindsWhatItTouches) {
    // The width decides: 1.0 reaches x = -1.9, past the back box's edge at -2, while 0.7 stops at
    // -2.05.
    EXPECT_EQ(physics->overlapBox({-2.4f, 0.0f}, {1.0f, 1.0f}), collider(back));
    EXPECT_EQ(physics->overlapBox({-2.4f, 0.0f}, {0.7f, 1.0f}), nullptr);
    EXPECT_EQ(physics->overlapBoxAll({0.0f, 0.0f}, {1.0f, 1.0f}, 30.0f, 1u << 3),
              (std::vector{collider(middle)}));
    // Height 1.95 ends at y = 2.025, just above the back and middle boxes; 2.05 ends at 1.975 and
    // touches both. The front box's bounds overlap either query, but its turned shape does not.
    EXPECT_EQ(physics->overlapBoxAll({0.0f, 3.0f}, {0.5f, 1.95f}).size(), 0u);
    EXPECT_EQ(physics->overlapBoxAll({0.0f, 3.0f}, {0.5f, 2.05f}).size(), 2u);
}

TEST_F(QueryTest, CollidersWithoutAreaAndOddLayersDoNotBreakQueries) {
    box("Flat", {-10.0f, 0.0f}, {0.0f, 2.0f});
    GameObject* shrunk = box("Shrunk", {-12.0f, 0.0f}, {2.0f, 2.0f});
    shrunk->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    GameObject* odd = box("Odd", {-14.0f, 0.0f}, {2.0f, 2.0f});
    odd->layer = 40;
    frames(2);
    EXPECT_EQ(physics->overlapPoint({-9.99f, 0.5f}), nullptr);
    EXPECT_EQ(physics->overlapPoint({-12.5f, 0.0f}), nullptr);
    EXPECT_EQ(physics->overlapPoint({-14.0f, 0.0f}), nullptr) << "no mask bit names layer 40";
    // A collider that had no area must come back once its scale does.
    shrunk->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    frames(1);
    EXPECT_EQ(physics->overlapPoint({-12.5f, 0.0f}), collider(shrunk));
}

}  // namespace eng::test
