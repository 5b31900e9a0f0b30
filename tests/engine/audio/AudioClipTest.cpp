/*
 * Checks that sound files of different layouts, generated recipes and spoken clips all load as
 * AudioClips in one stereo 16-bit form, and that a missing or damaged file gives silence and one
 * log line. The helpers build WAV files byte by byte, so the expected length and peak are known
 * beforehand. AudioCache is shared by the whole process: clearing its memory between two loads is
 * what makes the second go back to the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/FileBytes.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/AssetRoot.h"

namespace eng::test {

namespace {

// Adds no separator, relying on TempDir() to end in one.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "vm_audio_" + name;
}

// A failed ASSERT leaves only this helper, and works here because the function returns nothing;
// the calling test would go on.
void writeBytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

/// A WAV file of a 440 Hz tone at amplitude 0.5, in the given layout.
std::string toneWav(int rate, int channels, bool floats, double seconds) {
    const int bytesPerSample = floats ? 4 : 2;
    const size_t frames = size_t(seconds * rate);
    std::string data;
    for (size_t f = 0; f < frames; ++f) {
        float v = 0.5f * float(std::sin(2.0 * 3.14159265358979 * 440.0 * double(f) / rate));
        for (int ch = 0; ch < channels; ++ch) {
            // Holds the sample's raw bits in either layout. The 16-bit value passes through
            // uint16_t so that a negative one does not fill the upper half: -1 becomes 0xffff.
            uint32_t bits;
            if (floats)
                std::memcpy(&bits, &v, 4);
            else
                bits = uint16_t(int16_t(std::lround(v * 32767.0f)));
            // WAV stores the lowest byte first. Shifting the bytes out one by one gives that order
            // on any machine.
            for (int b = 0; b < bytesPerSample; ++b) data.push_back(char((bits >> (8 * b)) & 0xff));
        }
    }
    std::string out = "RIFF";
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    // The RIFF size leaves out the first 8 bytes of the file: the header is 44 bytes long, so 36
    // of them count, plus the samples.
    le(uint32_t(36 + data.size()), 4);
    out += "WAVEfmt ";
    le(16, 4);
    // The WAV format code: 3 for floating point samples, 1 for plain integers.
    le(floats ? 3 : 1, 2);
    le(uint32_t(channels), 2);
    le(uint32_t(rate), 4);
    // Bytes per second, then bytes per frame below: 176400 and 4 for 16-bit stereo at 44100 Hz.
    le(uint32_t(rate * channels * bytesPerSample), 4);
    le(uint32_t(channels * bytesPerSample), 2);
    le(uint32_t(8 * bytesPerSample), 2);
    out += "data";
    le(uint32_t(data.size()), 4);
    return out + data;
}

}  // namespace

class AudioClipTest : public ::testing::Test {
  protected:
    // Clips outlive a test in the shared cache, so each test starts without those of the one
    // before.
    void SetUp() override { AudioCache::clearMemory(); }
};

TEST_F(AudioClipTest, FilesOfEveryLayoutBecomeOneFormat) {
    struct Case {
        int rate, channels;
        bool floats;
    };
    for (Case c : {Case{22050, 1, false}, Case{44100, 2, false}, Case{48000, 2, true},
                   Case{48000, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.rate) + (c.channels == 1 ? " mono" : " stereo") +
                     (c.floats ? " float" : " 16-bit"));
        // Rate, channels and layout all go into the name, so no two cases share a file or a cached
        // clip.
        std::string path = tempPath("tone" + std::to_string(c.rate) + std::to_string(c.channels) +
                                    (c.floats ? "f" : "i") + ".wav");
        writeBytes(path, toneWav(c.rate, c.channels, c.floats, 0.5));
        AudioClip clip = AudioClip::load(path);
        EXPECT_NEAR(clip.lengthSeconds(), 0.5, 0.002);
        EXPECT_NEAR(clip.peak(), 0.5f, 0.01f);
        // Samples lie as left, right, left, right, so frame mid has its pair at 2 * mid and the
        // place after it.
        size_t mid = clip.frameCount() / 2;
        EXPECT_EQ(clip.samples()[2 * mid], clip.samples()[2 * mid + 1])
            << "mono reaches both sides";
        EXPECT_EQ(clip.name() + ".wav", path.substr(path.find_last_of('/') + 1));
    }
}

TEST_F(AudioClipTest, MissingOrDamagedFilesAreSilentAndLoggedOnce) {
    std::string garbageWav = tempPath("damaged.wav"), garbageOgg = tempPath("damaged.ogg"),
                text = tempPath("words.wav"), truncated = tempPath("truncated.wav");
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first one.
    writeBytes(garbageWav, std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
    writeBytes(garbageOgg, "OggS this is not a vorbis stream at all");
    writeBytes(text, "hello, I am not a sound");
    // 30 bytes stop inside the format block, which runs from byte 20 to 36, so neither a whole
    // format nor any sample is left.
    writeBytes(truncated, toneWav(44100, 2, false, 0.1).substr(0, 30));
    for (const std::string& path :
         {std::string("audio/sfx/absent.wav"), std::string("audio/music/absent.music"), garbageWav,
          garbageOgg, text, truncated}) {
        SCOPED_TRACE(path);
        // A new capture for each path, so the single line has to cover both loads of that path.
        LogCapture log;
        AudioClip first = AudioClip::load(path);
        AudioClip again = AudioClip::load(path);
        EXPECT_TRUE(first.isEmpty());
        EXPECT_EQ(first.lengthSeconds(), 0.0);
        EXPECT_EQ(first.frameCount(), 0u);
        EXPECT_TRUE(again.isEmpty());
        EXPECT_EQ(log.count(path), 1) << "its path, logged once";
    }
}

TEST_F(AudioClipTest, WrittenWavReadsBackTheSame) {
    AudioClip pop = AudioClip::load("audio/sfx/pop.sfx");
    std::string path = tempPath("pop.wav");
    ASSERT_TRUE(WavFile::write(pop, path));
    AudioClip back = AudioClip::load(path);
    // Asserted, since the comparison below would read past the end of a shorter clip.
    ASSERT_EQ(back.frameCount(), pop.frameCount());
    EXPECT_TRUE(std::equal(pop.samples(), pop.samples() + 2 * pop.frameCount(), back.samples()));
    EXPECT_FALSE(WavFile::write(pop, tempPath("no/such/folder/pop.wav")));
}

TEST_F(AudioClipTest, GeneratedClipsAreKeptOnDiskBetweenRuns) {
    const std::string dir = ::testing::TempDir();
    AudioCache::setDir(dir);
    std::string text;
    // The recipe's text is needed because the name of the kept file depends on it.
    ASSERT_TRUE(readFileBytes(AssetRoot::path() + "/audio/sfx/chime.sfx", text));
    const std::string file = AudioCache::fileFor("chime", text);
    // Removes a copy left by an earlier run, so the first load has to make the sound and write it.
    std::remove(file.c_str());

    AudioClip made = AudioClip::load("audio/sfx/chime.sfx");
    std::string kept;
    ASSERT_TRUE(readFileBytes(file, kept)) << "written to the cache folder";

    AudioCache::clearMemory();  // as in the next run
    AudioClip read = AudioClip::load("audio/sfx/chime.sfx");
    ASSERT_EQ(read.frameCount(), made.frameCount());
    EXPECT_TRUE(std::equal(made.samples(), made.samples() + 2 * made.frameCount(), read.samples()));

    // Spoils the kept copy. The next load has to notice, log it once and go back to the recipe.
    writeBytes(file, "RIFF and then nonsense");
    AudioCache::clearMemory();
    LogCapture log;
    AudioClip again = AudioClip::load("audio/sfx/chime.sfx");
    EXPECT_EQ(log.count("damaged cached sound"), 1);
    EXPECT_EQ(again.frameCount(), made.frameCount()) << "made again from the recipe";
    EXPECT_NE(AudioCache::fileFor("chime", text + "\n# changed"), file)
        << "a changed recipe does not reuse the old copy";
    // The folder is a setting of the whole process and would otherwise outlast this test.
    AudioCache::setDir("");
    EXPECT_EQ(AudioCache::fileFor("chime", text), "");
}

TEST_F(AudioClipTest, LetterVoicesAndTheUnicornsWordsAreBuilt) {
    if (AssetRoot::generatedPath().empty()) GTEST_SKIP() << "this build makes no spoken clips";
    std::string probe;
    // One letter's file stands for the whole set, so a build without voices skips the test instead
    // of failing it 31 times.
    if (!readFileBytes(AssetRoot::generatedPath() + "/audio/voices/letter_a.wav", probe))
        GTEST_SKIP() << "espeak-ng was missing when this tree was built";
    std::vector<std::string> names = {"yay", "hee_hee", "yummy", "mmm", "giggle"};
    for (char letter = 'a'; letter <= 'z'; ++letter)
        names.push_back(std::string("letter_") + letter);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        AudioClip clip = AudioClip::load("audio/voices/" + name + ".wav");
        EXPECT_GT(clip.lengthSeconds(), 0.2);
        EXPECT_LT(clip.lengthSeconds(), 1.5);
        // A peak of half the full scale is 20 * log10(0.5) = -6.02 dB, so the limit leaves only a
        // little room for rounding.
        EXPECT_LE(decibels(clip.peak()), -5.99f);
        // Accepts a loudness from -19 to -13 dB.
        EXPECT_NEAR(decibels(clip.loudness()), -16.0f, 3.0f) << "as loud as the other sounds";
    }
}

}  // namespace eng::test
