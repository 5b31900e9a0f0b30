/*
 * Binds scene load names to the functions that build the scenes, and points the file-keeping
 * services at their folders. registerScenes and sceneNames both walk the one table, so the scenes
 * that can be loaded and the names that are listed stay in step. The opening scene's name is the
 * same constant that keys the table's first row.
 */
#include "game/GameScenes.h"

#include <string_view>

#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/frontend/menu/MainMenuScene.h"
#include "game/frontend/selection/CharacterSelectionScene.h"
#include "game/frontend/splash/SplashScene.h"
#include "game/minigames/alphabet/AlphabetScene.h"
#include "game/minigames/colouring/DrawingScene.h"
#include "game/minigames/colouring/PictureGallery.h"
#include "game/rooms/bedroom/BedroomScene.h"
#include "game/rooms/doctor/MedicalScene.h"
#include "game/rooms/handwash/HandWashScene.h"
#include "game/rooms/kitchen/KitchenScene.h"
#include "game/rooms/photoshoot/PhotoAlbum.h"
#include "game/rooms/photoshoot/PhotoshootScene.h"
#include "game/rooms/playarea/PlayAreaScene.h"
#include "game/rooms/toilet/ToiletScene.h"
#include "game/rooms/tub/TubScene.h"
#include "game/rooms/wardrobe/WardrobeScene.h"
#include "game/rooms/washroom/WashroomScene.h"
#include "tools/playroom/PlayroomScene.h"
#include "tools/sampler/EngineSampler.h"

namespace game {
namespace {

// Every scene by its load name: the rooms' names are the game's constants, the tools' their own.
struct SceneEntry {
    // A view does not own its text; in a constexpr table it has to point at storage that lasts as
    // long as the program.
    std::string_view loadName;
    void (*build)(eng::Scene&);
};
// A scene needs a row here to be registered and listed.
constexpr SceneEntry kScenes[] = {
    {kSplashSceneName, buildSplashScene},
    {GameConstants::Main_Menu_SN, buildMainMenuScene},
    {GameConstants::character_Selection_SN, buildCharacterSelectionScene},
    {GameConstants::Living_Room_SN, buildLivingRoomScene},
    {GameConstants::Bath_SN, buildTubScene},
    {GameConstants::Kitchen_SN, buildKitchenScene},
    {GameConstants::Alphabet_MG_SN, buildAlphabetScene},
    {GameConstants::PlayArea_SN, buildPlayAreaScene},
    {GameConstants::Toilet_SN, buildToiletScene},
    {GameConstants::Sleeping_SN, buildBedroomScene},
    {GameConstants::Medical_SN, buildMedicalScene},
    {GameConstants::Washroom_SN, buildWashroomScene},
    {GameConstants::HandWash_SN, buildHandWashScene},
    {GameConstants::Dressup_SN, buildWardrobeScene},
    {GameConstants::Photoshoot_SN, buildPhotoshootScene},
    {GameConstants::Drawing_MG_SN, buildDrawingScene},
    {playroom::kSceneName, playroom::buildPlayroom},
    {sampler::kSceneName, sampler::buildEngineSampler},
};

}  // namespace

void registerScenes(eng::SceneManager& scenes) {
    for (const SceneEntry& scene : kScenes)
        scenes.registerScene(std::string(scene.loadName), scene.build);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : kScenes) names.emplace_back(scene.loadName);
    return names;
}

void openServices(const std::string& dataDir) {
    AnalyticsService::get().setDataDir(dataDir);
    // An empty dataDir is passed on as an empty folder, since appending to it would give "/album"
    // at the root of the file system. With dataDir "save" the album goes to "save/album" and the
    // pictures to "save/pictures".
    PhotoAlbum::get().setFolder(dataDir.empty() ? std::string() : dataDir + "/album");
    PictureGallery::setFolder(dataDir.empty() ? std::string() : dataDir + "/pictures");
}

std::string firstSceneName() {
    return kSplashSceneName;
}

}  // namespace game
