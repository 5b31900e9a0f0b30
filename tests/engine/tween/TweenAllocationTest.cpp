/*
 * Replaces the test program's global new and delete with versions that count allocations while a
 * flag is set, then checks that tweens and sequences run from a reserved pool without touching the
 * heap. Whatever may allocate, such as the images and the path, is set up before the flag goes up,
 * and the flag comes down before the expectations run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

// Counts heap allocations while a test asks for it; the whole test program shares these.
namespace {
bool g_counting = false;
size_t g_allocations = 0;

// malloc may return null for size 0, which would look like running out of memory, so at least one
// byte is asked for. Failure must throw, as plain new may not return null.
void* allocate(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// The nothrow forms too, so every allocation and release pairs malloc with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Repeats the counting rather than calling allocate, whose exception would end the program in
    // a noexcept function.
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    // The call counts the allocation, so counting here too would double it.
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// Compilers may call the sized forms when they know the size; free does not need it.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace eng::test {

class TweenAllocationTest : public TweenFixture {
  protected:
    // Only the tween part of a frame, so that the rest of the engine is not counted.
    void advanceTweens(int count) {
        for (int i = 0; i < count; ++i) {
            // Time moves first, so that the tween phase works with the new frame.
            engine->time().advance(kFrame);
            tweens->onPhase(FramePhase::AfterUpdate);
        }
    }
};

TEST_F(TweenAllocationTest, AReservedPoolRunsTweensAndSequencesWithoutAllocating) {
    // Well above what a round creates: 500 images with four tweens and one sequence each, plus the
    // moves chained from callbacks.
    Tween::reserve(10000, 5000);
    TweenPaths::define("drift", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    std::vector<Image*> images;
    for (int i = 0; i < 500; ++i)
        images.push_back(GameObject::create("Star")->addComponent<Image>());
    int completed = 0;

    g_allocations = 0;
    g_counting = true;
    for (int round = 0; round < 3; ++round) {
        for (Image* image : images) {
            Transform& t = image->transform();
            Tween::move(t, {1.0f, 2.0f, 0.0f}, 0.25f)
                .ease(Ease::InOutSine)
                .loops(2, LoopType::PingPong)
                .onComplete([&completed] { ++completed; });
            Tween::fade(*image, 0.0f, 0.5f).delay(0.1f);
            Tween::sequence(image)
                .append(Tween::scale(t, 1.2f, 0.2f))
                .join(Tween::fillAmount(*image, 0.5f, 0.2f))
                .appendInterval(0.1f)
                .appendCallback([&completed, &t] {
                    ++completed;
                    Tween::localMoveY(t, 0.0f, 0.1f);  // chained from a callback
                });
        }
        // 20 frames are a third of a second, enough to reach the sequence callback at 0.3 seconds;
        // the ping-pong move needs 0.5 and ends in the second batch.
        advanceTweens(20);
        Tween::moveAlongPath(images[0]->transform(), "drift", 0.2f);
        Tween::killTweensOf(*images[1]);
        advanceTweens(20);
        Tween::killAll();
        advanceTweens(1);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0u);
    // The sequence callbacks alone give at most 1500 in three rounds, so passing 2000 needs
    // completed moves as well.
    EXPECT_GT(completed, 2000);
    EXPECT_EQ(tweens->liveTweens(), 0u);
}

}  // namespace eng::test
