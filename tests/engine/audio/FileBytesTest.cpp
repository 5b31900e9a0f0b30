// Whatever sits where the game expects a file (a folder, a pipe, a file far too big), every
// reader refuses it with a line and the game goes on; a bad cache entry is made again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/platform/AssetRoot.h"
#include "engine/anim/ClipParser.h"
#include "engine/app/ReplayScript.h"
#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/FileBytes.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/render/Sprite.h"

namespace eng::test {
namespace {

// Something that is not a readable file: make puts it at the given path, and said is a piece of
// the log line a reader must write on meeting it. The makers are plain function pointers, so the
// lambdas below cannot capture anything.
struct BadEntry {
    const char* name;
    const char* said;
    void (*make)(const fs::path&);
};

const BadEntry kBadEntries[] = {
    {"a folder", "is a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
    {"a pipe", "is a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
    {"a huge file", "too big",
     [](const fs::path& p) {
         // The file has to exist before resize_file can stretch it; the new size is one byte over
         // the limit, the smallest that must be refused.
         writeFile(p, "x");
         fs::resize_file(p, kMostFileBytes + 1);  // sparse: no disk is used
     }},
};

TEST(FileBytesTest, EveryReaderRefusesWhatIsNotAFileWithALine) {
    TempFolder dir;
    // The asset root is shared by the whole test program, so it is kept here and put back at the
    // end.
    const std::string oldRoot = Sprite::assetRoot();
    AssetRoot::set(dir.str());
    for (const BadEntry& bad : kBadEntries) {
        SCOPED_TRACE(bad.name);
        // The entry's index in the table keeps the names apart within one folder. Readers given a
        // full path and those that look under the asset root then meet the same entry.
        const std::string name = std::string("entry-") + std::to_string(&bad - kBadEntries);
        const fs::path path = dir / (name + ".svg");
        bad.make(path);
        LogCapture log;
        std::string bytes, error;
        EXPECT_FALSE(readFileBytes(path.string(), bytes));
        EXPECT_FALSE(ReplayScript::load(path.string(), error));
        EXPECT_EQ(ClipParser::load(name + ".svg"), nullptr);
        EXPECT_TRUE(Sprite::load(name + ".svg").asset()->missing);
        EXPECT_TRUE(AudioClip::load(path.string()).isEmpty());
        // One line from each of the five readers above, at the least.
        EXPECT_GE(log.count(bad.said), 5) << log.all();
        // Refusing must not delete: unlike a cache entry, this was not made by the engine.
        // symlink_status looks at the entry without opening it, which for a pipe could block.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << "what was asked for only is left";
    }
    AssetRoot::set(oldRoot);
}

TEST(FileBytesTest, RegularFilesReadWholeAndMissingOnesQuietly) {
    TempFolder dir;
    LogCapture log;
    // Starts filled, so reading an empty file must clear the buffer and not merely add nothing to
    // it.
    std::string bytes = "old";
    writeFile(dir / "empty", "");
    EXPECT_TRUE(readFileBytes((dir / "empty").string(), bytes));
    EXPECT_EQ(bytes, "");
    // The length is given because the text holds a zero byte; without it the string would stop
    // after "a". It also shows that bytes are not read as a C string.
    writeFile(dir / "text", std::string("a\0b", 3));
    EXPECT_TRUE(readFileBytes((dir / "text").string(), bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    // A missing file is an ordinary answer, false with no log line, while the bad entries above
    // are each reported.
    EXPECT_FALSE(readFileBytes((dir / "missing").string(), bytes));
    EXPECT_EQ(log.lines.size(), 0u) << log.all();
}

TEST(FileBytesTest, ABadCacheEntryIsRemovedAndMadeAgain) {
    TempFolder dir;
    AudioCache::setDir(dir.str());
    const std::string recipe = "a made-up recipe";
    for (const BadEntry& bad : kBadEntries) {
        SCOPED_TRACE(bad.name);
        const fs::path entry = AudioCache::fileFor("pop", recipe);
        // Name and recipe are the same in each round, so the path is too: the good entry made in
        // the last round has to go before a bad one can take its place.
        fs::remove_all(entry);
        bad.make(entry);
        LogCapture log;
        int made = 0;
        // The maker counts its calls. The bad entry forces one, and the second request below must
        // be answered without another, so made stays at 1.
        const AudioClip clip = AudioCache::generated("pop", recipe, [&] {
            ++made;
            const short samples[64] = {};
            return AudioClip::fromRaw("pop", samples, sizeof samples, AudioClip::kFormat,
                                      AudioClip::kChannels, AudioClip::kSampleRate);
        });
        EXPECT_EQ(made, 1);
        EXPECT_FALSE(clip.isEmpty());
        EXPECT_EQ(log.count("removed it so it is made again"), 1) << log.all();
        EXPECT_TRUE(fs::is_regular_file(entry)) << "the entry was made again";
        EXPECT_FALSE(AudioCache::generated("pop", recipe, [&] {
                         ++made;
                         return clip;
                     }).isEmpty());
        EXPECT_EQ(made, 1) << "and is read from now on";
    }
    AudioCache::setDir("");
}

}  // namespace
}  // namespace eng::test
