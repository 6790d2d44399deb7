#include <gmock/gmock.h>

#include "client/battle/OrbitLine.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/base_war/hud/UI_PlayerBattle_ReportMgr.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/hud/PlayerBattleWidgets.h"
#include "client/battle/stellar_war/StellarWarCameraControl.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/home/MyHome.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Log.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "support/OfflineCore.h"

namespace {

/// The whole game with a battle at the rival's base in the mail box.
class BaseWarScene : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Offline("NeighbourLife", 0);
        Offline("ClearMail");
    }

    /// Files a battle at the rival's base and gives its first stage.
    static Shared<BaseWarBattleReport> File(int troops, int baseHp = 10'000) {
        Offline("WarReport", 2, 1, baseHp, troops);
        using MailType = SysPluginMail::MailType;
        const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
        const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
        const Shared<BaseWarBattleReportReport> report =
            SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(list.at(0)));
        return report ? SysPluginMail::GetBaseWarBattleReport(report->GetReportId(0)) : nullptr;
    }

    Ref<PlayerBattleMain> Open(Shared<BaseWarBattleReport> report) {
        PlayerBattleMain::PlayReport(std::move(report));
        driver.WaitFor("the base-war scene and its HUD", [] {
            return PlayerBattleMain::Instance && PlayerBattleMain::Instance->m_UICtrl &&
                   PlayerBattleMain::Instance->m_UICtrl->Manager();
        });
        return PlayerBattleMain::Instance;
    }
};

}  // namespace

TEST_F(BaseWarScene, AReportsTroopsBecomeGroupsThatFightToTheEndPageWhoseExitLeadsHome) {
    const Shared<BaseWarBattleReport> report = File(3);
    ASSERT_TRUE(report);
    const Ref<PlayerBattleMain> scene = Open(report);
    driver.Wait(1);
    // One group a troop, keyed by its player and its place in the report; the base under the defender's own id.
    ASSERT_EQ(scene->m_AtkList.size(), 3u);
    ASSERT_EQ(scene->m_DefList.size(), 4u);
    for (int t = 0; t < 6; ++t) {
        int64_t player = 0;
        std::string name;
        report->GetPlayerData(report->GetTroopData(t).PlayerIndex, player, name);
        const auto& groups = t < 3 ? scene->m_AtkList : scene->m_DefList;
        ASSERT_TRUE(groups.contains(player * 32 + t)) << t;
        EXPECT_EQ(groups.at(player * 32 + t)->m_PlayerName, name);
    }
    EXPECT_TRUE(scene->m_DefList.at(report->DefPlayerID())->IsStatic);
    EXPECT_TRUE(scene->GetComponent<StellarWarCameraControl>()->m_OnLevelChangeCallback);
    EXPECT_EQ(scene->CurrLevel, 0) << "the battle camera stands at the nearest level";
    // The viewer attacked: their side is blue and on the left.
    const Ref<UI_PlayerBattle_ReportMgr> hud = scene->m_UICtrl->Manager();
    EXPECT_EQ(hud->TroopDetails()->Details().size(), 6u) << "the base gets no tag";
    EXPECT_EQ(hud->LeftTroopInfo()->GetTroopIconCtrl()->Icons().size(), 3u);
    for (const auto& [key, group] : scene->m_AtkList) EXPECT_TRUE(group->IsBlueColor);
    // Each row of troop icons wears its own side's colour.
    for (const auto& [side, status] : {std::pair{hud->LeftTroopInfo(), ePlayerBattleTroopStatus::ALLY_NORMAL},
                                       std::pair{hud->RightTroopInfo(), ePlayerBattleTroopStatus::ENEMY_NORMAL}}) {
        ASSERT_FALSE(side->GetTroopIconCtrl()->Icons().empty());
        for (const Ref<UI_PlayerBattle_TroopIcon>& icon : side->GetTroopIconCtrl()->Icons())
            EXPECT_EQ(icon->GetNode()->Find<ui::Sprite>("Icon")->GetColor(), Format::GetPlayerBattleTroopColor(status));
    }

    // Each troop loses what its account says it lost (the winners a quarter, the losers three quarters), and its tag
    // ends at the share that the account leaves it.
    const std::vector<BaseWarBattleReport::TroopLoss> losses = report->TroopLosses();
    ASSERT_EQ(losses.size(), 6u);
    std::map<int64_t, std::string> shares;
    for (int t = 0; t < 6; ++t) {
        int64_t player = 0;
        std::string name;
        report->GetPlayerData(report->GetTroopData(t).PlayerIndex, player, name);
        const BaseWarBattleReport::TroopLoss& loss = losses[static_cast<std::size_t>(t)];
        ASSERT_GT(loss.lost, 0) << t;
        ASSERT_LT(loss.lost, loss.before) << t;
        shares[player * 32 + t] =
            std::to_string(((loss.before - loss.lost) * 100 + loss.before / 2) / loss.before) + "%";
    }
    const auto group = [&](int64_t key) {
        return scene->m_AtkList.contains(key) ? scene->m_AtkList.at(key) : scene->m_DefList.at(key);
    };
    driver.WaitFor("every troop's losses played", [&] {
        for (const auto& [key, share] : shares) {
            if (UI_PlayerBattle_TroopDetail::HPText(group(key)->m_HP) != share) return false;
        }
        return true;
    });
    driver.Frames(2);
    for (const auto& [key, share] : shares) {
        EXPECT_FALSE(group(key)->m_Dead) << key;
        EXPECT_LT(group(key)->ShipCnt, group(key)->AllShipCnt) << key;
        std::vector<std::string> texts;
        for (const Ref<ui::Label>& label :
             hud->TroopDetails()->Details().at(key)->GetNode()->FindAllInChildren<ui::Label>())
            texts.push_back(label->Text());
        EXPECT_THAT(texts, testing::Contains(share)) << key;
    }
    driver.Expect("End > ExitButton", 90);
    driver.ExpectText("End/Panel/Result", "The attackers have won.");
    EXPECT_GT(PlayerBattleMain::StateRunTime, 30);
    driver.Tap("End > ExitButton");
    driver.WaitFor("home", [] { return !PlayerBattleMain::Instance && MyHome::instance; });
    EXPECT_FALSE(PlayerBattleMain::Report);
}

// As the troops close in on the base its home bar pushes their tags down; there a tag goes on below the ships rather
// than over them.
TEST_F(BaseWarScene, TroopTagsKeepOffTheShipsOfEveryTroop) {
    const Ref<PlayerBattleMain> scene = Open(File(3));
    const Ref<UI_PlayerBattle_TroopDetailCtrl> tags = scene->m_UICtrl->Manager()->TroopDetails();
    int covering = 0, frames = 0;
    for (; frames < 40 * 60 && !driver.Sees("End > ExitButton"); ++frames) {
        driver.Frames(1);
        std::vector<Vec3> troops;
        std::vector<Ref<UI_PlayerBattle_TroopDetail>> shown;
        for (const auto& [id, tag] : tags->Details()) {
            const Maybe<Vec3> wanted = tag && tag->GetNode()->IsActive() ? tag->Follow() : Maybe<Vec3>();
            if (!wanted) continue;
            troops.push_back({wanted->x, wanted->y - tag->rise, 0});
            shown.push_back(tag);
        }
        for (const Ref<UI_PlayerBattle_TroopDetail>& tag : shown) {
            const Vec3 at = tag->GetNode()->Position();
            const Vec2 half = tag->HalfSize();
            for (const Vec3& troop : troops)
                covering += std::abs(at.x - troop.x) < half.x && std::abs(at.y - troop.y) < half.y;
        }
    }
    EXPECT_GT(frames, 600) << "the battle ran";
    EXPECT_EQ(covering, 0) << "frames in which a tag covered a troop, of " << frames;
}

namespace {

int QueueOf(const Ref<Node>& node, std::string_view path) {
    const Ref<Node> part = node->Find<Node>(path);
    const Ref<engine::Drawable> drawn = part ? part->GetComponent<engine::Drawable>() : nullptr;
    return drawn ? drawn->SharedMaterial()->queue : -1;
}

TEST_F(BaseWarScene, ABaseThatHadFallenExplodesForTenSecondsAndAReportWhileOpenWaitsItsTurn) {
    const Ref<PlayerBattleMain> scene = Open(File(1, 0));
    // Each side's template draws its rings and marks in its own six queues, which its copies share.
    for (const auto& [unit, base] :
         {std::pair{scene->m_PlayerUnitSelf, 3100}, std::pair{scene->m_PlayerUnitEnemy, 3110}}) {
        EXPECT_EQ(QueueOf(unit, "range/rang_range2"), base + 1);
        EXPECT_EQ(QueueOf(unit, "range/range_point"), base + 3);
        EXPECT_EQ(QueueOf(unit, "Ship0/ship_range"), base + 4);
        EXPECT_EQ(QueueOf(unit, "Ship7/ship_ring"), base + 6);
    }
    driver.Wait(1);
    EXPECT_TRUE(scene->m_AtkList.empty()) << "a fallen base builds nothing";
    // The orbit rings under the scene's area effects are drawn for the battle camera.
    const Ref<Node> area = Node::Create("AreaEffect", scene->GetNode());
    const Ref<OrbitLine> orbit = Node::Create("Orbit", area)->AddComponent<OrbitLine>();
    scene->SetBase();
    EXPECT_EQ(orbit->mainCamera, scene->_mainCam);
    EXPECT_TRUE(orbit->Line());
    EXPECT_TRUE(scene->_BaseBrokeCamRoot->IsActive());
    EXPECT_TRUE(scene->m_Base->Find<Node>("fx_death_explosion_1(Clone)"));

    const Shared<BaseWarBattleReport> next = File(1);
    PlayerBattleMain::PlayReport(next);
    EXPECT_EQ(PlayerBattleMain::TempRepo.Get(), next.Get()) << "the open scene is not loaded again";
    PlayerBattleMain::TempRepo = nullptr;

    driver.Wait(8);
    EXPECT_FALSE(driver.Sees("End > ExitButton"));
    driver.Wait(2.5);
    EXPECT_TRUE(driver.Sees("End > ExitButton"));
    EXPECT_TRUE(scene->_mainCam->GetNode()->IsActive());
    // The back key is the replay's exit, not the question whether to leave the game.
    driver.Back();
    driver.WaitFor("home", [] { return !PlayerBattleMain::Instance && MyHome::instance; });
    EXPECT_FALSE(PlayerBattleMain::Report);
}

}  // namespace

namespace {

TEST_F(BaseWarScene, AReportOfStagesPlaysThemInTurnKeepingTheGroupsItStillHasThenLeavesWithTheLateToast) {
    File(2);
    using MailType = SysPluginMail::MailType;
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    const Shared<BaseWarBattleReportReport> stages =
        SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(list.at(0)));
    ASSERT_EQ(stages->ReportIdCnt(), 2u);
    std::vector<std::string> toasts;
    SysPlugin::instance->MessageEvent +=
        Action<const std::string&, int>::Ownerless([&toasts](const std::string& text, int) { toasts.push_back(text); });

    PlayerBattleMain::PlayRReport(stages);
    driver.WaitFor("the first stage built",
                   [] { return PlayerBattleMain::Instance && !PlayerBattleMain::Instance->m_AtkList.empty(); });
    const Ref<PlayerBattleMain> scene = PlayerBattleMain::Instance;
    const uint32_t first = scene->TempCurPlayReportID;
    std::map<int64_t, Ref<PlayerBattlePlayerCtrl>> alive;
    driver.WaitFor(
        "the second stage",
        [&] {
            if (scene->TempCurPlayReportID != first) return true;
            alive.clear();
            for (const auto* groups : {&scene->m_AtkList, &scene->m_DefList}) {
                for (const auto& [key, group] : *groups) {
                    if (!group->m_Dead && !group->IsStatic) alive[key] = group;
                }
            }
            return false;
        },
        120);
    // The groups that outlived the first stage play on in the second as the same groups, and every group there is one
    // that the second stage holds.
    for (const auto& [key, group] : alive) {
        const auto& groups = scene->m_AtkList.contains(key) ? scene->m_AtkList : scene->m_DefList;
        ASSERT_TRUE(groups.contains(key)) << key;
        EXPECT_EQ(groups.at(key).Get(), group.Get()) << key;
    }
    for (const auto* groups : {&scene->m_AtkList, &scene->m_DefList}) {
        for (const auto& [key, group] : *groups) EXPECT_TRUE(group->IsActivation) << key;
    }
    driver.WaitFor("the way home", [] { return !PlayerBattleMain::Instance; }, 150);
    EXPECT_THAT(toasts, testing::Contains("You are too late! The battle is over."));
}

// A replay left by its exit while it waits for the next stage takes its wait with it: the veil goes, and no "too late"
// toast follows at home. Leaving closed the veil's window alone, so its countdown ran on unseen and told it anyway.
TEST_F(BaseWarScene, AReplayLeftWhileItWaitsForTheNextStageTakesItsWaitAlong) {
    File(2);
    using MailType = SysPluginMail::MailType;
    const int count = SysPluginMail::GetMailCount(MailType::BATTLE_REPORT);
    const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, MailType::BATTLE_REPORT, count - 1, count);
    std::vector<std::string> toasts;
    SysPlugin::instance->MessageEvent +=
        Action<const std::string&, int>::Ownerless([&toasts](const std::string& text, int) { toasts.push_back(text); });
    PlayerBattleMain::PlayRReport(SysPluginMail::GetBaseWarBattleRReport(static_cast<uint32_t>(list.at(0))));
    driver.WaitFor("the first stage built",
                   [] { return PlayerBattleMain::Instance && !PlayerBattleMain::Instance->m_AtkList.empty(); });
    const Ref<PlayerBattleMain> scene = PlayerBattleMain::Instance;
    driver.WaitFor(
        "the wait for the next stage",
        [&] {
            return scene->CurUpdateFunc == &PlayerBattleMain::UpdateWaitNext &&
                   TimeoutManager::Instance().IsTimeoutActing();
        },
        120);
    scene->BackHome();
    driver.WaitFor("the way home", [] { return !PlayerBattleMain::Instance; }, 30);
    driver.Wait(6);
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
    EXPECT_THAT(toasts, testing::Not(testing::Contains("You are too late! The battle is over.")));
}

}  // namespace

// The power bar weighs the ships that each side's troops have left, the attackers' on the left, and moves as troops
// fall, where it stood where the scene had left it for the whole replay.
// The power bar weighs the ships that the report gives each troop, not the few that its group shows, and follows
// them down to what the report leaves each side; where it weighed the groups, a raid of 420 ships on 78 stood at half.
TEST_F(BaseWarScene, ThePowerBarWeighsTheReportsShipsAndFollowsTheirLosses) {
    const Shared<BaseWarBattleReport> report = File(3);
    ASSERT_TRUE(report);
    const Ref<PlayerBattleMain> scene = Open(report);
    const Ref<ui::ProgressBar> left = scene->m_UICtrl->Manager()->Find<ui::ProgressBar>("Main/PowerInfo/LeftBar");
    const Ref<ui::ProgressBar> right = scene->m_UICtrl->Manager()->Find<ui::ProgressBar>("Main/PowerInfo/RightBar");
    ASSERT_TRUE(left && right);
    const std::vector<BaseWarBattleReport::TroopLoss> losses = report->TroopLosses();
    ASSERT_EQ(losses.size(), 6u);
    float before[2] = {}, after[2] = {};
    for (std::size_t t = 0; t < losses.size(); ++t) {
        before[t < 3 ? 0 : 1] += static_cast<float>(losses[t].before);
        after[t < 3 ? 0 : 1] += static_cast<float>(losses[t].before - losses[t].lost);
    }
    driver.Wait(1);
    const float opening = before[0] / (before[0] + before[1]);
    EXPECT_NEAR(left->Value(), opening, 0.01f);
    EXPECT_NEAR(right->Value(), 1 - opening, 0.01f);
    driver.Expect("End > ExitButton", 90);
    EXPECT_NEAR(left->Value(), after[0] / (after[0] + after[1]), 0.02f) << "the shares that the report leaves";
}

// The home bar shows the hull that the report gives the base, where it stood full from start to end; the fight may
// take it lower, never higher.
TEST_F(BaseWarScene, TheHomeBarStartsAtTheReportsHull) {
    const Ref<PlayerBattleMain> scene = Open(File(3, 6'000));
    const Ref<ui::ProgressBar> bar = scene->m_UICtrl->Manager()->Find<ui::ProgressBar>("Main/HomeHP/HpBar");
    ASSERT_TRUE(bar);
    driver.Wait(1);
    EXPECT_NEAR(bar->Value(), 0.6f, 0.02f);
    driver.Expect("End > ExitButton", 90);
    EXPECT_LE(bar->Value(), 0.6f + 0.001f);
}
