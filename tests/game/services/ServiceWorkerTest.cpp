// The services' threads: work runs on the worker when its clock says so, in the order it falls
// due, and answers are run on the main thread only when the queue is drained.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/services/MainThreadQueue.h"
#include "game/services/ServiceWorker.h"

namespace game {
namespace {

// What the worker did, in order, and on which thread.
class Record {
  public:
    void add(std::string what) {
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(what));
        thread_ = std::this_thread::get_id();
        changed_.notify_all();
    }
    /// Waits for n entries; the bound only turns a hang into a failure.
    std::vector<std::string> waitFor(size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [&] { return done_.size() >= n; });
        return done_;
    }
    std::thread::id thread() {
        std::lock_guard lock(mutex_);
        return thread_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> done_;
    std::thread::id thread_;
};

TEST(ServiceWorkerTest, RunsWorkOnItsThreadInTheOrderItFallsDueAndNeverEarly) {
    Record record;
    ServiceWorker worker;
    worker.post(2.0, [&] { record.add("two seconds"); });
    worker.post(1.0, [&] { record.add("one second, first"); });
    worker.post(1.0, [&] { record.add("one second, second"); });
    worker.post(0.5, [&] { record.add("half a second"); });
    worker.advance(0.5);
    EXPECT_EQ(record.waitFor(1), std::vector<std::string>{"half a second"});
    worker.advance(0.6);
    worker.post(0.0, [&] { record.add("now"); });  // after what is already due
    EXPECT_EQ(record.waitFor(4), (std::vector<std::string>{"half a second", "one second, first",
                                                           "one second, second", "now"}))
        << "the two-second work is not due yet";
    worker.advance(1.0);
    EXPECT_EQ(record.waitFor(5).back(), "two seconds");
    EXPECT_EQ(record.thread(), worker.threadId());
    EXPECT_NE(worker.threadId(), std::this_thread::get_id());
}

TEST(ServiceWorkerTest, StoppingDropsWorkThatIsNotDue) {
    int ran = 0;
    {
        ServiceWorker worker;
        worker.post(1.0, [&] { ++ran; });
    }
    EXPECT_EQ(ran, 0);
}

TEST(MainThreadQueueTest, RunsOnlyWhenDrainedAndWorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    std::thread poster([&] {
        queue.post([&] {
            ran.push_back("answer");
            queue.post([&] { ran.push_back("follow-up"); });
        });
    });
    poster.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(ran, std::vector<std::string>{"answer"});
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"answer", "follow-up"}));
    queue.post([&] { ran.push_back("dropped"); });
    queue.clear();
    EXPECT_EQ(queue.drain(), 0);
}

}  // namespace
}  // namespace game
