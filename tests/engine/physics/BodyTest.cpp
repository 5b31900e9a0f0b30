/*
 * Drives rigid bodies through whole engine frames and checks where they end up and how fast they
 * move when they fall, bounce, are pushed, frozen or moved by the game. Scenes are built from
 * box() objects, placed in world units but sized in the units of their parent, with a body added
 * where something has to move. Results are read after frames() or seconds(), because forces and
 * velocities take effect in physics steps of 1/60 s. Expected values come from the free-fall and
 * impulse formulas with a gravity of 9.81.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/render/Canvas.h"

namespace eng::test {

class BodyTest : public PhysicsFixture {
  protected:
    /// Drops a 1 x 1 box from height onto a floor whose top is at y = 0; returns the highest
    /// point its bottom reaches after the first bounce.
    float bounceHeight(float bounciness, float height) {
        GameObject* floor = box("Floor", {0.0f, -0.5f}, {20.0f, 1.0f});
        floor->getComponent<BoxCollider2D>()->material = PhysicsMaterial2D{0.4f, bounciness};
        // The centre sits half a box above the drop height, so the bottom starts at height; with 3
        // the centre is at 3.5.
        GameObject* monster = box("Monster", {0.0f, height + 0.5f}, {1.0f, 1.0f});
        auto* rb = monster->addComponent<Rigidbody2D>();
        // A tilted box would make "centre minus 0.5" a wrong measure of its bottom.
        rb->freezeRotation = true;
        rb->material = PhysicsMaterial2D{0.4f, bounciness};
        auto* log = monster->addComponent<ContactLog>();
        while (log->enters == 0 && engine->time().frameCount() < 600) frames(1);
        float peak = -1.0f;
        // 90 frames are 1.5 s, enough for the whole hop: leaving at about 6.1 units/s after a 3
        // unit drop, the box is back down in about 1.25 s.
        for (int i = 0; i < 90; ++i) {
            frames(1);
            peak = std::max(peak, at(*monster).y - 0.5f);
        }
        GameObject::destroy(floor);
        GameObject::destroy(monster);
        // Destruction takes effect at the end of a frame; without this one a second call would
        // start with the old floor still there.
        frames(1);
        return peak;
    }
};

TEST_F(BodyTest, BouncyBodiesBounceBackUpAndDullOnesStay) {
    const float height = 3.0f;
    float lively = bounceHeight(0.8f, height);
    // 0.8 of the speed is 0.64 of the height, less what the steps lose.
    EXPECT_GT(lively, 0.5f * height);
    // The ideal is 0.64 * 3 = 1.92, inside the accepted range of 1.5 to 2.1.
    EXPECT_LT(lively, 0.7f * height);
    EXPECT_LT(bounceHeight(0.0f, height), 0.05f);
}

TEST_F(BodyTest, FreeBodiesFallAndWriteBackThroughACanvas) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* item = box("Item", {0.0f, 0.0f}, {150.0f, 150.0f}, &canvas->transform());
    item->addComponent<Rigidbody2D>();
    seconds(0.5f);
    // Half a second of free fall is about 1.2 world units, 90 canvas units.
    EXPECT_NEAR(item->transform().position().y, -0.5f * 9.81f * 0.25f, 0.05f);
    // One world unit is 75 canvas units here, so a fall of 1.226 becomes about 92; the tolerance
    // of 4 is the 0.05 above times 75, rounded up.
    EXPECT_NEAR(item->transform().localPosition().y, -75.0f * 0.5f * 9.81f * 0.25f, 4.0f);
}

TEST_F(BodyTest, CanvasCollidersAreScaledAndFollowScaleChanges) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* spot = box("Spot", {0.0f, 0.0f}, {150.0f, 150.0f}, &canvas->transform());
    EXPECT_NE(physics->overlapPoint({0.98f, 0.98f}), nullptr)
        << "150 canvas units are 2 world units";
    EXPECT_EQ(physics->overlapPoint({1.02f, 0.0f}), nullptr);

    spot->transform().setLocalScale({2.0f, 0.5f, 1.0f});
    frames(1);
    // Half-sizes of 1 x 1 have become 2 x 0.5, so 1.98 is just inside on x and 0.52 just outside
    // on y.
    EXPECT_NE(physics->overlapPoint({1.98f, 0.0f}), nullptr);
    EXPECT_EQ(physics->overlapPoint({0.0f, 0.52f}), nullptr);

    // A held item under the canvas meets the scaled spot by its scaled size too.
    auto* log = spot->addComponent<ContactLog>();
    GameObject* item = box("Item", {3.2f, 0.0f}, {150.0f, 150.0f}, &canvas->transform());
    holdBody(*item);
    frames(1);
    EXPECT_EQ(log->enters, 0) << "2 + 1 world units of half-sizes leave a gap at 3.2";
    item->transform().setPosition({2.9f, 0.0f, 0.0f});
    frames(1);
    EXPECT_EQ(log->enters, 1);
}

TEST_F(BodyTest, TriggersLetBodiesThroughAndSolidCollidersHoldThem) {
    GameObject* shelf = box("Shelf", {0.0f, -1.0f}, {6.0f, 0.5f});
    shelf->getComponent<BoxCollider2D>()->isTrigger = true;
    auto* shelfLog = shelf->addComponent<ContactLog>();
    GameObject* floor = box("Floor", {0.0f, -4.0f}, {6.0f, 0.5f});
    GameObject* toy = box("Toy", {0.0f, 0.0f}, {1.0f, 1.0f});
    toy->addComponent<Rigidbody2D>();
    seconds(2.0f);
    EXPECT_EQ(shelfLog->enters, 1);
    EXPECT_EQ(shelfLog->exits, 1) << "it fell through the trigger";
    EXPECT_NEAR(at(*toy).y, -4.0f + 0.25f + 0.5f, 0.05f) << "and came to rest on the floor";

    // Turning the trigger solid, and the floor into a trigger, changes that at once.
    shelf->getComponent<BoxCollider2D>()->isTrigger = false;
    // With the floor letting it through, a toy that missed the shelf would fall far below the
    // expected -0.25 instead of stopping somewhere near it.
    floor->getComponent<BoxCollider2D>()->isTrigger = true;
    toy->transform().setPosition({0.0f, 0.0f, 0.0f});
    toy->getComponent<Rigidbody2D>()->setVelocity({});
    seconds(2.0f);
    EXPECT_NEAR(at(*toy).y, -1.0f + 0.25f + 0.5f, 0.05f);
}

TEST_F(BodyTest, FrozenAxesAndMovedFreeBodies) {
    GameObject* slider = box("Slider", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* rb = slider->addComponent<Rigidbody2D>();
    rb->freezePositionY = true;
    rb->setVelocity({2.0f, 5.0f});
    seconds(1.0f);
    EXPECT_NEAR(at(*slider).x, 2.0f, 0.05f);
    EXPECT_EQ(at(*slider).y, 0.0f) << "a frozen axis neither falls nor takes velocity";

    // The game may move a free body; it carries on from there.
    GameObject* ball = box("Ball", {5.0f, 0.0f}, {1.0f, 1.0f});
    auto* ballBody = ball->addComponent<Rigidbody2D>();
    frames(30);
    ball->transform().setPosition({5.0f, 10.0f, 0.0f});
    frames(1);
    // Half a second of falling leaves about 4.9 units/s, so the one frame costs about 0.085 and y
    // ends near 9.915.
    EXPECT_GT(at(*ball).y, 9.9f);
    EXPECT_LT(ballBody->velocity().y, -4.0f) << "moving it kept its speed";
}

TEST_F(BodyTest, ForcesImpulsesAndMassBeforeAndAfterTheBodyExists) {
    struct Case {
        const char* name;
        ForceMode2D mode;
        float mass;
        int framesBefore;  // frames the body existed before the push
        float expectedSpeed;
    };
    // An impulse changes speed by impulse / mass: 6 / 2 = 3 and 6 / 0.5 = 12. A force also needs
    // time: 6 / 1 over one step of 1/60 s gives 0.1. With 0 frames before it, the push has to be
    // kept until the first step runs.
    const Case cases[] = {
        {"impulse on a fresh body", ForceMode2D::Impulse, 2.0f, 0, 3.0f},
        {"impulse on a running body", ForceMode2D::Impulse, 0.5f, 2, 12.0f},
        {"force over one step", ForceMode2D::Force, 1.0f, 2, 6.0f / 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = box("Puck", {0.0f, 0.0f}, {1.0f, 1.0f});
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->gravityScale = 0.0f;
        rb->mass = c.mass;
        frames(c.framesBefore);
        rb->addForce({6.0f, 0.0f}, c.mode);
        frames(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f);
        GameObject::destroy(o);
        frames(1);
    }
}

TEST_F(BodyTest, KinematicBodiesMoveByVelocityAndPushDynamicOnes) {
    GameObject* paddle = box("Paddle", {-3.0f, 0.0f}, {1.0f, 3.0f});
    auto* paddleBody = paddle->addComponent<Rigidbody2D>();
    paddleBody->bodyType = RigidbodyType2D::Kinematic;
    paddleBody->setVelocity({3.0f, 0.0f});
    GameObject* puck = box("Puck", {0.0f, 0.0f}, {1.0f, 1.0f});
    puck->addComponent<Rigidbody2D>()->gravityScale = 0.0f;
    seconds(1.0f);
    EXPECT_NEAR(at(*paddle).x, 0.0f, 0.06f) << "kinematic bodies keep their speed";
    // The paddle's right edge ends near 0.5, so the puck's centre has to be at about 1 or beyond.
    EXPECT_GT(at(*puck).x, 0.9f) << "and push what is in the way";
}

TEST_F(BodyTest, MaterialChangesReachContactsAlreadyMade) {
    // A monster resting on the floor gets lively once the game raises its bounciness.
    GameObject* floor = box("Floor", {0.0f, -0.5f}, {20.0f, 1.0f});
    GameObject* monster = box("Monster", {0.0f, 0.5f}, {1.0f, 1.0f});
    auto* rb = monster->addComponent<Rigidbody2D>();
    rb->freezeRotation = true;
    rb->material = PhysicsMaterial2D{0.1f, 0.0f};
    frames(30);
    auto* collider = monster->getComponent<BoxCollider2D>();
    PhysicsMaterial2D material = collider->effectiveMaterial();
    EXPECT_EQ(material.friction, 0.1f) << "the body's material until the collider has one";
    material.bounciness = 1.0f;
    // From here the collider's own material takes over from the body's, while the box is still
    // resting on the floor from the 30 frames before.
    collider->material = material;
    floor->getComponent<BoxCollider2D>()->material = PhysicsMaterial2D{0.4f, 1.0f};
    rb->setVelocity({0.0f, -5.0f});
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        peak = std::max(peak, at(*monster).y);
    }
    // Thrown down at 5 and sent back in full, it can climb 25 / 19.62 = 1.27 above its resting
    // centre of 0.5; passing 1.0 proves a bounce and leaves room for losses.
    EXPECT_GT(peak, 1.0f);
}

}  // namespace eng::test
