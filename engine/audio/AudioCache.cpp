#include "engine/audio/AudioCache.h"

#include <SDL.h>

#include <cstdio>
#include <unordered_map>

#include "engine/audio/FileBytes.h"
#include "engine/audio/WavFile.h"

namespace eng {
namespace {

// Raise whenever the synthesiser or the recipe readers change what a recipe sounds like, so
// copies made by an older build are not played.
constexpr uint64_t kSynthVersion = 1;

struct CacheState {
    std::string dir;
    std::unordered_map<std::string, AudioClip> clips;
};

CacheState& state() {
    static CacheState s;
    return s;
}

uint64_t fingerprint(const std::string& text) {
    uint64_t h = 14695981039346656037ull ^ kSynthVersion;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

void AudioCache::setDir(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    state().dir = std::move(dir);
}

const std::string& AudioCache::dir() {
    return state().dir;
}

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

std::string AudioCache::fileFor(const std::string& name, const std::string& recipeText) {
    if (state().dir.empty()) return {};
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", (unsigned long long)fingerprint(recipeText));
    return state().dir + "/" + name + "-" + hex + ".wav";
}

AudioClip AudioCache::generated(const std::string& name, const std::string& recipeText,
                                const std::function<AudioClip()>& generate) {
    std::string file = fileFor(name, recipeText);
    std::string bytes, error;
    if (!file.empty() && readCacheEntry(file, bytes)) {
        AudioClip kept = WavFile::decode(name, bytes, error);
        if (!kept.isEmpty()) return kept;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "damaged cached sound '%s' (%s); making it again",
                    file.c_str(), error.c_str());
    }
    AudioClip made = generate();
    if (!file.empty() && !made.isEmpty()) WavFile::write(made, file);
    return made;
}

}  // namespace eng
