#include <gtest/gtest.h>

#include "engine/anim/ClipBuilder.h"

namespace eng::test {

TEST(AnimationClipTest, BlendedTrackValuesAtKeysAndBetween) {
    // 0 -> 10 linearly over the first second, back to 0 with a smooth step over the next one.
    auto clip = ClipBuilder("nod", 3.0f)
                    .track("Body/Head", TrackProperty::RotationZ)
                    .key(0.0f, 0.0f)
                    .key(1.0f, 10.0f)
                    .key(2.0f, 0.0f, KeyEase::Smooth)
                    .build();
    const AnimationTrack& track = clip->tracks().at(0);
    struct Case {
        float t, value;
    } cases[] = {
        {0.0f, 0.0f},     {0.25f, 2.5f},    {0.5f, 5.0f}, {1.0f, 10.0f},
        {1.25f, 8.4375f},  // smooth: 10 - 10 * (3 * 0.25^2 - 2 * 0.25^3)
        {1.5f, 5.0f},     {1.75f, 1.5625f}, {2.0f, 0.0f}, {3.0f, 0.0f},  // held after the last key
    };
    for (const Case& c : cases) EXPECT_NEAR(track.valueAt(c.t), c.value, 1e-4f) << "t=" << c.t;
}

TEST(AnimationClipTest, SteppedTracksHoldEachKeyUntilTheNext) {
    auto clip = ClipBuilder("blink", 2.0f)
                    .track("Face/Eyelids", TrackProperty::Active)
                    .key(1.5f, 0.0f)  // written out of order on purpose
                    .key(0.2f, 0.0f)
                    .key(1.0f, 1.0f, KeyEase::Smooth)  // ease means nothing to a stepped track
                    .build();
    const AnimationTrack& track = clip->tracks().at(0);
    struct Case {
        float t, value;
    } cases[] = {{0.0f, 0.0f}, {0.99f, 0.0f}, {1.0f, 1.0f}, {1.49f, 1.0f}, {1.5f, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(track.valueAt(c.t), c.value) << "t=" << c.t;
}

TEST(AnimationClipTest, BuilderSkipsMistakesAndKeepsTheRest) {
    ClipBuilder b("wave", 1.0f);
    b.key(0.0f, 1.0f)  // no track yet
        .track("Body/Arm L", TrackProperty::RotationZ)
        .key(0.0f, 0.0f)
        .key(1.5f, 90.0f)     // after the end
        .key(1.0f, Sprite{})  // a drawing on a rotation track
        .key(1.0f, 45.0f)
        .track("Face/Mouth", TrackProperty::Sprite)
        .key(0.0f, 1.0f)                                // a number on a sprite track
        .track("Face/Eyelids", TrackProperty::Alpha)    // never keyed
        .track("Body/Arm L", TrackProperty::RotationZ)  // continues the arm track
        .key(0.5f, 60.0f)
        .event(-0.1f, "early")
        .event(0.5f, "")
        .event(1.0f, "done", 2);
    EXPECT_EQ(b.takeProblems().size(), 6u);
    std::vector<std::string> left;
    auto clip = b.build(&left);
    EXPECT_EQ(left.size(), 2u) << "the mouth and eyelid tracks have no keys";
    ASSERT_EQ(clip->tracks().size(), 1u);
    const auto& keys = clip->tracks()[0].keys;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1].time, 0.5f);
    EXPECT_EQ(keys[1].value, 60.0f);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].arg.asInt(), 2);

    std::vector<std::string> zero;
    auto pose = ClipBuilder("pose", 0.0f).loop().build(&zero);
    EXPECT_FALSE(pose->looping()) << "a clip of length 0 cannot loop";
    EXPECT_EQ(zero.size(), 1u);
}

}  // namespace eng::test
