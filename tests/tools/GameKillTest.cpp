// Plays the real game (the monkey runner, headless) on one data folder and kills it with SIGKILL
// at random moments, over and over. The game reports every stored value around its write; after
// each kill the file must be sound and hold every value whose write had returned, every coloured
// picture the colouring book kept must read back whole, and the next run goes on from there.
// Every fourth run starts in one of the rooms, by turns, so kills also land in the rooms a child
// reaches only after the first lessons. VM_GAME_KILL_ROUNDS sets the number of kills.
#ifdef __linux__

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PrefsTestSupport.h"
#include "game/core/GameConstants.h"
#include "support/ChildProcess.h"

namespace eng::test {
namespace {

constexpr const char* kMonkey = VM_BINARY_DIR "/velvetmane-monkey";
#ifdef VM_SANITIZED_BUILD
constexpr int kDefaultRounds = 30;  // each round is several times slower under the sanitizers
#else
constexpr int kDefaultRounds = 200;
#endif
constexpr int kRoundsPerFolder = 50;
constexpr int kPhotoRounds = 12;
constexpr int kMostWritesBeforeKill = 12;
constexpr int kMostPollsBeforeKill = 20000;
constexpr int kMostPlayBeforeKillMs = 3000;
constexpr int kRoomRunEvery = 4;
constexpr game::Literal kRooms[] = {
    game::GameConstants::Bath_SN,        game::GameConstants::Kitchen_SN,
    game::GameConstants::Sleeping_SN,    game::GameConstants::PlayArea_SN,
    game::GameConstants::Toilet_SN,      game::GameConstants::Medical_SN,
    game::GameConstants::Washroom_SN,    game::GameConstants::HandWash_SN,
    game::GameConstants::Alphabet_MG_SN, game::GameConstants::Drawing_MG_SN};

// What a key holds: nothing, or a kind and the value as text.
struct Stored {
    std::string kind, value;
    bool operator==(const Stored&) const = default;
};
using Contents = std::map<std::string, Stored>;

std::string floatText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(static_cast<float>(v)));
    return text;
}

// Reads a "LENGTH:TEXT" field of a report line.
bool readField(std::istream& in, std::string& out) {
    size_t length = 0;
    char colon = 0;
    in >> std::ws >> length >> colon;
    if (!in || colon != ':') return false;
    out.resize(length);
    return static_cast<bool>(in.read(out.data(), static_cast<std::streamsize>(length)));
}

// One store operation as the game reported it.
struct Change {
    std::string op, key;
    Stored value;
    void applyTo(Contents& c) const {
        if (op == "delete")
            c.erase(key);
        else if (op == "clear")
            c.clear();
        else
            c[key] = value;
    }
};

std::optional<Change> parseBegin(const std::string& rest) {
    std::istringstream in(rest);
    Change change;
    in >> change.op;
    if (change.op == "clear") return change;
    if (!readField(in, change.key)) return std::nullopt;
    change.value.kind = change.op;
    if (change.op == "string") {
        if (!readField(in, change.value.value)) return std::nullopt;
    } else if (change.op == "int" || change.op == "float") {
        std::string number;
        in >> number;
        change.value.value =
            change.op == "float" ? floatText(std::strtod(number.c_str(), nullptr)) : number;
    } else if (change.op != "delete") {
        return std::nullopt;
    }
    return change;
}

Contents readStoreFile(const fs::path& file, std::vector<std::string>& integrity) {
    Contents contents;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return contents;
    // Leave the log for the next run to recover, as after a real crash.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    sqlite3_exec(db, "PRAGMA integrity_check", collect, &integrity, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* p = sqlite3_column_text(rows, column);
            return std::string(p ? reinterpret_cast<const char*>(p) : "",
                               static_cast<size_t>(sqlite3_column_bytes(rows, column)));
        };
        Stored s{text(1), text(2)};
        if (s.kind == "float") s.value = floatText(sqlite3_column_double(rows, 2));
        contents[text(0)] = s;
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return contents;
}

// The colouring book's kept pictures that do not read back as whole PNGs.
std::vector<std::string> brokenPictures(const fs::path& folder, size_t& seen) {
    std::vector<std::string> broken;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / "pictures", ec)) {
        if (entry.path().extension() != ".png") continue;  // a write aside, cut by the kill
        ++seen;
        SDL_Surface* picture = IMG_Load(entry.path().c_str());
        if (!picture) broken.push_back(entry.path().filename().string());
        SDL_FreeSurface(picture);
    }
    return broken;
}

int rounds() {
    const char* text = std::getenv("VM_GAME_KILL_ROUNDS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : kDefaultRounds;
}

// Where and when the kills fall; a long soak split over several processes gives each its own.
unsigned killSeed() {
    const char* text = std::getenv("VM_GAME_KILL_SEED");
    return text ? unsigned(std::strtoul(text, nullptr, 10)) : 20261222u;
}

size_t beginsIn(const std::string& output) {
    size_t n = 0;
    for (size_t at = output.find("begin "); at != std::string::npos;
         at = output.find("begin ", at + 1))
        ++n;
    return n;
}

TEST(GameKillTest, ProgressSurvivesTheGameBeingKilledAnywhere) {
    ASSERT_TRUE(fs::exists(kMonkey)) << kMonkey << " is built with the game";
    TempFolder dir;
    const fs::path errorLog = dir / "game-stderr.txt";
    std::mt19937 random(killSeed());
    std::uniform_int_distribution<int> writesBeforeKill(0, kMostWritesBeforeKill);
    std::uniform_int_distribution<int> pollsBeforeKill(0, kMostPollsBeforeKill);
    std::uniform_int_distribution<int> playBeforeKill(0, kMostPlayBeforeKillMs);
    fs::path folder;
    Contents expected;  // what the file must hold, as far as the reports tell
    size_t writes = 0, pictures = 0;
    const int total = rounds();
    for (int round = 0; round < total; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % kRoundsPerFolder == 0) {
            folder = dir / ("data-" + std::to_string(round / kRoundsPerFolder));
            expected.clear();
        }
        // The kill comes after a number of writes or a moment of play, whichever is first. The
        // moment is counted from the first write, so a slow start on a busy machine still leaves
        // the game time to play.
        const size_t target = static_cast<size_t>(writesBeforeKill(random));
        const auto play = std::chrono::milliseconds(playBeforeKill(random));
        std::vector<std::string> command = {
            kMonkey,         "--seed",       std::to_string(1000 + round),
            "--events",      "100000000",    "--data-dir",
            folder.string(), "--echo-stores"};
        // Every other folder is a returning child's, whose every room button works, so the
        // kills land in every room and not only in the first lesson's.
        if (round % kRoundsPerFolder == 0 && (round / kRoundsPerFolder) % 2 == 1)
            command.push_back("--lessons-done");
        // Every fourth round the child comes back straight to a room, by turns, so the rooms the
        // first play's lessons keep shut for a long time have their writes killed too.
        if (round % kRoomRunEvery == kRoomRunEvery - 1) {
            const size_t room = size_t(round / kRoomRunEvery) % std::size(kRooms);
            command.insert(command.end(), {"--scene", std::string(kRooms[room])});
        }
        ChildProcess game(command, errorLog);
        ASSERT_TRUE(game.started());
        while (target > 0 && beginsIn(game.output()) == 0)
            ASSERT_TRUE(game.read(4096)) << "the game stored nothing:\n" << readFile(errorLog);
        const auto deadline = std::chrono::steady_clock::now() + play;
        for (auto now = std::chrono::steady_clock::now();
             beginsIn(game.output()) < target && now < deadline;
             now = std::chrono::steady_clock::now()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
            game.read(4096, static_cast<int>(left.count()) + 1);
        }
        game.pause(pollsBeforeKill(random));
        ASSERT_TRUE(game.kill()) << "the game ended on its own:\n" << readFile(errorLog);

        // Whole lines only: a change counts once its "end" is out; one may be in flight.
        std::istringstream lines(game.output().substr(0, game.output().rfind('\n') + 1));
        std::optional<Change> inFlight;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("begin ", 0) == 0) {
                inFlight = parseBegin(line.substr(6));
                ASSERT_TRUE(inFlight) << "an unreadable report: " << line;
            } else if (line == "end" && inFlight) {
                inFlight->applyTo(expected);
                inFlight.reset();
                ++writes;
            }
        }
        const fs::path file = folder / "prefs.sqlite";
        if (!fs::exists(file)) {
            ASSERT_TRUE(expected.empty()) << "values were stored but there is no file";
            continue;
        }
        std::vector<std::string> integrity;
        Contents found = readStoreFile(file, integrity);
        ASSERT_EQ(integrity, std::vector<std::string>{"ok"});
        Contents landed = expected;
        if (inFlight) inFlight->applyTo(landed);
        for (const Contents* c : {&expected, &landed}) {
            if (*c != found) continue;
            expected = found;  // the change in flight landed or not: both are right
            inFlight.reset();
            break;
        }
        if (inFlight || found != expected) {
            for (const auto& [key, value] : expected) {
                auto it = found.find(key);
                EXPECT_TRUE(it != found.end() && it->second == value)
                    << key << " should hold " << value.kind << " " << value.value << ", holds "
                    << (it == found.end() ? "nothing" : it->second.value);
            }
            ADD_FAILURE() << "the file differs from what the game stored";
        }
        const std::string log = readFile(errorLog);
        ASSERT_EQ(log.find("moved aside"), std::string::npos) << log;
        ASSERT_EQ(brokenPictures(folder, pictures), std::vector<std::string>{});
        ASSERT_EQ(log.find("is damaged"), std::string::npos) << log;
        if (HasFailure()) return;
    }
    RecordProperty("writes", static_cast<int>(writes));
    RecordProperty("pictures", static_cast<int>(pictures));
    EXPECT_GT(writes, static_cast<size_t>(total)) << "kills should land among many writes";
}

// A kill while the child dresses up or takes photos leaves every photo of the album whole: a
// photo is written aside and renamed, so a real photo name only ever holds a whole picture.
TEST(GameKillTest, AKillInTheWardrobeOrThePhotoShootLeavesNoHalfPhoto) {
    ASSERT_TRUE(fs::exists(kMonkey)) << kMonkey << " is built with the game";
    TempFolder dir;
    const fs::path errorLog = dir / "game-stderr.txt";
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> playBeforeKill(200, kMostPlayBeforeKillMs);
    int photos = 0;
    for (int round = 0; round < kPhotoRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool wardrobe = round % 4 == 0;
        const char* scene = wardrobe ? "Dresseup Scene" : "Photoshoot";
        // Apart: the wardrobe's first piece ends the first play's lessons, and a child past them
        // soon leaves the photo shoot by the HUD.
        const fs::path folder = dir / (wardrobe ? "wardrobe" : "photos");
        ChildProcess game({kMonkey, "--seed", std::to_string(500 + round), "--events", "100000000",
                           "--data-dir", folder.string(), "--scene", scene},
                          errorLog);
        ASSERT_TRUE(game.started());
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(playBeforeKill(random));
        while (std::chrono::steady_clock::now() < deadline) game.read(4096, 20);
        ASSERT_TRUE(game.kill()) << "the game ended on its own:\n" << readFile(errorLog);
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder / "album", error)) {
            if (entry.path().extension() != ".png") continue;  // a photo cut short, aside
            SDL_Surface* photo = IMG_Load(entry.path().c_str());
            EXPECT_NE(photo, nullptr) << entry.path() << " is not a whole photo";
            SDL_FreeSurface(photo);
            ++photos;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(photos, 0) << "the kills should come among photos";
}

}  // namespace
}  // namespace eng::test

#endif
