#include "tools/monkey/Monkey.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "game/GameScenes.h"
#include "game/character/Basket_Character.h"
#include "game/core/EconomyTable.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Touch_Drag.h"
#include "game/kit/GrownUpsGate.h"
#include "game/services/AdsManager.h"

namespace monkey {
namespace {

using eng::ReplayEvent;
using eng::Vec2;

constexpr double kLongestFrameSeconds = 5.0;  // a frame slower than this means something hangs
constexpr uint64_t kCheckEveryFrames = 30;
constexpr uint64_t kLongestWatchFrames = 240;  // a slide and its return take about two seconds
constexpr float kNearTheHand = 150.0f;         // pixels from the hand to what it points at
constexpr int kRoomThingsPercent = 50;         // of the taps on things, those kept off the HUD
constexpr int kSettleFrames = 8;               // from the last rub to where the finger lifts
constexpr uint64_t kMostStillFrames = 300;
constexpr int kFewestQuestionsPerPass = 250;  // of the grown-ups' gate, mashed by a child
// A child come into a room plays with its things a while before leaving by a HUD button.
constexpr int kFewestSettlingEvents = 20, kMostSettlingEvents = 160;
// The buttons that lead out of a room (the HUD's and the rooms' own), by their layout names,
// which a settling child leaves alone.
constexpr std::string_view kWaysOut[] = {
    "Back Button",     "Home Button",   "Wardrobe Button",  "Tub Button",       "Kitchen Button",
    "Sleeping Button", "Toilet Button", "Hand Wash Button", "Play Area Button", "Medical Button"};
constexpr int kSettlingTries = 8;  // picks of a place to touch that does not lead out

struct Weights {
    int tap = 50, longPress = 8, drag = 20, back = 4, burst = 6, wait = 12, followHand = 30,
        rub = 20;
    int total() const { return tap + longPress + drag + back + burst + wait + followHand + rub; }
};

// The middle of the object's first picture that takes a touch, on the screen.
std::optional<Vec2> screenPointOf(eng::GameObject& o) {
    for (auto* g : o.getComponents<eng::Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        eng::Rect r = g->localRect();
        Vec2 centre = o.transform().localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
        return eng::Camera::main().worldToScreenPoint({centre.x, centre.y, 0.0f}).xy();
    }
    return std::nullopt;
}

Vec2 onScreen(eng::Vec3 world) {
    return eng::Camera::main().worldToScreenPoint(world).xy();
}

// Where the unicorn's pictures show on the screen, head to feet.
struct Body {
    Vec2 low, high;
    Vec2 middle() const { return (low + high) * 0.5f; }
    Vec2 halfSize() const { return (high - low) * 0.5f; }
};

std::optional<Body> bodyOf(eng::GameObject& unicorn) {
    std::optional<Body> body;
    for (eng::Graphic* g : unicorn.getComponentsInChildren<eng::Graphic>()) {
        if (!g->enabled()) continue;
        const eng::Rect r = g->localRect();
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y + r.h}}) {
            const Vec2 world = g->gameObject().transform().localToWorld().apply(corner);
            const Vec2 at = onScreen({world.x, world.y, 0.0f});
            if (!body) body = Body{at, at};
            body->low = {std::min(body->low.x, at.x), std::min(body->low.y, at.y)};
            body->high = {std::max(body->high.x, at.x), std::max(body->high.y, at.y)};
        }
    }
    return body;
}

}  // namespace

void markLessonsDone(eng::PreferenceStore& store) {
    namespace C = game::GameConstants;
    for (std::string_view key :
         {C::privacyPolicy, C::isCharacterSelectedForFirstTime, C::isAllTutorialRun,
          C::isFirstTimeLivingRoomTutorialRun, C::isFirstCharacterSelectionTutorialRun,
          C::isFirstTimeHandWashTutorialRun, C::isFirstTimeBathTutorialRun,
          C::isFirstTimeKitchenTutorialRun, C::isFirstTimeDressupTutorialRun,
          C::isFirstTimeToiletTutorialRun, C::isFirstTimeMedicalTutorialRun,
          C::isFirstTimePlayAreaTutorialRun, C::isFirstTimeSleepTutorialRun,
          C::isFirstTimeFeederTutorialRun})
        store.setInt(std::string(key), 1);
}

Monkey::Monkey(eng::Application& app, uint64_t seed)
    : app_(app),
      state_(seed * 2 + 1),
      linksAtStart_(eng::Platform::get().openedUrls().size()),
      videosAtStart_(game::AdsManager::videosStarted()),
      gatePassesAtStart_(game::GrownUpsGate::passes()),
      gateQuestionsAtStart_(game::GrownUpsGate::questionsAsked()) {
    script_.comment = "monkey session, seed " + std::to_string(seed);
}

uint64_t Monkey::nextRandom() {  // splitmix64: small, fast, the same everywhere
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Vec2 Monkey::somewhereToTouch(bool mostlyTheRoom) {
    const eng::Camera& camera = eng::Camera::main();
    float w = float(camera.screenWidth()), h = float(camera.screenHeight());
    // Settling into a room, the child touches its things rather than anywhere.
    const bool settling = mostlyTheRoom && settlingEvents_ > 0;
    int roll = settling ? 30 + below(70) : below(100);
    if (roll < 5)  // off the screen, as a finger sliding past the edge reports
        return {float(below(int(w) + 400)) - 200.0f, float(below(2)) ? -50.0f : h + 50.0f};
    if (roll < 30) return {float(below(int(w))), float(below(int(h)))};
    // Mostly the room's own things; the HUD's buttons, which lead away, now and then.
    std::vector<const eng::Transform*> huds, unicorns;
    app_.engine().forEachActiveObject([&](eng::GameObject& o) {
        if (o.getComponent<game::UiManager>()) huds.push_back(&o.transform());
        if (o.getComponent<game::Character>()) unicorns.push_back(&o.transform());
    });
    const auto isIn = [](const eng::GameObject& o, const std::vector<const eng::Transform*>& in) {
        return std::any_of(in.begin(), in.end(), [&](const eng::Transform* t) {
            return &o.transform() == t || o.transform().isChildOf(*t);
        });
    };
    // A settling child still answers a dialog that opens over the room.
    const bool roomOnly = !settling && mostlyTheRoom && below(100) < kRoomThingsPercent;
    // The unicorn is one thing to the child, however many pictures it is drawn with.
    std::vector<Vec2> targets;
    for (const eng::Transform* unicorn : unicorns)
        if (std::optional<Body> body = bodyOf(unicorn->gameObject()))
            targets.push_back(body->low + Vec2{float(below(int(body->halfSize().x * 2) + 1)),
                                               float(below(int(body->halfSize().y * 2) + 1))});
    app_.engine().forEachActiveObject([&](eng::GameObject& o) {
        if ((roomOnly && isIn(o, huds)) || isIn(o, unicorns)) return;
        if (std::optional<Vec2> at = screenPointOf(o)) targets.push_back(*at);
    });
    if (targets.empty()) return {w / 2, h / 2};
    Vec2 at;
    for (int tries = 0; tries < kSettlingTries; ++tries) {
        at = targets[size_t(below(int(targets.size())))];
        at = at + Vec2{float(below(41) - 20), float(below(41) - 20)};
        if (!settling || !leadsOut(at)) break;
    }
    return at;
}

bool Monkey::leadsOut(Vec2 at) const {
    for (eng::GameObject* o = app_.events()->raycast(at); o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (std::find(std::begin(kWaysOut), std::end(kWaysOut), o->name()) != std::end(kWaysOut))
            return true;
    return false;
}

std::optional<Vec2> Monkey::whereTheHandPoints() const {
    std::optional<Vec2> at;
    app_.engine().forEachActiveObject([&](eng::GameObject& o) {
        if (auto* hud = o.getComponent<game::UiManager>();
            hud && hud->hand && hud->hand->activeInHierarchy())
            at = onScreen(hud->hand->transform().position());
    });
    return at;
}

bool Monkey::theHandSlides() const {
    bool slides = false;
    app_.engine().forEachActiveObject([&](eng::GameObject& o) {
        if (auto* hud = o.getComponent<game::UiManager>(); hud && hud->isTutorialOn && hud->hand)
            slides = true;
    });
    return slides;
}

bool Monkey::watchTheSlide(Vec2& from, Vec2& to) {
    // The hand slides for a second, hides, and starts again where it began: the child sees
    // it go once from its first place to its last.
    std::optional<Vec2> first, last;
    bool hidden = false;
    for (uint64_t watched = 0; watched < kLongestWatchFrames; ++watched) {
        plannedUntil_ = app_.frame() + 1;
        if (!runPlanned(0)) return false;
        std::optional<Vec2> at = whereTheHandPoints();
        if (!at && !theHandSlides()) return false;
        if (!at) {
            hidden = true;
            if (first && last) break;
            continue;
        }
        if (hidden && !first) first = at;
        if (first) last = at;
    }
    if (!first || !last) return false;
    from = *first;
    to = *last;
    return true;
}

bool Monkey::followTheHand() {
    std::optional<Vec2> hand = whereTheHandPoints();
    if (!hand) return false;
    if (Vec2 from, to; theHandSlides() && watchTheSlide(from, to)) {
        carryAndRub(from, to, {60.0f + float(below(60)), 40.0f + float(below(60))});
        return true;
    }
    if (!report_.ok()) return true;
    // A hand resting on a thing to drag asks for it to be taken to the unicorn.
    if (below(2) && rubSomethingOnTheUnicorn(*hand)) return true;
    tap(*hand, 1 + uint64_t(below(3)));
    return true;
}

bool Monkey::rubSomethingOnTheUnicorn(std::optional<Vec2> near) {
    std::vector<Vec2> things;
    std::optional<Body> unicorn;
    app_.engine().forEachActiveObject([&](eng::GameObject& o) {
        if (auto* item = o.getComponent<game::Touch_Drag>(); item && item->enabled())
            if (std::optional<Vec2> at = screenPointOf(o)) things.push_back(*at);
        if (auto* character = o.getComponent<game::Character>();
            character && !dynamic_cast<game::Basket_Character*>(character))
            unicorn = bodyOf(o);
    });
    if (near) {
        std::erase_if(things, [&](Vec2 at) {
            const Vec2 d = at - *near;
            return d.x * d.x + d.y * d.y > kNearTheHand * kNearTheHand;
        });
    }
    if (things.empty() || !unicorn) return false;
    // Back and forth over the body, a little higher and lower each time, and let go on some
    // part of it: the doctor's things work where they are let go.
    const Vec2 reach = unicorn->halfSize();
    const Vec2 letGo =
        unicorn->low + Vec2{float(below(int(reach.x * 2) + 1)), float(below(int(reach.y * 2) + 1))};
    carryAndRub(things[size_t(below(int(things.size())))], unicorn->middle(), reach, letGo);
    return true;
}

void Monkey::carryAndRub(Vec2 from, Vec2 to, Vec2 reach, std::optional<Vec2> letGo) {
    const int carry = 10 + below(20), rub = 60 + below(180);
    uint64_t f = app_.frame();
    script_.add(f, ReplayEvent::Kind::Down, from);
    for (int i = 1; i <= carry; ++i)
        script_.add(f + uint64_t(i), ReplayEvent::Kind::Move,
                    from + (to - from) * (float(i) / float(carry)));
    for (int i = 1; i <= rub; ++i) {
        const float t = float(i) / 12.0f;
        script_.add(f + uint64_t(carry + i), ReplayEvent::Kind::Move,
                    to + Vec2{std::sin(t) * reach.x, std::sin(t * 0.37f) * reach.y});
    }
    uint64_t end = f + uint64_t(carry + rub) + 1;
    if (letGo) {
        const Vec2 last = to + Vec2{std::sin(float(rub) / 12.0f) * reach.x,
                                    std::sin(float(rub) / 12.0f * 0.37f) * reach.y};
        for (int i = 1; i <= kSettleFrames; ++i)
            script_.add(end++, ReplayEvent::Kind::Move,
                        last + (*letGo - last) * (float(i) / float(kSettleFrames)));
        // A moment still there, as the doctor's treatments ask.
        end += uint64_t(below(int(kMostStillFrames)));
    }
    script_.add(end, ReplayEvent::Kind::Up, letGo.value_or(to));
    plannedUntil_ = end + 1;
}

void Monkey::tap(Vec2 at, uint64_t holdFrames) {
    uint64_t f = app_.frame();
    script_.add(f, ReplayEvent::Kind::Down, at);
    script_.add(f + holdFrames, ReplayEvent::Kind::Up, at);
    plannedUntil_ = f + holdFrames + 1;
}

void Monkey::drag(Vec2 from, Vec2 to, int steps) {
    uint64_t f = app_.frame();
    script_.add(f, ReplayEvent::Kind::Down, from);
    for (int i = 1; i <= steps; ++i)
        script_.add(f + uint64_t(i), ReplayEvent::Kind::Move,
                    from + (to - from) * (float(i) / float(steps)));
    script_.add(f + uint64_t(steps) + 1, ReplayEvent::Kind::Up, to);
    plannedUntil_ = f + uint64_t(steps) + 2;
}

void Monkey::planNextAction() {
    Weights w;
    int roll = below(w.total());
    uint64_t f = app_.frame();
    if ((roll -= w.tap) < 0) return tap(somewhereToTouch(), 1 + uint64_t(below(3)));
    if ((roll -= w.longPress) < 0) return tap(somewhereToTouch(), 30 + uint64_t(below(60)));
    if ((roll -= w.drag) < 0) {
        // A swipe starts anywhere: on the HUD it scrolls the column of room buttons.
        const Vec2 from = somewhereToTouch(false);
        return drag(from, somewhereToTouch(), 4 + below(30));
    }
    if ((roll -= w.back) < 0) {
        if (settlingEvents_ > 0) return tap(somewhereToTouch(), 1 + uint64_t(below(3)));
        script_.add(f, ReplayEvent::Kind::Back);
        plannedUntil_ = f + 1;
        return;
    }
    if ((roll -= w.burst) < 0) {
        int taps = 5 + below(16);
        for (int i = 0; i < taps; ++i) {  // two fingers' worth of taps a frame
            Vec2 at = somewhereToTouch();
            script_.add(f + uint64_t(i / 2), ReplayEvent::Kind::Down, at);
            script_.add(f + uint64_t(i / 2), ReplayEvent::Kind::Up, at);
        }
        plannedUntil_ = f + uint64_t(taps / 2) + 1;
        return;
    }
    if ((roll -= w.wait) < 0) {
        plannedUntil_ = f + 30 + uint64_t(below(90));  // the child watches for a moment
        return;
    }
    if ((roll -= w.followHand) < 0) {
        if (!followTheHand()) tap(somewhereToTouch(), 1 + uint64_t(below(3)));
        return;
    }
    if (!rubSomethingOnTheUnicorn()) tap(somewhereToTouch(), 1 + uint64_t(below(3)));
}

bool Monkey::runPlanned(uint64_t extraFrames) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    while (app_.frame() < plannedUntil_ + extraFrames) {
        script_.feed(app_.frame(), *app_.events());
        const eng::Scene* sceneBefore = app_.engine().scenes().activeScene();
        const std::string leaving = sceneBefore ? sceneBefore->name() : "no scene";
        Uint64 started = SDL_GetPerformanceCounter();
        try {
            if (!app_.step()) {
                if (!eng::Platform::get().quitRequested()) {
                    report_.fault = "the game stopped running frames";
                    return false;
                }
                // The child found the exit button and opens the game again: the next session
                // picks up from the save.
                eng::Platform::get().resetQuitRequest();
                app_.engine().scenes().loadScene(game::firstSceneName());
            }
        } catch (const std::exception& e) {
            report_.fault = std::string("an exception escaped the main loop: ") + e.what();
        } catch (...) {
            report_.fault = "an unknown exception escaped the main loop";
        }
        double took = double(SDL_GetPerformanceCounter() - started) / frequency;
        eng::Scene* scene = app_.engine().scenes().activeScene();
        if (took > kLongestFrameSeconds)
            report_.fault = "frame " + std::to_string(app_.frame()) + " took " +
                            std::to_string(took) + " s (" + leaving + " to " +
                            (scene ? scene->name() : "no scene") + ")";
        if (scene) {
            report_.scenesVisited.insert(scene->name());
            ++report_.perScene[scene->name()].frames;
        }
        if (report_.fault.empty() && app_.frame() % kCheckEveryFrames == 0)
            report_.fault = checkInvariants();
        if (!report_.fault.empty()) return false;
    }
    return true;
}

std::string Monkey::checkInvariants() const {
    namespace C = game::GameConstants;
    eng::PreferenceStore& store = eng::PreferenceStore::current();
    std::string fault;
#define MONKEY_CHECK_COUNT(property, subtract, key, parameter)     \
    if (fault.empty() && store.getInt(std::string(C::key), 0) < 0) \
        fault = std::string(#property) + " fell below zero (" +    \
                std::to_string(store.getInt(std::string(C::key), 0)) + ")";
    GAME_ECONOMY_COUNTS(MONKEY_CHECK_COUNT)
#undef MONKEY_CHECK_COUNT
#define MONKEY_CHECK_METER(property, subtract, key)                                 \
    if (fault.empty() && !std::isfinite(store.getFloat(std::string(C::key), 0.0f))) \
        fault = std::string(#property) + " is not a number";
    GAME_ECONOMY_METERS(MONKEY_CHECK_METER)
#undef MONKEY_CHECK_METER
    if (!fault.empty()) return fault;
    // The gate's three keys in order fall to mashing about once in 1,331 questions: now and
    // then is luck, more often is a gate that gives way. Every link and video needs a pass.
    const int asked = game::GrownUpsGate::questionsAsked() - gateQuestionsAtStart_;
    const int passes = game::GrownUpsGate::passes() - gatePassesAtStart_;
    if (passes > 1 + asked / kFewestQuestionsPerPass)
        return "the grown-ups' gate let a child through " + std::to_string(passes) + " times in " +
               std::to_string(asked) + " questions";
    const auto& links = eng::Platform::get().openedUrls();
    const size_t errands =
        links.size() - linksAtStart_ + size_t(game::AdsManager::videosStarted() - videosAtStart_);
    if (errands > size_t(passes))
        return links.size() > linksAtStart_
                   ? "the link '" + links.back() + "' opened without the grown-ups' gate"
                   : "a video started without the grown-ups' gate";
    // Each room's HUD pays for one finished activity per visit.
    eng::SceneManager& scenes = app_.engine().scenes();
    for (eng::Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        for (eng::GameObject* root : scene->rootObjects())
            for (game::UiManager* hud : root->getComponentsInChildren<game::UiManager>(true))
                if (hud->activityPayments > 1)
                    return "the HUD of '" + scene->name() + "' paid " +
                           std::to_string(hud->activityPayments) + " activities in one visit";
    }
    return fault;
}

MonkeyReport Monkey::run(uint64_t events) {
    for (uint64_t i = 0; i < events && report_.ok(); ++i) {
        if (eng::Scene* scene = app_.engine().scenes().activeScene()) {
            ++report_.perScene[scene->name()].events;
            if (scene->name() != sceneOfLastEvent_) {
                sceneOfLastEvent_ = scene->name();
                settlingEvents_ =
                    kFewestSettlingEvents + below(kMostSettlingEvents - kFewestSettlingEvents + 1);
            }
        }
        if (settlingEvents_ > 0) --settlingEvents_;
        planNextAction();
        if (!runPlanned(uint64_t(below(20)))) break;
        ++report_.events;
    }
    if (report_.ok()) report_.fault = checkInvariants();
    report_.frames = app_.frame();
    report_.gateQuestions = uint64_t(game::GrownUpsGate::questionsAsked() - gateQuestionsAtStart_);
    report_.gatePasses = uint64_t(game::GrownUpsGate::passes() - gatePassesAtStart_);
    script_.endFrame = app_.frame() + 1;
    return report_;
}

}  // namespace monkey
