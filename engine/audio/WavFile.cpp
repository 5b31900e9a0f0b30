/*
 * Turns WAV bytes into clips and clips into WAV files. Reading leaves the format to SDL and passes
 * the raw buffer to AudioClip::fromRaw; writing builds the whole file in memory, header first, and
 * sends it to disk in one call.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

namespace eng {

bool WavFile::looksLikeWav(const std::string& bytes) {
    // Bytes 4 to 7 hold a size that differs from file to file, so they are not compared.
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WAVE") == 0;
}

AudioClip WavFile::decode(std::string name, const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec layout{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too, which leaves only the buffer to free.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &layout, &buffer, &length)) {
        error = SDL_GetError();
        return {};
    }
    AudioClip clip =
        AudioClip::fromRaw(std::move(name), buffer, length, layout.format, layout.channels, layout.freq);
    SDL_FreeWAV(buffer);
    if (clip.isEmpty()) error = "no samples";
    return clip;
}

bool WavFile::write(const AudioClip& clip, const std::string& path) {
    constexpr uint16_t kBits = 16, kBlock = AudioClip::kChannels * kBits / 8;
    const uint32_t dataBytes = uint32_t(clip.frameCount() * kBlock);
    std::string out;
    out.reserve(44 + dataBytes);
    auto text = [&](const char* t) { out.append(t, 4); };
    // Low byte first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
    auto le = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    text("RIFF");
    // This size leaves out the first 8 of the 44 header bytes, hence 36.
    le(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2);  // integer PCM
    le(AudioClip::kChannels, 2);
    le(AudioClip::kSampleRate, 4);
    le(AudioClip::kSampleRate * kBlock, 4);
    le(kBlock, 2);
    le(kBits, 2);
    text("data");
    le(dataBytes, 4);
    const int16_t* s = clip.samples();
    for (size_t i = 0; i < clip.frameCount() * AudioClip::kChannels; ++i) le(uint16_t(s[i]), 2);

    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    bool ok = rw && SDL_RWwrite(rw, out.data(), 1, out.size()) == out.size();
    // The close stands first in the condition so that it runs even after a failed write.
    if (rw) ok = SDL_RWclose(rw) == 0 && ok;
    if (!ok)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot write '%s': %s", path.c_str(),
                    SDL_GetError());
    return ok;
}

}  // namespace eng
