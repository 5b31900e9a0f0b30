#pragma once
// Where the colouring book keeps each picture as the child left it: one PNG per picture in the
// data folder, written after every change so a picture survives leaving the book and restarting
// the game. A saved picture that cannot be read is set aside and the clean drawing shown.
#include <string>

#include "game/minigames/colouring/ColouringPage.h"

namespace game {

class PictureGallery {
  public:
    /// The folder the pictures live in (made when first written); empty keeps nothing.
    static void setFolder(std::string folder);
    static const std::string& folder();
    /// The file of a picture by its name ("unicorn" -> <folder>/unicorn.png); empty without a
    /// folder.
    static std::string fileOf(const std::string& picture);

    /// Shows the picture's saved colouring on the page, when there is one; a damaged file is
    /// renamed to <file>.damaged and the page stays clean.
    static void load(const std::string& picture, ColouringPage& page);
    /// Saves the page as the picture's colouring; false when it could not be written.
    static bool save(const std::string& picture, ColouringPage& page);
};

}  // namespace game
