#pragma once
// The colouring book's controller: which picture is shown (next and back wrap round), the three
// tool families (pens, pencils, stickers) and their sliding panels, the chosen pen, pencil and
// sticker, stickers placed by tapping with sparkles and praise, the bucket, undo and a new page,
// the first visit's pointing hand, and the done button that shows once all three families were
// tried, pays the activity's stars and moves on to the play area.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace game {

class UiManager;
class Drawable_DrawingColor;

class PaitingScene : public eng::Component {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using SourceRef = eng::Ref<eng::AudioSource>;

    static inline eng::Ref<PaitingScene> instance;

    eng::Ref<UiManager> uiManager;
    /// Tool panels: 0 pens, 1 pencils, 2 stickers; the first child of each is what slides in.
    std::vector<ObjectRef> Scrollers;
    /// The pictures; one is shown.
    std::vector<ObjectRef> shapes;
    std::vector<ObjectRef> LockItems, LockImage;
    std::vector<ObjectRef> ShineColor, Shinepencil, StampShine;
    ObjectRef Grid;
    /// The sticker every placed sticker is a copy of, and the last one placed.
    ObjectRef StampImage, Temp;
    std::vector<ObjectRef> pencils;
    ObjectRef doneButton;
    bool Stamp = false;
    int StampCounter = 0;
    int numberOfOptionUsed = 0;
    /// Where the first visit's hand points: the pens button, the first pen, and two points of
    /// the picture it slides between.
    ObjectRef paintButton, paintGridButton;
    std::vector<ObjectRef> PicturePaintPos;
    SourceRef musicAudioSource, paintSound;
    /// 0 the pen, 1 the pencil.
    std::vector<eng::AudioClip> paintSoundClips;
    std::vector<SourceRef> SoundsArray, TaskArray, Appreciation;
    std::vector<eng::Ref<eng::ParticleSystem>> TaskParticles;
    bool isPenSelected = false, isPencilSelected = false, isStickerSelected = false;
    bool isDoneshown = false;

    /// The bucket: a tap on the picture floods the region under it.
    bool isBucketSelected = false;
    ObjectRef bucketShine;
    SourceRef fillAudio, stickerAudio, undoAudio, newPageAudio;
    /// The sticker drawings, by sticker number from 1.
    std::vector<eng::Sprite> stickers;
    /// The thumbnail row's highlights, one per picture.
    std::vector<ObjectRef> thumbnailShine;

    /// The room's own values (from its layout).
    struct Values {
        eng::Vec3 panelFrom{-7.0f, 129.0f, 0.0f};
        float panelRestY[3] = {-111.452f, -115.6f, -172.83f};
        float panelSlideSeconds = 0.5f;
        float pencilRestX = 20.0f, pencilOutX = 60.0f, pencilSlideSeconds = 0.3f;
        int penWidth = 16, pencilWidth = 2;
        float stickerScale = 0.8f;
        float playAreaAfterSeconds = 6.0f;
    } values;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ScrollerOn(int i);
    void PenClick(int i);
    void PencilClick(int num);
    void stampSelection(int num);
    void Next();
    void Back();
    /// Leaves for the living room.
    void Home();
    void clickOnDoneButton();
    void changeSound(const eng::AudioClip& clip);
    void SoundsPlay();
    void TaskPlay();
    void AppreciationPlay();
    void ParticlesPlay();
    void changePainting();
    void goOnPlayAreaSection();

    /// A sticker at a screen point on a picture: sparkles, praise, undoable.
    void placeSticker(eng::Vec2 screenPx, Drawable_DrawingColor& picture);
    /// The bucket on, the pens and pencils paint again when their family is opened.
    void chooseBucket();
    /// The eraser: the bucket and stickers off.
    void chooseEraser();
    /// Takes back the shown picture's newest change.
    void undoLast();
    /// Clears the shown picture (undoable) and invites the child to colour it again.
    void newPage();
    /// Shows the picture at index (the thumbnail row).
    void choosePicture(int index);
    void fillSound();
    /// The picture shown now, or null.
    Drawable_DrawingColor* shownPicture() const;

  private:
    /// The stickers each picture kept from earlier visits, back on it.
    void restoreStickers();
    /// A copy of the sticker template showing sticker number (from 1) on picture at a local point.
    eng::GameObject* makeSticker(Drawable_DrawingColor& picture, int number, eng::Vec2 at);
    void showOnly(std::vector<ObjectRef>& shines, int index);
    void setBucket(bool on);
    int chosenSticker_ = 1;
    static int storedIndex();
};

}  // namespace game
