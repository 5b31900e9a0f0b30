// How long the game's generated music and sounds take to synthesise on first use (budget: a
// 30 s music loop well under 100 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/FileBytes.h"
#include "engine/audio/MusicRecipe.h"
#include "engine/audio/SoundRecipe.h"

namespace {

// Both benchmarks call this before their timed loop, so reading the disk stays out of the figures.
std::string recipeText(const std::string& path) {
    std::string text;
    eng::readFileBytes(VM_SOURCE_DIR "/assets/" + path, text);
    return text;
}

void musicLoop(benchmark::State& state, const std::string& path) {
    const std::string text = recipeText(path);
    double seconds = 0.0;
    for (auto _ : state) {
        // Parsing is repeated in each pass, so the time covers the whole way from recipe text to
        // finished samples.
        eng::AudioClip clip = eng::MusicRecipe::parse(text, path).render("bench");
        seconds = clip.lengthSeconds();
        benchmark::DoNotOptimize(clip.samples());
    }
    // Reported so a time can be scaled to the 30 s budget: a 60 s loop taking 120 ms costs 60 ms
    // per 30 s.
    state.counters["loop_seconds"] = seconds;
}

// One iteration synthesises all thirteen sounds, so the reported time is for the set, not for one
// sound.
void soundSet(benchmark::State& state) {
    const char* names[] = {"click", "pop",  "sparkle", "pickup", "drop",   "splash",      "rub",
                           "chew",  "star", "chime",   "bees",   "giggle", "giggle_small"};
    // Sized from names, so a sound added there needs no other change here.
    std::string texts[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
        texts[i] = recipeText(std::string("audio/sfx/") + names[i] + ".sfx");
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(
                eng::SoundRecipe::parse(text, "bench").render("bench").samples());
}

}  // namespace

// The second argument labels the case, which reports as musicLoop/menu.
BENCHMARK_CAPTURE(musicLoop, menu, std::string("audio/music/menu.music"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicLoop, rooms, std::string("audio/music/rooms.music"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicLoop, bedtime, std::string("audio/music/bedtime.music"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicLoop, minigames, std::string("audio/music/minigames.music"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(soundSet)->Unit(benchmark::kMillisecond);
