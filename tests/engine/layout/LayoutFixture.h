#pragma once
// An empty scene with a root object to build layouts under; art and layout files come from
// tests/data, so the drawings of a layout with art = "layout/" are tests/data/layout/*.svg.
#include <string>

#include "engine/platform/AssetRoot.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace eng::test {

class LayoutFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot_ = Sprite::assetRoot();
        AssetRoot::set(VM_SOURCE_DIR "/tests/data");
        openEmptyScene();
        root = &GameObject::create("Room")->transform();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AssetRoot::set(previousRoot_);
    }

    Transform* root = nullptr;

  private:
    std::string previousRoot_;
};

}  // namespace eng::test
