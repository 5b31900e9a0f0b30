/*
 * Checks that a recorded replay survives being written as text and parsed again, and that text
 * which cannot be read is refused with an error naming the line.
 */
#include <gtest/gtest.h>

#include "engine/app/ReplayScript.h"

namespace eng::test {

TEST(ReplayScriptTest, WritesAndReadsBackEveryKindOfEvent) {
    ReplayScript script;
    script.comment = "seed 3";
    // The half pixel shows that fractions are kept in the text.
    script.add(0, ReplayEvent::Kind::Down, {960.0f, 540.5f});
    script.add(1, ReplayEvent::Kind::Move, {970.0f, 530.0f});
    script.add(2, ReplayEvent::Kind::Up, {970.0f, 530.0f});
    script.add(9, ReplayEvent::Kind::Back);
    script.endFrame = 20;
    std::string error;
    auto back = ReplayScript::parse(script.toText(), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->events.size(), 4u);
    EXPECT_EQ(back->events[0].position, (Vec2{960.0f, 540.5f}));
    EXPECT_EQ(back->events[3].kind, ReplayEvent::Kind::Back);
    EXPECT_EQ(back->endFrame, 20u);
}

TEST(ReplayScriptTest, NamesTheBadLine) {
    // The last text has two lines that are well formed by themselves; it is refused because the
    // frame number goes back from 5 to 4.
    const char* bad[] = {"frame 3 wiggle 1 2", "frame x down 1 2", "frame 3 down 1", "end",
                         "frame 5 back\nframe 4 back"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(ReplayScript::parse(text, error)) << text;
        EXPECT_NE(error.find("line "), std::string::npos) << text;
    }
    std::string error;
    EXPECT_FALSE(ReplayScript::load("/no/such/file.replay", error));
}

}  // namespace eng::test
