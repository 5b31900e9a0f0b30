// One durable preference write (budget: 1 ms) and one read, on a store in the temporary folder.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder, removed afterwards; its log lines are dropped.
class BenchStore {
  public:
    explicit BenchStore(const std::string& name)
        : folder_(fs::temp_directory_path() /
                  ("vm-prefs-bench-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        store_ = eng::openPreferenceStore(folder_.string());
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    eng::PreferenceStore& operator*() { return *store_; }
    eng::PreferenceStore* operator->() { return store_.get(); }

  private:
    fs::path folder_;
    std::unique_ptr<eng::PreferenceStore> store_;
};

// Times each write on its own as well, since the budget holds for every write, not the mean.
template <class Write>
void timeWrites(benchmark::State& state, BenchStore& store, Write write) {
    if (store->status() != eng::PreferenceStore::Status::Saving) {
        state.SkipWithError(store->statusText().c_str());
        return;
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    long i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(i++);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    if (store->status() != eng::PreferenceStore::Status::Saving || micros.empty()) {
        state.SkipWithError(store->statusText().c_str());
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

void BM_SetFloatExistingKey(benchmark::State& state) {
    BenchStore store("existing");
    store->setFloat("care.hunger", 0.0f);
    // A new value every time: setting the value a key already has writes nothing.
    timeWrites(state, store,
               [&](long i) { store->setFloat("care.hunger", static_cast<float>(i)); });
}
BENCHMARK(BM_SetFloatExistingKey)->Unit(benchmark::kMicrosecond);

void BM_SetFloatNewKey(benchmark::State& state) {
    BenchStore store("new");
    timeWrites(state, store, [&](long i) {
        store->setFloat("meter." + std::to_string(i), static_cast<float>(i));
    });
}
BENCHMARK(BM_SetFloatNewKey)->Unit(benchmark::kMicrosecond);

// Leaving a room writes back its seven need meters: seven syncs, or one transaction.
const char* const kMeters[] = {"meter.bath",  "meter.food",   "meter.sleep", "meter.play",
                               "meter.doctor", "meter.toilet", "meter.hands"};

void BM_SevenMetersOneByOne(benchmark::State& state) {
    BenchStore store("seven-single");
    timeWrites(state, store, [&](long i) {
        for (const char* key : kMeters) store->setFloat(key, static_cast<float>(i));
    });
}
BENCHMARK(BM_SevenMetersOneByOne)->Unit(benchmark::kMicrosecond);

void BM_SevenMetersInOneWrite(benchmark::State& state) {
    BenchStore store("seven-batch");
    std::vector<std::pair<std::string, float>> meters;
    for (const char* key : kMeters) meters.emplace_back(key, 0.0f);
    timeWrites(state, store, [&](long i) {
        for (auto& meter : meters) meter.second = static_cast<float>(i);
        store->setFloats(meters);
    });
}
BENCHMARK(BM_SevenMetersInOneWrite)->Unit(benchmark::kMicrosecond);

void BM_GetFloat(benchmark::State& state) {
    BenchStore store("read");
    for (int i = 0; i < 200; ++i) store->setFloat("meter." + std::to_string(i), 0.5f);
    const std::string key = "meter.117";
    for (auto _ : state) benchmark::DoNotOptimize(store->getFloat(key));
}
BENCHMARK(BM_GetFloat);

}  // namespace
