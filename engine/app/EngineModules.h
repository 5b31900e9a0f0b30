#pragma once
// Adds every engine module to an engine, in the order their frame phases need: input first, so
// the others see this frame's pointer; tweens before animators and particles.
namespace eng {

class Engine;

/// Adds input, physics, tweens, animation and particles (drawing and sound are the caller's).
void installEngineModules(Engine& engine);

}  // namespace eng
