/*
 * Assembles the photo shoot from its layout file. buildRoomShell() runs first and fills the shell
 * with the layout, the named objects and the HUD; the four add functions then find their objects
 * by name and attach components, sounds and tap handlers to them. The names used here must
 * therefore match those in the layout. Sizes, timings, backdrops and decorations are read from the
 * layout as well, so they can be tuned there without touching this code.
 */
#include "game/rooms/photoshoot/PhotoshootScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/UiParts.h"
#include "game/rooms/photoshoot/ChangeBg.h"
#include "game/rooms/photoshoot/PhotoAlbumView.h"
#include "game/rooms/photoshoot/PhotoCamera.h"
#include "game/rooms/photoshoot/PhotoPicture.h"
#include "game/rooms/photoshoot/PhotoshootManager.h"
#include "game/rooms/photoshoot/RandomizeDressAnims.h"

namespace game {
namespace {

using ui::picture;
using ui::sfxSource;

using eng::GameObject;
using eng::Layout;
using eng::Sprite;

constexpr const char* kLayout = "art/rooms/photoshoot/layout.toml";
constexpr const char* kArt = "art/rooms/photoshoot/";

// ChangeBg changes the Image on its own object, so it has to sit on the backdrop itself and not on
// the button. Each "backdrop" row of the layout adds one drawing to the choice.
void addBackdrop(const RoomShell& shell) {
    GameObject& backdrop = *shell.objects.object("Backdrop");
    auto* change = backdrop.addComponent<ChangeBg>();
    for (const eng::LayoutRow& kind : shell.layout.kinds("backdrop").rows)
        change->bgs.push_back(Sprite::load(kArt + kind.text("drawing")));
    change->soundOfBg = sfxSource(backdrop, "photoshoot/photoshoot_backdrop.sfx");
    ui::onTap(shell.objects.image("Backdrop Button"), change, &ChangeBg::changeBG);
}

// Any motion other than "swell" gets the wobble, including a misspelt one.
motion::Clip decorationClip(const std::string& motion) {
    return motion == "swell" ? motion::bounce("photoshoot_swell", 1.25f, 0.7f)
                             : motion::wobble("photoshoot_wobble", 12.0f, 1.2f);
}

// One RandomizeDressAnims on the parent serves all decorations. Each layout row gives a drawing,
// its place and its motion, and the resulting animation joins the list the component picks from.
void addDecorations(const RoomShell& shell) {
    eng::Transform& parent = *shell.objects.transform("Decorations");
    auto* random = parent.gameObject().addComponent<RandomizeDressAnims>();
    for (const eng::LayoutRow& kind : shell.layout.kinds("decoration").rows) {
        eng::Image* art = picture("Decoration", parent, kind.point("at"),
                                  Sprite::load(kArt + kind.text("drawing")));
        auto* animation = art->gameObject().addComponent<eng::Animation>();
        // The decoration rests until RandomizeDressAnims picks it.
        animation->playAutomatically = false;
        animation->setDefaultClip(decorationClip(kind.text("motion")));
        random->adAnimations.emplace_back(animation);
    }
}

// Builds a fade from flashAlpha at time 0 down to fully clear at flashSeconds. It does not play by
// itself; PhotoCamera plays it once the picture has been captured, so the flash is not in the
// photo.
eng::Animation* flashOf(GameObject& flash, const Layout& layout) {
    const float seconds = layout.value("flashSeconds");
    eng::ClipBuilder clip("photoshoot_flash", seconds);
    clip.track("", eng::TrackProperty::Alpha)
        .key(0.0f, layout.value("flashAlpha"))
        .key(seconds, 0.0f, eng::KeyEase::Smooth);
    auto* animation = flash.addComponent<eng::Animation>();
    animation->playAutomatically = false;
    animation->setDefaultClip(clip.build());
    return animation;
}

void addCamera(const RoomShell& shell) {
    // The camera lives on the flash, which stays on while the buttons hide for the photo.
    GameObject& flash = *shell.objects.object("Flash");
    auto* camera = flash.addComponent<PhotoCamera>();
    camera->uiManager = shell.hud;
    // Only the shoot's own objects are listed; PhotoCamera adds the HUD's main UI and black banner
    // itself.
    camera->hiddenInPhoto = {shell.objects.object("Controls"), shell.objects.object("Focus Frame")};
    camera->shutterSound = sfxSource(flash, "photoshoot/photoshoot_shutter.sfx");
    camera->flash = flashOf(flash, shell.layout);
    ui::onTap(shell.objects.image("Capture Button"), camera, &PhotoCamera::takePhoto);
    // The HUD is optional here, and PhotoCamera checks for it too before using it.
    if (shell.hud) shell.hud->focusInPhotoshoot = shell.objects.object("Focus Frame");
}

void addAlbum(const RoomShell& shell) {
    GameObject& album = *shell.objects.object("Album");
    // The view sits on the album button, not on the panel that open() and close() switch on and
    // off. The sound for opening and closing is on the button for the same reason: close() plays
    // it just before hiding the panel.
    auto* view = shell.objects.object("Album Button")->addComponent<PhotoAlbumView>();
    view->uiManager = shell.hud;
    view->panel = &album;
    view->emptyNote = shell.objects.object("Album Empty");
    view->chosenMarker = shell.objects.object("Album Chosen");
    view->thumbFrame = Sprite::load(std::string(kArt) + "photo_frame.svg");
    view->openSound = sfxSource(view->gameObject(), "photoshoot/photoshoot_album.sfx");
    view->thumbSound =
        sfxSource(*shell.objects.object("Album Panel"), "photoshoot/photoshoot_thumb.sfx");
    view->bigPhoto = shell.objects.object("Album Big")->addComponent<PhotoPicture>();

    GameObject* rowView = shell.objects.object("Album Row View");
    GameObject* content = shell.objects.object("Album Row Content");
    view->rowContent = content;
    eng::ScrollRect* scroll = makeScrollingRow(*rowView, *content).scroll;
    auto* row = content->addComponent<eng::HorizontalLayoutGroup>();
    row->cellWidth = shell.layout.value("thumbCell");
    row->spacing = shell.layout.value("thumbGap");
    // Places are measured from the middle of the row view, so the row begins one gap inside its
    // left edge: a view 1000 wide with a gap of 20 would give -480.
    row->left = -rowView->getComponent<eng::Image>()->size.x / 2 + row->spacing;
    row->rowHeight = rowView->getComponent<eng::Image>()->size.y;
    // The layout group and the album view share this one scroll: the view moves it to the far end
    // on opening, where the newest photos are.
    row->scrollRect = scroll;
    view->rowScroll = scroll;

    ui::onTap(shell.objects.image("Album Button"), view, &PhotoAlbumView::open);
    ui::onTap(shell.objects.image("Album Close"), view, &PhotoAlbumView::close);
}

}  // namespace

// The shell has to be built before the add functions, which take everything they need from it. The
// unicorn is scaled only if the manager has one selected.
void buildPhotoshootScene(eng::Scene&) {
    RoomShell shell;
    PhotoshootManager& manager = buildRoomShell<PhotoshootManager, Character>(kLayout, shell);
    const float scale = shell.layout.value("unicornScale");
    if (manager.selectedCharacter)
        manager.selectedCharacter->transform().setLocalScale({scale, scale, 1.0f});
    addBackdrop(shell);
    addDecorations(shell);
    addCamera(shell);
    addAlbum(shell);
}

}  // namespace game
