// Callbacks change the tree from inside the walks that call them: a copy made in onDestroy, an
// item picked up (reparented) while the room is searched, an object destroyed by a contact. Each
// change is made from each walk on a shelf of two items, whose child list has no room to spare.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestSupport.h"

namespace eng::test {
namespace {

enum class Where { OnDestroy, Visit, Contact };

std::map<std::string, int> g_destroyed;

// Counts the onDestroy calls of its object.
struct Tally : Component {
    void onDestroy() override { ++g_destroyed[gameObject().name()]; }
};

// Makes the change of a case from its own callback.
struct Hook : Component, ICollisionHandler2D {
    Where where = Where::Visit;
    std::function<void()> change;
    void onDestroy() override {
        if (where == Where::OnDestroy) change();
    }
    void onCollisionEnter2D(Collision2D&) override {
        if (where == Where::Contact) change();
    }
};

struct Room {
    GameObject *shelf, *a, *b, *loose, *elsewhere;
};

GameObject* tallied(const std::string& name, Transform* parent) {
    GameObject* o = GameObject::create(name, parent);
    o->addComponent<Tally>();
    return o;
}

using Change = std::function<void(Room&)>;
const Change kCreateUnder = [](Room& r) { tallied("New", &r.shelf->transform()); };
const Change kDestroySibling = [](Room& r) { GameObject::destroy(r.b); };
const Change kMoveIn = [](Room& r) { r.loose->transform().setParent(&r.shelf->transform()); };
const Change kMoveSiblingOut = [](Room& r) {
    r.b->transform().setParent(&r.elsewhere->transform());
};

struct Case {
    const char* name;
    Where where;
    Change change;
    const char* subject;  // the object the change is about
    bool lives;
    const char* parent;  // where the subject ends up, when it lives
    int destroys;        // onDestroy calls of the subject
    std::vector<std::string> visited = {};
};

const std::vector<std::string> kWholeShelf = {"Shelf", "A", "B"};

const Case kCases[] = {
    // A child's onDestroy: whatever is under the dying shelf when its children are done dies
    // with it, and destroying is for good.
    {"create in onDestroy", Where::OnDestroy, kCreateUnder, "New", false, nullptr, 0},
    {"destroy in onDestroy", Where::OnDestroy, kDestroySibling, "B", false, nullptr, 1},
    {"move in, in onDestroy", Where::OnDestroy, kMoveIn, "Loose", false, nullptr, 1},
    {"move out, in onDestroy", Where::OnDestroy, kMoveSiblingOut, "B", false, nullptr, 1},
    // A visit reaches the children a parent had when the walk got there and still has.
    {"create in visit", Where::Visit, kCreateUnder, "New", true, "Shelf", 0, kWholeShelf},
    {"destroy in visit", Where::Visit, kDestroySibling, "B", false, nullptr, 1, kWholeShelf},
    {"move in, in visit", Where::Visit, kMoveIn, "Loose", true, "Shelf", 0, kWholeShelf},
    {"move out, in visit",
     Where::Visit,
     kMoveSiblingOut,
     "B",
     true,
     "Elsewhere",
     0,
     {"Shelf", "A"}},
    // A contact handler changes the tree at once (destroy at the end of the frame).
    {"create in contact", Where::Contact, kCreateUnder, "New", true, "Shelf", 0},
    {"destroy in contact", Where::Contact, kDestroySibling, "B", false, nullptr, 1},
    {"move in, in contact", Where::Contact, kMoveIn, "Loose", true, "Shelf", 0},
    {"move out, in contact", Where::Contact, kMoveSiblingOut, "B", true, "Elsewhere", 0},
};

GameObject* findAnywhere(Engine& engine, const std::string& name) {
    GameObject* found = nullptr;
    engine.forEachActiveObject([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

}  // namespace

class TreeWalkTest : public PhysicsFixture {};

TEST_F(TreeWalkTest, ChangesMadeDuringAWalkAreAppliedSafely) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        g_destroyed.clear();
        Room room{};
        room.shelf = tallied("Shelf", nullptr);
        room.a = tallied("A", &room.shelf->transform());
        room.b = tallied("B", &room.shelf->transform());
        room.loose = tallied("Loose", nullptr);
        room.elsewhere = tallied("Elsewhere", nullptr);
        auto* hook = room.a->addComponent<Hook>();
        hook->where = c.where;
        hook->change = [&room, &c] { c.change(room); };

        std::vector<std::string> visited;
        switch (c.where) {
            case Where::OnDestroy:
                GameObject::destroy(room.shelf);
                break;
            case Where::Visit:
                room.shelf->visit([&](GameObject& o) {
                    visited.push_back(o.name());
                    if (&o == room.a) hook->change();
                    return true;
                });
                EXPECT_EQ(visited, c.visited);
                break;
            case Where::Contact:
                room.a->addComponent<BoxCollider2D>();
                room.a->addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
                box("Holder", {0.0f, 0.0f}, {2.0f, 2.0f});
                break;
        }
        frames(2);
        if (c.where == Where::Contact) {
            EXPECT_EQ(room.a->getComponent<Hook>(), hook);
        }

        GameObject* subject = findAnywhere(*engine, c.subject);
        EXPECT_EQ(subject != nullptr, c.lives);
        if (subject && c.lives) {
            ASSERT_NE(subject->transform().parent(), nullptr);
            EXPECT_EQ(subject->transform().parent()->gameObject().name(), c.parent);
        }
        EXPECT_EQ(g_destroyed[c.subject], c.destroys);
        for (auto& [name, count] : g_destroyed) EXPECT_LE(count, 1) << name;

        for (const char* top : {"Shelf", "Loose", "Elsewhere", "Holder"})
            GameObject::destroy(findAnywhere(*engine, top));
        frames(1);
        EXPECT_EQ(engine->scenes().activeScene()->rootObjects().size(), 0u);
    }
}

}  // namespace eng::test
