/*
 * Puts the colouring scene together from the layout file and hands over to PaitingScene, which
 * runs it. One controller object carries both PaitingScene and the palette; the builders create
 * pictures, tools and sounds under the room shell and store references to them in the lists of
 * those two components. Positions in these lists matter, because buttons pass a row's index or its
 * number counted from 1 and PaitingScene looks the object up by it. Taps on pens, pencils and the
 * eraser go both to the palette, which sets the brush, and to PaitingScene, which handles
 * highlights, sound and mode.
 */
#include "game/minigames/colouring/DrawingScene.h"

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/PixelImage.h"
#include "game/framework/UiManager.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/UiParts.h"
#include "game/minigames/colouring/ColouringLocks.h"
#include "game/minigames/colouring/Drawable_DrawingColor.h"
#include "game/minigames/colouring/DrawingSettings_DrawingColor.h"
#include "game/minigames/colouring/PaitingScene.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Ref;
using eng::Sprite;
using eng::Transform;
using eng::Vec3;
using Settings = DrawingSettings_DrawingColor;

constexpr const char* kLayout = "art/minigames/colouring/layout.toml";
constexpr const char* kArt = "art/minigames/colouring/";

// The file name is relative to kArt. The tokens colour named parts of a drawing, as "ink" does for
// the pens and pencils, so one pen drawing serves every pen row.
Sprite art(const std::string& file, const eng::ColorTokens& tokens = {}) {
    return Sprite::load(kArt + file, tokens);
}

// The palette's operations by the names the layout's pens and pencils give them.
struct PaletteEntry {
    // The view points at a string literal, so it stays valid for the whole run.
    std::string_view name;
    // A member pointer carries no object: the caller supplies the Settings instance at the moment
    // of the tap.
    void (Settings::*operation)();
};
constexpr PaletteEntry kPalette[] = {
    {"SetMarkerRed", &Settings::SetMarkerRed},
    {"SetMarkerCgreen", &Settings::SetMarkerCgreen},
    {"SetMarkerLightBlue", &Settings::SetMarkerLightBlue},
    {"SetMarkerGreen", &Settings::SetMarkerGreen},
    {"SetMarkerBlue", &Settings::SetMarkerBlue},
    {"SetMarkerpurple", &Settings::SetMarkerpurple},
    {"SetMarkerMagenta", &Settings::SetMarkerMagenta},
    {"SetMarkerOrange", &Settings::SetMarkerOrange},
    {"SetMarkerLightOrange", &Settings::SetMarkerLightOrange},
    {"SetMarkeryellow", &Settings::SetMarkeryellow},
    {"SetMarkerskyblue", &Settings::SetMarkerskyblue},
    {"SetEraser", &Settings::SetEraser},
    {"PartialSetEraser", &Settings::PartialSetEraser},
};

// Finds the operation by a linear search of kPalette and returns a pointer to a Settings member
// function. It runs while the buttons are built, so a misspelt name is logged with its layout row
// at load, and the pen still gets a valid operation to call.
void (Settings::*paletteOperation(const eng::LayoutRow& row))() {
    const std::string& name = row.text("palette");
    for (const PaletteEntry& entry : kPalette)
        if (entry.name == name) return entry.operation;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s:%d: no palette colour '%s'; the pen paints red",
                 kLayout, row.line(), name.c_str());
    return &Settings::SetMarkerRed;
}

// A highlight behind a choice: its image shows only while the choice is chosen.
GameObject* shine(Transform& parent, Vec3 at, const std::string& drawing) {
    // Only the image is switched off; the object stays as it is, and setShine in PaitingScene.cpp
    // later toggles the same image. The builders create the shine before its button, so it comes
    // earlier among the parent's children.
    Image* image = ui::picture("Shine", parent, at, art(drawing));
    image->setEnabled(false);
    return &image->gameObject();
}

// Carries what the builders share during one buildDrawingScene call. The shell is a local variable
// there, so a button handler must not keep a Wiring or its shell pointer; handlers hold the scene
// and the palette instead.
struct Wiring {
    PaitingScene* scene;
    Settings* settings;
    const RoomShell* shell;
};

// Makes a page and a thumbnail button for each picture row. Row i ends up at index i of shapes,
// drawables and thumbnailShine, and its button calls choosePicture(i), so these lists must grow
// together and in the same order.
void buildPictures(const Wiring& w) {
    const eng::Layout& layout = w.shell->layout;
    Transform& pictures = *w.shell->objects.transform("Pictures");
    Transform& thumbs = *w.shell->objects.transform("Thumbnails");
    const eng::LayoutTable& kinds = layout.kinds("picture");
    const eng::Vec2 page = layout.sizeValue("pageSize"), thumb = layout.sizeValue("thumbSize");
    const float gap = layout.value("thumbGap");
    // Centres the row of thumbnails on x = 0. With 5 pictures and a gap of 2, first is -2 * 4 / 2
    // = -4 and the thumbnails sit at -4, -2, 0, 2 and 4.
    const float first = -gap * float(kinds.rows.size() - 1) / 2.0f;
    for (size_t i = 0; i < kinds.rows.size(); ++i) {
        const eng::LayoutRow& row = kinds.rows[i];
        GameObject* picture = ui::child("Picture " + row.text("name"), pictures);
        auto* surface = picture->addComponent<eng::PixelImage>();
        surface->size = page;
        auto* drawable = picture->addComponent<Drawable_DrawingColor>();
        drawable->defaultImage = Sprite::load(layout.art() + row.text("drawing"));
        drawable->pictureName = row.text("name");
        // Preparation starts here, so the image and the name are set before it.
        drawable->beginPreparing(page);
        // The scene shows once its pages are made, so taking them never holds a frame.
        if (eng::Scene* building = eng::Engine::get().scenes().buildingScene())
            building->addLoadStep([made = eng::Ref<Drawable_DrawingColor>(drawable)] {
                // A picture destroyed while loading counts as ready; otherwise this step would
                // never finish.
                return !made || made->pageReady();
            });
        // Pages start hidden. PaitingScene::changePainting shows the one whose index is stored.
        picture->setActive(false);
        w.scene->shapes.emplace_back(picture);
        w.settings->drawables.emplace_back(drawable);

        const Vec3 at{first + gap * float(i), 0.0f, 0.0f};
        w.scene->thumbnailShine.emplace_back(shine(thumbs, at, "thumbnails/thumb_shine.svg"));
        Image* frame =
            ui::picture("Thumbnail", thumbs, at, art("thumbnails/thumb_frame.svg"), true);
        ui::button(frame, ui::with(w.scene, [i](PaitingScene& s) { s.choosePicture(int(i)); }));
        auto* small =
            ui::child("Thumbnail Page", frame->transform())->addComponent<eng::PixelImage>();
        small->size = thumb;
        // The small page lies on top of the frame, which is the button, so it must let touches
        // through.
        small->raycastTarget = false;
        // The drawable gets a reference to its thumbnail so that the small page can show the
        // child's colouring.
        drawable->thumbnails.emplace_back(small);
    }
    // PenClick uses the first two of these points for its hint and gives no hint when there are
    // fewer.
    for (Vec3 at : layout.points("paintHint"))
        w.scene->PicturePaintPos.emplace_back(ui::child("Paint Hint", pictures, at));
}

// Pens are numbered from 1 in row order, while their shines are stored from 0: pen 3 has its
// highlight at ShineColor[2], which is why PenClick subtracts one.
void buildPens(const Wiring& w) {
    Transform& content = *w.shell->objects.transform("Pen Content");
    int number = 0;
    for (const eng::LayoutRow& row : w.shell->layout.kinds("pen").rows) {
        const int n = ++number;
        const Vec3 at = row.point("at");
        w.scene->ShineColor.emplace_back(shine(content, at, "pens/pen_shine.svg"));
        Image* pen = ui::picture("Pen " + std::to_string(n), content, at,
                                 art("pens/pen.svg", {{"ink", row.text("ink")}}), true);
        // The palette operation is looked up once, here, and captured with the pen's number. The
        // references are tested at the tap because either component may be gone by then.
        ui::button(pen, [settings = Ref<Settings>(w.settings), scene = Ref<PaitingScene>(w.scene),
                         colour = paletteOperation(row), n] {
            if (settings) ((*settings).*colour)();
            if (scene) scene->PenClick(n);
        });
        // The first pen is the one the tutorial hand points at when the pen panel is opened for
        // the first time.
        if (n == 1) w.scene->paintGridButton = &pen->gameObject();
    }
}

// Numbered from 1 like the pens. The pencil objects are kept as well, because PencilClick slides
// the chosen one out and puts the others back.
void buildPencils(const Wiring& w) {
    Transform& content = *w.shell->objects.transform("Pencil Content");
    int number = 0;
    for (const eng::LayoutRow& row : w.shell->layout.kinds("pencil").rows) {
        const int n = ++number;
        const Vec3 at = row.point("at");
        w.scene->Shinepencil.emplace_back(shine(content, at, "pencils/pencil_shine.svg"));
        Image* pencil = ui::picture("Pencil " + std::to_string(n), content, at,
                                    art(row.text("drawing"), {{"ink", row.text("ink")}}), true);
        // PencilClick must run before the palette operation, since it sets the width to
        // pencilWidth. A pencil bound to SetEraser then ends at width 16; in the opposite order
        // the eraser would shrink to pencil width. PartialSetEraser leaves the pencil width alone.
        ui::button(pencil, [settings = Ref<Settings>(w.settings),
                            scene = Ref<PaitingScene>(w.scene), colour = paletteOperation(row), n] {
            if (scene) scene->PencilClick(n);
            if (settings) ((*settings).*colour)();
        });
        w.scene->pencils.emplace_back(&pencil->gameObject());
    }
}

// Sticker n has its sprite at stickers[n - 1]. The number is also what gets stored with a placed
// sticker, so reordering the layout rows changes which drawing a kept sticker comes back with. The
// layout needs at least one sticker row, because the template below takes the first sprite.
void buildStickers(const Wiring& w) {
    Transform& content = *w.shell->objects.transform("Sticker Content");
    int number = 0;
    for (const eng::LayoutRow& row : w.shell->layout.kinds("sticker").rows) {
        const int n = ++number;
        const Vec3 at = row.point("at");
        const Sprite sticker = art(row.text("drawing"));
        w.scene->stickers.push_back(sticker);
        w.scene->StampShine.emplace_back(shine(content, at, "stickers/sticker_shine.svg"));
        Image* button = ui::picture("Sticker " + std::to_string(n), content, at, sticker, true);
        ui::button(button, ui::with(w.scene, [n](PaitingScene& s) { s.stampSelection(n); }));
    }
    // The sticker every placed one is a copy of: it never takes the touches meant for the page.
    Image* stamp = ui::picture("StampImage", w.shell->content(), {}, w.scene->stickers.front());
    stamp->raycastTarget = false;
    // The template itself stays hidden; makeSticker switches each copy on.
    stamp->gameObject().setActive(false);
    // Makes a copy with the sprite the template has at that moment, so it follows the choice made
    // in stampSelection. The template is held by reference, and a copy made after it is gone gets
    // an empty sprite.
    stamp->gameObject().setPrefab([chosen = Ref<Image>(stamp)](Transform* parent) {
        Image* copy = ui::picture("StampImage", *parent, {}, chosen ? chosen->sprite : Sprite());
        copy->raycastTarget = false;
        return &copy->gameObject();
    });
    w.scene->StampImage = &stamp->gameObject();

    GameObject* sparkles = ui::child("Sticker Sparkles", w.shell->content());
    const eng::Layout& layout = w.shell->layout;
    // Two bursts with the same settings and different drawings. ParticlesPlay picks one of them at
    // random for each sticker placed.
    for (const char* drawing :
         {"art/effects/sparkle.svg", "art/minigames/colouring/effects/heart.svg"}) {
        eng::ParticleSystem* ps =
            particles::burst(*ui::child("Sparkles", sparkles->transform()), Sprite::load(drawing),
                             layout.integerValue("sparkleCount"), layout.value("sparkleRadius"));
        ps->startSpeed = {2.5f, 6.0f};
        ps->startLifetime = {0.5f, 1.0f};
        ps->startSize = {0.3f, 0.7f};
        ps->startColor = {Color::hex(0xFFFFFF), Color::hex(0xFFB3D1)};
        ps->gravityModifier = 1.5f;
        w.scene->TaskParticles.emplace_back(ps);
    }
}

// The order pen, pencil, sticker is fixed: ScrollerOn uses the index for the panel, its resting
// height and its tried flag, and treats 0 as the pens.
void buildPanels(const Wiring& w) {
    const eng::LayoutObjects& objects = w.shell->objects;
    for (const char* panel : {"Pen Panel", "Pencil Panel", "Sticker Panel"})
        w.scene->Scrollers.emplace_back(objects.object(panel));
    w.scene->Grid = objects.object("Panel Board");
    buildPens(w);
    buildPencils(w);
    buildStickers(w);
}

// Binds the tool buttons that the layout has already created, and keeps the ones PaitingScene must
// show, hide or point at.
void buildToolGrid(const Wiring& w) {
    const eng::LayoutObjects& objects = w.shell->objects;
    PaitingScene* scene = w.scene;
    for (int i = 0; i < 3; ++i) {
        // Same order as Scrollers in buildPanels, so button i opens panel i.
        const char* family[] = {"Pens Button", "Pencils Button", "Stickers Button"};
        ui::button(objects.image(family[i]),
                   ui::with(scene, [i](PaitingScene& s) { s.ScrollerOn(i); }));
    }
    scene->paintButton = objects.object("Pens Button");
    ui::onTap(objects.image("Bucket Button"), scene, &PaitingScene::chooseBucket);
    // As with the other highlights, the image is what gets switched; setBucket turns it on.
    objects.image("Bucket Shine")->setEnabled(false);
    scene->bucketShine = objects.object("Bucket Shine");
    // SetEraser sets white, width 16 and ends sticker mode; chooseEraser then adds the sound and
    // leaves bucket mode. Both are needed, as neither covers the other's part.
    ui::button(objects.image("Eraser Button"),
               [settings = Ref<Settings>(w.settings), target = Ref<PaitingScene>(scene)] {
                   if (settings) settings->SetEraser();
                   if (target) target->chooseEraser();
               });
    ui::onTap(objects.image("Undo Button"), scene, &PaitingScene::undoLast);
    ui::onTap(objects.image("New Page Button"), scene, &PaitingScene::newPage);
    ui::onTap(objects.image("Next Button"), scene, &PaitingScene::Next);
    ui::onTap(objects.image("Back Button"), scene, &PaitingScene::Back);
    ui::onTap(objects.image("Living Room Button"), scene, &PaitingScene::Home);
    ui::onTap(objects.image("Done Button"), scene, &PaitingScene::clickOnDoneButton);
    // ScrollerOn shows this button once all three tool families have been tried.
    scene->doneButton = objects.object("Done Button");
}

// Gives each sound a source on its own child object, so that one can play while another is still
// sounding.
void buildSounds(PaitingScene& scene) {
    GameObject& on = scene.gameObject();
    auto* music =
        ui::child("Music", on.transform())
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/minigames.music"));
    music->loop = true;
    music->music = true;
    scene.musicAudioSource = music;
    // Index 0 is the pen and 1 the pencil; PenClick, PencilClick and chooseEraser pick by these
    // positions.
    scene.paintSoundClips = {ui::sfx("colouring/colouring_pen.sfx"),
                             ui::sfx("colouring/colouring_pencil.sfx")};
    scene.paintSound = ui::sfxSource(*ui::child("Paint Sound", on.transform()),
                                     "colouring/colouring_pen.sfx", true);
    auto sound = [&](const char* file) {
        return eng::Ref<eng::AudioSource>(ui::sfxSource(*ui::child("Sound", on.transform()), file));
    };
    scene.fillAudio = sound("colouring/colouring_fill.sfx");
    scene.stickerAudio = sound("colouring/colouring_sticker.sfx");
    scene.undoAudio = sound("colouring/colouring_undo.sfx");
    scene.newPageAudio = sound("colouring/colouring_new_page.sfx");
    // SoundsPlay chooses between these two at random.
    for (const char* file : {"colouring/colouring_tap.sfx", "click.sfx"})
        scene.SoundsArray.emplace_back(
            ui::sfxSource(*ui::child("Button Sound", on.transform()), file));
    auto voice = [&](const char* name) {
        return eng::Ref<eng::AudioSource>(ui::child("Voice", on.transform())
                                              ->addComponent<eng::AudioSource>(eng::AudioClip::load(
                                                  std::string("audio/voices/") + name + ".wav")));
    };
    // TaskPlay speaks one of these at the start of a new page. Further voices can be added to the
    // list without changing the code that picks.
    scene.TaskArray = {voice("task_lets_colour")};
    for (const char* name :
         {"praise_wow", "praise_so_pretty", "praise_well_done", "praise_beautiful"})
        scene.Appreciation.push_back(voice(name));
}

// Copies the layout's numbers into the scene, because the shell and its layout are gone when
// buildDrawingScene returns. The indices of panelRestY follow the panel order of buildPanels.
void readValues(PaitingScene::Values& v, const eng::Layout& layout) {
    v.panelFrom = layout.pointValue("panelFrom");
    v.panelRestY[0] = layout.value("penPanelRestY");
    v.panelRestY[1] = layout.value("pencilPanelRestY");
    v.panelRestY[2] = layout.value("stickerPanelRestY");
    v.panelSlideSeconds = layout.value("panelSlideSeconds");
    v.pencilRestX = layout.value("pencilRestX");
    v.pencilOutX = layout.value("pencilOutX");
    v.pencilSlideSeconds = layout.value("pencilSlideSeconds");
    v.penWidth = layout.integerValue("penWidth");
    v.pencilWidth = layout.integerValue("pencilWidth");
    v.stickerScale = layout.value("stickerScale");
    v.playAreaAfterSeconds = layout.value("playAreaAfterSeconds");
}

}  // namespace

// The shell has to be opened first, since the builders look up objects and values in it.
// PaitingScene::awake walks shapes, which stays empty until buildPictures has run. The tools are
// locked last, when their buttons exist and are bound.
void buildDrawingScene(eng::Scene& built) {
    RoomShell shell;
    openRoomShell(kLayout, shell);
    shell.hud->isMiniGame = true;
    GameObject* controller = GameObject::create("Painting Scene");
    auto* scene = controller->addComponent<PaitingScene>();
    auto* settings = controller->addComponent<Settings>();
    scene->uiManager = shell.hud;
    readValues(scene->values, shell.layout);
    const Wiring wiring{scene, settings, &shell};
    buildPictures(wiring);
    buildPanels(wiring);
    buildToolGrid(wiring);
    buildSounds(*scene);
    lockTools(shell.layout, built, *shell.hud, *ui::child("Lock Stars", shell.content()));
}

}  // namespace game
