/*
 * Checks when clip events fire and what their callbacks may do. Clips with events are played on
 * the fixture's unicorn by an Animation or an Animator, and the callbacks bound by name on its
 * AnimationEvents record or count the calls. The frame step is varied from a sixtieth of a second
 * to several clip lengths, since one long step must deliver the same events as many short ones.
 * The last test has callbacks change the animator, their own binding and the object while events
 * are being delivered.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace eng::test {

class AnimationEventsTest : public AnimFixture {
  protected:
    /// A clip of 1 s with events at its start, middle and end, each recording its name.
    std::shared_ptr<const AnimationClip> marked(bool loop) {
        // Runs again for every case, so binding a name must replace its earlier callback;
        // otherwise each event would be recorded several times.
        for (const char* name : {"start", "middle", "end"})
            events->bind(name, [this, name](const AnimationEventArg&) { fired.push_back(name); });
        // The events are added last to first on purpose: they must fire by time, not in the order
        // they were written.
        return ClipBuilder("marked", 1.0f)
            .loop(loop)
            .event(1.0f, "end")
            .event(0.5f, "middle")
            .event(0.0f, "start")
            .build();
    }
    std::vector<std::string> fired;
};

TEST_F(AnimationEventsTest, EachEventFiresOncePerPassWhateverTheFrameSteps) {
    struct Case {
        bool loop;
        float dt;
        // 156 steps of 1/60 s, 4 of 0.65 s and 1 of 2.6 s all cover 2.6 s. A looping clip of 1 s
        // makes two full passes and 0.6 of a third, which adds "start" and "middle" for eight
        // names; a once clip stops at three.
        int steps;  // 2.6 s in all
        std::vector<std::string> expected;
    } cases[] = {
        {true,
         1.0f / 60.0f,
         156,
         {"start", "middle", "end", "start", "middle", "end", "start", "middle"}},
        {true, 0.65f, 4, {"start", "middle", "end", "start", "middle", "end", "start", "middle"}},
        {true, 2.6f, 1, {"start", "middle", "end", "start", "middle", "end", "start", "middle"}},
        {false, 1.0f / 60.0f, 156, {"start", "middle", "end"}},
        {false, 2.6f, 1, {"start", "middle", "end"}},
    };
    for (const Case& c : cases) {
        auto* animation = unicorn->addComponent<Animation>();
        animation->setDefaultClip(marked(c.loop));
        fired.clear();
        step(c.dt, c.steps);
        EXPECT_EQ(fired, c.expected) << (c.loop ? "loop" : "once") << " in steps of " << c.dt;
        GameObject::destroy(animation);
        // Lets the destroyed component go before the next case adds its own, so two never play at
        // once.
        frames(1);
    }
}

TEST_F(AnimationEventsTest, UnboundEventsLogOnceAndArgumentsArrive) {
    std::vector<AnimationEventArg> args;
    events->bind("sound", [&](const AnimationEventArg& a) { args.push_back(a); });
    auto chew = ClipBuilder("chew", 0.5f)
                    .loop()
                    .event(0.1f, "sound", "chew")
                    .event(0.2f, "sound", 2)
                    .event(0.3f, "sound", 0.5f)
                    .event(0.4f, "crumbs")
                    .build();
    auto* animator = unicorn->addComponent<Animator>();
    animator->addState("eat", chew).setDefaultState("eat");
    LogCapture log;
    // 1.45 s of a 0.5 s loop goes past 0.4 in the third pass. The three "sound" events fire three
    // times each, making nine, and "crumbs" comes up three times but may log only once.
    seconds(1.45f);
    EXPECT_EQ(log.count("'crumbs'"), 1) << "an unbound name logs once";
    ASSERT_EQ(args.size(), 9u) << "bound events go on firing";
    EXPECT_EQ(args[0].asString(), "chew");
    EXPECT_EQ(args[1].asInt(), 2);
    EXPECT_EQ(args[2].asFloat(), 0.5f);
}

TEST_F(AnimationEventsTest, CallbacksMayChangeTheAnimatorOrDestroyTheObject) {
    auto* animator = unicorn->addComponent<Animator>();
    auto jump = ClipBuilder("jump", 1.0f).event(0.5f, "landed").event(1.0f, "done").build();
    auto idle = ClipBuilder("idle", 1.0f).loop().event(0.5f, "breath").build();
    animator->addState("idle", idle)
        .addState("jump", jump)
        .addRule("Unicorn State", 1, "jump")
        .setDefaultState("idle");
    int breaths = 0, landings = 0;
    count("breath", breaths);
    count("landed", landings);
    events->bind("done", [&](const AnimationEventArg&) {
        animator->setInteger("Unicorn State", 0);
        events->bind("done", {});  // unbinding itself while it runs
    });

    animator->setInteger("Unicorn State", 1);
    // Ends on the jump's last event at 1.0 s, whose callback sets the state back to 0; the extra
    // frame gives the animator time to act on it.
    seconds(1.0f);
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "idle") << "set by the jump's last event";

    // An event that restarts the animator ends the old clip's events of that frame.
    events->bind("breath", [&](const AnimationEventArg&) {
        ++breaths;
        animator->play("jump");
    });
    // Idle's middle lies at 0.5, 1.5 and 2.5 s of this step. The first "breath" switches to jump,
    // so the other two are dropped, and landings staying at 1 shows that the rest of the step
    // isn't spent on the jump.
    step(3.0f);  // would pass idle's middle three times
    EXPECT_EQ(breaths, 1);
    EXPECT_EQ(animator->currentStateName(), "jump");
    EXPECT_EQ(landings, 1);

    // One that destroys the object stops there, and the object is gone after the frame.
    Ref<GameObject> self(unicorn);
    // The Ref turns empty once the object is gone, but the fixture's raw pointers to the unicorn
    // and its parts do not, so they must not be used after the step below.
    events->bind("breath", [&](const AnimationEventArg&) {
        ++breaths;
        GameObject::destroy(unicorn);
    });
    // The animator was left in jump, and only idle has the "breath" event.
    animator->play("idle");
    breaths = 0;
    step(3.0f);
    EXPECT_EQ(breaths, 1);
    EXPECT_FALSE(self);
    // Shows that the engine goes on running without the object.
    frames(2);
}

}  // namespace eng::test
