#pragma once
// Plays the real game the way a small child does: taps everywhere (mostly on things that take a
// touch, sometimes on nothing or off the screen), long presses, drags, bursts of taps and the back
// key, at random moments, wandering wherever the buttons lead. Like a child it also follows the
// pointing hand of the lessons and rubs the room's things over the unicorn, so it gets through
// the activities and on to every room the lessons lead to. Everything it does is recorded as
// a replay script, so a fault found with a seed can be played again with `velvetmane --replay`.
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
    eng::Vec2 somewhereToTouch();
    /// Where a lesson's hand points, when one shows.
    std::optional<eng::Vec2> whereTheHandPoints() const;
    /// Takes a thing the room lets the child drag to the unicorn and rubs it there; false when
    /// the room shows no unicorn or nothing to drag.
    bool rubSomethingOnTheUnicorn();
    void tap(eng::Vec2 at, uint64_t holdFrames);
    void drag(eng::Vec2 from, eng::Vec2 to, int steps);
    /// Runs frames until the planned input is used up; false when a check fails.
    bool runPlanned(uint64_t extraFrames);
    std::string checkInvariants() const;

    eng::Application& app_;
    uint64_t state_;
    // What had left the game before this session: a child never gets past the grown-ups' gate,
    // so no link opens and no video starts while it plays.
    size_t linksAtStart_;
    int videosAtStart_, gatePassesAtStart_;
    eng::ReplayScript script_;
    uint64_t plannedUntil_ = 0;
    MonkeyReport report_;

    uint64_t nextRandom();
    int below(int n) { return int(nextRandom() % uint64_t(n)); }
};

}  // namespace monkey
