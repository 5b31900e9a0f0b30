/*
 * Takes SoundRecipe from text to notes to a rendered clip, and then holds the game's own sound
 * files to shared limits. parse() reads line by line, keeps the good lines as notes and both
 * records and logs the bad ones; render() turns the notes into samples and sets the level. Levels
 * are compared in decibels below full scale, where -6 dB is about half. The recipes need no engine
 * or audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "AudioTestSupport.h"
#include "engine/audio/FileBytes.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/platform/AssetRoot.h"

namespace eng::test {

TEST(SoundRecipeTest, RendersToTheLengthAndLevelItAsksFor) {
    struct Case {
        const char* text;
        double seconds;
        float peakDb;      // NAN: not checked
        float loudnessDb;  // NAN: not checked
    };
    const Case cases[] = {
        // Two layers, the second starting later: the sound lasts until the later one ends.
        {"tone 660 0.12 sine attack 0.005 release 0.08 gain 0.5\n"
         "at 0.05 sweep 400 900 0.15 triangle\n"
         "loudness 0\n",
         0.2, -6.0f, NAN},
        // Without a loudness line a steady tone is held to the shared loudness under the peak.
        {"tone A4 0.5 sine\n", 0.5, NAN, -16.0f},
        {"noise 0.3 lowpass 1200 400 highpass 200\npeak -12\nloudness 0\n", 0.3, -12.0f, NAN},
        // The length line wins over the layers.
        {"length 1.5\ntone 440 0.2\n", 1.5, NAN, NAN},
        // An echo rings on after the last layer.
        {"tone 880 0.1 sine\necho 0.1 0.5 0.3\n", 0.1 + 10 * 0.1 * 1.33, NAN, NAN},
    };
    // In the first case the tone ends at 0.12 s and the sweep at 0.05 + 0.15 = 0.2 s, so the clip
    // lasts 0.2 s and not the sum of the two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SoundRecipe recipe = SoundRecipe::parse(c.text, "test.sfx");
        EXPECT_TRUE(recipe.errors().empty());
        AudioClip clip = recipe.render("test");
        // Within one sample frame, as a length in seconds has to be rounded to whole frames.
        EXPECT_NEAR(clip.lengthSeconds(), c.seconds, 1.0 / AudioClip::kSampleRate);
        // NAN is within no distance of any number, so comparing with it would fail; such cases are
        // left out here and below.
        if (!std::isnan(c.peakDb)) {
            EXPECT_NEAR(decibels(clip.peak()), c.peakDb, 0.05f);
        }
        if (!std::isnan(c.loudnessDb)) {
            EXPECT_NEAR(decibels(clip.loudness()), c.loudnessDb, 0.05f);
        }
        // Holds for each case, also those without a peak of their own to check. The 0.01 dB leaves
        // room for rounding at a ceiling of -6 dB.
        EXPECT_LE(decibels(clip.peak()), -5.99f) << "never near full scale";
    }
}

TEST(SoundRecipeTest, BadLinesAreSkippedAndNamed) {
    struct Case {
        const char* line;
        const char* says;
    };
    // says is a piece of the message, which should name the word or value at fault. Some lines go
    // wrong only near their end, to show that what was read before the mistake is not kept.
    const Case cases[] = {
        {"tonee 440 0.1", "unknown word 'tonee'"},
        {"tone loud 0.1", "not 'loud'"},
        {"tone 440", "missing seconds"},
        {"tone 440 0.1 square", "unknown option 'square'"},
        {"tone 440 0.1 gain", "missing gain"},
        {"tone 440 0.1 gain 3", "gain 3 is outside 0 .. 1"},
        {"tone 440 0.1 attack 0.01 sine", "the wave comes right after the seconds"},
        {"at soon tone 440 0.1", "start seconds should be a number"},
        {"at 0.1 length 2", "'at' is followed by tone, sweep or noise"},
        {"length 2 3", "unexpected '3'"},
        {"echo 0.1 0.5", "missing echo mix"},
        // Not-a-number and infinity pass no range check, so they are not numbers at all.
        {"tone 440 nan", "seconds should be a number, not 'nan'"},
        {"tone 440 0.1 gain NaN", "gain should be a number, not 'NaN'"},
        {"tone 440 0.1 pan -inf", "pan should be a number, not '-inf'"},
        {"tone inf 0.1", "frequency should be Hz or a note like E5, not 'inf'"},
        {"tone 440 0.1 lowpass 900 infinity", "unknown option 'infinity'"},
        {"at -nan tone 440 0.1", "start seconds should be a number, not '-nan'"},
        {"length 1e999", "length seconds should be a number, not '1e999'"},
        {"peak nan", "peak dB should be a number"},
        {"tone 440 0.1 repeat 65 0.1", "repeat count 65 is outside 1 .. 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // In place before parse(), which writes the log lines itself; nothing else here passes the
        // errors on.
        LogCapture log;
        // The bad line is the third: the comment line is skipped but still counted, so the number
        // matches what an editor shows.
        std::string text = std::string("# a comment line\ntone 440 0.25 sine\n") + c.line + "\n";
        SoundRecipe recipe = SoundRecipe::parse(text, "audio/sfx/test.sfx");
        ASSERT_EQ(recipe.errors().size(), 1u);
        EXPECT_NE(recipe.errors()[0].find("audio/sfx/test.sfx:3: "), std::string::npos)
            << recipe.errors()[0];
        EXPECT_NE(recipe.errors()[0].find(c.says), std::string::npos) << recipe.errors()[0];
        EXPECT_EQ(log.count("audio/sfx/test.sfx:3: "), 1);
        EXPECT_EQ(recipe.notes().size(), 1u) << "the good line still counts";
        // A half-read line must change nothing: "length 2 3" does not make the sound 2 s long, and
        // "echo 0.1 0.5" does not let it ring past 0.25 s.
        EXPECT_NEAR(recipe.render("test").lengthSeconds(), 0.25, 1e-4) << "the bad line is skipped";
    }
}

TEST(SoundRecipeTest, RepeatsStepAndFade) {
    SoundRecipe recipe =
        SoundRecipe::parse("at 0.1 tone A4 0.1 gain 0.8 repeat 3 0.2 step 12 fade 0.5\n", "t.sfx");
    // Three notes 0.2 s apart start at 0.1, 0.3 and 0.5 s. Each is 12 semitones, an octave, above
    // the one before (440, 880, 1760 Hz) and has half its gain (0.8, 0.4, 0.2). The sound ends
    // with the last note, at 0.5 + 0.1 = 0.6 s.
    ASSERT_EQ(recipe.notes().size(), 3u);
    const SynthNote& last = recipe.notes()[2];
    EXPECT_NEAR(last.start, 0.5, 1e-9);
    EXPECT_NEAR(last.frequency, 1760.0f, 0.01f);
    EXPECT_NEAR(last.gain, 0.2f, 1e-6f);
    EXPECT_NEAR(recipe.lengthSeconds(), 0.6, 1e-9);
}

TEST(SoundRecipeTest, TheGamesSoundsAreShortSoftAndEvenlyLoud) {
    const std::string folder = AssetRoot::path() + "/audio/sfx";
    std::map<std::string, AudioClip> sounds;
    // Goes into subfolders too, yet sounds are kept by bare file name, so two files of the same
    // name in different folders would share one entry in the map.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".sfx") continue;
        std::string name = entry.path().stem().string(), text;
        ASSERT_TRUE(readFileBytes(entry.path().string(), text));
        SoundRecipe recipe = SoundRecipe::parse(text, name + ".sfx");
        EXPECT_TRUE(recipe.errors().empty()) << recipe.errors().front();
        AudioClip clip = recipe.render(name);
        SCOPED_TRACE(name);
        EXPECT_GT(clip.lengthSeconds(), 0.03);
        EXPECT_LE(clip.lengthSeconds(), 2.5) << "short";
        EXPECT_LE(decibels(clip.peak()), -5.99f) << "soft: well under full scale";
        EXPECT_GE(decibels(clip.peak()), -12.0f) << "but not lost";
        // From -19.5 to -12.5 dB, around the loudness that a recipe without a loudness line is
        // held to.
        EXPECT_NEAR(decibels(clip.loudness()), -16.0f, 3.5f) << "about as loud as the others";
        // A loop may start and end away from zero as long as the two ends meet. A sound played
        // once has silence on either side, so its first and last frames must be near zero or the
        // jump is heard as a click.
        if (recipe.loops()) {
            expectSeamless(clip);
        } else {
            for (size_t f : {size_t(0), clip.frameCount() - 1})
                for (int ch = 0; ch < 2; ++ch)
                    EXPECT_LT(std::fabs(sampleAt(clip, f, ch)), 0.005f) << "no click at the ends";
        }
        sounds[name] = clip;
    }
    // The walk above cannot notice a file that is gone, so these names are asked for one by one.
    for (const char* needed : {"click", "pop", "sparkle", "pickup", "drop", "splash", "rub", "star",
                               "chime", "bees", "giggle"})
        EXPECT_TRUE(sounds.count(needed)) << needed;
}

TEST(SoundRecipeTest, LoadedRecipesAreNamedAndMadeOnce) {
    // Keeps the first load from being answered out of memory by a clip another test loaded. The
    // second load is then compared with it by ==.
    AudioCache::clearMemory();
    AudioClip pop = AudioClip::load("audio/sfx/pop.sfx");
    EXPECT_EQ(pop.name(), "pop");
    EXPECT_FALSE(pop.isEmpty());
    EXPECT_TRUE(AudioClip::load("audio/sfx/pop.sfx") == pop) << "the second load shares the first";
}

}  // namespace eng::test
