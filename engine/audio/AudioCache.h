#pragma once
// Clips stay in memory while some scene uses them, so each file decodes and each recipe
// synthesises once per visit at most. Generated clips can also be kept on disk in a folder the game
// gives (its data folder), so later runs read them back instead of synthesising; a copy is used
// only if it was made from the same recipe text by the same synthesiser.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioCache {
  public:
    /// Folder for generated clips between runs; empty (the default) keeps them in memory only.
    static void setDir(std::string dir);
    static const std::string& dir();

    /// The clip loaded under this path earlier in this run, or null.
    static const AudioClip* find(const std::string& path);
    static void remember(const std::string& path, const AudioClip& clip);
    /// Forgets this run's clips, so they load again on next use (disk copies stay).
    static void clearMemory();
    /// Forgets the clips that nothing holds but this cache (a scene change has let them go).
    static void releaseUnused();
    /// Bytes of samples held now.
    static size_t memoryBytes();

    /// Makes clips on this many worker threads; 0 (the default, and headless runs, so they
    /// stay frame-exact) makes them on the calling thread.
    static void setWorkerThreads(int threads);
    /// make() on a worker thread when there are any (the clip waits for it when used),
    /// otherwise at once.
    static AudioClip inBackground(std::function<AudioClip()> make);
    /// Clips still being made on worker threads.
    static int pendingCount();

    /// A clip made from recipe text: the disk copy when one matches, otherwise generate()
    /// (whose result is then written to the folder).
    static AudioClip generated(const std::string& name, const std::string& recipeText,
                               const std::function<AudioClip()>& generate);
    /// Where the disk copy of a recipe lives; empty without a folder.
    static std::string fileFor(const std::string& name, const std::string& recipeText);
};

}  // namespace eng
