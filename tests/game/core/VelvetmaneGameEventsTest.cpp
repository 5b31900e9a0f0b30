// The rooms' item events as the analytics service receives them, and the log they are filed in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/core/AnalyticsService.h"
#include "game/core/VelvetmaneGameEvents.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Events = VelvetmaneGameEvents;

// A file that is missing or cannot be opened gives an empty list, because the first getline
// already fails. Line ends are not part of the texts.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class VelvetmaneGameEventsTest : public eng::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The service is one object for the whole process. Events left by an earlier test would
        // otherwise show up in sent().
        AnalyticsService::get().resetForTests();
        openEmptyScene();
        events = eng::GameObject::create("Analytics")->addComponent<Events>();
        // The process number keeps test programs that run side by side out of each other's folder.
        // A folder left behind under the same number is removed next, since its log would add
        // lines.
        dir = fs::temp_directory_path() / ("vm-analytics-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The reset comes before the folder is removed, so the service is not left pointing at a
        // folder that has gone.
        AnalyticsService::get().resetForTests();
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // This is a reference to the service's own list, which grows with each event. A test that
    // wants to compare before and after has to keep the size, not the reference.
    const std::vector<std::string>& sent() { return AnalyticsService::get().sentEvents(); }

    Events* events = nullptr;
    fs::path dir;
};

// An event is the game name, the room's analytics token and the caller's tokens, joined by colons.
// The kitchen call with DRINK_ITEMS and JUICE_SELECTED_MANGO therefore has four parts. Tokens go
// in as given, even empty ones, so the number of colons depends on the operation and not on its
// arguments.
TEST_F(VelvetmaneGameEventsTest, EachOperationSendsItsRoomTokenAndTheCallersTokens) {
    struct Case {
        std::function<void(Events&)> call;
        std::string text;
    };
    const Case cases[] = {
        {[](Events& e) { e.characterSelectionCharacterUseName("SELECTED_CHARACTER_NUMBER_3"); },
         "Velvetmane_V0.6:CharacterSelection:SELECTED_CHARACTER_NUMBER_3"},
        {[](Events& e) { e.Painting_Tool_Name_Number("PENCIL_SELECTED_7"); },
         "Velvetmane_V0.6:DrawingScene:PENCIL_SELECTED_7"},
        // Glasses number 4 in the wardrobe: four tokens.
        {[](Events& e) { e.Dressup_Asseeories_Name_Number("GLASSES", "GLASSES_SELECTED_4"); },
         "Velvetmane_V0.6:Dresseup:GLASSES:GLASSES_SELECTED_4"},
        {[](Events& e) { e.Kitchen_Item_Name_Number("DRINK_ITEMS", "JUICE_SELECTED_MANGO"); },
         "Velvetmane_V0.6:Kitchen:DRINK_ITEMS:JUICE_SELECTED_MANGO"},
        {[](Events& e) { e.Medical_Tool_Name_Number("EYE_DROPPPER", "EYE_DROPPPER_SELECTED_2"); },
         "Velvetmane_V0.6:Medical:EYE_DROPPPER:EYE_DROPPPER_SELECTED_2"},
        {[](Events& e) { e.PlayArea_Item_Name("PIANO"); }, "Velvetmane_V0.6:PlayArea:PIANO"},
        {[](Events& e) { e.Toilet_Item_Name("SPRAY_1"); }, "Velvetmane_V0.6:Toilet:SPRAY_1"},
        // Soap THREE from the tub shop: filed under the tub's analytics name.
        {[](Events& e) { e.Tub_Item_Name_Number("SOAP_SELECTED_THREE"); },
         "Velvetmane_V0.6:Shower:SOAP_SELECTED_THREE"},
        // An empty token keeps its colon.
        {[](Events& e) { e.PlayArea_Item_Name(""); }, "Velvetmane_V0.6:PlayArea:"},
        {[](Events& e) { e.Kitchen_Item_Name_Number("", ""); }, "Velvetmane_V0.6:Kitchen::"},
    };
    for (const Case& c : cases) {
        std::size_t before = sent().size();
        c.call(*events);
        // An ASSERT, since back() on an empty list is undefined; it also shows that one call sends
        // exactly one event.
        ASSERT_EQ(sent().size(), before + 1) << c.text;
        EXPECT_EQ(sent().back(), c.text);
    }
}

TEST_F(VelvetmaneGameEventsTest, TheObjectCreatedLastIsTheOneCallersReach) {
    EXPECT_EQ(Events::instace.get(), events);
    Events* later = eng::GameObject::create("Later")->addComponent<Events>();
    EXPECT_EQ(Events::instace.get(), later);
    eng::GameObject::destroy(&later->gameObject());
    frames(1);
    // The first object still lives, but the pointer does not fall back to it: after the latest one
    // is destroyed, callers find nothing until another is created.
    EXPECT_FALSE(Events::instace) << "a destroyed object is never reached";
}

// Events sent before the start are kept and filed when it comes, which puts PIANO ahead of the
// kitchen line. A line break inside a token becomes a space in the log, so one event stays one
// line.
TEST_F(VelvetmaneGameEventsTest, TheLogHoldsOneLinePerEventInOrderOnceTheServiceHasStarted) {
    AnalyticsService& service = AnalyticsService::get();
    service.setDataDir(dir.string());
    events->PlayArea_Item_Name("PIANO");
    EXPECT_FALSE(fs::exists(dir / "events.log")) << "nothing is filed before the service starts";
    service.start();
    service.sendDesignEvent("Velvetmane_V0.6:Kitchen:Start");
    events->Toilet_Item_Name("broken\nline");
    // A second start must not file the kept events again; PIANO appears only once below.
    service.start();
    EXPECT_EQ(service.logPath(), (dir / "events.log").string());
    EXPECT_EQ(
        linesOf(dir / "events.log"),
        (std::vector<std::string>{"Velvetmane_V0.6:PlayArea:PIANO", "Velvetmane_V0.6:Kitchen:Start",
                                  "Velvetmane_V0.6:Toilet:broken line"}));
    EXPECT_EQ(sent().back(), "Velvetmane_V0.6:Toilet:broken\nline") << "sent as it was given";
}

TEST_F(VelvetmaneGameEventsTest, TheLogGrowsAcrossRunsAndAFolderItCannotWriteIsReportedOnce) {
    {
        // The inner scope closes this stream, so the line is on disk before the service opens the
        // same file.
        std::ofstream earlier(dir / "events.log");
        earlier << "from an earlier run\n";
    }
    AnalyticsService& service = AnalyticsService::get();
    service.setDataDir(dir.string());
    service.start();
    events->PlayArea_Item_Name("DRUM");
    EXPECT_EQ(linesOf(dir / "events.log"),
              (std::vector<std::string>{"from an earlier run", "Velvetmane_V0.6:PlayArea:DRUM"}));

    eng::test::LogCapture log;
    // The parent folders do not exist and the service does not create them. The new folder counts
    // at once, without another start.
    service.setDataDir((dir / "no" / "such" / "folder").string());
    events->PlayArea_Item_Name("BALL");
    events->PlayArea_Item_Name("KITE");
    // Two events fail to reach the file but only the first is reported, so a full or missing disk
    // does not flood the log.
    EXPECT_EQ(log.count("analytics: cannot write"), 1) << log.all();
    // DRUM, BALL and KITE: a failed write does not drop the event from memory.
    EXPECT_EQ(sent().size(), 3u) << "the events are still kept";
}

TEST_F(VelvetmaneGameEventsTest, WithoutADataFolderEventsStayInMemory) {
    // Started before the capture begins, so the empty log below speaks for sending the event.
    // Having no folder is a normal state, not an error.
    AnalyticsService::get().start();
    eng::test::LogCapture log;
    events->Painting_Tool_Name_Number("PEN_SELECTED_1");
    EXPECT_EQ(sent(), (std::vector<std::string>{"Velvetmane_V0.6:DrawingScene:PEN_SELECTED_1"}));
    EXPECT_TRUE(AnalyticsService::get().logPath().empty());
    EXPECT_EQ(log.lines.size(), 0u);
}

}  // namespace
}  // namespace game
