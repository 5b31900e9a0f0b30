#pragma once
// The headless engine with every module a scene uses (no window, no sound device).
#include "engine/app/EngineModules.h"
#include "support/EngineFixture.h"

namespace eng::test {

class ModulesFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        installEngineModules(*engine);
    }
};

}  // namespace eng::test
