#pragma once
// A photo of the album drawn on the canvas: read from its file once, scaled down to the pixels
// it needs, fitted into a box keeping its shape.
#include <SDL.h>

#include <string>

#include "engine/render/Graphic.h"

namespace game {

class PhotoPicture : public eng::Graphic {
  public:
    PhotoPicture();

    /// Shows the photo in a box (canvas units) read at no more than maxPixels; false, showing
    /// nothing, for a file that is not a readable photo.
    bool show(const std::string& path, eng::Vec2 box, eng::Vec2 maxPixels);
    /// Takes the box's room at once and reads the photo only when readWaiting() is called, so a
    /// long row of photos is read a few at a time.
    void showLater(const std::string& path, eng::Vec2 box, eng::Vec2 maxPixels);
    bool isWaiting() const { return waiting_; }
    /// Reads the photo showLater named; false, showing nothing, when it is not a readable photo.
    bool readWaiting();
    /// The photo shown, or empty.
    const std::string& path() const { return path_; }

    void draw(eng::Renderer& renderer) override;
    void onDestroy() override;

  private:
    void release();

    std::string path_;
    bool waiting_ = false;
    eng::Vec2 box_, maxPixels_;
    SDL_Surface* pixels_ = nullptr;  // until the first draw makes the texture
    SDL_Texture* texture_ = nullptr;
};

}  // namespace game
