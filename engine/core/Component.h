#pragma once
// A behaviour attached to a game object. Callbacks, in the order the engine calls them:
//   awake       once, when the object is first active in an activated scene
//   onEnable    whenever the component becomes enabled and its object active
//   start       once, before the component's first update
//   fixedUpdate every fixed physics step (1/60 s of scaled time)
//   update      every frame; then routines and delayed calls; then tweens, animators, particles
//   lateUpdate  every frame after all updates
//   onDisable   whenever it stops being enabled and active
//   onDestroy   once, at the end of the frame its object or itself was destroyed (children first)
// onApplicationPause(true/false) when the game loses or regains focus, onApplicationQuit before
// quit.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

class GameObject;
class Transform;

/// The per-frame callbacks the engine keeps a list of listeners for.
enum class FrameCallback : uint8_t { FixedUpdate, Start, Update, LateUpdate };
inline constexpr int kFrameCallbacks = 4;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// Starts a routine owned by this component; it runs up to its first wait at once.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    /// Stops every routine this component started (delayed calls go on).
    void stopAllRoutines();
    /// Calls fn after seconds of scaled time; a name lets cancelInvoke and isInvoking find it.
    RoutineHandle invoke(std::function<void()> fn, float seconds, std::string name = {});
    /// Calls fn after seconds, then every repeatSeconds until cancelled.
    RoutineHandle invokeRepeating(std::function<void()> fn, float seconds, float repeatSeconds,
                                  std::string name = {});
    /// Cancels the delayed calls with this name, or all of them for an empty name.
    void cancelInvoke(const std::string& name = {});
    bool isInvoking(const std::string& name = {}) const;

    template <class T>
    T* getComponent() const;

    /// The FrameCallback bits T overrides. `&T::update` names Component::update exactly when no
    /// class between them overrides it; an override that cannot be named here (private, or
    /// ambiguous) is an override too, so at worst a component is called for nothing.
    template <class T>
    static constexpr uint8_t frameCallbacksOf() {
        using Callback = void (Component::*)();
        uint8_t bits = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Callback>; })
            bits |= bit(FrameCallback::FixedUpdate);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Callback>; })
            bits |= bit(FrameCallback::Update);
        if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Callback>; })
            bits |= bit(FrameCallback::LateUpdate);
        // Start comes before the first of any of them, so whoever has one waits for start.
        if (bits != 0 || !requires { requires std::is_same_v<decltype(&T::start), Callback>; })
            bits |= bit(FrameCallback::Start);
        return bits;
    }
    static constexpr uint8_t bit(FrameCallback c) { return uint8_t(1u << uint8_t(c)); }
    /// Drawn by the renderer; a class it draws (a graphic) says so, and the draw walk reads this
    /// instead of casting every component every frame.
    static constexpr bool kDrawn = false;
    /// True for a component of a class with kDrawn set.
    bool drawn() const { return drawn_; }

    ~Component() override;

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    uint8_t callbacks_ = 0;  // FrameCallback bits the class overrides
    uint64_t serial_ = 0;    // order of adding: the order on one object
    int32_t listSlots_[kFrameCallbacks] = {-1, -1, -1, -1};  // place in the engine's lists
    bool enabled_ = true;
    bool drawn_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyRequested_ = false;
};

}  // namespace eng

// getComponent<T>() is defined with GameObject: every user of a component gets it, so no file can
// call it without its definition (which links in a debug build and fails in an optimised one).
#include "engine/core/GameObject.h"  // IWYU pragma: export
