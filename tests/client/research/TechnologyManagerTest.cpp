#include <algorithm>
#include <vector>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/research/TechnologyManager.h"
#include "core_api/Session.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/TechRecords.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;

class Technology : public CoreTest {
protected:
    void SetUp() override {
        // With a manager and callbacks that know nothing of an earlier test in this process.
        TechnologyManager::Instance() = {};
        TechnologyManager::mytechID.clear();
        TechnologyManager::isTechPageOpen = TechnologyManager::isTechWindowOpen = false;
        TechnologyManager::GroupIDList.clear();
        TechnologyManager::GroupCount = TechnologyManager::ResearchingID = 0;
        heard.clear();
        CoreTest::SetUp();
        Offline("BuildAll", 10);
        Offline("Give", 1, 1'000'000, 2, 1'000'000, 3, 1'000'000, 4, 1'000'000);
        Step();
        first = *TechnologyManager::GetTechFirstLvDataByGroup(1);
        toasts.clear();
    }

    TechnologyManager& tech = TechnologyManager::Instance();
    TechData first;
    static inline std::vector<int> heard;
};

TEST_F(Technology, LevelsAreASnapshot) {
    const auto levels = tech.GetDataListByGroup(first.m_Group);
    ASSERT_GT(levels.size(), 1u);
    Offline("SetTech", first.m_Group, levels.back().m_LV);
    EXPECT_EQ(tech.SelfLevelByGroup(first.m_Group), 0);
    tech.RefreshMyTech();
    EXPECT_EQ(tech.SelfDataByGroup(first.m_Group)->m_ID, levels.back().m_ID);
    EXPECT_TRUE(tech.CheckMaxLV(first.m_Group));
    EXPECT_FALSE(tech.GetNextLevelData(levels.back()));
}

TEST_F(Technology, PagesAreEmptyUntilTheGroupsAreLoaded) {
    EXPECT_TRUE(tech.GetTechListByGather(first.m_Gather).empty());
    tech.GetAllGroupID();
    EXPECT_THAT(tech.GetTechListByGather(first.m_Gather), testing::Contains(first.m_ID));
    EXPECT_EQ(std::ranges::count(tech.GetSubGatherList(first.m_Gather), first.m_SubGather), 1);
}

TEST_F(Technology, AResearchIsReportedWhenItStartsAndWhenItEnds) {
    tech.RegisterTechResearchcb([](int id, int) { heard.push_back(id); });
    tech.RegisterUIseqcb([](int id) { heard.push_back(-id); });
    tech.RegisterSeqCompleteNotifyResp();
    tech.RegisterSeqCompleteNotifyResp();
    ASSERT_TRUE(tech.ResourceCheck(first));
    ASSERT_TRUE(tech.TechResearch(first.m_ID));
    StepUntil([] { return !heard.empty(); });
    EXPECT_TRUE(tech.isResearching());
    EXPECT_EQ(TechnologyManager::ResearchingID, first.m_ID);

    Skip(24 * 3600);
    EXPECT_THAT(heard, ElementsAre(first.m_ID, -first.m_ID));
    EXPECT_EQ(tech.SelfLevelByGroup(first.m_Group), 1);
    EXPECT_FALSE(tech.isResearching());
}

TEST_F(Technology, ARefusalIsToldInWordsAndRunsNoCallback) {
    tech.RegisterTechResearchcb([](int id, int) { heard.push_back(id); });
    for (const int code : {52, 405}) {
        Offline("RefuseNext", code);
        tech.TechResearch(first.m_ID);
        Step(5);
    }
    EXPECT_THAT(toasts, ElementsAre("That is not possible right now.", "That level cannot be researched now."));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Technology, AStationTechnologyHasAQueueOfItsOwn) {
    const TechData station = *tech.GetTechFirstLvDataByGroup(41);
    ASSERT_EQ(tech.GetSeqTypeByTechData(station), SequenceType::STATION_TECH);
    tech.RegisterTechResearchcb([](int id, int) { heard.push_back(id); });
    ASSERT_TRUE(tech.TechResearch(station.m_ID));
    ASSERT_TRUE(tech.TechResearch(first.m_ID));
    StepUntil([] { return heard.size() == 2; });
    EXPECT_TRUE(tech.isResearching(SequenceType::STATION_TECH));
    EXPECT_TRUE(tech.isResearching(SequenceType::TECH));
    int running = 0;
    EXPECT_TRUE(SysPluginTech::IsTechRunning(station.m_Gather, running));
    EXPECT_EQ(running, station.m_ID);

    Skip(24 * 3600);
    tech.RefreshMyTech();
    EXPECT_EQ(tech.SelfLevelByGroup(41), 1);
    EXPECT_FALSE(tech.isResearching(SequenceType::STATION_TECH));
}

// The testers' level-up command comes as a chat line; from a player's account it does nothing.
TEST_F(Technology, TheLevelUpCommandIsATestersOnly) {
    const std::string command = "!uptech," + std::to_string(first.m_ID);
    SyspluginChat::Chat_Send(0, command);
    Step(5);
    tech.RefreshMyTech();
    EXPECT_EQ(tech.SelfLevelByGroup(first.m_Group), 0);

    const std::string testers = R"(<Table><Row m_ID="9001" m_Value=")" + std::to_string(kUserId) + R"("/></Table>)";
    core_api::GameData_LoadTable("ModulusData", testers.c_str());
    SyspluginChat::Chat_Send(0, command);
    Step(5);
    tech.RefreshMyTech();
    EXPECT_EQ(tech.SelfLevelByGroup(first.m_Group), 1);
}

TEST_F(Technology, ThePageDecidesTheQueue) {
    for (const auto& [page, queue] : {std::pair{6, 6}, {31, 18}, {35, 18}, {101, 6}, {102, 6}, {103, 30}, {21, 30}}) {
        first.m_Gather = page;
        EXPECT_EQ(tech.GetSeqTypeByTechData(first), queue) << page;
    }
}

}  // namespace
