// Draws the unicorns and saves the pictures in the temporary folder, to be looked at after a
// change to the rig, its palettes or its clips: unicorn-all.png (all twelve), unicorn-dirty.png
// (a neglected unicorn with bees and a thinking bubble in the living room) and unicorn-clips.png
// (frames of three clips, one clip per row), and unicorn-dressed.png (two unicorns in several
// wardrobe pieces, once the wardrobe's drawings are there).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/character/WardrobeCatalogue.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "tests/game/framework/RoomFixture.h"

namespace game::test {
namespace {

using eng::Sprite;

class UnicornSheetTest : public RoomFixture {
  protected:
    // The base class makes the engine, so it has to run before the renderer can be added to it.
    void SetUp() override {
        RoomFixture::SetUp();
        renderer = engine->addSubsystem(std::make_unique<eng::Renderer>());
    }
    // Draws a frame of its own before saving, so changes made after the last frames() call still
    // show. No picture is compared with an earlier one; the check fails only when the file can't
    // be saved.
    std::string save(const char* name) {
        renderer->renderFrame();
        std::string file = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(renderer->saveScreenshot(file));
        return file;
    }
    // Components that draw need a canvas above them, so each sheet parents its unicorns to this
    // one, in a scene with nothing else in it.
    eng::GameObject* canvas() {
        openEmptyScene();
        eng::GameObject* c = eng::GameObject::create("Canvas");
        c->addComponent<eng::Canvas>();
        return c;
    }
    // Owned by the engine; this is only the pointer that addSubsystem hands back.
    eng::Renderer* renderer = nullptr;
};

TEST_F(UnicornSheetTest, AllTwelveUnicorns) {
    eng::GameObject* sheet = canvas();
    for (int n = 0; n < kCharacterCount; ++n) {
        // Six unicorns to a row, 320 apart. Number 8, for example, lands in column 2 of the second
        // row, at x = -800 + 640 = -160 and y = -520.
        UnicornRig rig = buildUnicorn(sheet->transform(),
                                      {-800.0f + 320.0f * float(n % 6), n < 6 ? 20.0f : -520.0f, 0},
                                      "Unicorn " + std::to_string(n), n);
        rig.root->transform().setLocalScale({0.6f, 0.6f, 1.0f});
        rig.character->updateCharacter(n);
    }
    frames(1);
    save("unicorn-all.png");
}

TEST_F(UnicornSheetTest, ADirtyUnicornWithBeesAndABubble) {
    // Written before the room is loaded, so whatever reads the store while the scene is built
    // already finds these two meters almost empty.
    store.setFloat(GC::tubValuePreference, 0.05f);
    store.setFloat(GC::kitchenValuePreference, 0.1f);
    store.setInt(GC::isAllTutorialRun, 1);
    engine->scenes().registerScene(std::string(GC::Living_Room_SN), buildLivingRoomScene);
    engine->scenes().loadScene(std::string(GC::Living_Room_SN));
    engine->scenes().endOfFrame();
    frames(1);
    manager().setBubleThings(3);
    seconds(6.0f);
    manager().setBubleThings(3);
    frames(1);
    save("unicorn-dirty.png");
}

TEST_F(UnicornSheetTest, TwoUnicornsInSeveralWardrobePieces) {
    // The first dress stands for the whole set of drawings. GTEST_SKIP returns from the test, so
    // no picture is saved in that case.
    if (Sprite::load(WardrobeCatalogue::path(WardrobeSlot::Dress, 0)).asset()->missing)
        GTEST_SKIP() << "the wardrobe's drawings have not landed";
    eng::GameObject* sheet = canvas();
    auto* m = eng::GameObject::create("Manager")->addComponent<GameManager>();
    fillCharacterSprites(*m);
    // One saved choice takes two keys: a flag set to 1 for a worn slot, and the index of the piece
    // within that slot.
    struct Piece {
        Literal flag, index;
        int piece;
    };
    const std::vector<Piece> looks[] = {
        {{GC::IsSelectedCharacterDress, GC::selectedCharacterDressIs, 2},
         {GC::IsSelectedCharacterEyes, GC::selectedCharacterEyesIs, 1},
         {GC::IsSelectedCharacterEyeBrows, GC::selectedCharacterEyeBrowsIs, 0},
         {GC::IsSelectedCharacterGlasses, GC::selectedCharacterGlassesIs, 2},
         {GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, 0},
         {GC::IsSelectedCharacterWings, GC::selectedCharacterWingsIs, 2},
         {GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs, 1}},
        {{GC::IsSelectedCharacterShirt, GC::selectedCharacterShirtIs, 1},
         {GC::IsSelectedCharacterPant, GC::selectedCharacterPantIs, 0},
         {GC::IsSelectedCharacterEyes, GC::selectedCharacterEyesIs, 0},
         {GC::IsSelectedCharacterEyeBrows, GC::selectedCharacterEyeBrowsIs, 6},
         {GC::IsSelectedCharacterHairs, GC::selectedCharacterHairsIs, 9},
         {GC::IsSelectedCharacterAssesories, GC::selectedCharacterAssesoriesIs, 9}},
    };
    // Matched by position with the looks above: character 8 wears the dress, character 3 the shirt
    // and pants.
    const int characters[] = {8, 3};
    for (int i = 0; i < 2; ++i) {
        for (const Piece& p : looks[i]) {
            store.setInt(GC::wardrobeKey(p.flag, characters[i]), 1);
            store.setInt(GC::wardrobeKey(p.index, characters[i]), p.piece);
        }
        UnicornRig rig = buildUnicorn(sheet->transform(), {i == 0 ? -420.0f : 420.0f, -440.0f, 0},
                                      "Unicorn", characters[i]);
        // The saved choices, the manager and the selected number are all in place before
        // updateCharacter is called. Both unicorns share one manager, so the selected number has
        // to change with each of them.
        rig.character->gameManager = m;
        m->selectedCharacterNumber = characters[i];
        rig.character->updateCharacter(characters[i]);
    }
    frames(1);
    save("unicorn-dressed.png");
}

TEST_F(UnicornSheetTest, FramesOfThreeClips) {
    eng::GameObject* sheet = canvas();
    // Each clip fills a row, and each column shows a later moment of it, so eighteen separate rigs
    // are built.
    const int ids[] = {GC::HappyAnim, GC::EnjoyArmWavingAnim, GC::playChSadAnim};
    const int columns = 6;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < columns; ++col) {
            UnicornRig rig = buildUnicorn(
                sheet->transform(),
                {-800.0f + 320.0f * float(col), 200.0f - 360.0f * float(row), 0}, "Frame", 8);
            rig.root->transform().setLocalScale({0.42f, 0.42f, 1.0f});
            rig.character->playSpecificAnimation(ids[row]);
            if (ids[row] == GC::playChSadAnim) rig.character->changeSadExpression();
        }
    frames(1);
    // Counts animators across the whole sheet, so i / columns is the row and i % columns the
    // column. This needs one animator per rig, returned in the order the rigs were built.
    int i = 0;
    for (eng::Animator* animator : sheet->getComponentsInChildren<eng::Animator>()) {
        float length = i / columns == 2 ? 3.0f : (i / columns == 0 ? 1.7f : 2.4f);
        // Spreads the columns evenly over the clip's length. For i = 8, row 1 and column 2, that
        // is 2.4 * 2 / 6 = 0.8 seconds; the last column stops at five sixths of the length.
        animator->advance(length * float(i % columns) / float(columns));
        ++i;
    }
    save("unicorn-clips.png");
}

}  // namespace
}  // namespace game::test
