/*
 * Runs MixerBackend on a device, then the Audio subsystem that sits on top of it. The first tests
 * open a mixer of their own, start voices and ask about them by id; the last builds a new engine
 * and lets Audio pick its output from the driver hint. A second open fails while a mixer is alive,
 * so each one has to be gone before the next is opened.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"

namespace eng::test {

// The real mixer on SDL's dummy device: it mixes in real time with no speaker, so these tests
// check what the mixer is told and reports, never how long a sound takes.
class MixerBackendTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before any device is opened, since SDL reads the hint when audio starts. Override
        // priority makes it win over an SDL_AUDIODRIVER variable in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        AudioCache::clearMemory();
    }
    void TearDown() override {
        // The engine fixture goes down before the hint is reset, so that tests after this one find
        // SDL's own choice of driver again.
        EngineFixture::TearDown();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

TEST_F(MixerBackendTest, OpensTheDeviceAndPlays) {
    auto mixer = MixerBackend::open();
    ASSERT_TRUE(mixer);
    EXPECT_FALSE(mixer->isSilent());
    EXPECT_FALSE(MixerBackend::open()) << "one device at a time";

    VoiceId v = mixer->play(clipOfLength(5.0), 0.5f, false);
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer->isPlaying(v));
    // The mixer may round a volume to its own steps, so it is compared to within 1/128 and not
    // exactly.
    EXPECT_NEAR(mixer->volume(v), 0.5f, 1.0f / 128);
    mixer->setVolume(v, 0.25f);
    EXPECT_NEAR(mixer->volume(v), 0.25f, 1.0f / 128);
    mixer->setPaused(v, true);
    // This differs from AudioSource, whose isPlaying() is false after its own pause(): here a held
    // voice still has its channel.
    EXPECT_TRUE(mixer->isPlaying(v)) << "paused still counts as playing";
    mixer->setPaused(v, false);
    mixer->stop(v);
    EXPECT_FALSE(mixer->isPlaying(v));
    EXPECT_EQ(mixer->playingCount(), 0u);
    // 0 is the id for no voice, which RecordingBackend relies on as well when it decides what to
    // record.
    EXPECT_EQ(mixer->play(AudioClip(), 1.0f, false), 0u) << "an empty clip plays as nothing";
}

TEST_F(MixerBackendTest, OpensMoreChannelsWhenAllAreBusy) {
    auto mixer = MixerBackend::open();
    ASSERT_TRUE(mixer);
    const int first = mixer->channelCount();
    AudioClip hum = clipOfLength(1.0);
    std::vector<VoiceId> voices;
    // Five more voices than there are channels, so the mixer must add some. They loop, as a sound
    // that ended in real time would spoil the count.
    for (int i = 0; i < first + 5; ++i) voices.push_back(mixer->play(hum, 0.1f, true));
    EXPECT_GT(mixer->channelCount(), first);
    mixer->update();
    for (VoiceId v : voices) EXPECT_TRUE(mixer->isPlaying(v));
    EXPECT_EQ(mixer->playingCount(), voices.size());
}

TEST_F(MixerBackendTest, AClipLetGoOfWhilePlayingStaysAliveUntilStopped) {
    auto mixer = MixerBackend::open();
    ASSERT_TRUE(mixer);
    // Declared outside the block so the id outlives the clip. The voice loops and so still needs
    // the samples after the last handle the test had is gone.
    VoiceId v;
    {
        AudioClip temporary = clipOfLength(2.0);
        v = mixer->play(temporary, 1.0f, true);
    }
    mixer->update();
    EXPECT_TRUE(mixer->isPlaying(v));
    mixer->stop(v);
    mixer->update();  // frees what nobody plays; the sanitizer build would catch a late read
    EXPECT_FALSE(mixer->isPlaying(v));
}

// Vorbis is lossy, so length and peak are compared with some room and not to the sample.
TEST_F(MixerBackendTest, OggFilesDecodeThroughTheOpenDevice) {
    auto mixer = MixerBackend::open();
    ASSERT_TRUE(mixer);
    // A 0.25 s, 440 Hz mono tone at amplitude 0.4, encoded as Ogg Vorbis.
    AudioClip tone = AudioClip::load(VM_SOURCE_DIR "/tests/engine/audio/fixtures/tone.ogg");
    EXPECT_NEAR(tone.lengthSeconds(), 0.25, 0.01);
    EXPECT_NEAR(tone.peak(), 0.4f, 0.05f);
    EXPECT_NE(mixer->play(tone, 1.0f, false), 0u);
}

TEST_F(MixerBackendTest, TheSubsystemPlaysThroughTheDeviceOrFallsBackToSilence) {
    struct Case {
        const char* driver;
        bool silent;
    };
    for (Case c : {Case{"dummy", false}, Case{"no-such-driver", true}}) {
        SCOPED_TRACE(c.driver);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, c.driver, SDL_HINT_OVERRIDE);
        // The old engine has to go first: assigning the new one directly would build it while the
        // old still held the device.
        engine.reset();
        engine = std::make_unique<Engine>();
        // Starts before Audio is added, because the line about playing silently is written while
        // the subsystem comes up.
        LogCapture log;
        Audio* audio = engine->addSubsystem(std::make_unique<Audio>(Audio::Output::Device));
        EXPECT_EQ(audio->isSilent(), c.silent);
        EXPECT_EQ(log.count("plays silently"), c.silent ? 1 : 0);
        openEmptyScene();
        auto* source = GameObject::create("Speaker")->addComponent<AudioSource>(clipOfLength(0.5));
        source->play();
        EXPECT_TRUE(source->isPlaying());
        frames(2);
        if (c.silent) {
            // 2 + 28 frames are the clip's 0.5 s. This is checked for the silent output alone, as
            // the real device runs on its own clock and not by engine frames.
            frames(28);
            EXPECT_FALSE(source->isPlaying()) << "the silent fallback keeps the clip's length";
        }
    }
}

}  // namespace eng::test
