/*
 * Takes a photo from file to screen in stages: a path waiting to be read, a surface in memory,
 * then a texture. show() needs no renderer, so the texture is made at the first draw(), which
 * frees the surface; the object owns whichever of the two it holds. release() returns it to empty
 * before each new photo and at the end.
 */
#include "game/rooms/photoshoot/PhotoPicture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"

namespace game {

PhotoPicture::PhotoPicture() {
    color = eng::Color::hex(0xFFFFFF);
    raycastTarget = false;
}

void PhotoPicture::release() {
    if (pixels_) SDL_FreeSurface(pixels_);
    if (texture_) SDL_DestroyTexture(texture_);
    pixels_ = nullptr;
    texture_ = nullptr;
    path_.clear();
    waiting_ = false;
}

bool PhotoPicture::show(const std::string& path, eng::Vec2 box, eng::Vec2 maxPixels) {
    // The photo already held is not read again.
    if (path == path_) return !path_.empty();
    release();
    pixels_ = PhotoAlbum::read(path, static_cast<int>(maxPixels.x), static_cast<int>(maxPixels.y));
    if (!pixels_) return false;
    path_ = path;
    // The tighter side decides: 256x144 pixels in a 200x113 box give 0.78125, so the picture is
    // 200x112.5.
    const float k =
        std::min(box.x / static_cast<float>(pixels_->w), box.y / static_cast<float>(pixels_->h));
    size = {static_cast<float>(pixels_->w) * k, static_cast<float>(pixels_->h) * k};
    return true;
}

void PhotoPicture::showLater(const std::string& path, eng::Vec2 box, eng::Vec2 maxPixels) {
    release();
    path_ = path;
    waiting_ = true;
    box_ = box;
    maxPixels_ = maxPixels;
    size = box;
}

bool PhotoPicture::readWaiting() {
    if (!waiting_) return !path_.empty();
    // A copy, because path_ is emptied next. Otherwise show() would take the photo as already held
    // and return true without reading it.
    const std::string path = path_;
    path_.clear();
    return show(path, box_, maxPixels_);
}

void PhotoPicture::draw(eng::Renderer& renderer) {
    if (!texture_ && pixels_ && renderer.sdl()) {
        texture_ = SDL_CreateTextureFromSurface(renderer.sdl(), pixels_);
        SDL_FreeSurface(pixels_);
        pixels_ = nullptr;
    }
    if (texture_) renderer.drawTexture(texture_, renderer.objectToWorld(*this), localRect(), color);
}

void PhotoPicture::onDestroy() {
    release();
}

}  // namespace game
