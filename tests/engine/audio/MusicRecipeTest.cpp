/*
 * Follows MusicRecipe from chord names to notes, from text to a rendered loop, and at last through
 * AudioClip::load. Parsing does not stop at a bad line but gathers messages in errors(), so the
 * tests look there before they judge what render() gives. One test walks the game's music folder,
 * which holds any tune added there to the same rules of length, level and seamless looping. The
 * recipes need no engine or audio device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "AudioTestSupport.h"
#include "engine/audio/FileBytes.h"
#include "engine/audio/MusicRecipe.h"
#include "engine/platform/AssetRoot.h"

namespace eng::test {

TEST(MusicRecipeTest, ChordNamesGiveTheirNotes) {
    struct Case {
        const char* name;
        int octave;
        std::vector<int> notes;  // empty: not a chord
    };
    // Notes are MIDI numbers, where C4 is 60, so a root is 12 * (octave + 1) plus its semitone.
    // F#m7 at octave 3 has its root at 48 + 6 = 54, then 3, 7 and 10 semitones above it: 57, 61
    // and 64. Names are case-sensitive: "c" is not a chord.
    const Case cases[] = {
        {"C", 4, {60, 64, 67}},
        {"Am", 4, {69, 72, 76}},
        {"G7", 3, {55, 59, 62, 65}},
        {"F#m7", 3, {54, 57, 61, 64}},
        {"Bbmaj7", 4, {70, 74, 77, 81}},
        {"Dsus4", 4, {62, 67, 69}},
        {"Cadd9", 4, {60, 64, 67, 74}},
        {"H", 4, {}},
        {"c", 4, {}},
        {"Cm9", 4, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> notes;
        // What is left in notes after a name that is not a chord is not checked, so callers should
        // go by the returned bool.
        EXPECT_EQ(MusicRecipe::chordNotes(c.name, c.octave, notes), !c.notes.empty()) << c.name;
        if (!c.notes.empty()) {
            EXPECT_EQ(notes, c.notes) << c.name;
        }
    }
}

TEST(MusicRecipeTest, TheGamesTunesAreQuietSeamlessLoopsOfWholeBars) {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(AssetRoot::path() + "/audio/music")) {
        std::string name = entry.path().stem().string(), text;
        SCOPED_TRACE(name);
        ASSERT_TRUE(readFileBytes(entry.path().string(), text));
        MusicRecipe recipe = MusicRecipe::parse(text, name + ".music");
        // front() is reached only when the check fails, and then there is at least one error to
        // show.
        EXPECT_TRUE(recipe.errors().empty()) << recipe.errors().front();
        AudioClip clip = recipe.render(name);
        // Seconds in a bar: 4 beats at tempo 120 are 4 * 60 / 120 = 2 s.
        const double bar = recipe.beatsPerBar() * 60.0 / recipe.tempo();
        EXPECT_GE(recipe.bars(), 4);
        // Exactly whole bars with no tail after them, since even a little extra would make the
        // beat stumble each time the loop goes round.
        EXPECT_EQ(clip.frameCount(),
                  size_t(std::llround(recipe.bars() * bar * AudioClip::kSampleRate)));
        EXPECT_GE(clip.lengthSeconds(), 15.0);
        EXPECT_LE(clip.lengthSeconds(), 31.0);
        // -9.9 dB is a peak of about 0.32 of full scale. The loudness floor below keeps a tune
        // from passing by being almost silent.
        EXPECT_LE(decibels(clip.peak()), -9.9f) << "quiet under the sounds";
        EXPECT_GE(decibels(clip.loudness()), -30.0f) << "but there";
        expectSeamless(clip);
        names.insert(name);
    }
    // The loop above checks whatever it finds, so it would also pass on a folder with nothing in
    // it; these two names make sure it did not.
    EXPECT_TRUE(names.count("menu"));
    EXPECT_TRUE(names.count("rooms"));
}

TEST(MusicRecipeTest, WhatRingsPastTheEndSoundsAtTheStart) {
    // One bar of 2 s whose only note starts half a second before the end and rings on.
    MusicRecipe recipe = MusicRecipe::parse(
        "tempo 120\nmeter 4\nmelody r:3 C5:1\nlead sine gain 0.5\nloudness 0\n", "tail.music");
    ASSERT_TRUE(recipe.errors().empty());
    AudioClip clip = recipe.render("tail");
    ASSERT_NEAR(clip.lengthSeconds(), 2.0, 1e-9);
    float start = 0.0f;
    // The first 0.1 s falls in the three-beat rest, so any sound there can only be the end of the
    // note carried round.
    for (size_t f = 0; f < size_t(0.1 * AudioClip::kSampleRate); ++f)
        start = std::max(start, std::fabs(sampleAt(clip, f, 0)));
    EXPECT_GT(start, 0.05f) << "the note's ring wrapped round to the start";
    expectSeamless(clip);
}

TEST(MusicRecipeTest, BadLinesAreSkippedAndNamed) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"tempo fast", "beats per minute should be a number"},
        {"tempo 500", "outside"},
        {"chords C H", "'H' is not a chord name"},
        {"chords", "missing chord names"},
        {"chords C:x", "beats in 'C:x'"},
        {"melody E5:1 Q5:1", "'Q5' is not a note"},
        {"lead flute", "instrument should be sine, triangle or piano"},
        {"arpeggio piano pattern 1-9", "pattern steps are chord tones 1 to 8"},
        {"pad sine every 0.5", "unknown option 'every'"},
        {"drums on", "unknown word 'drums'"},
        {"tempo nan", "beats per minute should be a number, not 'nan'"},
        {"tempo inf", "beats per minute should be a number, not 'inf'"},
        {"chords C:nan", "beats in 'C:nan'"},
        {"chords C:inf", "beats in 'C:inf'"},
        {"chords C:100", "beats in 'C:100'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string text = std::string("tempo 120\nchords C G\n") + c.line + "\npad sine\n";
        MusicRecipe recipe = MusicRecipe::parse(text, "audio/music/test.music");
        ASSERT_EQ(recipe.errors().size(), 1u);
        EXPECT_NE(recipe.errors()[0].find("audio/music/test.music:3: "), std::string::npos)
            << recipe.errors()[0];
        EXPECT_NE(recipe.errors()[0].find(c.says), std::string::npos) << recipe.errors()[0];
        // The chords C and G take a bar each, 2 s at tempo 120, so 4 s in all. A bad line is
        // dropped whole: the C in "chords C H" adds no third bar, and "tempo 500" leaves 120 in
        // force.
        EXPECT_EQ(recipe.bars(), 2) << "the good lines still count, the bad one adds nothing";
        EXPECT_NEAR(recipe.render("test").lengthSeconds(), 4.0, 1e-9);
    }
}

TEST(MusicRecipeTest, LoadedTunesAreMadeOnce) {
    // Tests share the cache in memory, so it is emptied to keep the first load from being answered
    // by what another test loaded.
    AudioCache::clearMemory();
    AudioClip menu = AudioClip::load("audio/music/menu.music");
    EXPECT_EQ(menu.name(), "menu");
    EXPECT_GT(menu.lengthSeconds(), 15.0);
    EXPECT_TRUE(AudioClip::load("audio/music/menu.music") == menu);
}

}  // namespace eng::test
