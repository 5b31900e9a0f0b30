/*
 * Checks when the engine calls components, builds and tears down objects, and swaps scenes.
 * Components and subsystems defined in the tests write down the calls they get, frames are stepped
 * by hand through the fixture, and the record is compared with an exact expected order. Much of
 * what is tested is deferral: loads and destroys are requests that take effect in a later step, so
 * the number of frames run between request and check matters. Two tests stand apart, one for
 * random draws and one for scaled time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace eng::test {

// Written by all Recorder instances in call order. It outlives a test, so the fixture empties it
// before the next one.
std::vector<std::string> g_log;

// Appends its tag and the callback's name, such as "p.awake", so that one list shows the order
// across several objects.
struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void awake() override { g_log.push_back(tag + ".awake"); }
    void onEnable() override { g_log.push_back(tag + ".enable"); }
    void start() override { g_log.push_back(tag + ".start"); }
    void update() override { g_log.push_back(tag + ".update"); }
    void lateUpdate() override { g_log.push_back(tag + ".late"); }
    void onDisable() override { g_log.push_back(tag + ".disable"); }
    void onDestroy() override { g_log.push_back(tag + ".destroy"); }
};

class LifecycleTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
    }
};

TEST_F(LifecycleTest, SceneActivationRunsCallbacksInWrittenOrder) {
    // The builder is stored here and run by the load, so nothing is created yet.
    engine->scenes().registerScene("Room", [](Scene&) {
        auto* parent = GameObject::create("Parent");
        parent->addComponent<Recorder>("p");
        GameObject::create("Child", &parent->transform())->addComponent<Recorder>("c");
    });
    engine->scenes().loadScene("Room");
    EXPECT_TRUE(g_log.empty()) << "loads are applied between frames";
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.awake", "p.enable", "c.awake", "c.enable"}));
    g_log.clear();
    // Awake and enable came with the activation; start waits for the next frame, where it runs for
    // both objects before the first update.
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.start", "c.start", "p.update", "c.update",
                                               "p.late", "c.late"}));
    g_log.clear();
    GameObject::destroy(engine->scenes().activeScene()->find("Parent"));
    EXPECT_TRUE(g_log.empty()) << "destroy waits for the end of the frame";
    // The dying objects still get this frame's updates. Disabling then goes parent first,
    // destroying goes child first.
    frames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"p.update", "c.update", "p.late", "c.late", "p.disable",
                                        "c.disable", "c.destroy", "p.destroy"}));
}

// Updates go in the order of the tree as it is when the frame begins, through sibling moves,
// reparenting, switching off and hiding; a component without per-frame work sits among them.
TEST_F(LifecycleTest, UpdatesFollowTheTreeAsItIsReordered) {
    struct Still : Component {};
    openEmptyScene();
    auto* shelf = GameObject::create("Shelf");
    for (const char* tag : {"a", "b", "c"}) {
        auto* item = GameObject::create(tag, &shelf->transform());
        item->addComponent<Still>();
        item->addComponent<Recorder>(tag);
    }
    auto* box = GameObject::create("Box");
    box->addComponent<Recorder>("box");
    frames(1);
    // Keeps the update lines and cuts them at the dot, so "box.update" becomes "box".
    auto updates = [] {
        std::vector<std::string> out;
        for (auto& line : g_log)
            if (line.ends_with(".update")) out.push_back(line.substr(0, line.find('.')));
        return out;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> order;
    };
    // The cases build on each other: a change starts from the tree the one before left, so
    // reordering them needs new expected lists.
    const Case cases[] = {
        {"as made", [] {}, {"a", "b", "c", "box"}},
        {"c first",
         [&] { shelf->transform().find("c")->setAsFirstSibling(); },
         {"c", "a", "b", "box"}},
        {"box onto the shelf, second",
         [&] {
             // The shelf's order was c, a, b; index 1 puts the box between c and a.
             box->transform().setParent(&shelf->transform());
             box->transform().setSiblingIndex(1);
         },
         {"c", "box", "a", "b"}},
        {"a switched off",
         [&] {
             // Switches off the component alone. The object keeps its place among the siblings, so
             // in the next case a comes back after the box.
             shelf->transform().find("a")->gameObject().getComponent<Recorder>()->setEnabled(false);
         },
         {"c", "box", "b"}},
        {"a on again, b hidden",
         [&] {
             shelf->transform().find("a")->gameObject().getComponent<Recorder>()->setEnabled(true);
             shelf->transform().find("b")->gameObject().setActive(false);
         },
         {"c", "box", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Cleared after the change, so the list holds what the next frame writes and not the lines
        // of the frame before.
        g_log.clear();
        frames(1);
        EXPECT_EQ(updates(), c.order);
    }
}

TEST_F(LifecycleTest, RefsReadEmptyOnceDestroyed) {
    openEmptyScene();
    auto* o = GameObject::create("Thing");
    auto* r = o->addComponent<Recorder>("t");
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    // Destroy names just the object, yet both refs must turn empty, since its component goes with
    // it.
    GameObject::destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the frame ends";
    frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    openEmptyScene();
    auto* o = GameObject::create("Thing");
    Ref<Recorder> r(o->addComponent<Recorder>("t"));
    // Lookup drops the component at once; its removal from the object's list is checked after the
    // frame ends.
    GameObject::destroy(r.get());
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr) << "a destroyed component is not found again";
    frames(1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(o->components().empty());
}

TEST_F(LifecycleTest, DelayedDestroyHappensAfterItsSeconds) {
    openEmptyScene();
    Ref<GameObject> o(GameObject::create("Paper"));
    GameObject::destroy(o.get(), 0.8f);
    // The two waits fall on either side of the 0.8 s delay: 0.75 s is too soon, 0.85 s in total is
    // past it.
    seconds(0.75f);
    EXPECT_TRUE(o);
    seconds(0.1f);
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeUntilShown) {
    openEmptyScene();
    auto* o = GameObject::create("Hidden");
    // Switched off before the component is added, because on an active object awake would run at
    // once.
    o->setActive(false);
    o->addComponent<Recorder>("h");
    EXPECT_TRUE(g_log.empty());
    o->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"h.awake", "h.enable"}));
}

TEST_F(LifecycleTest, CopiesComeFromTheTemplatesPrefab) {
    openEmptyScene();
    auto* parent = GameObject::create("Shelf");
    auto* star = GameObject::create("Star", &parent->transform());
    // Builds a star under the given parent. It sets no prefab on the result, so the copy of a copy
    // below works only if instantiate passes the template's prefab on.
    auto makeStar = [](Transform* p) {
        auto* s = GameObject::create("Star", p);
        s->addComponent<Recorder>("copy");
        GameObject::create("Glow", &s->transform());
        return s;
    };
    star->setPrefab(makeStar);
    // Gives the template a place that the prefab function doesn't set, to show that a copy takes
    // it from the template. The Glow child comes from the function, as the template has none.
    star->transform().setLocalPosition({5.0f, 6.0f, 0.0f});
    GameObject* copy = GameObject::instantiate(*star);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{5.0f, 6.0f, 0.0f}));
    EXPECT_NE(copy->transform().find("Glow"), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"copy.awake", "copy.enable"}));
    GameObject* second = GameObject::instantiate(*copy);
    ASSERT_NE(second, nullptr) << "a copy can be copied again";
    // An object with no prefab set can't be copied and gives null.
    EXPECT_EQ(GameObject::instantiate(*GameObject::create("Plain")), nullptr);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveLoads) {
    engine->scenes().registerScene("A", [](Scene&) { GameObject::create("Local"); });
    engine->scenes().registerScene("B", [](Scene&) {});
    engine->scenes().loadScene("A");
    frames(1);
    Ref<GameObject> keeper(GameObject::create("Economy"));
    // Marks the keeper before the next load; Local has no such mark and goes away with its scene.
    engine->scenes().dontDestroyOnLoad(*keeper);
    Ref<GameObject> local(engine->scenes().activeScene()->find("Local"));
    engine->scenes().loadScene("B");
    frames(1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "B");
}

TEST_F(LifecycleTest, BackgroundLoadReportsProgressAndHoldsActivation) {
    struct Work : Subsystem {
        int pieces = 0;
        void collectLoadWork(Scene&, std::vector<LoadStep>& steps) override {
            // A step reports that it is done by returning true; these four do so on their first
            // call.
            for (int i = 0; i < 4; ++i) steps.push_back([this] { return ++pieces > 0; });
        }
    };
    auto* work = engine->addSubsystem(std::make_unique<Work>());
    engine->scenes().loadWorkBudgetSeconds = 0.0f;  // one piece of work per frame
    engine->scenes().registerScene("Next", [](Scene&) { GameObject::create("Thing"); });
    auto op = engine->scenes().loadSceneAsync("Next");
    ASSERT_TRUE(op);
    // Set before the first frame, so the load can't activate as soon as its work is done.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    // Five pieces, the build and four steps, take five frames; the last two show that the load
    // then holds still.
    for (int i = 0; i < 7; ++i) {
        frames(1);
        progress.push_back(op->progress());
    }
    EXPECT_EQ(work->pieces, 4);
    // One piece of five gives 0.18 and three give 0.54: work fills the range up to 0.9, activation
    // the rest.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * 1 / 5) << "building the scene is the first piece";
    EXPECT_FLOAT_EQ(progress[2], 0.9f * 3 / 5);
    EXPECT_FLOAT_EQ(progress[6], 0.9f) << "held at 0.9 while activation waits";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine->scenes().activeScene(), nullptr);
    op->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    ASSERT_NE(engine->scenes().activeScene(), nullptr);
    EXPECT_NE(engine->scenes().activeScene()->find("Thing"), nullptr);
    EXPECT_EQ(engine->scenes().loadSceneAsync("Nowhere"), nullptr);
}

TEST_F(LifecycleTest, AStepWaitingOnAnotherThreadHoldsTheLoadAndOthersGoOn) {
    struct Waiting : Subsystem {
        int asked = 0, others = 0;
        std::vector<std::string> prepared;
        std::vector<std::string> activated;
        void collectLoadWork(Scene&, std::vector<LoadStep>& steps) override {
            steps.push_back([this] { return ++asked >= 3; });  // ready on its third call
            steps.push_back([this] { return ++others > 0; });
        }
        void prefetchScene(const std::string& name) override { prepared.push_back(name); }
        void onSceneActivated(Scene& scene) override { activated.push_back(scene.name()); }
    };
    auto* work = engine->addSubsystem(std::make_unique<Waiting>());
    engine->scenes().registerScene("Next", [](Scene&) {});
    // Only the registered name reaches the subsystem; the other is passed over.
    engine->scenes().prefetch({"Next", "Nowhere"});
    EXPECT_EQ(work->prepared, std::vector<std::string>{"Next"});
    auto op = engine->scenes().loadSceneAsync("Next");
    frames(2);  // built, then the first round of steps
    EXPECT_EQ(work->others, 1) << "not held up by the step that waits";
    EXPECT_FALSE(op->isDone());
    // The build and the quick step are 2 of 3 pieces done, which makes 0.6.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f * 2 / 3);
    // These frames bring the second and third calls, and the scene activates in the frame of the
    // third. A finished step is not called again, so others stays at 1.
    frames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(work->asked, 3);
    EXPECT_EQ(work->others, 1);
    EXPECT_EQ(work->activated, std::vector<std::string>{"Next"});
}

TEST_F(LifecycleTest, AScenesOwnStepHoldsItsLoadAndSlicedByStepsIsWaitedOut) {
    // A scene's own step ready on its third call: by time the load asks again next frame; by
    // steps it waits the step out in the same frame, so the load spans the same frames always.
    for (size_t stepsPerFrame : {size_t(0), size_t(4)}) {
        SCOPED_TRACE(stepsPerFrame);
        int asked = 0;
        engine->scenes().loadStepsPerFrame = stepsPerFrame;
        // Registered anew in each round, because the builder holds a reference to that round's own
        // counter.
        engine->scenes().registerScene("Own", [&asked](Scene& scene) {
            scene.addLoadStep([&asked] { return ++asked >= 3; });
        });
        auto op = engine->scenes().loadSceneAsync("Own");
        frames(2);  // built, then the first round of steps
        // With 0 the second frame asks once and the load stays open; with 4 it asks three times
        // and the load is done.
        EXPECT_EQ(op->isDone(), stepsPerFrame != 0);
        EXPECT_EQ(asked, stepsPerFrame != 0 ? 3 : 1);
        frames(3);
        EXPECT_TRUE(op->isDone());
        EXPECT_EQ(asked, 3);
        EXPECT_EQ(engine->scenes().activeScene()->name(), "Own");
    }
    engine->scenes().loadStepsPerFrame = 0;
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound) {
    // A fixed seed makes the run repeat exactly. The 2000 draws spread over eight values, 7 to 14,
    // so the low end should turn up many times.
    Random random(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(7, 15);
        ASSERT_GE(v, 7);
        ASSERT_LT(v, 15);
        sawLow |= v == 7;
    }
    EXPECT_TRUE(sawLow);
    // An empty range gives back its lower bound.
    EXPECT_EQ(random.range(3, 3), 3);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST_F(LifecycleTest, TimeScaleScalesDeltaButNotUnscaledTime) {
    engine->time().setTimeScale(0.5f);
    // Sixty frames of 1/60 s make one real second, which the scale halves to 0.5; a frame's delta
    // becomes 1/120 s.
    frames(60);
    EXPECT_NEAR(engine->time().time(), 0.5, 1e-4);
    EXPECT_NEAR(engine->time().unscaledTime(), 1.0, 1e-4);
    EXPECT_NEAR(engine->time().deltaTime(), 1.0f / 120.0f, 1e-6f);
}

}  // namespace eng::test
