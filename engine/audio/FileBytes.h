#pragma once
// Whole files through SDL_RWops, so reading works the same on every platform. Every read checks
// what it opens first: a folder, a pipe or a device where a file is expected is refused with a
// log line (a pipe would block the game, a folder reads as a size of 2^63), and so is a file
// bigger than any the game reads.
#include <cstddef>
#include <string>

struct SDL_RWops;

namespace eng {

/// The most bytes one file may hold to be read: 64 MiB, well past the longest music.
inline constexpr std::size_t kMostFileBytes = std::size_t{64} << 20;

/// Opens a regular file of at most kMostFileBytes for reading; null when it is missing, is not a
/// regular file or is too big (the last two logged). A path the file system does not know (an
/// asset packed in a phone's app) is left to SDL.
SDL_RWops* openFileForReading(const std::string& path);
/// Reads the whole file into bytes; false when openFileForReading refuses it or a read fails.
bool readFileBytes(const std::string& path, std::string& bytes);
/// As openFileForReading, for a cache the game makes again: an entry that is not a regular file
/// of a readable size is removed (logged), so the next write of it succeeds.
SDL_RWops* openCacheEntry(const std::string& path);
/// As readFileBytes, through openCacheEntry.
bool readCacheEntry(const std::string& path, std::string& bytes);

}  // namespace eng
