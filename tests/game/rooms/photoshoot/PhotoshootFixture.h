#pragma once
// The photo shoot as the game builds it, headless with a renderer (so photos can be taken), on a
// store the test fills first, with the album in a folder of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"
#include "game/rooms/photoshoot/PhotoshootManager.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

class PhotoshootFixture : public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        renderer = engine->addSubsystem(std::make_unique<eng::Renderer>());
        registerScenes(engine->scenes());
        if (albumRoot.empty()) {
            albumRoot = (std::filesystem::temp_directory_path() /
                         ("vm_album_" + std::to_string(getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                            .string();
            std::filesystem::remove_all(albumRoot);
        }
        PhotoAlbum::get().setFolder(albumRoot + "/album");
        store.setInt(std::string(GameConstants::isAllTutorialRun), 1);
        store.setInt(std::string(GameConstants::isFirstTimeDressupTutorialRun), 1);
    }
    void TearDown() override {
        PhotoAlbum::get().setFolder({});
        SceneFixture::TearDown();
    }
    ~PhotoshootFixture() override { std::filesystem::remove_all(albumRoot); }

    /// A fresh run of the game on the same store and album, as after a restart.
    void restartKeepingEverything() {
        TearDown();
        SetUp();
    }

    void openShoot() { openScene(std::string(GameConstants::Photoshoot_SN)); }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    eng::GameObject& object(const char* name) { return *scene().find(name); }
    PhotoshootManager& shoot() { return *object("Game Manager").getComponent<PhotoshootManager>(); }
    UiManager& hud() { return *shoot().uiManager; }
    void tap(const char* name) {
        eng::test::tap(*engine, object(name));
        frames(2);
    }
    std::string albumFolder() const { return albumRoot + "/album"; }

    eng::Renderer* renderer = nullptr;
    std::string albumRoot;
};

}  // namespace game::test
