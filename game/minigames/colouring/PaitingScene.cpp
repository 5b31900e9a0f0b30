/*
 * Runs the colouring scene: which picture is shown, which tool is active, and the sounds, hints
 * and rewards around them. The picture index lives in the preferences; Next, Back and
 * choosePicture write it and changePainting brings the page into line. Sticker mode (Stamp) and
 * bucket mode exclude each other, while brush width goes straight to the statics of
 * Drawable_DrawingColor. awake prepares the pages, then start restores the stickers and shows the
 * stored picture.
 */
#include "game/minigames/colouring/PaitingScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "game/framework/UiManager.h"
#include "game/minigames/colouring/Drawable_DrawingColor.h"
#include "game/minigames/colouring/PictureGallery.h"

namespace game {
namespace {

namespace C = GameConstants;

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// A key that was never written reads as 0, which here means the first picture or a hint not yet
// given.
int storedInt(std::string_view key) {
    return prefs().getInt(std::string(key), 0);
}

void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The highlight of a choice is its image, switched on for the chosen one.
void setShine(const eng::Ref<eng::GameObject>& shine, bool on) {
    // The object is made active even for "off", so that the image alone decides whether the
    // highlight is seen.
    if (!shine) return;
    shine->setActive(true);
    if (auto* image = shine->getComponent<eng::Image>()) image->setEnabled(on);
}

// The count must be above zero; callers return early on an empty list.
int randomIndex(size_t count) {
    return eng::Engine::get().random().range(0, int(count));
}

void sendTool(const char* family, int number) {
    if (VelvetmaneGameEvents* events = VelvetmaneGameEvents::instace.get())
        events->Painting_Tool_Name_Number(family + std::to_string(number));
}

}  // namespace

void PaitingScene::awake() {
    instance = this;
    // Every picture as the child left it, the hidden ones too, so the thumbnails show them.
    for (const auto& shape : shapes)
        if (auto* picture = shape ? shape->getComponent<Drawable_DrawingColor>() : nullptr)
            picture->preparePage();
}

// Rebuilds each picture's kept stickers, looked up by picture name. A number outside the present
// sticker list makes makeSticker return null, and that sticker is skipped. addSticker gets false
// here and true for one the child has just placed.
void PaitingScene::restoreStickers() {
    for (const auto& shape : shapes)
        if (auto* picture = shape ? shape->getComponent<Drawable_DrawingColor>() : nullptr)
            for (const PictureGallery::KeptSticker& s :
                 PictureGallery::loadStickers(picture->pictureName))
                if (eng::GameObject* sticker = makeSticker(*picture, s.number, {s.x, s.y}))
                    picture->addSticker(*sticker, s.number, false);
}

void PaitingScene::onDestroy() {
    // Cleared only while it still points here, so a scene that has since registered itself is not
    // wiped out.
    if (instance.get() == this) instance = {};
}

void PaitingScene::start() {
    instance = this;
    Stamp = false;
    // Reset before the stickers are restored, because makeSticker numbers its copies from this
    // counter.
    StampCounter = 0;
    restoreStickers();
    if (musicAudioSource) {
        // Without a stored volume the music plays at 0.2.
        musicAudioSource->setVolume(prefs().getFloat(std::string(C::musicValue), 0.2f));
        musicAudioSource->play();
    }
    if (!paintSoundClips.empty()) changeSound(paintSoundClips[0]);
    // Item i belongs to lock image i, and the loop ends with the shorter list. The name of the
    // lock image serves as the preference key that records the unlocking.
    for (size_t i = 0; i < LockItems.size() && i < LockImage.size(); ++i) {
        if (auto* button = LockItems[i] ? LockItems[i]->getComponent<eng::Button>() : nullptr)
            button->setInteractable(true);
        setActive(LockImage[i], false);
        if (LockImage[i]) prefs().setInt(LockImage[i]->name(), 1);
    }
    changePainting();
    // The flag is stored before the hand is shown, so the hint comes on the first visit only.
    if (storedInt(C::isPaintGridSelectTutorialRun) == 0) {
        prefs().setInt(std::string(C::isPaintGridSelectTutorialRun), 1);
        if (uiManager && paintButton)
            uiManager->ActiveHandPointing(paintButton->transform(), false);
    }
    if (uiManager) uiManager->updateStars();
}

int PaitingScene::storedIndex() {
    return storedInt(C::paintingIndex);
}

// Wraps the stored index and shows that page. With 5 pictures, Next from 4 stores 5, which becomes
// 0; Back from 0 stores -1, which becomes 4. The corrected index is written back, so later steps
// start from a valid one. This also handles an index left over from a longer list.
void PaitingScene::changePainting() {
    const int count = int(shapes.size());
    if (count == 0) return;
    int index = storedIndex();
    if (index >= count) prefs().setInt(std::string(C::paintingIndex), index = 0);
    if (index < 0) prefs().setInt(std::string(C::paintingIndex), index = count - 1);
    // All pages go off before one goes on. shownPicture relies on this, as it returns the first
    // active page it finds.
    for (auto& shape : shapes) setActive(shape, false);
    setActive(shapes[size_t(index)], true);
    for (size_t i = 0; i < thumbnailShine.size(); ++i) setShine(thumbnailShine[i], int(i) == index);
}

void PaitingScene::Next() {
    prefs().setInt(std::string(C::paintingIndex), storedIndex() + 1);
    if (uiManager) uiManager->buttonClickSound();
    changePainting();
}

void PaitingScene::Back() {
    prefs().setInt(std::string(C::paintingIndex), storedIndex() - 1);
    if (uiManager) uiManager->buttonClickSound();
    changePainting();
}

void PaitingScene::choosePicture(int index) {
    prefs().setInt(std::string(C::paintingIndex), index);
    if (uiManager) uiManager->buttonClickSound();
    changePainting();
}

// Null when no page is active, so callers test the result.
Drawable_DrawingColor* PaitingScene::shownPicture() const {
    for (const auto& shape : shapes)
        if (shape && shape->activeSelf()) return shape->getComponent<Drawable_DrawingColor>();
    return nullptr;
}

// Opens panel i and closes the others. The index also selects one of the three tried flags, so
// Scrollers must hold no more than three panels.
void PaitingScene::ScrollerOn(int i) {
    if (i < 0 || i >= int(Scrollers.size())) return;
    if (uiManager) {
        uiManager->offTutorial();
        uiManager->buttonClickSound();
    }
    for (auto& panel : Scrollers) setActive(panel, false);
    setActive(Grid, true);
    setActive(Scrollers[size_t(i)], true);

    // Each family counts once: pens, pens, pencils makes 2, and stickers after that makes 3.
    bool* tried[3] = {&isPenSelected, &isPencilSelected, &isStickerSelected};
    if (!*tried[i]) {
        *tried[i] = true;
        ++numberOfOptionUsed;
    }
    if (i == 0) {
        // Two key parts joined, so this hint has its own flag, separate from the one start() uses.
        const std::string key =
            std::string(C::isPaintGridSelectTutorialRun) + std::string(C::SubStep::Select_PAint);
        if (prefs().getInt(key, 0) == 0) {
            prefs().setInt(key, 1);
            if (uiManager && paintGridButton)
                uiManager->ActiveHandPointing(paintGridButton->transform(), false);
        }
        // Also undoes the eraser's width of 16. Pencils set their width in PencilClick instead.
        Drawable_DrawingColor::Pen_Width = values.penWidth;
    }
    // Opening a panel leaves sticker and bucket mode, even for the sticker panel; Stamp returns
    // once a sticker is tapped.
    Stamp = false;
    setBucket(false);
    if (eng::Transform* content = Scrollers[size_t(i)]->transform().child(0)) {
        // A slide still running would go on moving the content after it is put back at its
        // starting point.
        eng::Tween::killTweensOf(*content);
        content->setLocalPosition(values.panelFrom);
        eng::Tween::localMove(*content, {values.panelFrom.x, values.panelRestY[i], 0.0f},
                              values.panelSlideSeconds)
            .ease(eng::Ease::Linear);
    }
    // True from the third family on. isDoneshown keeps the button from coming back after
    // clickOnDoneButton has hidden it.
    if (numberOfOptionUsed > 2 && !isDoneshown) {
        isDoneshown = true;
        setActive(doneButton, true);
    }
}

void PaitingScene::PenClick(int i) {
    if (uiManager) uiManager->offTutorial();
    if (!paintSoundClips.empty()) changeSound(paintSoundClips[0]);
    if (uiManager) uiManager->buttonClickSound();
    // The flag is set only when both hint points exist, so without them the hint stays pending.
    if (storedInt(C::isPaintButtonSelectTutorialRun) == 0 && PicturePaintPos.size() >= 2 &&
        PicturePaintPos[0] && PicturePaintPos[1]) {
        prefs().setInt(std::string(C::isPaintButtonSelectTutorialRun), 1);
        if (uiManager)
            uiManager->DoOnturotial(PicturePaintPos[0]->transform(),
                                    PicturePaintPos[1]->transform());
    }
    showOnly(ShineColor, i - 1);
    sendTool("PEN_SELECTED_", i);
}

// Puts the pencils back to their resting x, keeping y and z, then slides the chosen one out.
// Stopping the tweens first matters when a pencil is tapped while another is still moving.
void PaitingScene::PencilClick(int num) {
    if (paintSoundClips.size() > 1) changeSound(paintSoundClips[1]);
    if (uiManager) uiManager->buttonClickSound();
    for (auto& pencil : pencils)
        if (pencil) {
            eng::Tween::killTweensOf(pencil->transform());
            eng::Vec3 at = pencil->transform().localPosition();
            pencil->transform().setLocalPosition({values.pencilRestX, at.y, at.z});
        }
    if (num >= 1 && num <= int(pencils.size()) && pencils[size_t(num - 1)])
        eng::Tween::localMoveX(pencils[size_t(num - 1)]->transform(), values.pencilOutX,
                               values.pencilSlideSeconds);
    Drawable_DrawingColor::Pen_Width = values.pencilWidth;
    // The chosen pencil is marked by sticking out, so no pencil highlight is left on.
    for (auto& shine : Shinepencil) setShine(shine, false);
    sendTool("PENCIL_SELECTED_", num);
}

void PaitingScene::stampSelection(int num) {
    sendTool("STICKERS_SELECTED_", num);
    showOnly(StampShine, num - 1);
    if (uiManager) uiManager->buttonClickSound();
    chosenSticker_ = num;
    // The template takes the chosen sprite and its native size, since the previous sticker may
    // have had other dimensions.
    if (StampImage && num >= 1 && num <= int(stickers.size()))
        if (auto* image = StampImage->getComponent<eng::Image>()) {
            image->sprite = stickers[size_t(num - 1)];
            image->setNativeSize();
        }
    Stamp = true;
    setBucket(false);
}

// An index outside the list turns them all off.
void PaitingScene::showOnly(std::vector<ObjectRef>& shines, int index) {
    for (size_t k = 0; k < shines.size(); ++k) setShine(shines[k], int(k) == index);
}

// Shared by newly placed and restored stickers. The position is in the picture's local space, so a
// sticker moves and hides with its page. Returns null without a template or for a number outside 1
// to stickers.size().
eng::GameObject* PaitingScene::makeSticker(Drawable_DrawingColor& picture, int number,
                                           eng::Vec2 at) {
    if (!StampImage || number < 1 || number > int(stickers.size())) return nullptr;
    eng::GameObject* sticker = eng::GameObject::instantiate(*StampImage, &picture.transform());
    sticker->setName("StampImage" + std::to_string(StampCounter++));
    if (auto* image = sticker->getComponent<eng::Image>()) {
        image->sprite = stickers[size_t(number - 1)];
        image->setNativeSize();
    }
    // The template is inactive, so the copy is switched on explicitly.
    sticker->setActive(true);
    sticker->transform().setLocalPosition({at.x, at.y, -2.0f});
    sticker->transform().setLocalScale({values.stickerScale, values.stickerScale, 1.0f});
    return sticker;
}

// Does nothing outside sticker mode. The touch is converted from screen pixels to the picture's
// local space, the same space restoreStickers uses for kept positions.
void PaitingScene::placeSticker(eng::Vec2 screenPx, Drawable_DrawingColor& picture) {
    if (!Stamp) return;
    eng::GameObject* sticker = makeSticker(
        picture, chosenSticker_, eng::EventSystem::screenToLocal(picture.transform(), screenPx));
    if (!sticker) return;
    Temp = sticker;
    // The sparkles burst where the sticker lands; the pop sounds every time, the praise when
    // the last one has finished.
    for (auto& effect : TaskParticles)
        if (effect) effect->transform().setPosition(sticker->transform().position());
    // Only one effect plays, chosen at random, which is why all of them were moved above.
    ParticlesPlay();
    AppreciationPlay();
    if (stickerAudio) stickerAudio->play();
    picture.addSticker(*sticker, chosenSticker_, true);
}

void PaitingScene::setBucket(bool on) {
    isBucketSelected = on;
    if (bucketShine) setShine(bucketShine, on);
}

void PaitingScene::chooseBucket() {
    SoundsPlay();
    Stamp = false;
    setBucket(true);
}

// Sticker mode was already ended by SetEraser, which the eraser button calls just before.
void PaitingScene::chooseEraser() {
    SoundsPlay();
    if (!paintSoundClips.empty()) changeSound(paintSoundClips[0]);
    setBucket(false);
}

void PaitingScene::undoLast() {
    if (undoAudio) undoAudio->play();
    if (Drawable_DrawingColor* picture = shownPicture()) picture->undo();
}

void PaitingScene::newPage() {
    if (newPageAudio) newPageAudio->play();
    TaskPlay();
    if (Drawable_DrawingColor* picture = shownPicture()) picture->ResetCanvas();
}

void PaitingScene::fillSound() {
    if (fillAudio) fillAudio->play();
}

// Only swaps the clip; starting the sound is left to others.
void PaitingScene::changeSound(const eng::AudioClip& clip) {
    if (paintSound) paintSound->clip = clip;
}

// Skips the tap when the source picked is still playing, rather than picking another.
void PaitingScene::SoundsPlay() {
    if (SoundsArray.empty()) return;
    const SourceRef& source = SoundsArray[size_t(randomIndex(SoundsArray.size()))];
    if (source && !source->isPlaying()) source->play();
}

// Unlike the other two pickers, this one calls play even if the voice is still speaking.
void PaitingScene::TaskPlay() {
    if (TaskArray.empty()) return;
    if (const SourceRef& source = TaskArray[size_t(randomIndex(TaskArray.size()))]) source->play();
}

void PaitingScene::AppreciationPlay() {
    if (Appreciation.empty()) return;
    const SourceRef& source = Appreciation[size_t(randomIndex(Appreciation.size()))];
    if (source && !source->isPlaying()) source->play();
}

void PaitingScene::ParticlesPlay() {
    if (TaskParticles.empty()) return;
    if (auto& effect = TaskParticles[size_t(randomIndex(TaskParticles.size()))]) effect->play();
}

void PaitingScene::clickOnDoneButton() {
    if (uiManager && EconomyHandler::instance)
        uiManager->operationCompletedGiveStars(EconomyHandler::instance->numberOfStarsToAdded,
                                               false);
    // Hidden at once, so it cannot be tapped again during the wait below.
    setActive(doneButton, false);
    // The scene may be gone before the delay ends, so the callback holds a reference and tests it.
    invoke(
        [self = eng::Ref<PaitingScene>(this)] {
            if (self) self->goOnPlayAreaSection();
        },
        values.playAreaAfterSeconds);
}

void PaitingScene::goOnPlayAreaSection() {
    if (uiManager) uiManager->clickOnNextButton(std::string(C::PlayArea_SN));
}

void PaitingScene::Home() {
    if (uiManager) {
        uiManager->buttonClickSound();
        uiManager->clickOnNextButton(std::string(C::Living_Room_SN));
    }
}

}  // namespace game
