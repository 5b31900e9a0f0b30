#pragma once
// The headless engine with every module a scene uses (no window, no sound device).
#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "support/EngineFixture.h"

namespace eng::test {

class ModulesFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        installEngineModules(*engine);
        engine->addSubsystem(std::make_unique<Audio>(Audio::Output::Silent));
    }
};

}  // namespace eng::test
