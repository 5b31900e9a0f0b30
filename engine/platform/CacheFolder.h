#pragma once
// Where the game keeps what it can always make again (rasterised art, synthesised sounds): the
// user's cache folder, never beside the saved progress, and kept under a size cap so it cannot
// fill a phone.
#include <cstdint>
#include <string>

namespace eng {

class CacheFolder {
  public:
    /// What the caches may hold together before the oldest files go: 64 MB.
    static constexpr uintmax_t kDefaultCapBytes = uintmax_t(64) << 20;

    /// The user's cache folder, not created: $XDG_CACHE_HOME/<game> or ~/.cache/<game> (lower
    /// case) on the desktop Unixes, the user data folder's "cache" elsewhere; empty if none.
    static std::string forUser(const std::string& gameName);
    /// Deletes the least recently written files under dir, oldest first, until the rest hold at
    /// most capBytes; returns how many bytes are left.
    static uintmax_t prune(const std::string& dir, uintmax_t capBytes = kDefaultCapBytes);
};

}  // namespace eng
