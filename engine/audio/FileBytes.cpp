#include "engine/audio/FileBytes.h"

#include <SDL.h>

namespace eng {

bool readFileBytes(const std::string& path, std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    Sint64 size = SDL_RWsize(rw);
    bytes.assign(size > 0 ? size_t(size) : 0, '\0');
    bool ok = size >= 0 && SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(rw);
    return ok;
}

}  // namespace eng
