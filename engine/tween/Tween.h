#pragma once
// The tween module's public header: short calls that animate a transform, a graphic or a value
// over seconds of game time, eased (OutQuad unless set), each returning a TweenHandle to refine
// it. Every tween is bound to its target's game object: it ends silently when that object is
// destroyed, and killTweensOf finds it there.
//   Tween::move(soap, shelfPlace, 0.5f);
//   Tween::fade(dirt, 0.0f, 0.5f).onComplete([this] { dirtGone(); });
//   Tween::localMoveY(hand, 100.0f, 1.0f).loops(-1, LoopType::PingPong).ease(Ease::InOutSine);
// Start values are read on a tween's first frame (after its delay), so tweens chain naturally.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathOptions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPaths.h"

namespace eng {

class Component;
class GameObject;
class Graphic;
class Image;
class Object;
class Transform;

class Tween {
  public:
    /// Moves to a world position (world units).
    static TweenHandle move(Transform& transform, Vec3 worldTarget, float seconds);
    /// Moves only the world x and leaves the other axes to other tweens.
    static TweenHandle moveX(Transform& transform, float worldX, float seconds);
    /// Moves only the world y.
    static TweenHandle moveY(Transform& transform, float worldY, float seconds);
    /// Moves to a local position (the parent's units: canvas units under the canvas).
    static TweenHandle localMove(Transform& transform, Vec3 localTarget, float seconds);
    /// Moves only the local x.
    static TweenHandle localMoveX(Transform& transform, float localX, float seconds);
    /// Moves only the local y.
    static TweenHandle localMoveY(Transform& transform, float localY, float seconds);
    /// Local scale, per axis (1 is the drawn size).
    static TweenHandle scale(Transform& transform, Vec3 localScale, float seconds);
    /// Local scale, the same on all three axes.
    static TweenHandle scale(Transform& transform, float localScale, float seconds);
    /// World z rotation in degrees, counter-clockwise. Not wrapped: from 0 to 360 is one turn.
    static TweenHandle rotateZ(Transform& transform, float worldDegrees, float seconds);
    /// Local z rotation (relative to the parent) in degrees, likewise not wrapped.
    static TweenHandle localRotateZ(Transform& transform, float localDegrees, float seconds);
    /// The alpha of an image or a text, 0..1.
    static TweenHandle fade(Graphic& graphic, float alpha, float seconds);
    /// The whole colour, alpha included.
    static TweenHandle color(Graphic& graphic, Color color, float seconds);
    /// An image's fill amount, 0..1 (need icons, bars).
    static TweenHandle fillAmount(Image& image, float amount, float seconds);
    /// Moves to a world position in numJumps hops, each arcing jumpPower world units above the
    /// straight line.
    static TweenHandle jump(Transform& transform, Vec3 endWorld, float jumpPower, int numJumps,
                            float seconds);
    /// Shakes the local scale towards start + punch and back, dying away to exactly the start.
    /// vibrato: swings per second; elasticity 0..1: how far each swing goes back past the start.
    static TweenHandle punchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10,
                                  float elasticity = 1.0f);
    /// The same for the local position (punch in the parent's units).
    static TweenHandle punchPosition(Transform& transform, Vec3 punch, float seconds,
                                     int vibrato = 10, float elasticity = 1.0f);
    /// Calls onUpdate with a value going from from to to; it ends with owner (a game object or
    /// a component).
    static TweenHandle value(Object& owner, float from, float to, float seconds,
                             std::function<void(float)> onUpdate);

    /// Follows the named path (TweenPaths::define) at constant speed (Linear unless an ease is
    /// set). An unknown name is logged once and gives an empty handle.
    static TweenHandle moveAlongPath(Transform& transform, const std::string& pathName,
                                     float seconds, PathOptions options = {});
    /// Sways the local z rotation from where it is to degrees more and back, linearly, forever.
    static TweenHandle rotateBackAndForth(Transform& transform, float degrees, float seconds);

    /// A new, empty sequence; with an owner it ends silently when the owner is destroyed.
    static Sequence sequence(Object* owner = nullptr);

    /// Kills every tween of the object, its transform's and its components' (with complete,
    /// each first jumps to its end and calls back); returns how many.
    static int killTweensOf(GameObject& object, bool complete = false);
    /// Only the tweens of this transform (move, scale, rotation, jump, punch, path), and value
    /// tweens owned by its game object.
    static int killTweensOf(Transform& transform, bool complete = false);
    /// Only the tweens of this component (a graphic's fade, a value tween it owns ...).
    static int killTweensOf(Component& component, bool complete = false);
    /// Kills every tween and sequence (rooms do when they start and when they are left).
    static void killAll(bool complete = false);
    /// Does the object, or anything on it, have a tween running or waiting?
    static bool isTweening(GameObject& object);
    /// The same for the transform's own tweens.
    static bool isTweening(Transform& transform);
    /// The same for one component's tweens.
    static bool isTweening(Component& component);

    /// Room for this many tweens and sequences at once, allocated now (the game: 10000, 5000).
    static void reserve(int tweens, int sequences);
};

}  // namespace eng
