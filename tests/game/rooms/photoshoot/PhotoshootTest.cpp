// The photo shoot: the look from the wardrobe, the backdrops, the decorations that come alive, the
// focus frame behind dialogs, and the camera with the child's album.
#include <fstream>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/platform/Platform.h"
#include "game/character/Character.h"
#include "game/character/WardrobeCatalogue.h"
#include "game/core/EconomyHandler.h"
#include "game/rooms/photoshoot/ChangeBg.h"
#include "game/rooms/photoshoot/PhotoAlbumView.h"
#include "game/rooms/photoshoot/PhotoPicture.h"
#include "game/rooms/photoshoot/PhotoCamera.h"
#include "game/rooms/photoshoot/RandomizeDressAnims.h"
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"
#include "tests/game/rooms/photoshoot/PhotoshootFixture.h"

namespace game::test {
namespace photoshoot_test {

namespace GC = GameConstants;
namespace fs = std::filesystem;

// Runs the photo shoot with a real renderer and a real album folder, so that photos are files
// which can be loaded, damaged and counted. Looks and files are put in place before the scene or
// the album that reads them is opened. A photo goes from the capture button through the camera
// into PhotoAlbum, and PhotoAlbumView then shows what the album lists. The camera needs
// kKeepingSeconds after the shot before the file and the payment can be checked.
class PhotoshootTest : public PhotoshootFixture {
  protected:
    // Stores a look the way the wardrobe leaves it: a flag that something is worn in the slot, and
    // the number of the piece. Both keys belong to the default character and must be written
    // before the room opens.
    void wear(WardrobeSlot slot, int n) {
        const WardrobeSlotKeys& keys = wardrobeSlotKeys(slot);
        store.setInt(GC::wardrobeKey(keys.flag, GC::defaultCharacterNumber), 1);
        store.setInt(GC::wardrobeKey(keys.index, GC::defaultCharacterNumber), n);
    }
    PhotoCamera& camera() { return *object("Flash").getComponent<PhotoCamera>(); }
    PhotoAlbumView& album() { return *object("Album Button").getComponent<PhotoAlbumView>(); }
    /// Takes a photo: the camera's frame, and the moment it keeps the photo in.
    void takePhoto() {
        snapPhoto();
        seconds(PhotoCamera::kKeepingSeconds);
    }
    /// Only the shot: the shutter and the flash, the photo still being kept.
    void snapPhoto() {
        // The tap helper already runs two frames; two more let the shot happen and the HUD return,
        // while the photo is still being kept.
        tap("Capture Button");
        frames(2);
    }
    static SDL_Color pixel(SDL_Surface* s, int x, int y) {
        SDL_Color c{};
        // The pitch is in bytes, so dividing by 4 gives pixels: a row of 1920 pixels has a pitch
        // of 7680, and y = 2 starts at pixel 3840. This holds only for surfaces with 4 bytes a
        // pixel.
        SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &c.r, &c.g,
                    &c.b, &c.a);
        return c;
    }
    static bool same(SDL_Color a, SDL_Color b) {
        // A difference of up to 7 in each channel still counts as the same colour; 8 in a single
        // channel makes two colours different.
        return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
    }
    static void writeFile(const fs::path& path, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk when the
        // helper returns. Binary mode keeps the line ends inside the PNG signature as they are.
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(PhotoshootTest, TheShootAndTheTubShowTheLookTheWardrobeStored) {
    wear(WardrobeSlot::Dress, 3);
    wear(WardrobeSlot::Hairs, 2);
    wear(WardrobeSlot::Glasses, 1);
    wear(WardrobeSlot::Wings, 2);
    wear(WardrobeSlot::Assesories, 4);
    wear(WardrobeSlot::Eyes, 5);
    // Both rooms read the same stored look, and opening the second one builds a new character, so
    // nothing can be carried over from the first.
    for (Literal room : {GC::Photoshoot_SN, GC::Bath_SN}) {
        SCOPED_TRACE(room.c_str());
        openScene(std::string(room));
        Character& unicorn =
            *scene().find("Game Manager")->getComponent<GameManager>()->selectedCharacter;
        struct Worn {
            // A reference to the character's own field, so the list is good only while this room's
            // character lives.
            const eng::Ref<eng::Image>& image;
            WardrobeSlot slot;
            int n;
        };
        for (const Worn& w : {Worn{unicorn.dress, WardrobeSlot::Dress, 3},
                              Worn{unicorn.hairs, WardrobeSlot::Hairs, 2},
                              Worn{unicorn.glasses, WardrobeSlot::Glasses, 1},
                              Worn{unicorn.wings[1], WardrobeSlot::Wings, 2},
                              Worn{unicorn.assesories, WardrobeSlot::Assesories, 4},
                              Worn{unicorn.eyes[1], WardrobeSlot::Eyes, 5}}) {
            EXPECT_TRUE(w.image->gameObject().activeSelf()) << WardrobeCatalogue::path(w.slot, w.n);
            EXPECT_EQ(w.image->sprite.path(), WardrobeCatalogue::path(w.slot, w.n));
        }
        // No wear() call above named this one, so it must stay hidden.
        EXPECT_FALSE(unicorn.pent->gameObject().activeSelf());
    }
}

TEST_F(PhotoshootTest, EveryBackdropTapPlaysItsSoundAndShowsOneOfTheBackdrops) {
    openShoot();
    ChangeBg& backdrop = *object("Backdrop").getComponent<ChangeBg>();
    ASSERT_GE(backdrop.bgs.size(), 6u);
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // The sound is stopped first, so that finding it playing after the tap proves this tap
        // started it and not the one before.
        backdrop.soundOfBg->stop();
        tap("Backdrop Button");
        EXPECT_TRUE(backdrop.soundOfBg->isPlaying());
        const eng::Sprite& shown = object("Backdrop").getComponent<eng::Image>()->sprite;
        EXPECT_NE(std::find(backdrop.bgs.begin(), backdrop.bgs.end(), shown), backdrop.bgs.end());
        // Keeps each picture once, so the size of the list is the number of different backdrops
        // seen. The same one may come up again, which is why only 3 in 12 taps are asked for.
        if (std::find(seen.begin(), seen.end(), shown.path()) == seen.end())
            seen.push_back(shown.path());
    }
    EXPECT_GE(seen.size(), 3u) << "a dozen taps show several backdrops";

    backdrop.bgs.resize(1);  // with one backdrop it stays, and still sounds
    for (int i = 0; i < 3; ++i) {
        backdrop.soundOfBg->stop();
        tap("Backdrop Button");
        EXPECT_TRUE(backdrop.soundOfBg->isPlaying());
        EXPECT_EQ(object("Backdrop").getComponent<eng::Image>()->sprite, backdrop.bgs[0]);
    }
}

TEST_F(PhotoshootTest, ADecorationComesAliveEveryThreeToFiveSeconds) {
    openShoot();
    const auto& decorations =
        object("Decorations").getComponent<RandomizeDressAnims>()->adAnimations;
    ASSERT_FALSE(decorations.empty());
    std::vector<float> starts;
    std::vector<bool> was(decorations.size(), false);
    // The state is sampled every 0.05 s, so a start is known only to within one step; the 0.1 s of
    // slack in the checks below is two steps.
    const float step = 0.05f;
    for (float t = 0.0f; t < 40.0f; t += step) {
        seconds(step);
        for (size_t i = 0; i < decorations.size(); ++i) {
            const bool playing = decorations[i]->isPlaying();
            // Counts the change from still to playing. An animation that runs over many samples is
            // recorded once, at its first.
            if (playing && !was[i]) starts.push_back(t);
            was[i] = playing;
        }
    }
    // At the slowest pace of five seconds, starts fall at 5, 10 and so on up to 35, which makes
    // seven within 40 s; one at 40 could just miss the end.
    ASSERT_GE(starts.size(), 7u);
    EXPECT_GE(starts[0], RandomizeDressAnims::kMinSeconds - 0.1f);
    for (size_t i = 1; i < starts.size(); ++i) {
        // The gap is measured between neighbouring starts whichever decoration made them, so the
        // pace belongs to the whole group.
        EXPECT_GE(starts[i] - starts[i - 1], RandomizeDressAnims::kMinSeconds - 0.1f) << i;
        EXPECT_LE(starts[i] - starts[i - 1], RandomizeDressAnims::kMaxSeconds + 0.1f) << i;
    }
}

TEST_F(PhotoshootTest, TheFocusFrameHidesWhileADialogIsOpen) {
    openShoot();
    eng::GameObject& frame = object("Focus Frame");
    // The HUD must hold this very object, or hiding its own frame would prove nothing about the
    // one in the scene.
    ASSERT_EQ(hud().focusInPhotoshoot.get(), &frame);
    hud().showDialogue(hud().watchVideoDialogue.get());
    EXPECT_FALSE(frame.activeSelf());
    hud().closeDialogue(hud().watchVideoDialogue.get());
    EXPECT_TRUE(frame.activeSelf());
}

TEST_F(PhotoshootTest, APhotoIsAPngOfTheSceneWithoutTheHudAndPaysTheStars) {
    openShoot();
    const int stars = EconomyHandler::instance->GET_SET_STARS_VALUE();
    snapPhoto();
    EXPECT_TRUE(camera().shutterSound->isPlaying());
    EXPECT_TRUE(camera().flash->isPlaying());
    EXPECT_TRUE(hud().mainUI->activeSelf()) << "the HUD is back at the flash";
    seconds(PhotoCamera::kKeepingSeconds);
    ASSERT_FALSE(camera().lastPhoto().empty());
    // Read only after the keeping time, since the payment is checked together with the finished
    // photo.
    EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(),
              stars + EconomyHandler::instance->numberOfStarsToAdded);
    EXPECT_TRUE(hud().mainUI->activeSelf()) << "the HUD is back after the photo";
    EXPECT_TRUE(object("Controls").activeSelf());
    const std::vector<std::string> photos = PhotoAlbum::get().photos();
    // The album folder is new for this test, so the list must hold this one photo and nothing
    // else.
    ASSERT_EQ(photos, std::vector<std::string>{camera().lastPhoto()});

    SDL_Surface* photo = IMG_Load(photos[0].c_str());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->w, 1920);
    EXPECT_EQ(photo->h, 1080);
    // Where the HUD's home button and the capture button stand, the photo shows the backdrop,
    // as at the top edge between them; a frame drawn now shows the buttons there.
    object("Flash").getComponent<eng::Image>()->setAlpha(0.0f);
    // The flash picture is made fully clear before this frame is drawn, so a remaining flash
    // cannot be what makes the screen differ from the photo. The pixels must be read after the
    // frame is drawn.
    renderer->renderFrame();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, screen->pixels,
                         screen->pitch);
    // Both points are in the pixels of the 1920 by 1080 picture, so the same numbers address the
    // photo and the screen.
    const SDL_Point home{110, 100}, capture{1520, 920};
    for (SDL_Point p : {home, capture}) {
        SCOPED_TRACE(p.x);
        EXPECT_FALSE(same(pixel(photo, p.x, p.y), pixel(screen, p.x, p.y)));
    }
    // Both surfaces belong to the test. Since the photo was loaded only EXPECT checks have
    // followed, which do not return early, so the two calls are reached even when a check fails.
    SDL_FreeSurface(screen);
    SDL_FreeSurface(photo);
}

TEST_F(PhotoshootTest, TheAlbumShowsEveryPhotoAfterARestartAndSkipsWhatIsNoPhoto) {
    openShoot();
    takePhoto();
    tap("Backdrop Button");
    takePhoto();
    const std::vector<std::string> taken = PhotoAlbum::get().photos();
    ASSERT_EQ(taken.size(), 2u);
    const fs::path folder = albumFolder();
    // Four kinds of stray file: a right signature with no picture behind it, a wrong signature
    // under a photo's name, a file with another name, and an unfinished photo.
    writeFile(folder / "photo_0003.png", "\x89PNG\r\n\x1a\n and then nothing a picture needs");
    writeFile(folder / "photo_0004.png", "GIF89a, not ours");
    writeFile(folder / "notes.txt", "a grown-up's note");
    writeFile(folder / "photo_0005.png.part", "\x89PNG\r\n\x1a\n cut short by a kill");

    restartKeepingEverything();
    openShoot();
    tap("Album Button");
    EXPECT_TRUE(object("Album").activeSelf());
    EXPECT_FALSE(hud().mainUI->activeSelf()) << "the HUD makes room for the album";
    EXPECT_EQ(album().shown(), taken);
    EXPECT_EQ(album().bigPath(), taken[1]) << "the newest photo is shown large";
    EXPECT_FALSE(object("Album Empty").activeSelf());
    EXPECT_FALSE(fs::exists(folder / "photo_0005.png.part")) << "a cut-short photo is cleared";
    EXPECT_TRUE(fs::exists(folder / "notes.txt")) << "what is not ours is left alone";

    // Taken after the restart, because the scene from before it is gone along with its row.
    eng::Transform& row = object("Album Row Content").transform();
    // The two bad .png files get no place in the row, and its first child is the oldest photo.
    ASSERT_EQ(row.childCount(), 2);
    eng::test::tap(*engine, row.child(0)->gameObject());
    frames(1);
    EXPECT_EQ(album().bigPath(), taken[0]);

    tap("Album Close");
    EXPECT_FALSE(object("Album").activeSelf());
    // The HUD does not have to return in the frame the album closes; it has half a second.
    seconds(0.5f);
    EXPECT_TRUE(hud().mainUI->activeSelf());

    takePhoto();  // the new photo joins the end of the row
    tap("Album Button");
    ASSERT_EQ(album().shown().size(), 3u);
    EXPECT_EQ(album().shown()[2], camera().lastPhoto());
    // The next number follows the highest .png in the folder, readable or not: 0003 and 0004 are
    // bad but taken, so the new photo is 0005. The .part file with that number has been cleared
    // and does not block it.
    EXPECT_EQ(fs::path(camera().lastPhoto()).filename(), "photo_0005.png");
}

TEST_F(PhotoshootTest, LookingAtTheAlbumWhileAPhotoIsKeptLosesNoPhoto) {
    const PhotoAlbum& photos = PhotoAlbum::get();
    // Starts with an entry in it, so that finding it empty later proves the album was really read
    // during the write.
    std::vector<std::string> seenMeanwhile{"not looked at"};
    // add() hands the callback the path of an unfinished file and keeps the photo once the
    // callback returns true. Listing the photos in between must neither show that file nor clear
    // it away as a leftover, or there would be nothing left to keep.
    const std::string kept = photos.add([&](const std::string& part) {
        writeFile(part, "\x89PNG\r\n\x1a\n a photo half written");
        seenMeanwhile = photos.photos();  // the child opens the album as the camera keeps it
        return true;
    });
    ASSERT_FALSE(kept.empty()) << "the photo is kept";
    EXPECT_TRUE(seenMeanwhile.empty()) << "a photo being written is not in the album yet";
    EXPECT_EQ(photos.photos(), std::vector<std::string>{kept});
}

TEST_F(PhotoshootTest, AnAlbumOfManyPhotosOpensAtOnceAndReadsThemAFewAFrame) {
    openShoot();
    takePhoto();
    const fs::path folder = albumFolder();
    const fs::path first = camera().lastPhoto();
    constexpr int kPhotos = 40, kDamaged = 10;
    // The camera's own photo is number 1, so numbers 2 to 40 fill the album up to kPhotos. Copies
    // of a real photo can be read; number 10 has only the signature.
    for (int n = 2; n <= kPhotos; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "photo_%04d.png", n);
        if (n == kDamaged)
            writeFile(folder / name, "\x89PNG\r\n\x1a\n and then nothing a picture needs");
        else
            fs::copy_file(first, folder / name);
    }
    eng::Transform& row = object("Album Row Content").transform();
    // Counts the places whose picture is no longer waiting to be read. Asked once right after the
    // opening and once at the end, it shows the reading spread over frames.
    const auto readInRow = [&] {
        int read = 0;
        for (int i = 0; i < row.childCount(); ++i)
            read += !row.child(i)->gameObject().getComponent<PhotoPicture>()->isWaiting();
        return read;
    };

    tap("Album Button");
    EXPECT_EQ(row.childCount(), kPhotos) << "every photo has its place at once";
    EXPECT_LE(readInRow(), 4) << "but only a few are read in the first frames";
    const std::string newest = (folder / "photo_0040.png").string();
    EXPECT_EQ(album().bigPath(), newest);
    EXPECT_FALSE(row.child(kPhotos - 1)->gameObject().getComponent<PhotoPicture>()->isWaiting())
        << "the newest are read first";

    // One frame for each photo and two to spare, so the reading is finished even at one photo a
    // frame.
    frames(kPhotos + 2);
    EXPECT_EQ(row.childCount(), kPhotos - 1) << "the damaged photo left the row";
    EXPECT_EQ(readInRow(), kPhotos - 1);
    ASSERT_EQ(album().shown().size(), size_t(kPhotos - 1));
    // The row has 39 photos left, with indexes 0 to 38. The one wanted is at index 9, so the
    // scroll goes to 9 / 38, about 0.24, to bring it into view for a real tap.
    album().rowScroll->setHorizontalNormalizedPosition(float(kDamaged - 1) / float(kPhotos - 2));
    frames(1);
    // Index 9 held photo 10 until that left the row; now it holds photo 11. A place that
    // remembered its old index instead of its photo would open the wrong one.
    eng::test::tap(*engine, row.child(kDamaged - 1)->gameObject());
    frames(1);
    EXPECT_EQ(album().bigPath(), (folder / "photo_0011.png").string())
        << "a small photo after the damaged one still opens its own photo";
}

TEST_F(PhotoshootTest, AnEmptyAlbumShowsItsEmptyFrame) {
    openShoot();
    tap("Album Button");
    // With no photo the list, the large picture's path and the row agree on nothing to show, and
    // the empty frame is switched on instead.
    EXPECT_TRUE(album().shown().empty());
    EXPECT_TRUE(object("Album Empty").activeSelf());
    EXPECT_EQ(album().bigPath(), "");
}

TEST_F(PhotoshootTest, AnAlbumThatCannotBeWrittenSaysSoAndLosesNothingElse) {
    // The fixture only names this folder and clears it, so it has to be made here. A plain file
    // then takes the album's name, and no folder can be created in its place.
    fs::create_directories(albumRoot);
    writeFile(albumRoot + "/album", "a file where the album's folder should be");
    openShoot();
    const int stars = EconomyHandler::instance->GET_SET_STARS_VALUE();
    takePhoto();
    EXPECT_EQ(camera().lastPhoto(), "");
    const auto& toasts = eng::Platform::get().toastsShown();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), PhotoCamera::kCannotSave);
    EXPECT_TRUE(hud().mainUI->activeSelf());
    EXPECT_TRUE(object("Controls").activeSelf());
    // The stars are paid for taking the photo, so a failed save does not cost the child the
    // payment.
    EXPECT_EQ(EconomyHandler::instance->GET_SET_STARS_VALUE(),
              stars + EconomyHandler::instance->numberOfStarsToAdded);
    EXPECT_FALSE(camera().isTaking()) << "the next tap can try again";
    // The platform is shared between tests, so its toasts are cleared, and only now, because the
    // list above is a reference to them.
    eng::Platform::get().resetForTests();
}

}  // namespace photoshoot_test
}  // namespace game::test
