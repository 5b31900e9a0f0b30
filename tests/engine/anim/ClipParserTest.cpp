/*
 * Checks how the text of a clip file becomes an AnimationClip, with its tracks, keys, sprites and
 * events, and what is reported when the text is wrong. load() takes an asset path and reports
 * through the log, while parse() takes the text itself and hands its errors back beside the clip.
 * A bad line costs only itself and what depends on it, but without a usable clip line there is no
 * clip at all.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/ClipParser.h"

namespace eng::test {

class ClipParserTest : public AnimFixture {};

TEST_F(ClipParserTest, ReadsAGoodFile) {
    LogCapture log;
    auto clip = ClipParser::load("anim/idle.clip");
    ASSERT_TRUE(clip);
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(clip->name(), "idle");
    EXPECT_EQ(clip->length(), 2.0f);
    EXPECT_TRUE(clip->looping());
    // Asserted, because the indexing below needs the tracks to be there.
    ASSERT_EQ(clip->tracks().size(), 5u);

    const AnimationTrack& headTrack = clip->tracks()[0];
    EXPECT_EQ(headTrack.path, "Body/Head");
    EXPECT_EQ(headTrack.property, TrackProperty::RotationZ);
    ASSERT_EQ(headTrack.keys.size(), 3u);
    EXPECT_EQ(headTrack.keys[1].ease, KeyEase::Smooth);
    EXPECT_EQ(headTrack.keys[2].ease, KeyEase::Linear);
    EXPECT_EQ(clip->tracks()[1].path, "Body/Arm L");
    EXPECT_EQ(clip->tracks()[2].path, "") << "'.' is the animated object itself";
    EXPECT_EQ(clip->tracks()[3].property, TrackProperty::Active);

    const AnimationTrack& mouthTrack = clip->tracks()[4];
    ASSERT_EQ(mouthTrack.sprites.size(), 2u) << "the closed mouth is listed once";
    EXPECT_EQ(mouthTrack.sprites[1].path(), "anim/mouth_open.svg");
    // A sprite track's value is a place in its list of sprites: 0 at 1.6 s is the first one, the
    // closed mouth, used again without a second entry.
    EXPECT_EQ(mouthTrack.valueAt(1.6f), 0.0f);

    ASSERT_EQ(clip->events().size(), 5u);
    const auto& ev = clip->events();  // sorted by time
    EXPECT_EQ(ev[0].name, "say");
    EXPECT_EQ(ev[0].arg.asString(), "hello there");
    EXPECT_EQ(ev[1].arg.asString(), "chew");
    EXPECT_EQ(ev[2].arg, AnimationEventArg(3));
    EXPECT_EQ(ev[3].arg, AnimationEventArg(0.25f));
    EXPECT_EQ(ev[4].name, "blink");
    EXPECT_TRUE(ev[4].arg.empty());
}

TEST_F(ClipParserTest, BadLinesAreNamedAndSkippedAndTheRestLoads) {
    LogCapture log;
    auto clip = ClipParser::load("anim/broken.clip");
    ASSERT_TRUE(clip);
    // Each bad line is named by file and line; the keys under the unreadable track (lines 7 to
    // 9) go with it.
    for (int line : {4, 6, 12, 13, 15, 16, 17, 19})
        EXPECT_EQ(log.count("anim/broken.clip:" + std::to_string(line) + ":"), 1) << line;
    // Eight bad lines give exactly eight messages, so the keys lost with their track are not
    // reported as well.
    EXPECT_EQ(log.lines.size(), 8u);

    EXPECT_EQ(clip->name(), "wave");
    EXPECT_FALSE(clip->looping());
    ASSERT_EQ(clip->tracks().size(), 2u);
    EXPECT_EQ(clip->tracks()[0].keys.size(), 2u);
    // Halfway between the track's two good keys, which shows that a skipped line did not disturb
    // its neighbours.
    EXPECT_EQ(clip->tracks()[0].valueAt(0.5f), 5.0f);
    EXPECT_EQ(clip->tracks()[1].property, TrackProperty::Alpha);
    EXPECT_EQ(clip->tracks()[1].keys.size(), 2u);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].name, "wave");
}

TEST_F(ClipParserTest, MissingFileOrClipLineGivesNoClip) {
    LogCapture log;
    EXPECT_FALSE(ClipParser::load("anim/nowhere.clip"));
    EXPECT_EQ(log.count("anim/nowhere.clip"), 1);

    struct Case {
        const char* text;
        size_t errors;
    } cases[] = {
        {"", 1},
        {"# only a comment\n", 1},
        {"clip idle length soon\ntrack . alpha\nkey 0 1\n", 1},  // said once, not per line
        {"track . alpha\nkey 0 1\n", 1},
    };
    for (const Case& c : cases) {
        ClipParseResult result = ClipParser::parse(c.text, "test.clip");
        EXPECT_FALSE(result.clip) << c.text;
        // The third text has a bad clip line followed by a track and a key that are well formed.
        // It counts as one error and not three.
        EXPECT_EQ(result.errors.size(), c.errors) << c.text;
    }
}

}  // namespace eng::test
