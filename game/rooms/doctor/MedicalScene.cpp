/*
 * Builds the doctor's room from its layout file and wires the instruments, ailments, tray, hints
 * and sounds together. buildMedicalScene first gets the shell and the unicorn, then checks the row
 * count and the object names, and only after that lets the builders look objects up without
 * testing them. The templates instrument and ailment do the wiring that is common to all, and the
 * wire functions add what a single tool needs. Row order, the index passed to instrument and the
 * order returned by buildChain must agree, because the index also becomes the instrument's type.
 */
#include "game/rooms/doctor/MedicalScene.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipParser.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/GameConstants.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/doctor/Bandage.h"
#include "game/rooms/doctor/Blood.h"
#include "game/rooms/doctor/BuirseStick.h"
#include "game/rooms/doctor/CapsolePile.h"
#include "game/rooms/doctor/CharacterMedical.h"
#include "game/rooms/doctor/Dropper.h"
#include "game/rooms/doctor/DropperCut.h"
#include "game/rooms/doctor/EyeDroppManager.h"
#include "game/rooms/doctor/EyeDropper.h"
#include "game/rooms/doctor/EyesDrops.h"
#include "game/rooms/doctor/Fever.h"
#include "game/rooms/doctor/FeverMeter.h"
#include "game/rooms/doctor/HeartBeat.h"
#include "game/rooms/doctor/InjuryCut.h"
#include "game/rooms/doctor/InstumentManager.h"
#include "game/rooms/doctor/MedicalAreaManager.h"
#include "game/rooms/doctor/Mouth.h"
#include "game/rooms/doctor/StethoScop.h"
#include "game/rooms/doctor/Towell.h"
#include "game/rooms/doctor/TowellDust.h"

namespace game {
namespace {

namespace GC = GameConstants;
using ui::sfx;
using ui::sfxSource;

using eng::GameObject;
using eng::Image;
using eng::LayoutRow;
using eng::Sprite;

constexpr const char* kLayout = "art/rooms/doctor/layout.toml";
// buildChain uses the indices 0 to 7, so buildMedicalScene refuses a layout with another number of
// rows.
constexpr int kChainLength = 8;
// Each choice board has three buttons, numbered 0 to 2.
constexpr int kChoices = 3;

Sprite doctorArt(const std::string& file) {
    return Sprite::load("art/rooms/doctor/" + file);
}

// The name "doctor_drip" becomes "anim/doctor/doctor_drip.clip".
std::shared_ptr<const eng::AnimationClip> clip(const char* name) {
    return eng::ClipParser::load(std::string("anim/doctor/") + name + ".clip");
}

// What the builder's steps share.
struct Room {
    // These are references into the frame of buildMedicalScene, where the shell is a local. A
    // handler that runs after the build must therefore copy what it needs and not capture the
    // Room.
    RoomShell& shell;
    MedicalAreaManager& manager;
    InstumentManager& chain;
    CharacterMedical& unicorn;
    const std::vector<LayoutRow>& instruments;
    const std::vector<LayoutRow>& ailments;

    // The builders dereference these results directly. hasEverything vouches for the objects,
    // while a name used through image also needs an Image on its object.
    GameObject* object(const std::string& name) const { return shell.objects.object(name); }
    Image* image(const std::string& name) const { return shell.objects.image(name); }
};

const LayoutRow* ailmentRow(const Room& room, const std::string& name) {
    // The first row with a matching name wins. Without one the caller gets null and carries on
    // with defaults.
    for (const LayoutRow& row : room.ailments)
        if (row.text("object") == name) return &row;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: no kinds.ailment row for '%s'", kLayout,
                 name.c_str());
    return nullptr;
}

// The ailment moves onto its body part, keeping its place in that part's units.
template <class D>
D& ailment(const Room& room, const std::string& name) {
    GameObject& spot = *room.object(name);
    const LayoutRow* row = ailmentRow(room, name);
    if (row) {
        // Passing false keeps the local position, so the layout's numbers are read in the body
        // part's own units. If the part is missing, the ailment stays under its old parent.
        if (eng::Transform* part = room.unicorn.transform().find(row->text("on")))
            spot.transform().setParent(part, false);
        else
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: the unicorn has no part '%s'", kLayout,
                         row->text("on").c_str());
    }
    // An ailment without a row still gets a touch box, 100 by 100, so that its instrument can
    // reach it.
    ui::trigger(spot, row ? row->point("box").xy() : eng::Vec2{100.0f, 100.0f});
    auto* disease = spot.addComponent<D>();
    disease->character = &room.unicorn;
    // For "Tired Eye L" this is the object "Tired Eye L Place", where the instrument rests while
    // it works.
    disease->instrumentPos = room.object(name + " Place");
    // Without a row the clip stays empty, and sobIfQuiet then plays nothing.
    if (row) disease->characterSound = sfx("doctor/" + row->text("voice"));
    return *disease;
}

// The current instrument's glow that asks to be touched, and a dropper's falling drop: the
// clips place and fade them.
void giveHintClips(MedicalInstrument& tool, bool drips) {
    GameObject& body = tool.gameObject();
    auto* animation = body.addComponent<eng::Animation>();
    // A glow means that it is this instrument's turn, so it must not start by itself.
    // buildMedicalScene makes an exception for the first instrument.
    animation->playAutomatically = false;
    Image* glow = ui::picture("Glow", body.transform(), {}, doctorArt("instruments/hint_glow.svg"));
    // Listed here so that stopLegacyAnimation can hide the glow whatever frame the clip stopped
    // on.
    tool.animatedParts.emplace_back(glow);
    animation->addClip(clip("doctor_scale_hand"));
    if (!drips) return;
    tool.animatedParts.emplace_back(
        ui::picture("Drop", body.transform(), {}, doctorArt("instruments/drop.svg")));
    // The drip is the default clip, the one playLegacyAnimation plays when it is given no name;
    // the glow is asked for by name.
    animation->setDefaultClip(clip("doctor_drip"));
}

template <class I>
I& instrument(const Room& room, int index) {
    // The index must be below the number of rows, which buildMedicalScene has checked by now.
    const LayoutRow& row = room.instruments[static_cast<size_t>(index)];
    const std::string name = row.text("object");
    GameObject& body = *room.object(name);
    ui::trigger(body, row.point("box").xy());
    auto* tool = body.addComponent<I>();
    tool->instrumentType = static_cast<MedicalInstrumentType>(index);
    tool->instumentManager = &room.chain;
    tool->characterMedical = &room.unicorn;
    tool->touchManager = room.manager.touchManager;
    // All the instruments share one indicator; showIndicator moves it to the ailment of the one
    // being held.
    tool->indicator = room.object("Indicator");
    tool->tickDone = room.object(name + " Tick");
    GameObject* slot =
        body.transform().parent() ? &body.transform().parent()->gameObject() : nullptr;
    // The slot is both the target of the flight home and the parent to return to. An instrument
    // without a parent gets null here and then doesn't fly back.
    tool->originalPosition = slot;
    tool->finalParent = slot;
    // Read while the instrument still lies in the tray, so a return restores the original order
    // among its siblings.
    tool->childNumber = body.transform().siblingIndex();
    tool->scrollNumber = row.number("scroll");
    tool->audioSource = body.addComponent<eng::AudioSource>();
    tool->holdSound = sfx("pickup.sfx");
    tool->dropSound = sfx("drop.sfx");
    // The working sound gets a child object of its own, apart from the audioSource added to the
    // body above. placeItemOnOriginalPosition stops it before the drop sound plays.
    tool->operationSound = sfxSource(*ui::child("Work Sound", body.transform()),
                                     "doctor/" + row.text("sound"), row.flag("loops"));
    eng::ParticleSystem* sparkles =
        particles::burst(body, Sprite::load("art/effects/sparkle.svg"),
                         room.shell.layout.integerValue("doneSparkles"), 1.0f);
    sparkles->startLifetime = {0.6f, 1.1f};
    sparkles->startSpeed = {1.5f, 3.0f};
    sparkles->startSize = {0.3f, 0.6f};
    // In world space the sparkles already in the air don't follow the instrument when the tray
    // moves.
    sparkles->simulationSpace = eng::ParticleSystem::Space::World;
    tool->ps = sparkles;

    // Taken before the glow and the drop are added, while the layout's own first child is still in
    // front.
    Image* ring = tool->progress();
    if (ring) {
        const bool line = row.text("fill") == "vertical";
        ring->fillMethod = line ? Image::FillMethod::Vertical : Image::FillMethod::Radial360;
        ring->fillOrigin = line ? 0 : static_cast<int>(Image::FillOrigin::Top);
        // fillOverOperation drives the amount towards 1. A round ring therefore starts empty and
        // visibly fills, while a vertical one starts full.
        ring->fillAmount = line ? 1.0f : 0.0f;
    }
    giveHintClips(*tool, row.flag("drips"));
    // Hidden until a clip fades them in, the same state stopLegacyAnimation leaves behind.
    for (auto& part : tool->animatedParts) part->setAlpha(0.0f);
    return *tool;
}

// The selector's buttons in the order of their numbers, with the selector's wiggle.
std::vector<Image*> choiceButtons(const Room& room, const std::string& board) {
    GameObject& selector = *room.object(board + " Choice");
    auto* wiggle = selector.addComponent<eng::Animation>();
    wiggle->playAutomatically = false;
    wiggle->setDefaultClip(clip("doctor_choice_wiggle"));
    std::vector<Image*> buttons;
    // For the board "Stick" the names run from "Stick Choice 0" to "Stick Choice 2", so a button's
    // place in the vector equals its number.
    for (int n = 0; n < kChoices; ++n)
        buttons.push_back(room.image(board + " Choice " + std::to_string(n)));
    return buttons;
}

void wireStick(const Room& room, BuirseStick& stick) {
    stick.bloodSpot = room.image("Swab Tip");
    stick.bruiceContainer = room.object("Stick Choice");
    stick.musicOfApprar = sfxSource(stick.gameObject(), "doctor/doctor_choice_pop.sfx");
    int n = 0;
    for (Image* button : choiceButtons(room, "Stick")) {
        // The sprite and n are copied when the button is wired. A later click on the second button
        // thus still sends 1 and its own picture, though the loop has long ended.
        ui::button(button, ui::with(&stick, [sprite = button->sprite, n](BuirseStick& s) {
                       s.enableBruiceSelector(sprite);
                       s.sendBruiseStickEvent(n);
                   }));
        ++n;
    }
}

void wireEyeDropper(const Room& room, EyeDropper& dropper) {
    dropper.eyeDropperContainer = room.object("Dropper Choice");
    dropper.musicOfApprar = sfxSource(dropper.gameObject(), "doctor/doctor_choice_pop.sfx");
    int n = 0;
    for (Image* button : choiceButtons(room, "Dropper")) {
        ui::button(button, ui::with(&dropper, [sprite = button->sprite, n](EyeDropper& d) {
                       d.enableDropperSelector(sprite);
                       d.sendEyeDropperEvent(n);
                   }));
        ++n;
    }
    // The eye manager sits on the chain's object, and it and the dropper refer to each other, so
    // both links are set here.
    auto* eyes = room.chain.gameObject().addComponent<EyeDroppManager>();
    eyes->medicalInstrument = &dropper;
    dropper.droppManager = eyes;
    // The eyes are named here and not taken from the instrument's row, since this tool has two
    // ailments and a row names one.
    for (const char* name : {"Tired Eye L", "Tired Eye R"}) {
        EyesDrops& eye = ailment<EyesDrops>(room, name);
        // The list is empty for the first name alone, so "Tired Eye L" becomes the left eye and
        // "Tired Eye R" does not. Swapping the names would swap the sides.
        eye.isLeftEye = eyes->eyesDrops.empty();
        eye.droppManager = eyes;
        eyes->eyesDrops.emplace_back(&eye);
    }
    // An instrument holds a single ailment, so the left eye stands for the pair, and showIndicator
    // puts the hint there.
    dropper.medicalDisease = eyes->eyesDrops.front().get();
}

// Unlike the stick and the dropper, the choice belongs to the ailment here: the buttons act on
// InjuryCut and not on the Bandage instrument.
void wirePlasters(const Room& room, InjuryCut& injury) {
    injury.bandageContainer = room.object("Plaster Choice");
    injury.operationSound = sfxSource(injury.gameObject(), "doctor/doctor_plaster.sfx");
    injury.musicOfApprar = sfxSource(injury.gameObject(), "doctor/doctor_choice_pop.sfx");
    int n = 0;
    for (Image* button : choiceButtons(room, "Plaster")) {
        ui::button(button, ui::with(&injury, [plaster = eng::Ref<GameObject>(&button->gameObject()),
                                              n](InjuryCut& cut) {
                       // The click hands over the button's own object, held by a Ref because it
                       // may be gone by then. The event is sent and the container dismissed in
                       // either case.
                       if (plaster) cut.applayBandage(*plaster);
                       cut.sendBandageEvent(n);
                       cut.offBandageContainer();
                   }));
        ++n;
    }
}

void wireStethoscope(const Room& room, StethoScop& stethoscope, HeartBeat& heart) {
    stethoscope.holdSprite = doctorArt("instruments/stethoscope_held.svg");
    stethoscope.releaseSprite = doctorArt("instruments/stethoscope_rest.svg");
    stethoscope.ecgMachine = room.object("ECG Machine");
    heart.heart = room.object("Heart Beat");
    // The hearts rise from the ailment, but the stethoscope holds the reference to them.
    eng::ParticleSystem* hearts =
        particles::stream(heart.gameObject(), doctorArt("ailments/heart_beat.svg"),
                          room.shell.layout.value("healHeartsPerSecond"), 40.0f);
    hearts->startLifetime = {0.8f, 1.2f};
    hearts->startSpeed = {0.8f, 1.4f};
    hearts->startSize = {0.25f, 0.45f};
    // At most 12 hearts live at once. With lifetimes up to 1.2 seconds, a rate of 10 a second just
    // fits within that.
    hearts->setMaxParticles(12);
    stethoscope.healPs = hearts;
}

// Every instrument of the chain with its ailment, in the chain's order.
std::vector<MedicalInstrument*> buildChain(const Room& room) {
    // Gives the ailment's name from the instrument's row, so the pairing comes from the layout
    // while the classes are fixed below.
    auto disease = [&room](int i) { return room.instruments[size_t(i)].text("ailment"); };
    Towell& towel = instrument<Towell>(room, 0);
    towel.holdSprite = doctorArt("instruments/towel_held.svg");
    towel.releaseSprite = doctorArt("instruments/towel_rest.svg");
    towel.medicalDisease = &ailment<TowellDust>(room, disease(0));

    FeverMeter& thermometer = instrument<FeverMeter>(room, 1);
    thermometer.medicalDisease = &ailment<Fever>(room, disease(1));

    StethoScop& stethoscope = instrument<StethoScop>(room, 2);
    // Kept in a local because the wiring needs the HeartBeat itself, while medicalDisease knows it
    // only as a MedicalDisease.
    HeartBeat& heart = ailment<HeartBeat>(room, disease(2));
    stethoscope.medicalDisease = &heart;
    wireStethoscope(room, stethoscope, heart);

    BuirseStick& stick = instrument<BuirseStick>(room, 3);
    stick.medicalDisease = &ailment<Blood>(room, disease(3));
    wireStick(room, stick);

    Dropper& dropper = instrument<Dropper>(room, 4);
    dropper.medicalDisease = &ailment<DropperCut>(room, disease(4));

    Bandage& bandage = instrument<Bandage>(room, 5);
    InjuryCut& injury = ailment<InjuryCut>(room, disease(5));
    bandage.medicalDisease = &injury;
    wirePlasters(room, injury);

    CapsolePile& pills = instrument<CapsolePile>(room, 6);
    pills.medicalDisease = &ailment<Mouth>(room, disease(6));

    EyeDropper& eyeDropper = instrument<EyeDropper>(room, 7);
    wireEyeDropper(room, eyeDropper);
    // The order here is the order of play, since buildMedicalScene links each entry to the one
    // after it. The pointers own nothing; the components belong to their objects.
    return {&towel, &thermometer, &stethoscope, &stick, &dropper, &bandage, &pills, &eyeDropper};
}

void buildTray(const Room& room) {
    GameObject& view = *room.object("Tray View");
    GameObject& row = *room.object("Tray Row");
    const float cell = room.shell.layout.value("trayCell");
    const int slots = room.shell.layout.integerValue("traySlots");
    const eng::Vec2 size = view.getComponent<Image>()->size;
    // The row begins at the view's left edge and is as wide as all its slots. With a view 900 wide
    // and 8 slots of 300, it starts at -450 and is 2400 wide.
    ScrollingRow tray = makeScrollingRow(
        view, row, eng::Rect{-size.x / 2, -size.y / 2, cell * float(slots), size.y});
    // The last argument is the share of the row in view, 900 / 2400 = 0.375 in that example.
    // moveScroll later drives the returned bar.
    room.chain.scrollValue = addScrollbar(tray, *room.image("Tray Track"), *room.image("Tray Grip"),
                                          size.x / (cell * float(slots)));
    room.chain.tray = room.object("Tray");
    room.chain.trayOutPos = room.object("Tray Out");
}

void buildIndicator(const Room& room) {
    GameObject& hint = *room.object("Indicator");
    auto* animator = hint.addComponent<eng::Animator>();
    const std::string parameter(GC::TutorialName);
    // The parameter starts on the press hint, which shows until setHint chooses another. Both
    // places take the name from GC::TutorialName and must go on doing so.
    animator->addParameter(parameter, GC::playHandPressTutorialAnim);
    const std::pair<int, const char*> hints[] = {
        {GC::playHandPressTutorialAnim, "doctor_hint_press"},
        {GC::playTowelTutorialAnim, "doctor_hint_rub"},
        {GC::playBruiseTutorialAnim, "doctor_hint_dab"}};
    // Each value gets a state and a rule that leads to it, so a new hint needs a single entry in
    // the table above.
    for (const auto& [value, name] : hints) {
        animator->addState(name, clip(name));
        animator->addRule(parameter, value, name);
    }
}

void buildSounds(const Room& room) {
    InstumentManager& chain = room.chain;
    chain.scrollSound = sfxSource(*room.object("Tray"), "doctor/doctor_tray_slide.sfx");
    chain.operationCompleteSound =
        sfxSource(*ui::child("Done Sound", chain.transform()), "doctor/doctor_done_chime.sfx");
    // playRandomClip puts one of these into the source before each play, so the clip given to the
    // source above is just its first content.
    chain.operationCompleteSounds = {
        sfx("doctor/doctor_done_chime.sfx"), sfx("doctor/doctor_done_sparkle.sfx"),
        eng::AudioClip::load("audio/voices/yay.wav"), sfx("doctor/doctor_happy_hum.sfx")};
    // The crying voice has its own child object under the unicorn, and playCryingSounds tests that
    // source before it starts another sob.
    chain.characterSound =
        sfxSource(*ui::child("Crying Voice", room.unicorn.transform()), "doctor/doctor_sob.sfx");
    chain.cryingClips = {sfx("doctor/doctor_sob.sfx"), sfx("doctor/doctor_sniffle.sfx")};
    // The unicorn sobs softly as the child comes in.
    chain.invoke(ui::call(&chain, &InstumentManager::playCryingSounds),
                 room.shell.layout.value("firstSobSeconds"));
}

// Every object the wiring takes by name; a layout without one of them builds a room without
// its instruments rather than a broken one (each missing name is logged by the lookup).
bool hasEverything(const Room& room) {
    std::vector<std::string> names = {
        "Indicator",  "Task Fill",   "Tray",        "Tray View",         "Tray Row",
        "Tray Track", "Tray Grip",   "Tray Out",    "ECG Machine",       "Heart Beat",
        "Swab Tip",   "Tired Eye L", "Tired Eye R", "Tired Eye L Place", "Tired Eye R Place"};
    // Four names for each row: the instrument, its tick, the ailment and the ailment's place.
    // Eight rows add 32 names.
    for (const LayoutRow& row : room.instruments)
        for (const std::string& name : {row.text("object"), row.text("object") + " Tick",
                                        row.text("ailment"), row.text("ailment") + " Place"})
            names.push_back(name);
    for (const char* board : {"Stick", "Dropper", "Plaster"}) {
        names.push_back(std::string(board) + " Choice");
        for (int n = 0; n < kChoices; ++n)
            names.push_back(std::string(board) + " Choice " + std::to_string(n));
    }
    bool whole = true;
    // The lookup stands before whole, so it still runs after a failure and every missing name is
    // logged in one go. The other way round, && would stop at the first.
    for (const std::string& name : names) whole = room.object(name) != nullptr && whole;
    return whole;
}

// The room's own tears over the rig's tear streams: the sad clip shows and hides the streams as
// it pleases, and these stay as the room leaves them.
void giveTears(CharacterMedical& unicorn) {
    for (const char* side : {"Pose/Body/Face/Tear Stream L", "Pose/Body/Face/Tear Stream R"}) {
        eng::Transform* stream = unicorn.transform().find(side);
        const Image* art = stream ? stream->gameObject().getComponent<Image>() : nullptr;
        // A rig without this stream, or a stream without an image, simply gets no tear on that
        // side.
        if (!art) continue;
        // The copy is a sibling of the stream with the same place, picture, pivot and scale, so it
        // covers the stream without depending on whether the clip has it switched on.
        Image* tear =
            ui::picture("Medical Tear", *stream->parent(), stream->localPosition(), art->sprite);
        tear->pivot = art->pivot;
        tear->transform().setLocalScale(stream->localScale());
        // The tears start hidden and are handed to the unicorn through tearObject, which decides
        // nothing here about when they show.
        tear->gameObject().setActive(false);
        unicorn.tearObject.emplace_back(&tear->gameObject());
    }
}

}  // namespace

void buildMedicalScene(eng::Scene&) {
    RoomShell shell;
    MedicalAreaManager& manager =
        buildRoomShell<MedicalAreaManager, CharacterMedical>(kLayout, shell);
    auto* unicorn = dynamic_cast<CharacterMedical*>(manager.selectedCharacter.get());
    const auto& instruments = shell.layout.kinds("instrument").rows;
    // Checked before the chain is added, since buildChain indexes the rows without a test of its
    // own.
    if (!unicorn || instruments.size() != kChainLength) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "%s: the room needs its unicorn and %d kinds.instrument rows", kLayout,
                     kChainLength);
        return;
    }
    auto& chain = *manager.gameObject().addComponent<InstumentManager>();
    chain.medicalArea = &manager;
    // Manager and chain point at each other: the chain resets the manager's bar, and the manager
    // asks the chain for the current instrument.
    manager.instruments = &chain;
    const Room room{shell,    manager,     chain,
                    *unicorn, instruments, shell.layout.kinds("ailment").rows};
    // Leaving here keeps towel and fillBar empty, and the manager's own tests then skip the
    // opening hand and the task bar.
    if (!hasEverything(room)) return;

    giveTears(*unicorn);
    // The first row is also index 0 in buildChain, the Towell, so the opening hand starts from the
    // first instrument.
    manager.towel = room.object(instruments.front().text("object"));
    manager.fillBar = room.image("Task Fill");
    manager.fillBar->fillMethod = Image::FillMethod::Horizontal;
    manager.fillBar->fillAmount = 0.0f;

    const std::vector<MedicalInstrument*> tools = buildChain(room);
    // Eight tools get seven links. The last keeps an empty nextInstrument, which
    // treamentDoneEnableNext takes as the end of the chain.
    for (size_t i = 0; i + 1 < tools.size(); ++i) tools[i]->nextInstrument = tools[i + 1];
    chain.currentMedicalInstrument = tools.front();
    // The first instrument asks to be touched from the start.
    if (auto* hint = tools.front()->gameObject().getComponent<eng::Animation>()) {
        // Automatic play uses the default clip, so the glow has to become the default here. Later
        // instruments get theirs from treamentDoneEnableNext when their turn comes.
        hint->setDefaultClip(clip("doctor_scale_hand"));
        hint->playAutomatically = true;
    }
    buildTray(room);
    buildIndicator(room);
    buildSounds(room);
    // The manager is a HintSource as well; its hintTarget answers with the chain's current
    // instrument, so a stuck child is pointed at the right tool at each stage.
    addStuckHint(shell, manager, manager);
}

}  // namespace game
