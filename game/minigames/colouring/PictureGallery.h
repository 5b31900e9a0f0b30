#pragma once
// Where the colouring book keeps each picture as the child left it: one PNG per picture in the
// data folder, written after every change so a picture survives leaving the book and restarting
// the game, its stickers in a small text file beside it. Writing a PNG takes longer than a frame,
// so a copy of the picture is written on a thread of its own (a newer copy of the same picture
// replaces one still waiting), aside first and renamed over the old file, so a kill never leaves
// half a picture. A saved picture that cannot be read is set aside and the clean drawing shown.
#include <string>
#include <vector>

#include "game/minigames/colouring/ColouringPage.h"

namespace game {

class PictureGallery {
  public:
    /// The folder the pictures live in (made when first written); empty keeps nothing. Waits
    /// for the pictures on their way to the old folder.
    static void setFolder(std::string folder);
    static std::string folder();
    /// The file of a picture by its name ("unicorn" -> <folder>/unicorn.png); empty without a
    /// folder.
    static std::string fileOf(const std::string& picture);

    /// Shows the picture's saved colouring on the page, when there is one; a damaged file is
    /// renamed to <file>.damaged and the page stays clean.
    static void load(const std::string& picture, ColouringPage& page);
    /// Sends a copy of the page to be written as the picture's colouring; false without a folder.
    static bool save(const std::string& picture, ColouringPage& page);
    /// A sticker on a picture: its number and where it sits (the picture's local units).
    struct KeptSticker {
        int number = 0;
        float x = 0.0f, y = 0.0f;
    };
    /// Sends the picture's stickers to be written beside it (<folder>/<picture>.stickers).
    static void saveStickers(const std::string& picture, const std::vector<KeptSticker>& all);
    /// The stickers kept with the picture; none without a file. A line that is not a sticker is
    /// logged and skipped.
    static std::vector<KeptSticker> loadStickers(const std::string& picture);

    /// Waits until every picture sent has been written; true when each write succeeded.
    static bool flush();
};

}  // namespace game
