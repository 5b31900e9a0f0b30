/*
 * Checks which enter, stay and exit calls the two sides of an overlapping pair receive, and when.
 * The tests place boxes so that they overlap or not, give one a body, run frames and compare the
 * counts and names kept by the ContactLog components. A pair reports while one side has a body
 * that is not static. Enter and stay come from physics steps, one per frame here, while an exit
 * can also come straight from switching a collider off or destroying it. bodyCount() includes
 * colliders without a Rigidbody2D, so a plain box counts as one.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"

namespace eng::test {

class ContactTest : public PhysicsFixture {};

// The pick-up of a shelf item: the finger places the item, the holder only senses it.
TEST_F(ContactTest, HeldItemOverTriggerHolderEntersStaysAndExits) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> giveBody;
    };
    const Case cases[] = {
        {"dynamic with frozen position", [](GameObject& o) { holdBody(o); }},
        {"kinematic",
         [](GameObject& o) {
             o.addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
        holder->getComponent<BoxCollider2D>()->isTrigger = true;
        auto* holderLog = holder->addComponent<ContactLog>();
        // Half-sizes add up to 1 + 0.5, so the pair touches while the centres are less than 1.5
        // apart on x: 5 and 3 are clear, 0.5 and 1.2 overlap.
        GameObject* item = box("Item", {5.0f, 0.0f}, {1.0f, 1.0f});
        auto* itemLog = item->addComponent<ContactLog>();
        c.giveBody(*item);

        frames(3);
        EXPECT_EQ(holderLog->enters + holderLog->stays + holderLog->exits, 0);

        item->transform().setPosition({0.5f, 0.2f, 0.0f});  // between steps, as a drag does
        frames(1);
        EXPECT_EQ(holderLog->enters, 1);
        EXPECT_EQ(itemLog->enters, 1);
        EXPECT_EQ(holderLog->stays, 0) << "the step that enters is not also a stay";
        frames(4);
        EXPECT_EQ(holderLog->stays, 4);
        EXPECT_EQ(itemLog->stays, 4);
        EXPECT_EQ(at(*item), (Vec2{0.5f, 0.2f})) << "a held item stays where the finger put it";

        item->transform().setPosition({1.2f, 0.0f, 0.0f});  // still overlapping the edge
        frames(1);
        EXPECT_EQ(holderLog->exits, 0);
        item->transform().setPosition({3.0f, 0.0f, 0.0f});
        frames(1);
        EXPECT_EQ(holderLog->log, (std::vector<std::string>{"enter Item", "exit Item"}));
        EXPECT_EQ(itemLog->log, (std::vector<std::string>{"enter Holder", "exit Holder"}));
        // Four stays before the move plus one for the step at 1.2; the step that finds the pair
        // apart sends the exit and no stay.
        EXPECT_EQ(holderLog->stays, 5);
        frames(2);
        EXPECT_EQ(holderLog->stays, 5);
        GameObject::destroy(holder);
        GameObject::destroy(item);
        frames(1);
    }
}

// A collider is placed where its object is, whoever moved it: the object, or a parent above.
TEST_F(ContactTest, CollidersFollowMovesOfTheirParents) {
    GameObject* shelf = GameObject::create("Shelf");
    GameObject* holder = box("Holder", {5.0f, 0.0f}, {1.0f, 1.0f}, &shelf->transform());
    auto* holderLog = holder->addComponent<ContactLog>();
    GameObject* item = box("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    holdBody(*item);
    frames(2);
    EXPECT_EQ(holderLog->enters, 0);
    // Just the parent moves: the holder goes from world x = 5 to 0, right over the item, without
    // any call on the holder itself.
    shelf->transform().setLocalPosition({-5.0f, 0.0f, 0.0f});
    frames(1);
    EXPECT_EQ(holderLog->log, (std::vector<std::string>{"enter Item"}));
    // Scaling works about the shelf at x = -5, so the holder's offset of 5 shrinks to 0.5: it ends
    // at -4.5, far left of the item's edge at -0.5.
    shelf->transform().setLocalScale({0.1f, 0.1f, 1.0f});  // the holder shrinks away from it
    frames(1);
    EXPECT_EQ(holderLog->log, (std::vector<std::string>{"enter Item", "exit Item"}));
}

TEST_F(ContactTest, CollisionNamesTheOtherSideAndTheOwnCollider) {
    GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject* item = box("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* itemBody = holdBody(*item);
    std::vector<Collision2D> seen;
    // Copies each Collision2D, because the checks run after the dispatch is over; the objects its
    // pointers lead to stay alive until then.
    auto keep = [&](Collision2D& c) { seen.push_back(c); };
    holder->addComponent<ContactLog>()->onEnter = keep;
    item->addComponent<ContactLog>()->onEnter = keep;
    frames(1);
    ASSERT_EQ(seen.size(), 2u);
    for (const Collision2D& c : seen) {
        bool holderSide = c.ownCollider == holder->getComponent<BoxCollider2D>();
        GameObject* other = holderSide ? item : holder;
        EXPECT_EQ(c.gameObject, other);
        EXPECT_EQ(c.collider, other->getComponent<BoxCollider2D>());
        // rigidbody belongs to the other side, so the item is given null: the holder has no body.
        EXPECT_EQ(c.rigidbody, holderSide ? itemBody : nullptr);
    }
}

TEST_F(ContactTest, PairsWithoutAMovingBodyReportNothing) {
    struct Case {
        const char* name;
        RigidbodyType2D* bodyOnA;  // null: no body
    };
    // The case table holds a pointer to this variable, so it has to outlive the loop.
    RigidbodyType2D staticType = RigidbodyType2D::Static;
    const Case cases[] = {{"two colliders without bodies", nullptr},
                          {"a static body and a collider", &staticType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = box("A", {0.0f, 0.0f}, {2.0f, 2.0f});
        GameObject* b = box("B", {4.0f, 0.0f}, {2.0f, 2.0f});
        b->getComponent<BoxCollider2D>()->isTrigger = true;
        if (c.bodyOnA) a->addComponent<Rigidbody2D>()->bodyType = *c.bodyOnA;
        auto* logA = a->addComponent<ContactLog>();
        auto* logB = b->addComponent<ContactLog>();
        frames(2);
        b->transform().setPosition({0.5f, 0.0f, 0.0f});
        frames(3);
        a->transform().setPosition({-6.0f, 0.0f, 0.0f});
        frames(2);
        EXPECT_EQ(logA->enters + logA->stays + logA->exits, 0);
        EXPECT_EQ(logB->enters + logB->stays + logB->exits, 0);
        // By now a is at x = -6, so b, moved to 0.5, is the one collider that can answer here.
        EXPECT_EQ(physics->overlapPoint({0.5f, 0.0f}), b->getComponent<BoxCollider2D>())
            << "static colliders still answer queries where the game moved them";
        GameObject::destroy(a);
        GameObject::destroy(b);
        frames(1);
    }
}

TEST_F(ContactTest, LeavingTheWorldSendsExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject& item)> leave;
        bool itemHearsExit;  // the item's own handler is still enabled and active
    };
    // With the collider switched off or destroyed, the item's log is still active and hears its
    // own exit; deactivating the object silences that log as well, so just the holder is told.
    const Case cases[] = {
        {"collider switched off",
         [](GameObject& o) { o.getComponent<BoxCollider2D>()->setEnabled(false); }, true},
        {"collider destroyed",
         [](GameObject& o) { GameObject::destroy(o.getComponent<BoxCollider2D>()); }, true},
        {"object deactivated", [](GameObject& o) { o.setActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
        auto* holderLog = holder->addComponent<ContactLog>();
        GameObject* item = box("Item", {0.3f, 0.0f}, {1.0f, 1.0f});
        holdBody(*item);
        auto* itemLog = item->addComponent<ContactLog>();
        frames(2);
        ASSERT_EQ(holderLog->enters, 1);
        c.leave(*item);
        // No frame has run since leave(), so the exit must have been sent from inside that call.
        EXPECT_EQ(holderLog->exits, 1) << "exit comes when the collider leaves, not a step later";
        EXPECT_EQ(itemLog->exits, c.itemHearsExit ? 1 : 0);
        frames(3);
        EXPECT_EQ(holderLog->exits, 1);
        // The one stay is from the second of the two frames before leaving; the first sent the
        // enter.
        EXPECT_EQ(holderLog->stays, 1);
        GameObject::destroy(holder);
        GameObject::destroy(item);
        frames(1);
    }
}

TEST_F(ContactTest, DestroyingATouchingObjectSendsExitBeforeItGoes) {
    GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
    auto* holderLog = holder->addComponent<ContactLog>();
    GameObject* item = box("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    holdBody(*item);
    frames(2);
    GameObject::destroy(item);
    EXPECT_EQ(holderLog->exits, 0) << "the item lives until the end of the frame";
    frames(1);
    // The exit still carries the item's name, so it has to go out before the object is gone.
    EXPECT_EQ(holderLog->log, (std::vector<std::string>{"enter Item", "exit Item"}));
    frames(2);
    EXPECT_EQ(holderLog->exits, 1);
    EXPECT_EQ(physics->bodyCount(), 1);
}

// The release of a held item: the body goes and the item is a plain collider again.
TEST_F(ContactTest, BodiesComeAndGoCheaplyEvenWithinOneFrame) {
    GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
    holder->getComponent<BoxCollider2D>()->isTrigger = true;
    auto* holderLog = holder->addComponent<ContactLog>();
    GameObject* item = box("Item", {0.5f, 0.0f}, {1.0f, 1.0f});
    frames(2);
    EXPECT_EQ(physics->bodyCount(), 2);

    GameObject::destroy(holdBody(*item));
    frames(2);
    EXPECT_EQ(holderLog->enters, 0) << "a body added and removed in one frame never took part";
    EXPECT_EQ(item->getComponent<Rigidbody2D>(), nullptr);

    // The first body is already marked for destruction when the second arrives. The collider has
    // to end up on the second and not be lost along with the first.
    auto* first = holdBody(*item);
    GameObject::destroy(first);
    Rigidbody2D* kept = holdBody(*item);
    frames(1);
    EXPECT_EQ(holderLog->enters, 1) << "the body added later takes over the item's collider";
    EXPECT_EQ(physics->bodyCount(), 2) << "the collider moved onto the body; no second body";

    // The two boxes still overlap here; losing the body is what ends the contact, since a pair
    // without a moving body reports nothing.
    GameObject::destroy(kept);
    frames(1);
    EXPECT_EQ(holderLog->exits, 1) << "without its body the item is fixed like the holder";
    frames(2);
    EXPECT_EQ(holderLog->enters, 1);
    EXPECT_EQ(physics->bodyCount(), 2);
}

TEST_F(ContactTest, HandlersMayDestroyAndSwitchOffDuringDispatch) {
    // Wide enough to reach both items, at x = -1 and x = 1, in the same step, while the items do
    // not touch each other.
    GameObject* holder = box("Holder", {0.0f, 0.0f}, {4.0f, 2.0f});
    auto* holderLog = holder->addComponent<ContactLog>();
    GameObject* first = box("First", {-1.0f, 0.0f}, {1.0f, 1.0f});
    GameObject* second = box("Second", {1.0f, 0.0f}, {1.0f, 1.0f});
    for (GameObject* o : {first, second}) {
        holdBody(*o);
        o->addComponent<ContactLog>();
    }
    // The first contact heard destroys that item and switches the other's collider off.
    std::string destroyed;
    holderLog->onEnter = [&](Collision2D& c) {
        // One enter is expected. The guard keeps an unwanted second one from destroying the other
        // item too, and the log check below would show it.
        if (holderLog->enters > 1) return;
        destroyed = c.gameObject->name();
        GameObject::destroy(c.gameObject);
        GameObject* other = c.gameObject == first ? second : first;
        other->getComponent<BoxCollider2D>()->setEnabled(false);
        GameObject::destroy(other->getComponent<Rigidbody2D>());
    };
    frames(1);
    // The switched-off collider's pending enter is dropped, so it is owed no exit; the
    // destroyed item leaves at the end of the frame.
    EXPECT_EQ(holderLog->log,
              (std::vector<std::string>{"enter " + destroyed, "exit " + destroyed}));
    frames(3);
    EXPECT_EQ(holderLog->log.size(), 2u);
    EXPECT_EQ(holderLog->stays, 0);
    EXPECT_EQ(physics->bodyCount(), 1) << "the other item has neither collider nor body left";
}

TEST_F(ContactTest, TimeScaleZeroStopsStepsAndContacts) {
    GameObject* floor = box("Floor", {0.0f, -5.0f}, {10.0f, 1.0f});
    auto* floorLog = floor->addComponent<ContactLog>();
    GameObject* ball = box("Ball", {0.0f, 0.0f}, {1.0f, 1.0f});
    ball->addComponent<Rigidbody2D>();
    frames(10);
    Vec2 falling = at(*ball);
    EXPECT_LT(falling.y, -0.1f);
    engine->time().setTimeScale(0.0f);
    // 120 frames would be 2 s, while the 4 units down to the floor take about 0.9 s, so a ball
    // that still moved would have landed.
    frames(120);
    EXPECT_EQ(at(*ball), falling);
    EXPECT_EQ(floorLog->enters, 0);
    engine->time().setTimeScale(1.0f);
    frames(120);
    EXPECT_EQ(floorLog->enters, 1);
    EXPECT_NEAR(at(*ball).y, -4.0f, 0.05f) << "it came to rest on the floor";
    int stays = floorLog->stays;
    engine->time().setTimeScale(0.0f);
    frames(30);
    EXPECT_EQ(floorLog->stays, stays) << "no steps, no stays";
}

TEST_F(ContactTest, TouchingPairsSurviveResizesAndBodyChanges) {
    GameObject* holder = box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
    holder->getComponent<BoxCollider2D>()->isTrigger = true;
    auto* log = holder->addComponent<ContactLog>();
    GameObject* item = box("Item", {0.5f, 0.0f}, {1.0f, 1.0f});
    frames(2);
    auto* rb = item->addComponent<Rigidbody2D>();
    // Without gravity the item stays over the holder, so nothing but the changes below could end
    // the contact.
    rb->gravityScale = 0.0f;
    frames(1);
    EXPECT_EQ(log->enters, 1) << "a free body added over the holder enters in the next step";

    // Each change rebuilds the item's collider or body inside the physics.
    const std::function<void()> changes[] = {
        [&] {
            item->transform().setLocalScale({1.5f, 1.5f, 1.0f});
        },
        [&] {
            item->getComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        },
        [&] {
            holder->transform().setLocalScale({1.5f, 1.5f, 1.0f});
        },
        [&] { rb->bodyType = RigidbodyType2D::Kinematic; },
        [&] { rb->bodyType = RigidbodyType2D::Dynamic; },
        [&] { rb->freezeAll(); },
    };
    // Each change gets a frame of its own, so six changes give six stays. The overlap is kept
    // throughout: at its smallest the item has a half-size of 0.25 * 1.5 = 0.375 and sits at x =
    // 0.5, inside a holder that reaches to 1.
    for (const auto& change : changes) {
        change();
        frames(1);
    }
    // A second enter or an exit would mean that a rebuilt collider or body had forgotten the pair
    // it was touching.
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 0);
    EXPECT_EQ(log->stays, 6);
}

}  // namespace eng::test
