#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/capacity/UIReinforceInfoGuildBuildCapacityItem.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ObjectType.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kSubBase = 20202;

/// The team of a guild's building, as the reinforcement window shows it: here the player's guild's sub-base, three
/// blocks left of the base and three down.
class GuildBuildingTeam : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("GuildBuilding", {"1", std::to_string(kSubBase), "-3", "-3"});
        driver.Wait(1);
    }

    static Shared<ReinforceInfo> Team() {
        const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
        auto team = MakeShared<ReinforceInfo>();
        team->m_TargetObjType = ObjectType::LEAGUE_BASE;
        team->m_TargetID = kSubBase;
        team->m_TargetMapID = home.map_id;
        team->m_TargetMapX = static_cast<int16_t>(home.map_x - 3 * SysPluginMap::GetMapScaleX());
        team->m_TargetMapY = static_cast<int16_t>(home.map_y - 3 * SysPluginMap::GetMapScaleY());
        team->m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NORMAL;
        return team;
    }

    static Ref<UIReinforceInfoGuildBuildCapacityItem> MakeItem() {
        const Ref<Node> node =
            LoadPart("UI/ReinforceInfo/ReinforceInfoGuildBuildCapacityItem")->Clone(MainUIMgr::instance->GetNode());
        const Ref<UIReinforceInfoGuildBuildCapacityItem> item = node->Child<UIReinforceInfoGuildBuildCapacityItem>(".");
        item->SetUp();
        return item;
    }
};

// The building's lines, which the item holds the veil for, fill its durability, and their answer takes the veil away.
TEST_F(GuildBuildingTeam, TheBuildingsLinesFillTheDurabilityAndEndTheVeil) {
    const Ref<UIReinforceInfoGuildBuildCapacityItem> item = MakeItem();
    item->SetReinforceInfo(Team());
    EXPECT_FALSE(TimeoutManager::StandingParts().empty());
    driver.Wait(1);
    EXPECT_TRUE(TimeoutManager::StandingParts().empty()) << TimeoutManager::StandingParts().front();
    EXPECT_NE(item->Child<ui::Label>("Info/DurabilityLabel")->Text(), "");
}

// Laid out as the connection is being restored, whose sign-in drops the lines asked for then, the item raises no veil
// that they would never end. The connection is lost between two pumps, as when the command wait runs out, so that the
// item is laid out before the sign-in.
TEST_F(GuildBuildingTeam, LaidOutAsTheConnectionIsRestoredItWaitsForNoLines) {
    const Ref<UIReinforceInfoGuildBuildCapacityItem> item = MakeItem();
    SysPlugin::instance->Net->SetReConnectInGame();
    ASSERT_TRUE(SysPluginNet::AnswersAreLost());
    item->SetReinforceInfo(Team());
    driver.WaitFor("the sign-in again", [] { return !SysPluginNet::AnswersAreLost(); });
    driver.Wait(0.5);
    EXPECT_TRUE(TimeoutManager::StandingParts().empty()) << TimeoutManager::StandingParts().front();
}

}  // namespace
