#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/battle/stellar_war/StellarWarPlayerCtrl.h"
#include "client/battle/stellar_war/StellarWarUICtrl.h"
#include "client/battle/stellar_war/UIStellarWarCtrl.h"
#include "client/core_bridge/Facades.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/mail/SysPluginMail.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Widget.h"
#include "support/OfflineCore.h"

namespace {

constexpr int kAttackTroops = 0;
constexpr uint8_t kOpenToAttack = 1;

/// The whole game, with a troop of the player's at home and the mailbox empty.
class StellarWarScene : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Offline("NeighbourLife", 0);
        Offline("ClearMail");
        Offline("Troop", 30);
    }

    /// The nearest star circle of the player's map that is open to the player's guild's attack.
    static Maybe<StellarInfo> OpenStarCircle() {
        const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
        const uint32_t guild = SysPluginGuild::GetSelfGuildData()->guild_id;
        Maybe<StellarInfo> nearest;
        long best = std::numeric_limits<long>::max();
        for (const auto& [key, stellar] : *SysPluginPlugin().GetStellarObjectsOfMap(home.map_id)) {
            const Maybe<StellarInfo> info = SysPluginGalaxy::GetStellarInfoByKey(key);
            if (!info || info->TableStatus != kOpenToAttack || info->OccupyId == guild) continue;
            const long distance = std::labs(info->MapX - home.map_x) + std::labs(info->MapY - home.map_y);
            if (distance < best) best = distance, nearest = info;
        }
        return nearest;
    }

    static SysPluginGalaxy& SysPluginPlugin() { return *SysPlugin::instance->Galaxy; }
};

int StellarReportCount() {
    int count = 0;
    for (uint32_t id = 1; id < 400; ++id) count += SysPluginMail::GetStellarWarReport(id) ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(StellarWarScene, AFightOverAStarCircleFilesAReportWhoseWatchButtonOpensTheWarWithItsShips) {
    TroopInfoPlugin troop;
    SysPluginShip::GetTroopByIndex(kAttackTroops, 0, troop);
    ASSERT_NE(troop.troop_id, 0);
    const Maybe<StellarInfo> target = OpenStarCircle();
    ASSERT_TRUE(target) << "no star circle is open to attack on the player's map";
    ASSERT_EQ(StellarReportCount(), 0);

    ASSERT_TRUE(SysPluginGalaxy::StellarEnterPoint(troop.troop_id, target->MapId, target->MapX, target->MapY,
                                                   []() noexcept {}));
    // The troop flies out and fights the circle's garrison; the war's report comes in the mail.
    for (int minutes = 0; minutes < 240 && StellarReportCount() == 0; ++minutes) {
        Offline("Skip", 60);
        driver.Frames(2);
    }
    ASSERT_EQ(StellarReportCount(), 1) << "the fight filed no stellar-war report";

    driver.Wait(2);
    driver.Tap("Mail");
    driver.Expect("Main/TabTop", 10);
    driver.Tap("Tab1");
    driver.Tap("Cell > Title");
    driver.Tap("Watch the War");
    driver.WaitFor("the stellar-war scene with both sides' groups", [] {
        return StellarWarMain::Instance && !StellarWarMain::Instance->Groups(true).empty() &&
               !StellarWarMain::Instance->Groups(false).empty();
    });
    const Ref<StellarWarMain> war = StellarWarMain::Instance;
    ASSERT_TRUE(StellarWarMain::Report);
    EXPECT_EQ(StellarWarMain::Report->ObjID(), target->DataId) << "the war is the one over the circle fought";
    // Every group carries ships, of the attacker's troop and of the garrison.
    for (const bool attackers : {true, false}) {
        int ships = 0;
        for (const Ref<StellarWarPlayerCtrl>& group : war->Groups(attackers))
            ships += static_cast<int>(group->m_ShipCtrls.size());
        EXPECT_GT(ships, 0) << (attackers ? "attackers" : "defenders");
    }
    // The HUD tops the back key's stack, and leaves it before the screen is frozen for the way home.
    UIManager& stack = UIManager::Instance();
    ASSERT_GT(stack.Count(), 0);
    EXPECT_EQ(stack.GetUI(stack.Count() - 1), war->m_UICtrl->Hud()->GetNode()->Root());
    war->m_UICtrl->BackHome();
    EXPECT_EQ(stack.CallbackCount(), 0);
    driver.WaitFor("home", [] { return !StellarWarMain::Instance; });
}

/// At the interface's own size and at a wide phone's, where the side panels stand further out from the groups.
class StellarWarLabels : public WindowTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Size(GetParam().first, GetParam().second);
        driver.Frames(2);
    }
};

// Labels of groups that crowd one spot of the screen stand apart, and stay apart as the groups move.
TEST_P(StellarWarLabels, TheLabelsOfCrowdedGroupsDoNotCoverOneAnother) {
    driver.Show("UI/Scenes/StellarWar");
    const Ref<UIStellarWarCtrl> hud = Node::FindInWorld("StellarWar")->GetComponent<UIStellarWarCtrl>();
    ASSERT_TRUE(hud);
    const Ref<engine::Camera> eye = Node::Create("Eye")->AddComponent<engine::Camera>();
    hud->SetMainSceneCam(eye);
    std::vector<Ref<Node>> groups;
    std::vector<Ref<UIStellarWarHPCtrl>> labels;
    for (int i = 0; i < 5; ++i) {
        groups.push_back(Node::Create("Group"));
        groups.back()->SetPosition({static_cast<float>(i), static_cast<float>(-i), 500});
        labels.push_back(hud->GenerateHPFollow(groups.back(), 1 + i % 2));
        ASSERT_TRUE(labels.back());
    }
    const auto expectApart = [&labels](const char* when) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                const Rect a = labels[i]->GetComponent<ui::Widget>()->ScreenRect();
                const Rect b = labels[j]->GetComponent<ui::Widget>()->ScreenRect();
                EXPECT_FALSE(a.Overlaps(b)) << when << ": " << i << " and " << j;
            }
        }
    };
    expectApart("made");
    driver.Frames(2);
    expectApart("followed");
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetPosition({-static_cast<float>(i), 0, 500});
    driver.Frames(3);
    expectApart("moved");
    for (const Ref<Node>& group : groups) group->DestroyNow();
    eye->GetNode()->DestroyNow();
}

// A label over a group that lies under a side's translucent panel fades out, and shows again once the group has moved
// clear of the panels; one that the screen's edge would cut stays out too.
TEST_P(StellarWarLabels, ALabelUnderASidePanelOrPastTheEdgeFadesOutUntilItsGroupMovesClear) {
    driver.Show("UI/Scenes/StellarWar");
    const Ref<UIStellarWarCtrl> hud = Node::FindInWorld("StellarWar")->GetComponent<UIStellarWarCtrl>();
    ASSERT_TRUE(hud);
    const Ref<engine::Camera> eye = Node::Create("Eye")->AddComponent<engine::Camera>();
    hud->SetMainSceneCam(eye);
    const auto placeUnder = [&eye](const Ref<Node>& group, const char* panel) {
        const Rect rect = Node::FindInWorld("StellarWar")->Child<ui::Widget>(panel)->ScreenRect();
        group->SetPosition(eye->ScreenToWorld({rect.Center().x, rect.Center().y, 500}));
    };
    const Ref<Node> attacker = Node::Create("Group"), defender = Node::Create("Group");
    placeUnder(attacker, "Main/Atk");
    placeUnder(defender, "Main/Def");
    const Ref<ui::Widget> attackers = hud->GenerateHPFollow(attacker, 1)->GetComponent<ui::Widget>();
    const Ref<ui::Widget> defenders = hud->GenerateHPFollow(defender, 2)->GetComponent<ui::Widget>();
    EXPECT_EQ(attackers->Alpha(), 0) << "a label made under a panel shows through it";
    EXPECT_EQ(defenders->Alpha(), 0) << "a label made under a panel shows through it";

    const Vec2 middle = engine::Screen::Size() / 2;
    attacker->SetPosition(eye->ScreenToWorld({middle.x, middle.y - 100, 500}));
    driver.Wait(0.5);
    EXPECT_EQ(attackers->Alpha(), 1) << "the label stays hidden in the clear";
    EXPECT_EQ(defenders->Alpha(), 0);

    // One that moves under a panel goes gradually, not at once.
    placeUnder(attacker, "Main/Atk");
    driver.Frames(1);
    EXPECT_GT(attackers->Alpha(), 0);
    driver.Wait(0.5);
    EXPECT_EQ(attackers->Alpha(), 0);
    // Nor does one show cut by the screen's edge.
    attacker->SetPosition(eye->ScreenToWorld({middle.x * 2 - 20, middle.y - 100, 500}));
    driver.Wait(0.5);
    EXPECT_EQ(attackers->Alpha(), 0) << "a label cut by the screen's edge shows";
    for (const Ref<Node>& group : {attacker, defender}) group->DestroyNow();
    eye->GetNode()->DestroyNow();
}

INSTANTIATE_TEST_SUITE_P(Window, StellarWarLabels, testing::Values(std::pair{1136, 640}, std::pair{2400, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& size) {
                             return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });
