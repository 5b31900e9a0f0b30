/*
 * Drives AudioSource components through a real engine whose sound goes to the recording silent
 * backend, so lengths are counted in engine frames and not by the clock on the wall. The tests
 * start sounds, step time with frames() or seconds(), and then compare two views of the same
 * thing: what the source reports (isPlaying, time) and what the backend holds (playingCount,
 * volume and the ids in played). The fixture sets up engine, audio and backend afresh for each
 * test, but cases looped inside one test share them, so a case has to leave the backend empty for
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "support/LogCapture.h"

namespace eng::test {

class AudioSourceTest : public AudioFixture {
  protected:
    // Makes a new object on each call, so two calls give sources that do not share a component.
    // The pointer is borrowed from that object: destroying the object or the component ends it,
    // and GoingAwayStopsItsSounds therefore keeps a Ref beside it.
    AudioSource* makeSource(double clipSeconds, Transform* parent = nullptr) {
        GameObject* o = GameObject::create("Speaker", parent);
        auto* source = o->addComponent<AudioSource>(clipOfLength(clipSeconds));
        return source;
    }
};

TEST_F(AudioSourceTest, PlaysForExactlyItsClipLength) {
    struct Case {
        double seconds;
        int frames;  // 1/60 s frames until it has ended
        float timeScale;
    };
    // Sounds run on unscaled time: a paused game (time scale 0) does not hold them.
    const Case cases[] = {{0.1, 6, 1.0f}, {0.25, 15, 1.0f}, {0.5, 30, 1.0f}, {1.0, 60, 0.0f}};
    // frames is seconds times 60: 0.25 s is 15 frames, so after 14 the source still plays at time
    // 14/60 = 0.233, and the 15th ends it and puts time() back to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        engine->time().setTimeScale(c.timeScale);
        AudioSource* source = makeSource(c.seconds);
        // Time passes before play(), so a length counted from the creation of the source would end
        // three frames early and fail.
        frames(3);
        source->play();
        frames(c.frames - 1);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), (c.frames - 1) / 60.0, 1e-6);
        frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0);
        // A finished sound must also leave the backend, not just look finished from the source;
        // the next case plays on the same one.
        EXPECT_EQ(backend->playingCount(), 0u);
    }
}

TEST_F(AudioSourceTest, TheSoundLogSaysWhatStartsAndHowLoud) {
    AudioSource* source = makeSource(0.5);
    source->setVolume(0.5f);
    LogCapture log;
    source->play();
    EXPECT_EQ(log.count("sound '"), 0) << "quiet unless asked";
    // The first play() came before this switch, so the two lines expected below are from the
    // second play() and the one-shot.
    audio->logPlays = true;
    source->play();
    source->playOneShot(source->clip);
    EXPECT_EQ(log.count("sound '" + source->clip.name() + "' at 0.50"), 2) << log.all();
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndItsTimeGoesRound) {
    AudioSource* source = makeSource(0.5);
    source->loop = true;
    source->play();
    // 10.25 s is 20 whole rounds of the 0.5 s clip and 0.25 s of the next, so time() must give the
    // place within the round, not the total played.
    seconds(10.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    AudioSource* source = makeSource(0.5);
    source->play();
    // 20 frames are 0.333 s. Without a restart the clip would end 10 frames later, so still
    // playing 29 frames after the second play() shows the count began anew.
    frames(20);
    source->play();
    EXPECT_EQ(backend->playingCount(), 1u) << "the first play was replaced";
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
    frames(29);
    EXPECT_TRUE(source->isPlaying()) << "0.5 s from the restart, not from the first play";
    frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
    AudioSource* source = makeSource(0.5);
    AudioClip pop = clipOfLength(0.5, "pop");
    // The clip starts at 0 s and the pops at 0.1 and 0.2 s, each 0.5 s long. After 12 frames all
    // three sound, and time() reads 0.2 because it follows the clip alone.
    source->play();
    frames(6);
    source->playOneShot(pop);
    frames(6);
    source->playOneShot(pop);
    EXPECT_EQ(backend->playingCount(), 3u);
    EXPECT_NEAR(source->time(), 0.2, 1e-6) << "one-shots do not restart the clip";
    frames(18);  // 0.5 s: the clip ends; the one-shots end at 0.6 and 0.7 s
    EXPECT_EQ(backend->playingCount(), 2u);
    EXPECT_TRUE(source->isPlaying()) << "one-shots still sound";
    frames(6);
    EXPECT_EQ(backend->playingCount(), 1u);
    // 42 frames in all, 0.7 s: the second pop ends here. isPlaying() covers one-shots too, so it
    // turns false only with the last of them.
    frames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesReachPlayingSoundsAtOnce) {
    AudioSource* source = makeSource(2.0);
    source->setVolume(0.8f);
    source->play();
    source->playOneShot(clipOfLength(2.0), 0.5f);
    // An assert, because the next line indexes both entries. played is in order of starting: the
    // clip first, then the one-shot.
    ASSERT_EQ(backend->played.size(), 2u);
    const VoiceId clip = backend->played[0], oneShot = backend->played[1];
    EXPECT_FLOAT_EQ(backend->volume(clip), 0.8f);
    // A voice's volume is a product: source volume 0.8 times the one-shot's own 0.5 gives 0.4. The
    // one-shot's factor has to be kept while it sounds, so that a later source volume of 0.4
    // brings it to 0.2.
    EXPECT_FLOAT_EQ(backend->volume(oneShot), 0.4f);

    source->setVolume(0.4f);
    EXPECT_FLOAT_EQ(backend->volume(clip), 0.4f);
    EXPECT_FLOAT_EQ(backend->volume(oneShot), 0.2f);

    audio->setSoundVolume(0.5f);
    audio->setMasterVolume(0.5f);
    // Source 0.4 times sound 0.5 times master 0.5.
    EXPECT_FLOAT_EQ(backend->volume(clip), 0.1f);

    // Muting sends 0 to the voices but must leave the source's volume as it was, or unmuting could
    // not bring back 0.1.
    source->setMute(true);
    EXPECT_EQ(backend->volume(clip), 0.0f);
    EXPECT_EQ(backend->volume(oneShot), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "muted sounds go on, unheard";
    source->setMute(false);
    EXPECT_FLOAT_EQ(backend->volume(clip), 0.1f);
}

TEST_F(AudioSourceTest, MusicPlaysUnderTheMusicKnob) {
    AudioSource* music = makeSource(2.0);
    music->music = true;
    music->play();
    ASSERT_EQ(backend->played.size(), 1u);
    EXPECT_FLOAT_EQ(backend->volume(backend->played[0]), audio->musicVolume());
    EXPECT_LT(audio->musicVolume(), audio->soundVolume()) << "music is quiet by default";
    // A music source answers to the music volume in place of the sound volume, so silencing the
    // sounds must leave it where it was.
    audio->setSoundVolume(0.0f);
    EXPECT_FLOAT_EQ(backend->volume(backend->played[0]), audio->musicVolume());
    audio->setMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(backend->volume(backend->played[0]), 0.2f);
}

TEST_F(AudioSourceTest, GoingAwayStopsItsSounds) {
    enum class Way { DeactivateObject, DeactivateParent, DestroyObject, DestroyComponent, Disable };
    for (Way way : {Way::DeactivateObject, Way::DeactivateParent, Way::DestroyObject,
                    Way::DestroyComponent, Way::Disable}) {
        SCOPED_TRACE(int(way));
        GameObject* parent = GameObject::create("Shelf");
        AudioSource* source = makeSource(5.0, &parent->transform());
        // Two of the ways destroy the component, after which the raw pointer must not be used. The
        // Ref is tested first, so isPlaying() is asked only of a source that is still there.
        Ref<AudioSource> ref(source);
        // A looping clip and a 5 s one-shot cannot run out within the single frame below, so
        // silence there comes from the going away.
        source->loop = true;
        source->play();
        source->playOneShot(clipOfLength(5.0));
        ASSERT_EQ(backend->playingCount(), 2u);
        switch (way) {
            case Way::DeactivateObject:
                source->gameObject().setActive(false);
                break;
            case Way::DeactivateParent:
                parent->setActive(false);
                break;
            case Way::DestroyObject:
                GameObject::destroy(&source->gameObject());
                break;
            case Way::DestroyComponent:
                GameObject::destroy(source);
                break;
            case Way::Disable:
                source->setEnabled(false);
                break;
        }
        frames(1);
        EXPECT_EQ(backend->playingCount(), 0u);
        if (ref) {
            EXPECT_FALSE(ref->isPlaying());
        }
        GameObject::destroy(parent);
        frames(1);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeItIsActivated) {
    GameObject* o = GameObject::create("Bees");
    // Inactive before the component is added, so that playOnAwake and loop are set by the time the
    // object is first activated.
    o->setActive(false);
    auto* source = o->addComponent<AudioSource>(clipOfLength(1.0));
    source->playOnAwake = true;
    source->loop = true;
    EXPECT_FALSE(source->isPlaying());
    o->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The clip loops, so if deactivating did not stop the first voice, activating again would
    // leave two in the backend.
    o->setActive(false);
    o->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend->playingCount(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsTheSoundWhereItIs) {
    AudioSource* source = makeSource(1.0);
    source->play();
    frames(30);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds, twice the clip's length: a pause that let time run would have finished it. Half
    // the clip is left, hence the 30 frames after unPause().
    frames(120);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    frames(29);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ApplicationPauseHoldsEverySoundUntilResumed) {
    AudioSource* voice = makeSource(1.0);
    AudioSource* music = makeSource(4.0);
    AudioSource* held = makeSource(1.0);
    music->music = music->loop = true;
    voice->play();
    music->play();
    held->play();
    // Paused before any frame has passed, so its time must still be 0 at the end. Resuming the
    // application must not undo a source's own pause.
    held->pause();
    frames(30);
    engine->applicationPause(true);
    EXPECT_TRUE(audio->applicationPaused());
    // Five seconds, longer than either clip. Here isPlaying() stays true, unlike after the
    // source's own pause().
    frames(300);
    EXPECT_TRUE(voice->isPlaying()) << "held for the player's return, not finished";
    EXPECT_NEAR(voice->time(), 0.5, 1e-6);
    EXPECT_NEAR(music->time(), 0.5, 1e-6);
    engine->applicationPause(false);
    frames(29);
    EXPECT_TRUE(voice->isPlaying());
    frames(1);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(held->isPlaying()) << "what was paused on its own stays paused";
    EXPECT_NEAR(held->time(), 0.0, 1e-6);
}

TEST_F(AudioSourceTest, MissingClipsPlayAsNothing) {
    LogCapture log;
    AudioSource* source = makeSource(1.0);
    source->clip = AudioClip::load("audio/sfx/no-such-sound.sfx");
    EXPECT_TRUE(source->clip.isEmpty());
    source->play();
    source->playOneShot(AudioClip());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->playingCount(), 0u);
    frames(1);
    // One line for the missing file in all: playing the empty clip and running a frame add no
    // more.
    EXPECT_EQ(log.count("no-such-sound.sfx"), 1);
}

TEST_F(AudioSourceTest, InactiveSourcesDoNotPlay) {
    AudioSource* source = makeSource(1.0);
    source->setEnabled(false);
    LogCapture log;
    source->play();
    source->playOneShot(clipOfLength(1.0));
    EXPECT_FALSE(source->isPlaying());
    // One line for each refused call, play() and playOneShot().
    EXPECT_EQ(log.count("while inactive"), 2);
}

}  // namespace eng::test
