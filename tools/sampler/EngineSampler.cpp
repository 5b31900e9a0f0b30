#include "tools/sampler/EngineSampler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace sampler {

void buildEngineSampler(eng::Scene&) {
    auto* canvas = eng::GameObject::create("Canvas");
    canvas->addComponent<eng::Canvas>();
    auto* backdrop = eng::GameObject::create("Backdrop", &canvas->transform());
    auto* image = backdrop->addComponent<eng::Image>();
    image->size = {2400.0f, 1080.0f};
    image->color = eng::Color::hex(0xE9DDFF);
}

}  // namespace sampler
