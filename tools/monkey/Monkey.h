#pragma once
// Plays the real game the way a small child does: taps everywhere (mostly on things that take a
// touch, sometimes on nothing or off the screen), long presses, drags, bursts of taps and the back
// key, at random moments, wandering wherever the buttons lead, though mostly busy with the room's
// own things, and only with them for a while after coming into a room (the unicorn is one thing,
// not its many pictures). A child who leaves by the exit button opens the game again. Like a
// child it also does what the lessons' hand shows (a tap where it points, a drag where it
// slides) and rubs the room's things over the unicorn, letting go on its body, so it gets through
// the activities and on to every room the lessons lead to. Everything it does is recorded as a
// replay script, so a fault found with a seed can be played again with `velvetmane --replay`.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/app/ReplayScript.h"

namespace eng {
class Application;
class PreferenceStore;
}  // namespace eng

namespace monkey {

struct MonkeyReport {
    uint64_t events = 0, frames = 0;
    std::set<std::string> scenesVisited;
    /// Events begun and frames run in each scene, by load name.
    struct Spent {
        uint64_t events = 0, frames = 0;
    };
    std::map<std::string, Spent> perScene;
    /// Questions the grown-ups' gate asked, and those answered right.
    uint64_t gateQuestions = 0, gatePasses = 0;
    std::string fault;  // empty when every check held
    bool ok() const { return fault.empty(); }
};

/// Stores what a returning child has done: the privacy answer, a unicorn chosen, every lesson run.
void markLessonsDone(eng::PreferenceStore& store);

class Monkey {
  public:
    Monkey(eng::Application& app, uint64_t seed);
    /// Runs events actions (each a few frames), checking the game as it goes.
    MonkeyReport run(uint64_t events);
    const eng::ReplayScript& script() const { return script_; }

  private:
    void planNextAction();
    /// A place to touch: often a thing that takes a touch, mostly the room's own when asked.
    eng::Vec2 somewhereToTouch(bool mostlyTheRoom = true);
    /// True when a touch there lands on a button out of the room.
    bool leadsOut(eng::Vec2 at) const;
    /// Where a lesson's hand points, when one shows.
    std::optional<eng::Vec2> whereTheHandPoints() const;
    /// True while a lesson's hand slides from a thing to where it goes, showing a drag.
    bool theHandSlides() const;
    /// Watches the sliding hand go once from where it starts to where it stops; false when the
    /// hand went away or the game stopped before a whole slide was seen.
    bool watchTheSlide(eng::Vec2& from, eng::Vec2& to);
    /// Does what the lesson's hand shows: a tap where it points, the drag where it slides, or
    /// the thing it points at taken to the unicorn; false when no hand shows.
    bool followTheHand();
    /// Takes a thing the room lets the child drag to the unicorn and rubs it there (the one
    /// near `near` when given); false when the room shows no unicorn or nothing to drag.
    bool rubSomethingOnTheUnicorn(std::optional<eng::Vec2> near = std::nullopt);
    /// Holds a finger down at `from`, carries it to `to` and rubs back and forth around it,
    /// lifting it there or, when given, at `letGo`.
    void carryAndRub(eng::Vec2 from, eng::Vec2 to, eng::Vec2 reach,
                     std::optional<eng::Vec2> letGo = std::nullopt);
    void tap(eng::Vec2 at, uint64_t holdFrames);
    void drag(eng::Vec2 from, eng::Vec2 to, int steps);
    /// Runs frames until the planned input is used up; false when a check fails.
    bool runPlanned(uint64_t extraFrames);
    std::string checkInvariants() const;

    eng::Application& app_;
    uint64_t state_;
    // What had left the game before this session: no link opens and no video starts but
    // through the grown-ups' gate, which a child seldom gets past.
    size_t linksAtStart_;
    int videosAtStart_, gatePassesAtStart_, gateQuestionsAtStart_;
    eng::ReplayScript script_;
    uint64_t plannedUntil_ = 0;
    // While settling into a newly entered room, the taps on things stay off the HUD.
    std::string sceneOfLastEvent_;
    int settlingEvents_ = 0;
    MonkeyReport report_;

    uint64_t nextRandom();
    int below(int n) { return int(nextRandom() % uint64_t(n)); }
};

}  // namespace monkey
