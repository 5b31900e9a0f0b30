#pragma once
// Scene-set lists are indexed by numbers that come from the store (a character number, a
// wardrobe index) or from a random draw. A number past the end of its list must not take the
// room down: it is logged, and the caller skips what it would have shown.
#include <SDL.h>

#include <vector>

namespace game {

/// The entry at index, or null (with a log line naming what) when index is outside the list.
template <class T>
const T* listEntry(const std::vector<T>& list, int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        return &list[static_cast<size_t>(index)];
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s: no entry %d (the list holds %zu)", what, index,
                list.size());
    return nullptr;
}

}  // namespace game
