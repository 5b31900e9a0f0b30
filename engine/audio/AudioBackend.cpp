/*
 * Looks up the current engine at each call, so no engine pointer is kept.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Engine.h"

namespace eng {

double AudioBackend::engineClock() {
    Engine* engine = Engine::current();
    return engine ? engine->time().unscaledTime() : 0.0;
}

}  // namespace eng
