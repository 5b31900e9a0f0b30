/*
 * Chooses a state from integer parameters and feeds its clip to the clip player. A changed
 * parameter, a new rule or a new default state raises choose_; the next advance clears it, reads
 * the rules and enters the result before moving the player on. play enters a state directly
 * instead. The playing state is kept as an index, which stays valid when states_ grows.
 */
#include "engine/anim/Animator.h"

#include <SDL.h>

namespace eng {

Animator& Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                             float stateSpeed) {
    if (!clip) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s': state '%s' has no clip; left out",
                     gameObject().name().c_str(), name.c_str());
        return *this;
    }
    State state{std::move(name), std::move(clip), stateSpeed};
    for (State& s : states_)
        if (s.name == state.name) {
            s = std::move(state);
            // The playing state was replaced, so it restarts on its new clip and looping flag.
            if (current_ == static_cast<int>(&s - states_.data())) enter(s);
            return *this;
        }
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::addParameter(std::string name, int value) {
    parameters_[std::move(name)] = value;
    return *this;
}

Animator& Animator::addRule(std::string parameter, int value, std::string state) {
    // Keeps a value already set, and makes sure that at() in chosenState finds the parameter.
    parameters_.try_emplace(parameter, 0);
    rules_.push_back({std::move(parameter), value, std::move(state)});
    choose_ = true;
    return *this;
}

Animator& Animator::setDefaultState(std::string state) {
    defaultState_ = std::move(state);
    choose_ = true;
    return *this;
}

void Animator::setInteger(const std::string& name, int value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return reportOnce("parameter", name);
    if (it->second == value) return;
    it->second = value;
    choose_ = true;
}

int Animator::getInteger(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it != parameters_.end()) return it->second;
    reportOnce("parameter", name);
    return 0;
}

bool Animator::play(const std::string& state) {
    const State* s = findState(state);
    if (!s) {
        reportOnce("state", state);
        return false;
    }
    // Drops a pending parameter change, which would otherwise let the next advance override this
    // state.
    choose_ = false;
    enter(*s);
    return true;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_ >= 0 ? states_[current_].name : none;
}

void Animator::advance(float dt) {
    if (choose_) {
        choose_ = false;
        const State* next = chosenState();
        // Entering restarts the clip, so a choice that lands on the playing state is left alone.
        if (next && next != (current_ >= 0 ? &states_[current_] : nullptr)) enter(*next);
    }
    if (current_ < 0) return;
    // The rates multiply and negative ones count as 0: dt 0.02 at speed 2 and state speed 0.5
    // moves the clip 0.02 s.
    player_.advance(dt * std::max(speed, 0.0f) * std::max(states_[current_].speed, 0.0f));
}

const Animator::State* Animator::findState(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animator::State* Animator::chosenState() const {
    for (const Rule& rule : rules_) {
        if (parameters_.at(rule.parameter) != rule.value) continue;
        if (const State* s = findState(rule.state)) return s;
        // The rule holds but its state is unknown; later rules and the default still get their
        // turn.
        reportOnce("state", rule.state);
    }
    if (defaultState_.empty()) return nullptr;
    const State* s = findState(defaultState_);
    if (!s) reportOnce("state", defaultState_);
    return s;
}

// state must be an element of states_, not a copy: its index comes from pointer subtraction.
void Animator::enter(const State& state) {
    current_ = static_cast<int>(&state - states_.data());
    player_.start(state.clip, state.clip->looping());
}

void Animator::reportOnce(const std::string& what, const std::string& name) const {
    if (reported_.insert(what + " " + name).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s': the animator has no %s '%s'",
                    gameObject().name().c_str(), what.c_str(), name.c_str());
}

}  // namespace eng
