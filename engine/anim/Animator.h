#pragma once
// Plays one state of a rig at a time, chosen by named integer parameters: the game sets
// "Unicorn State" and the rule for that value picks the state (idle, happy, eating ...).
//   animator->addState("idle", idleClip).addState("happy", happyClip)
//       .addRule("Unicorn State", 0, "idle").addRule("Unicorn State", 1, "happy")
//       .setDefaultState("idle");
//   animator->setInteger("Unicorn State", 1);  // the next frame plays "happy" from its start
// A parameter change takes effect at the next animator update: the rules are read in the order
// they were added, the first that holds picks the state, else the default state; a state that
// is already playing goes on. Changes snap to the new clip's first frame (no cross-fade). What
// the old clip animated and the new one does not returns to its rest value.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

class Animator : public AnimationDriver {
  public:
    /// Playback rate of every state, 1 is normal speed; 0 (or less) holds the pose.
    float speed = 1.0f;

    /// Adds a state playing clip at speed (1 normal); a state of the same name is replaced.
    Animator& addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                       float speed = 1.0f);
    /// Declares an integer parameter with its first value.
    Animator& addParameter(std::string name, int value = 0);
    /// While parameter equals value, play state. Declares the parameter (at 0) if needed.
    Animator& addRule(std::string parameter, int value, std::string state);
    /// Played when no rule holds; without one, the playing state goes on.
    Animator& setDefaultState(std::string state);

    /// Sets a parameter; the state follows at the next update. The same value again changes
    /// nothing. An undeclared name logs once and is ignored.
    void setInteger(const std::string& name, int value);
    /// The parameter's value; an undeclared name logs once and reads 0.
    int getInteger(const std::string& name) const;
    /// Was the parameter declared (by addParameter or a rule)?
    bool hasParameter(const std::string& name) const { return parameters_.count(name) != 0; }

    /// Plays a state from its start at once, whatever the parameters say (until they next
    /// change). False, and a log line, for an unknown state.
    bool play(const std::string& state);
    /// The playing state's name; empty before the first update or without states.
    const std::string& currentStateName() const;
    /// Time in the playing state over its clip's length; for a looping clip the whole part counts
    /// the passes played. 0 without a state.
    float normalizedTime() const { return player_.normalizedTime(); }

    void advance(float dt) override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Rule {
        std::string parameter;
        int value = 0;
        std::string state;
    };
    const State* findState(const std::string& name) const;
    /// The state the rules pick now, or null to go on with the playing one.
    const State* chosenState() const;
    void enter(const State& state);
    void reportOnce(const std::string& what, const std::string& name) const;

    std::vector<State> states_;
    std::vector<Rule> rules_;
    std::string defaultState_;
    std::unordered_map<std::string, int> parameters_;
    int current_ = -1;
    bool choose_ = true;  // a parameter changed (or nothing plays yet): read the rules
    ClipPlayer player_{*this};
    mutable std::set<std::string> reported_;
};

}  // namespace eng
