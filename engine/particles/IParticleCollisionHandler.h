#pragma once
// Implemented by components that react to particles hitting colliders. When a particle of a
// system with collisions on hits a collider, every enabled handler on the system's own object
// hears it (other: the object hit), and so does every enabled handler on the object hit (other:
// the system's object). One call per particle and hit; the calls come after the particles moved.
namespace eng {

class GameObject;

class IParticleCollisionHandler {
  public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void onParticleCollision(GameObject& /*other*/) {}
};

}  // namespace eng
