// The monkey runner: plays the real game headless on a fresh data folder with random child-like
// input and checks it survives. --scene starts it in a room (a child who comes back to it) rather
// than at the splash; --lessons-done plays as a returning child: the privacy answer given, a
// unicorn chosen and every first-play lesson run, so every room button works from the start.
//   velvetmane-monkey [--seed N] [--events N] [--script FILE] [--data-dir DIR] [--scene NAME]
//                     [--echo-stores] [--lessons-done]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameScenes.h"
#include "tools/monkey/Monkey.h"

namespace {

constexpr uint64_t kProgressEvery = 10000;

void printReport(std::FILE* out, uint64_t seed, const monkey::MonkeyReport& report) {
    std::string scenes;
    for (const std::string& s : report.scenesVisited) scenes += (scenes.empty() ? "" : ", ") + s;
    std::fprintf(out, "monkey seed %llu: %llu events, %llu frames (%.0f s of play), scenes: %s\n",
                 static_cast<unsigned long long>(seed),
                 static_cast<unsigned long long>(report.events),
                 static_cast<unsigned long long>(report.frames), double(report.frames) / 60.0,
                 scenes.c_str());
    std::fprintf(out, "  grown-ups' gate: %llu questions, %llu answered\n",
                 static_cast<unsigned long long>(report.gateQuestions),
                 static_cast<unsigned long long>(report.gatePasses));
    for (const auto& [scene, spent] : report.perScene)
        std::fprintf(out, "  %-22s %9llu events %11llu frames\n", scene.c_str(),
                     static_cast<unsigned long long>(spent.events),
                     static_cast<unsigned long long>(spent.frames));
    std::fflush(out);
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1, events = 5000;
    std::string scriptPath, keptDataDir, firstScene = game::firstSceneName();
    bool echoStores = false, lessonsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--echo-stores") {
            echoStores = true;
            continue;
        }
        if (flag == "--lessons-done") {
            lessonsDone = true;
            continue;
        }
        std::string value = i + 1 < argc ? argv[++i] : "";
        if (flag == "--seed")
            seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--events")
            events = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--script")
            scriptPath = value;
        else if (flag == "--data-dir")
            keptDataDir = value;
        else if (flag == "--scene" && !value.empty())
            firstScene = value;
        else {
            std::fprintf(stderr,
                         "usage: velvetmane-monkey [--seed N] [--events N] [--script FILE]"
                         " [--data-dir DIR] [--scene NAME] [--echo-stores] [--lessons-done]\n");
            return 2;
        }
    }
    namespace fs = std::filesystem;
    // A given data folder is played on as it is (the game goes on from its progress); else a
    // fresh one.
    fs::path dataDir = keptDataDir;
    if (keptDataDir.empty()) {
        dataDir = fs::temp_directory_path() / ("velvetmane-monkey-" + std::to_string(seed));
        fs::remove_all(dataDir);
    }
    if (scriptPath.empty())
        scriptPath =
            (fs::temp_directory_path() / ("monkey-" + std::to_string(seed) + ".replay")).string();

    eng::LaunchOptions options;
    options.headless = true;
    options.seed = seed;
    options.dataDir = dataDir.string();
    options.echoStores = echoStores;
    eng::Application app(options);
    if (!app.open(game::kGameName)) return 1;
    game::openServices(app.dataDir());
    game::registerScenes(app.engine().scenes());
    if (lessonsDone) monkey::markLessonsDone(eng::PreferenceStore::current());
    if (!app.begin(firstScene)) return 1;
    monkey::Monkey monkey(app, seed);
    // A long soak says how far it has come now and then, on stderr, so one cut short still tells.
    monkey::MonkeyReport report;
    for (uint64_t done = 0; done < events && report.ok();) {
        const uint64_t chunk = std::min(kProgressEvery, events - done);
        report = monkey.run(chunk);
        done += chunk;
        if (done < events) printReport(stderr, seed, report);
    }
    app.finish();
    printReport(stdout, seed, report);
    if (report.ok()) {
        std::printf("monkey: every check held\n");
        return 0;
    }
    monkey.script().save(scriptPath);
    std::printf(
        "monkey: FAULT with seed %llu: %s\nreplay: velvetmane --headless --seed %llu --replay %s\n",
        static_cast<unsigned long long>(seed), report.fault.c_str(),
        static_cast<unsigned long long>(seed), scriptPath.c_str());
    return 1;
}
