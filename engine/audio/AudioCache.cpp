/*
 * Holds loaded clips by path, runs clip making on worker threads, and stores generated clips as
 * WAV files named after a hash of their recipe. All of it shares one process-wide state. The clip
 * map has no lock and belongs to one thread; jobs on workers use only the folder name and the
 * pending count, so the folder should be set before background work starts.
 */
#include "engine/audio/AudioCache.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "engine/audio/FileBytes.h"
#include "engine/audio/WavFile.h"
#include "engine/core/WorkerPool.h"

namespace eng {
namespace {

// Raise whenever the synthesiser or the recipe readers change what a recipe sounds like, so
// copies made by an older build are not played.
constexpr uint64_t kSynthVersion = 1;

struct CacheState {
    std::string dir;
    std::unordered_map<std::string, AudioClip> clips;
    // Atomic because workers lower it while the loading thread reads it.
    std::atomic<int> pending{0};
    std::unique_ptr<WorkerPool> workers;
};

CacheState& state() {
    static CacheState s;
    return s;
}

uint64_t fingerprint(const std::string& text) {
    // The version goes into the starting value, and each step is reversible, so the same text
    // under another version always hashes differently. Reading bytes as unsigned keeps those above
    // 127 the same on platforms where char is signed.
    uint64_t h = 14695981039346656037ull ^ kSynthVersion;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

// Trailing slashes go because fileFor adds its own. A lone slash stays, since stripping it would
// leave the empty string that turns disk copies off.
void AudioCache::setDir(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    state().dir = std::move(dir);
}

const std::string& AudioCache::dir() {
    return state().dir;
}

// The pointer survives later insertions into the map, but not the entry's removal by releaseUnused
// or clearMemory.
const AudioClip* AudioCache::find(const std::string& path) {
    auto& clips = state().clips;
    auto it = clips.find(path);
    return it == clips.end() ? nullptr : &it->second;
}

void AudioCache::remember(const std::string& path, const AudioClip& clip) {
    state().clips[path] = clip;
}

void AudioCache::clearMemory() {
    state().clips.clear();
}

void AudioCache::releaseUnused() {
    // A clip still being made is kept: its load is waiting for it.
    std::erase_if(state().clips, [](const auto& entry) {
        // isReady comes first because data() would block on an unfinished clip. A count of 1 means
        // the cache's own copy is the last; copies that have not yet collected their result still
        // hold it through the shared future.
        return entry.second.isReady() && entry.second.data().use_count() == 1;
    });
}

size_t AudioCache::memoryBytes() {
    size_t bytes = 0;
    for (auto& [path, clip] : state().clips)
        if (clip.isReady() && clip.data()) bytes += clip.data()->samples.size() * sizeof(int16_t);
    return bytes;
}

void AudioCache::setWorkerThreads(int threads) {
    state().workers.reset();
    if (threads > 0) state().workers = std::make_unique<WorkerPool>(threads);
}

AudioClip AudioCache::inBackground(std::function<AudioClip()> make) {
    // Without workers the clip is finished on return and the pending count is not touched.
    if (!state().workers) return make();
    // A promise can only be moved; sharing it keeps the job copyable.
    auto promise = std::make_shared<std::promise<std::shared_ptr<const AudioClipData>>>();
    // Raised before the job is handed over and lowered after its result is set, so a count of 0
    // means that no submitted clip is still unfinished.
    ++state().pending;
    state().workers->submit([promise, make = std::move(make)] {
        promise->set_value(make().data());
        --state().pending;
    });
    return AudioClip::later(promise->get_future().share());
}

int AudioCache::pendingCount() {
    return state().pending;
}

std::string AudioCache::fileFor(const std::string& name, const std::string& recipeText) {
    if (state().dir.empty()) return {};
    // Sixteen hex digits, padded with zeros, plus the terminator. Name hit in folder cache gives
    // cache/hit-, the digits, then .wav.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)fingerprint(recipeText));
    return state().dir + "/" + name + "-" + hex + ".wav";
}

AudioClip AudioCache::generated(const std::string& name, const std::string& recipeText,
                                const std::function<AudioClip()>& generate) {
    std::string file = fileFor(name, recipeText);
    std::string bytes, error;
    // A file that is missing or does not decode leads to generating again, and the new result is
    // written to the same path.
    if (!file.empty() && readCacheEntry(file, bytes)) {
        AudioClip kept = WavFile::decode(name, bytes, error);
        if (!kept.isEmpty()) return kept;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "damaged cached sound '%s' (%s); making it again",
                    file.c_str(), error.c_str());
    }
    AudioClip made = generate();
    // An empty result is not stored, so a recipe that failed is tried again by a later run.
    if (!file.empty() && !made.isEmpty()) WavFile::write(made, file);
    return made;
}

}  // namespace eng
