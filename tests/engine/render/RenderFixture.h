#pragma once
// A headless 1920 x 1080 renderer over an empty scene with a canvas, so one canvas unit is one
// pixel: canvas (x, y) lands on pixel (960 + x, 540 - y).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/AssetRoot.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "support/EngineFixture.h"

namespace eng::test {

inline SDL_Color pixelAt(Renderer& renderer, int x, int y) {
    SDL_Color c{};
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_RGBA32, &c, 4);
    return c;
}

/// Within tolerance per channel of an 0xRRGGBB colour.
inline bool near(SDL_Color c, unsigned rgb, int tolerance = 6) {
    return std::abs(int(rgb >> 16 & 0xFF) - c.r) <= tolerance &&
           std::abs(int(rgb >> 8 & 0xFF) - c.g) <= tolerance &&
           std::abs(int(rgb & 0xFF) - c.b) <= tolerance;
}
inline ::testing::AssertionResult looksLike(SDL_Color c, unsigned rgb, int tolerance = 6) {
    if (near(c, rgb, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got #" << std::hex << (c.r << 16 | c.g << 8 | c.b) << ", want #" << rgb;
}

/// A real renderer on a running engine that saves what it draws under the build tree, so a
/// room's look can be checked by pixel and looked at afterwards.
class LookCamera {
  public:
    LookCamera(Engine& engine, std::string folder)
        : renderer_(engine.addSubsystem(std::make_unique<Renderer>())),
          folder_(std::string(VM_BINARY_DIR) + "/screenshots/" + std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }
    /// Draws the frame, saves it as NAME.png and gives the colour at canvas (x, y).
    SDL_Color draw(const char* name, float x, float y) {
        renderer_->renderFrame();
        renderer_->saveScreenshot(folder_ + "/" + name + ".png");
        return pixelAt(*renderer_, int(960.0f + x), int(540.0f - y));
    }

  private:
    Renderer* renderer_;
    std::string folder_;
};

class RenderFixture : public EngineFixture {
  protected:
    static constexpr unsigned kBackground = 0xFBF5FC;
    static constexpr unsigned kBars = 0x2E1F30;

    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot_ = AssetRoot::path();
        AssetRoot::set(VM_SOURCE_DIR "/tests/data");
        openEmptyScene();
        renderer = engine->addSubsystem(std::make_unique<Renderer>());
        canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AssetRoot::set(previousRoot_);
        Camera::main().setScreenSize(1920, 1080);
    }

    /// An image of a drawing (empty path: no sprite) centred at canvas (x, y).
    Image* addImage(const std::string& path, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* o =
            GameObject::create(path.empty() ? "Box" : path, parent ? parent : &canvas->transform());
        o->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* image = o->addComponent<Image>();
        if (!path.empty()) image->sprite = Sprite::load(path);
        image->size = size;
        return image;
    }
    SDL_Color at(int x, int y) { return pixelAt(*renderer, x, y); }

    Renderer* renderer = nullptr;
    GameObject* canvas = nullptr;

  private:
    std::string previousRoot_;
};

}  // namespace eng::test
