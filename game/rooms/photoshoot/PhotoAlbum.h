#pragma once
// The child's photo album: a folder in the game's data folder holding one PNG per photo, named
// photo_0001.png, photo_0002.png ... in the order they were taken. A photo is written under a
// temporary name and renamed when whole, so a kill never leaves half a photo under a real name;
// a file of the folder that is not a photo (damaged, or put there by someone else) is skipped
// with a log line and left alone.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace game {

class PhotoAlbum {
  public:
    /// The album of this run.
    static PhotoAlbum& get();

    /// The album's folder (the data folder's "album"); empty keeps no photos. Leftovers of
    /// photos a kill cut short are removed here, at the start of a run, when no photo is being
    /// kept.
    void setFolder(std::string folder);
    const std::string& folder() const { return folder_; }

    /// The album's photos, oldest first, as full paths. A photo still being written is not one
    /// yet; files that are no PNG are skipped with a log line.
    std::vector<std::string> photos() const;
    /// Saves a new photo: write(path) writes the picture to the temporary path it is given; the
    /// photo then takes its place in the album. The new photo's path, or empty (with a log line)
    /// when there is no album or it cannot be written.
    std::string add(const std::function<bool(const std::string& path)>& write) const;

    /// Reads a photo into an RGBA surface no larger than maxW x maxH (scaled down keeping its
    /// shape); null, with a log line, for a file that is not a readable PNG.
    static SDL_Surface* read(const std::string& path, int maxW, int maxH);
    /// The file starts as a PNG does.
    static bool looksLikePng(const std::string& path);

  private:
    std::string folder_;
};

}  // namespace game
