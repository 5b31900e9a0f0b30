// Start to first presented frame, as a player sees it: build/velvetmane spawned as a new process
// (headless, 1920 x 1080, its frame-time log on), timed until it reports its first frame. Cold
// starts with an empty data folder; warm with the folder a first start left (art cache, sound
// cache, preferences). Budget, warm: 300 ms.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds from spawning the game to the log line of its first frame; -1 if it never came.
double startToFirstFrame(const fs::path& dataDir) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    const std::string game = VM_BINARY_DIR "/velvetmane", dir = dataDir.string();
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        execl(game.c_str(), game.c_str(), "--headless", "--frame-times", "--seconds", "0.05",
              "--seed", "1", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    double took = -1.0;
    std::string seen;
    char buffer[4096];
    for (ssize_t n; took < 0.0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, size_t(n));
        if (seen.find("frame 1:") != std::string::npos)
            took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return took;
}

void run(benchmark::State& state, bool warm) {
    fs::path dir = fs::temp_directory_path() / ("vm-bench-startup-" + std::to_string(getpid()));
    fs::remove_all(dir);
    if (warm) startToFirstFrame(dir);
    double total = 0.0, worst = 0.0;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            fs::remove_all(dir);
            state.ResumeTiming();
        }
        double ms = startToFirstFrame(dir);
        if (ms < 0.0) {
            state.SkipWithError("the game never reported a frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        worst = std::max(worst, ms);
    }
    state.counters["first_frame_ms"] = total / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["worst_ms"] = worst;
    fs::remove_all(dir);
}

void BM_StartToFirstFrameCold(benchmark::State& state) {
    run(state, false);
}
void BM_StartToFirstFrameWarm(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_StartToFirstFrameCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrameWarm)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
