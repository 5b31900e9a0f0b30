// Labels as data: each [[kinds.label]] row puts text in the row's style on the object it names;
// a row naming no object, or a question for a place without a label, is logged and counted.
#include <gtest/gtest.h>

#include "engine/layout/Layout.h"
#include "engine/render/Text.h"
#include "game/kit/LayoutLabels.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game::test {
namespace {

// Checks how label rows become text objects, using a small layout held in a string. The string is
// parsed, the layout builds its objects under a root, and LayoutLabels::build then reads the two
// label rows against those objects. The Heading row has a match and is checked field by field. The
// Nowhere row has none and is followed through the log and the count of missed lookups.
const char* kFile = R"(frame = "canvas units"
[[object]]
name = "Panel"
[[object]]
name = "Heading"
parent = "Panel"
at = [0, 90]

[[kinds.label]]
place = "Heading"
text = "Hello"
size = 64
box = [960, 90]
color = "#5B3A5E"
outline = 4.5
outline_color = "#FFFFFF"
bold = false

[[kinds.label]]
place = "Nowhere"
text = "Lost"
size = 44
box = [330, 70]
color = "#5B3A5E"
outline = 0
outline_color = "#5B3A5E"
bold = true
)";

class LayoutLabelsTest : public eng::test::EngineFixture {};

TEST_F(LayoutLabelsTest, EachRowPutsItsTextInItsStyleOnItsPlace) {
    openEmptyScene();
    eng::Layout layout = eng::Layout::parse(kFile, "art/labels.toml");
    ASSERT_TRUE(layout.ok()) << layout.error();
    // The count is static and carries over from whatever ran before, so only its growth is
    // compared.
    const int missesBefore = eng::Layout::missedLookups();
    eng::test::LogCapture log;
    eng::LayoutObjects objects = layout.build(eng::GameObject::create("Root")->transform());
    LayoutLabels labels = LayoutLabels::build(layout, objects);

    eng::Text* heading = labels.at("Heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->transform().parent(), objects.transform("Heading"));
    // The label is a child of Heading at zero offset, so the place's own position of [0, 90] is
    // not added twice.
    EXPECT_EQ(heading->transform().localPosition(), (eng::Vec3{}));
    EXPECT_EQ(heading->text, "Hello");
    EXPECT_FLOAT_EQ(heading->fontSize, 64.0f);
    EXPECT_EQ(heading->size, (eng::Vec2{960.0f, 90.0f}));
    EXPECT_EQ(heading->color, eng::Color::hex(0x5B3A5E));
    EXPECT_FLOAT_EQ(heading->outlineWidth, 4.5f);
    EXPECT_EQ(heading->outlineColor, eng::Color::hex(0xFFFFFF));
    EXPECT_FALSE(heading->bold);

    EXPECT_EQ(labels.at("Nowhere"), nullptr) << "a row whose place is not in the file makes none";
    // Nowhere is missed twice: once when build reads its row and once when at() is asked for it
    // just above. The successful lookup of Heading adds nothing.
    EXPECT_EQ(eng::Layout::missedLookups(), missesBefore + 2);
    EXPECT_NE(log.all().find("no object named 'Nowhere'"), std::string::npos) << log.all();
    EXPECT_NE(log.all().find("no label on 'Nowhere'"), std::string::npos) << log.all();
}

}  // namespace
}  // namespace game::test
