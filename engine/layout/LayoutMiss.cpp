/*
 * Keeps one process-wide atomic count of failed layout lookups, raised by each call whether or not
 * its message is logged.
 */
#include "engine/layout/LayoutMiss.h"

#include <SDL.h>

#include <atomic>

namespace eng {
namespace {

std::atomic<int> misses{0};

}  // namespace

void noteLayoutMiss(const std::string& message, bool quiet) {
    ++misses;
    if (!quiet) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
}

int layoutMissCount() {
    return misses;
}

}  // namespace eng
