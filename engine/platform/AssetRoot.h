#pragma once
// The one folder the game's drawings, sounds, clips and tables are read from. An installed game
// finds it beside its executable, so it runs from any working folder; a player or a tester can
// name another with --assets or VELVETMANE_ASSETS. A program run from the build tree it was built
// in reads the source tree's assets and the voices generated into the build tree.
#include <string>
#include <vector>

namespace eng {

class AssetRoot {
  public:
    /// The places searched, first match wins.
    struct Search {
        std::string flag;          // --assets DIR; must exist when given
        std::string environment;   // $VELVETMANE_ASSETS
        std::string base;          // the executable's folder (SDL_GetBasePath)
        std::string buildDir;      // the build tree this program was built in
        std::string sourceAssets;  // its source tree's assets, read only by build-tree programs
    };

    /// The asset folder in use: set(), or else found on first use with no flag.
    static const std::string& path();
    /// Folder of files made at build time when they are not under path() (a build-tree run);
    /// empty when they are (an installed game).
    static const std::string& generatedPath();
    /// Reads assets from dir from now on (a flag, a test's own fixture data).
    static void set(std::string dir);

    /// The places for this program, with the flag's folder (empty: none given).
    static Search forThisProgram(const std::string& flag);
    /// The first existing folder of the flag, the environment, BASE/assets,
    /// BASE/../share/velvetmane/assets and (only when BASE is in the build tree) the source
    /// tree's assets; empty when none exists. Logs a named folder that does not exist.
    static std::string locate(const Search& where);
    /// The folders locate() looks at, in order, for messages.
    static std::vector<std::string> candidates(const Search& where);
};

}  // namespace eng
