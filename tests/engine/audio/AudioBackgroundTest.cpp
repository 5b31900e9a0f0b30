// Recipes synthesised on a worker thread sound exactly as those made on the spot, a scene load
// waits for them, and a scene change lets go of the clips nothing holds any more.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioClip.h"

namespace eng::test {
namespace {

class AudioBackgroundTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioCache::clearMemory(); }
    void TearDown() override {
        AudioCache::setWorkerThreads(0);
        AudioCache::clearMemory();
    }
};

std::vector<int16_t> samplesOf(const AudioClip& clip) {
    return {clip.samples(), clip.samples() + clip.frameCount() * AudioClip::kChannels};
}

TEST_F(AudioBackgroundTest, AWorkerMakesTheSameSoundAndTheClipWaitsForIt) {
    std::vector<int16_t> onTheSpot = samplesOf(AudioClip::load("audio/sfx/chime.sfx"));
    ASSERT_FALSE(onTheSpot.empty());
    AudioCache::clearMemory();
    AudioCache::setWorkerThreads(1);
    AudioClip later = AudioClip::load("audio/sfx/chime.sfx");
    AudioClip copy = later;
    for (int i = 0; i < 10000 && AudioCache::pendingCount() > 0; ++i) SDL_Delay(1);
    EXPECT_EQ(AudioCache::pendingCount(), 0);
    EXPECT_TRUE(later.isReady());
    EXPECT_EQ(samplesOf(later), onTheSpot);
    EXPECT_EQ(copy, later) << "copies share the samples";
    EXPECT_EQ(AudioClip::load("audio/sfx/chime.sfx"), later) << "made once";
}

TEST_F(AudioBackgroundTest, ReleaseUnusedForgetsOnlyClipsNobodyHolds) {
    AudioClip held = AudioClip::load("audio/sfx/pop.sfx");
    AudioClip::load("audio/sfx/click.sfx");
    size_t both = AudioCache::memoryBytes();
    AudioCache::releaseUnused();
    EXPECT_LT(AudioCache::memoryBytes(), both);
    EXPECT_EQ(AudioCache::memoryBytes(),
              held.frameCount() * AudioClip::kChannels * sizeof(int16_t));
    EXPECT_EQ(*AudioCache::find("audio/sfx/pop.sfx"), held);
    EXPECT_EQ(AudioCache::find("audio/sfx/click.sfx"), nullptr);
}

}  // namespace
}  // namespace eng::test
