#pragma once
// The analytics service of the run. It takes the game's design events (colon-joined texts such as
// "Velvetmane_V0.6:Kitchen:Start") and files each one as a line of events.log in the data folder.
// The ads facade starts it; events sent before that wait and are written, in order, once it has
// started and knows its folder. A folder that cannot be written is reported once; play goes on and
// the events stay in memory. Used on the main thread, like all of the game's logic.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AnalyticsService {
  public:
    /// The one service of this run.
    static AnalyticsService& get();

    /// The folder events.log is written to (the game's data folder); empty keeps events in memory.
    void setDataDir(std::string dir);
    /// Begins filing events; later calls change nothing.
    void start();
    bool started() const { return started_; }
    /// Sends one design event without a value.
    void sendDesignEvent(std::string_view text);
    /// Every event sent in this run, oldest first, as it was sent.
    const std::vector<std::string>& sentEvents() const { return events_; }
    /// Where the events are filed; empty without a data folder.
    std::string logPath() const;
    /// Forgets the folder, the events and the start, as a fresh run would.
    void resetForTests();

  private:
    void writePending();

    std::string dataDir_;
    bool started_ = false;
    bool failureReported_ = false;
    std::size_t written_ = 0;  // events_ before this index have had their turn at the file
    std::vector<std::string> events_;
};

}  // namespace game
