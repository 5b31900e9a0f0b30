#include <gtest/gtest.h>

#include "engine/particles/ParticleTestSupport.h"

namespace eng::test {

// A shower head spraying straight down at 10 units/s onto a lather spot 2.05 units below it, so
// a drop hits 0.205 s after it leaves.
class ParticleCollisionTest : public ParticleFixture {
  protected:
    static constexpr int kSpotLayer = 2;

    void SetUp() override {
        ParticleFixture::SetUp();
        water = system("Water", {0.0f, 3.05f});
        water->transform().setRotationZ(180.0f);
        water->coneAngle = 0.0f;
        water->radius = 0.0f;
        water->startSpeed = {10.0f, 10.0f};
        water->startLifetime = {2.0f, 2.0f};
        water->collisionEnabled = true;
        water->collisionLayerMask = 1u << kSpotLayer;
        waterLog = water->gameObject().addComponent<HitLog>();
        spot = GameObject::create("Lather");
        spot->layer = kSpotLayer;
        spot->addComponent<BoxCollider2D>()->size = {2.0f, 2.0f};
        spotLog = spot->addComponent<HitLog>();
    }

    ParticleSystem* water = nullptr;
    HitLog* waterLog = nullptr;
    GameObject* spot = nullptr;
    HitLog* spotLog = nullptr;
};

TEST_F(ParticleCollisionTest, EveryHitReachesBothSidesNamingTheOther) {
    water->emit(5);
    seconds(0.5f);
    EXPECT_EQ(waterLog->others, std::vector<std::string>(5, "Lather"));
    EXPECT_EQ(spotLog->others, std::vector<std::string>(5, "Water"));
    EXPECT_EQ(water->particleCount(), 0) << "the drops that hit are gone";

    water->setEmissionRate(120.0f);
    seconds(1.0f);
    // Drops born in the last 0.205 s are still on their way; none of the others are merged.
    EXPECT_EQ(spotLog->others.size(), 5u + 95u);
}

TEST_F(ParticleCollisionTest, TheLayerMaskAndTheOwnObjectAreLeftAlone) {
    struct Case {
        const char* name;
        uint32_t mask;
        bool collisions;
    };
    const Case cases[] = {{"other layers", ~(1u << kSpotLayer), true},
                          {"collisions off", Physics2D::kAllLayers, false}};
    water->gameObject().addComponent<BoxCollider2D>();  // the shower head's own collider
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        water->collisionLayerMask = c.mask;
        water->collisionEnabled = c.collisions;
        water->emit(5);
        seconds(0.5f);
        EXPECT_TRUE(waterLog->others.empty());
        EXPECT_TRUE(spotLog->others.empty());
        EXPECT_EQ(water->particleCount(), 5) << "they fell past the spot";
        water->clear();
    }
}

TEST_F(ParticleCollisionTest, BouncingDropsTurnBackAndLive) {
    water->collisionResponse = ParticleSystem::CollisionResponse::Bounce;
    water->bounce = 0.5f;
    water->emit(3);
    seconds(0.25f);
    EXPECT_EQ(spotLog->others.size(), 3u);
    ASSERT_EQ(water->particleCount(), 3);
    float y = water->particle(0).position.y;
    EXPECT_GT(y, 1.0f) << "outside the spot";
    frames(3);
    EXPECT_GT(water->particle(0).position.y, y) << "going up again at half speed";
    EXPECT_EQ(spotLog->others.size(), 3u);
}

TEST_F(ParticleCollisionTest, HandlersMayClearTheSpotTheyAreHit) {
    // The shower's water switches off the lather spot it hits and gets rid of it a little later;
    // the drops of the same frame all still count, later ones fall through.
    waterLog->onHit = [](GameObject& other) {
        other.getComponent<BoxCollider2D>()->setEnabled(false);
        GameObject::destroy(&other, 0.6f);
    };
    Ref<GameObject> spotRef(spot);
    water->emit(4);
    seconds(0.5f);
    EXPECT_EQ(spotLog->others.size(), 4u);
    EXPECT_EQ(waterLog->others.size(), 4u);
    water->emit(4);
    seconds(0.5f);
    EXPECT_FALSE(spotRef);
    EXPECT_EQ(waterLog->others.size(), 4u);
    EXPECT_EQ(water->particleCount(), 4);
}

}  // namespace eng::test
