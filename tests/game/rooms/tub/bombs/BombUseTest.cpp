// Bath bombs dragged from the shelf and let go, with real pointer events: the count, the meter,
// the previous effect going away, the sweets dropping, the monsters popping, the sound of each
// of those moments, and a bomb that is only tapped going back to its slot unused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/anim/Animation.h"
#include "game/rooms/tub/bombs/CandiesDropEffect.h"
#include "game/rooms/tub/bombs/CandyEffect.h"
#include "game/rooms/tub/bombs/MonsterClick.h"
#include "game/rooms/tub/bombs/MonsterEffect.h"
#include "game/rooms/tub/bombs/OrangesDropEffect.h"
#include "game/rooms/tub/bombs/SpawnMonsters.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "tests/game/rooms/tub/shop/ShopRoomFixture.h"

namespace game::test {
namespace {

// Checks what using a bath bomb does to the stored counts, the scene and the sound, in simulated
// time of sixty frames a second. A test stores counts, opens the room so the bombs stand on the
// shelf, drags one off with use(), then steps the clock and looks at the result. Whatever is
// needed from a bomb is read before the drop, since a used bomb leaves the manager's list. Moments
// are checked by looking shortly before and shortly after them. Monsters that will be destroyed
// are watched through eng::Ref, which turns false once they are gone.
class BombUseTest : public ShopRoomFixture {
  protected:
    /// Stores n bombs of each kind and opens the room, which puts them on the shelf.
    void openWith(std::initializer_list<BOMBEFFECT> kinds, int n = 1) {
        // The counts must be in the store before the room opens, because opening is what turns
        // them into bombs on the shelf.
        for (BOMBEFFECT kind : kinds)
            store.setInt(std::string(GameConstants::preferenceKey(kind)), n);
        openRoom();
    }
    // Takes the first bomb of the kind off the shelf by a real drag. The ASSERT leaves only this
    // helper, so with no such bomb the failure is recorded and the calling test still runs on.
    void use(BOMBEFFECT kind) {
        auto bombs = bombsOf(kind);
        ASSERT_FALSE(bombs.empty());
        bombs.front()->transform().setAsLastSibling();  // on top of the shelf's pile
        dragAndDrop(bombs.front()->gameObject());
    }
    float meter() { return economy().GET_SET_TUB_VALUE(); }
    // Looks among the spawner's direct children and keeps those with a MonsterClick, so helper
    // objects under it are not counted. It works on an inactive spawner too. The pointers are raw:
    // wrap one in eng::Ref before letting time run if the monster may be destroyed.
    std::vector<eng::GameObject*> monsters() {
        std::vector<eng::GameObject*> out;
        eng::Transform& spawner = scene().find("Monster Spawner")->transform();
        for (int i = 0; i < spawner.childCount(); ++i)
            if (spawner.child(i)->gameObject().getComponent<MonsterClick>())
                out.push_back(&spawner.child(i)->gameObject());
        return out;
    }
    /// A silent clip of this length, standing in for a sound whose start a test must see.
    static eng::AudioClip tone(float seconds) {
        // Two samples per frame for the two channels. The cast comes before the doubling, so a
        // length that is no whole number of frames still gives an even count.
        std::vector<float> samples(2 * size_t(seconds * eng::AudioClip::kSampleRate), 0.0f);
        return eng::AudioClip::fromSamples("tone", samples, 2, eng::AudioClip::kSampleRate);
    }
};

// A sound of one moment: the source that plays it and the clip it is given.
struct Heard {
    eng::AudioSource* source;
    // Points at the component's own field, so assigning through it changes what that component
    // will play.
    eng::AudioClip* clip;
};

// Starting from a stored 0.5, the first bomb must read 0.33 and not 0.83. Each bomb then adds
// 0.33, and as 0.99 is still below one, the fourth goes on to 1.32.
TEST_F(BombUseTest, EachBombCountsDownHidesTheLastEffectAndRaisesTheMeterWhileBelowOne) {
    store.setFloat(std::string(GameConstants::tubValuePreference),
                   0.5f);  // the first bomb empties it
    openWith({BOMBEFFECT::CHOCOLATE, BOMBEFFECT::ROSES, BOMBEFFECT::ICE, BOMBEFFECT::LEAFES});
    int starsBefore = economy().GET_SET_STARS_VALUE();
    struct Step {
        BOMBEFFECT kind;
        const char* floatName;
        float meter;
    };
    const Step steps[] = {{BOMBEFFECT::CHOCOLATE, "CHOCOLATE Float", 0.33f},
                          {BOMBEFFECT::ROSES, "ROSES Float", 0.66f},
                          {BOMBEFFECT::ICE, "ICE Float", 0.99f},
                          {BOMBEFFECT::LEAFES, "LEAFES Float", 1.32f}};
    // Null for the first bomb, which has no earlier effect to hide.
    eng::GameObject* previous = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.floatName);
        use(s.kind);
        EXPECT_EQ(economy().itemCount(s.kind), 0);
        EXPECT_TRUE(bombsOf(s.kind).empty());
        EXPECT_NEAR(meter(), s.meter, 1e-4f);
        eng::GameObject* shown = scene().find(s.floatName);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->activeSelf());
        if (previous) {
            EXPECT_FALSE(previous->activeSelf());
        }
        previous = shown;
        // Up to 0.99 the balance stays as it was; only the step to 1.32 adds the stars.
        EXPECT_EQ(economy().GET_SET_STARS_VALUE(),
                  starsBefore + (s.meter >= 1.0f ? economy().numberOfStarsToAdded : 0))
            << "the stars come with the bomb that fills the meter";
        seconds(0.5f);
    }
}

// A tap is a press and release without a drag, so the bomb must come back with its count, parent,
// sibling index and position unchanged. The same object is then dragged, to show that the tap left
// it usable.
TEST_F(BombUseTest, ATappedBombGoesBackToItsSlotUnusedAndFiresWhenDragged) {
    openWith({BOMBEFFECT::ROSES, BOMBEFFECT::ICE});
    BombEffect* bomb = bombsOf(BOMBEFFECT::ROSES).front();
    eng::Transform& shelf = manager().scrollParent->transform();
    bomb->transform().setAsLastSibling();  // on top of the shelf's pile
    frames(1);                             // the shelf lays it out there
    // Slot and position are read after the layout frame; read earlier, they would describe the
    // place the bomb had before it was moved to the end.
    const int slot = bomb->transform().siblingIndex();
    const eng::Vec3 restAt = bomb->transform().position();
    eng::test::tap(*engine, bomb->gameObject());
    seconds(0.7f);
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::ROSES), 1);
    ASSERT_EQ(bombsOf(BOMBEFFECT::ROSES).size(), 1u);
    EXPECT_EQ(bomb->transform().parent(), &shelf) << "back on the shelf, over no other item";
    EXPECT_EQ(bomb->transform().siblingIndex(), slot);
    EXPECT_NEAR(bomb->transform().position().x, restAt.x, 1e-2f);
    EXPECT_NEAR(bomb->transform().position().y, restAt.y, 1e-2f);
    // The float object is in the scene from the start and is only switched on, so find() succeeds
    // even for an unused bomb.
    EXPECT_FALSE(scene().find("ROSES Float")->activeSelf());
    dragAndDrop(bomb->gameObject());
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::ROSES), 0);
    EXPECT_TRUE(scene().find("ROSES Float")->activeSelf());
}

TEST_F(BombUseTest, SweetsLandTwoSecondsLaterOneEveryFifthOfASecond) {
    // Two are stored because the second half of the test drops another one.
    openWith({BOMBEFFECT::CANDIES}, 2);
    use(BOMBEFFECT::CANDIES);
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::CANDIES), 1);
    auto& drop = *scene().find("CANDIES Drop")->getComponent<CandiesDropEffect>();
    auto shown = [&drop] {
        return std::count_if(drop.candiesInTub.begin(), drop.candiesInTub.end(),
                             [](auto& c) { return c->activeSelf(); });
    };
    EXPECT_TRUE(drop.ps->isEmitting());
    seconds(1.9f);
    EXPECT_EQ(shown(), 0);
    seconds(0.15f);  // 2 s after the drop
    // The count is taken 0.05 s after each landing: 2.05 s shows one, 2.25 s shows two. With six
    // sweets the last lands at 3.0 s, the splash ends at 3.2 s and the loop leaves at 3.25 s, just
    // past it.
    for (long n = 1; n <= long(drop.candiesInTub.size()); ++n) {
        EXPECT_EQ(shown(), n);
        seconds(0.2f);
    }
    EXPECT_FALSE(drop.ps->isEmitting()) << "the splash stops 0.2 s after the last sweet";

    use(BOMBEFFECT::CANDIES);  // a new drop hides the sweets and begins again
    EXPECT_EQ(shown(), 0);
    // At 2.1 s the first sweet is down and the second, due at 2.2 s, is not.
    seconds(2.1f);
    EXPECT_EQ(shown(), 1);
}

TEST_F(BombUseTest, MonstersPopWhenTappedOrByThemselvesAndStopWithTheNextBomb) {
    openWith({BOMBEFFECT::MONSTER, BOMBEFFECT::GLAXY});
    use(BOMBEFFECT::MONSTER);
    auto first = monsters();
    ASSERT_GE(first.size(), 3u);
    ASSERT_LE(first.size(), 4u);

    // The Ref is what lets the test ask later whether the monster still exists; the raw pointer in
    // the list could not tell.
    eng::Ref<eng::GameObject> tapped(first[0]);
    auto* click = tapped->getComponent<MonsterClick>();
    click->clicked();
    EXPECT_FALSE(tapped->getComponent<eng::Image>()->enabled());
    EXPECT_TRUE(click->splashClone->activeSelf());
    // The two waits add up to 2.4 s and 2.6 s, one on either side of the removal at 2.5 s.
    seconds(2.4f);
    EXPECT_TRUE(tapped);
    seconds(0.2f);
    EXPECT_FALSE(tapped) << "gone 2.5 s after the pop";

    // Left alone, a monster pops by itself 6 to 9 s after it came (2.6 s have passed).
    eng::Ref<eng::GameObject> alone(first[1]);
    // The 2.6 s already waited, in frames: 2.6 * 60 = 156. The count therefore runs from the
    // arrival of the batch.
    int frame = 156;
    // A pop shows as the image being switched off while the object lives on. The limit of 12 * 60
    // frames ends the loop if no pop comes, and the range check below then fails.
    while (alone && alone->getComponent<eng::Image>()->enabled() && frame < 12 * 60) {
        frames(1);
        ++frame;
    }
    ASSERT_TRUE(alone);
    EXPECT_GE(frame, 6 * 60);
    // Two frames of slack on the upper end, so 542 is the last frame accepted.
    EXPECT_LE(frame, 9 * 60 + 2);
    seconds(2.45f);
    EXPECT_TRUE(alone);
    seconds(0.1f);
    EXPECT_FALSE(alone);
    // The tapped monster and this one are gone, so at most size - 2 of the first batch can remain;
    // a larger count needs newcomers. The batch has at least three, so the unsigned subtraction
    // cannot wrap.
    EXPECT_GT(monsters().size(), first.size() - 2) << "more came meanwhile";

    use(BOMBEFFECT::GLAXY);
    EXPECT_FALSE(scene().find("Monster Spawner")->activeSelf());
    size_t left = monsters().size();
    // Longer than the 9 s within which a monster would pop by itself, so a steady count also means
    // that those left behind have stopped.
    seconds(10.0f);
    EXPECT_EQ(monsters().size(), left) << "no monster comes after the next bomb";
    EXPECT_TRUE(manager().tubAnimation->isPlaying());
    EXPECT_TRUE(scene().find("Galaxy")->activeSelf());
}

TEST_F(BombUseTest, ABombLandsWithAPlopUnderItsOwnSound) {
    openWith({BOMBEFFECT::ROSES, BOMBEFFECT::ICE});
    struct Kind {
        BOMBEFFECT kind;
        const char* own;
    };
    for (const Kind& k :
         {Kind{BOMBEFFECT::ROSES, "tub_bomb_13_roses"}, Kind{BOMBEFFECT::ICE, "tub_bomb_16_ice"}}) {
        SCOPED_TRACE(k.own);
        BombEffect& bomb = *bombsOf(k.kind).front();
        // With a single clip there is no choice to make, so replacing the list fixes which sound
        // is played.
        ASSERT_EQ(bomb.bombEffectSoundClips.size(), 1u);
        EXPECT_EQ(bomb.bombEffectSoundClips[0].name(), k.own);
        EXPECT_EQ(bomb.landSound.name(), "tub_bomb_drop");
        // A short own sound, so what still sounds after it is the plop.
        eng::AudioClip own = tone(0.1f);
        bomb.bombEffectSoundClips = {own};
        eng::Ref<eng::AudioSource> voice = bomb.bombEffectSound;
        ASSERT_TRUE(voice);
        double plop = bomb.landSound.lengthSeconds();
        ASSERT_GT(plop, 0.3);
        use(k.kind);
        // The source keeps the bomb's own clip, so the plop sounds on the same source without
        // taking that clip's place.
        EXPECT_EQ(voice->clip, own);
        seconds(0.2f);
        EXPECT_TRUE(voice->isPlaying()) << "the plop goes on after the bomb's own sound";
        seconds(float(plop));
        EXPECT_FALSE(voice->isPlaying());
    }
}

// For each kind the test finds the source and the clip, uses the bomb and checks that the source
// is silent three frames before each moment and playing three frames after it.
TEST_F(BombUseTest, EachSweetOrangeBurstAndBatchOfMonstersIsHeardAsItHappens) {
    openWith(
        {BOMBEFFECT::CANDIES, BOMBEFFECT::ORANGES, BOMBEFFECT::CANDYCRUSH, BOMBEFFECT::MONSTER});
    struct Moment {
        const char* what;
        BOMBEFFECT kind;
        const char* sound;
        std::function<Heard()> heard;
        float first;  // seconds after the bomb is used
        int times;
        float every;
    };
    const Moment moments[] = {
        {"each sweet", BOMBEFFECT::CANDIES, "tub_candy_drop",
         [&] {
             auto* d = scene().find("CANDIES Drop")->getComponent<CandiesDropEffect>();
             return Heard{d->dropSound.get(), &d->landSound};
         },
         2.0f, 6, 0.2f},
        {"each orange", BOMBEFFECT::ORANGES, "tub_candy_drop",
         [&] {
             auto* d = scene().find("ORANGES Drop")->getComponent<OrangesDropEffect>();
             return Heard{d->dropSound.get(), &d->landSound};
         },
         2.0f, 6, 0.2f},
        {"the beans flying", BOMBEFFECT::CANDYCRUSH, "tub_bomb_burst",
         [&] {
             auto* c = scene().find("Big Sweet")->getComponent<CandyEffect>();
             return Heard{c->burstSound.get(), &c->burstClip};
         },
         1.8f, 1, 0.0f},
        {"a batch of monsters", BOMBEFFECT::MONSTER, "tub_monster_spawn",
         [&] {
             auto* s = scene().find("Monster Spawner")->getComponent<SpawnMonsters>();
             return Heard{s->spawnSound.get(), &s->spawnClip};
         },
         0.0f, 1, 0.0f},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        Heard heard = m.heard();
        ASSERT_TRUE(heard.source);
        EXPECT_EQ(heard.clip->name(), m.sound);
        EXPECT_FALSE(heard.source->isPlaying());
        // A repeated sound overlaps its next one; a tenth of a second lets each start be seen.
        if (m.times > 1) *heard.clip = tone(0.1f);
        use(m.kind);
        int now = 0;  // frames since the use
        // Advances to a frame counted from the use, not by a span, so errors of rounding do not
        // add up over the repeats.
        auto until = [&](int frame) {
            frames(frame - now);
            now = frame;
        };
        for (int k = 0; k < m.times; ++k) {
            // Adding 0.5 rounds to the nearest frame: the second sweet is due at (2.0 + 0.2) * 60
            // = 132. It is looked for at 129 and 135; the six-frame tone is over by 141, the look
            // before the next one.
            int at = int((m.first + float(k) * m.every) * 60.0f + 0.5f);
            // A sound due at once, like that of the monsters, has no earlier frame to look at; the
            // check before use() covers the silence.
            if (at > 0) {
                until(at - 3);
                EXPECT_FALSE(heard.source->isPlaying()) << "before moment " << k;
            }
            until(at + 3);
            EXPECT_TRUE(heard.source->isPlaying()) << "at moment " << k;
        }
    }
}

TEST_F(BombUseTest, AMonsterPopsWithABloop) {
    openWith({BOMBEFFECT::MONSTER});
    use(BOMBEFFECT::MONSTER);
    seconds(1.0f);  // the batch's boing is over, and none pops by itself this early
    auto* click = monsters().front()->getComponent<MonsterClick>();
    EXPECT_EQ(click->popSound.name(), "tub_monster_pop");
    ASSERT_TRUE(click->audioSource);
    EXPECT_FALSE(click->audioSource->isPlaying());
    click->clicked();
    EXPECT_TRUE(click->audioSource->isPlaying());
}

TEST_F(BombUseTest, WithoutTheirSoundSourcesTheBombsStillDoEverythingSilently) {
    openWith({BOMBEFFECT::CANDIES, BOMBEFFECT::CANDYCRUSH, BOMBEFFECT::MONSTER});
    // Only the AudioSource is destroyed. The objects stay, as the effects on them are still needed
    // below.
    for (const char* name : {"Bomb Sound", "CANDIES Drop", "Sweet Glitter", "Monster Spawner"})
        eng::GameObject::destroy(scene().find(name)->getComponent<eng::AudioSource>());
    // Gives the removals a frame to take effect before a bomb is used.
    frames(1);

    use(BOMBEFFECT::CANDIES);
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::CANDIES), 0);
    // 3.2 s in all, which is 0.2 s after the sixth sweet lands at 2.0 + 5 * 0.2 = 3.0 s.
    seconds(2.0f + 6 * 0.2f);
    for (auto& sweet :
         scene().find("CANDIES Drop")->getComponent<CandiesDropEffect>()->candiesInTub)
        EXPECT_TRUE(sweet->activeSelf());

    use(BOMBEFFECT::CANDYCRUSH);
    seconds(4.5f);
    EXPECT_TRUE(scene().find("Sweet Splash")->activeSelf()) << "the beans reached the water";

    use(BOMBEFFECT::MONSTER);
    auto found = monsters();
    ASSERT_FALSE(found.empty());
    found.front()->getComponent<MonsterClick>()->clicked();
    EXPECT_FALSE(found.front()->getComponent<eng::Image>()->enabled());
}

TEST_F(BombUseTest, BuyingTheGalaxyBombSendsItsNameAsTheGameSpellsIt) {
    setStars(100);
    openRoom();
    eng::test::tap(*engine, *scene().find("Shop Button"));
    scene().find("Entry Bomb GLAXY")->getComponent<PickTubSceneItem>()->clickOnItem();
    // The event carries the enum's spelling, GLAXY, although the scene object is called Galaxy;
    // correcting the letters would change the event that is sent.
    EXPECT_NE(std::find(sent().begin(), sent().end(), "Velvetmane_V0.6:Shower:BOMB_SELECTED_GLAXY"),
              sent().end());
    EXPECT_EQ(economy().itemCount(BOMBEFFECT::GLAXY), 1);
}

}  // namespace
}  // namespace game::test
