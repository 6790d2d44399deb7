/*
 * Polls the core for the war state of the battle's target player and writes the answer into the
 * panel's labels. OnFrame paces QueryWarInfo, and the answer comes back through the listener that
 * OnCreated registered, into OnRespQueryPlayerWarInfo, which decodes it for UpdateQueueInfo. The
 * viewer's side, kept by SetIsAtkSide, decides which column a count lands in, so a changed side
 * reaches the numbers only with the next update.
 */
#include "client/battle/regional/hud/MainBattleUIAreaInfo.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MainBattleUIAreaInfo);

namespace {

constexpr TextId kTitle{901412};
constexpr TextId kDescription{901413};
/// Each area's group of six values: the attacking troops at 4, the defending ones at 5, each counted 5 too many.
constexpr std::size_t kGroup = 6, kAttackers = 4, kDefenders = 5;
constexpr int kCountedOver = 5;

// Registration and removal both build their callback here, so the two calls name the same panel
// and method.
Action<int64_t, std::span<const int>> Listener(MainBattleUIAreaInfo* panel) {
    return {panel, &MainBattleUIAreaInfo::OnRespQueryPlayerWarInfo};
}

}  // namespace

void MainBattleUIAreaInfo::OnCreated() {
    InitObjs();
    if (SysPlugin::instance && SysPlugin::instance->Galaxy)
        SysPlugin::instance->Galaxy->PlayerBaseWarInfoCallback(Listener(this));
}

void MainBattleUIAreaInfo::OnDestroyed() {
    if (SysPlugin::instance && SysPlugin::instance->Galaxy)
        SysPlugin::instance->Galaxy->RemovePlayerBaseWarInfo(Listener(this));
}

// May run any number of times: a lookup is repeated only while its reference is still empty, and
// bTexts keeps the texts and the tap handler to a single pass.
void MainBattleUIAreaInfo::InitObjs() {
    for (int k = 0; k < kAreas; ++k) {
        const std::string area = std::to_string(k);
        const auto at = static_cast<std::size_t>(k);
        if (!listTroopAlly[at]) listTroopAlly[at] = Find<ui::Label>("Area/Ally/" + area + "/Label");
        if (!listTroopEnemy[at]) listTroopEnemy[at] = Find<ui::Label>("Area/Enemy/" + area + "/Label");
    }
    FindOnce(labelQueueAtk, GetNode(), "Attack/Label");
    FindOnce(labelQueueDef, GetNode(), "Defend/Label");
    FindOnce(iconQueueAtk, GetNode(), "Attack");
    FindOnce(iconQueueDef, GetNode(), "Defend");
    if (!bTexts) {
        bTexts = true;
        if (SysPlugin::instance) {
            SetTextIfPresent(Find<ui::Label>("Label_Title"), SysPlugin::Sys_GetTextData(kTitle));
            SetTextIfPresent(Find<ui::Label>("Label"), SysPlugin::Sys_GetTextData(kDescription));
        }
        ui::Listen(GetNode()).click = {this, &MainBattleUIAreaInfo::OnClickClose};
    }
    bInit = true;
}

void MainBattleUIAreaInfo::SetIsAtkSide(bool bAtkSide) {
    bSelfAtk = bAtkSide;
    InitObjs();
    // The two icons stand for the roles, attack and defence, and stay in place; only the sprite
    // tells which role is the viewer's.
    if (iconQueueAtk) iconQueueAtk->SetSprite(bAtkSide ? "icon_attack_mine" : "icon_attack_enemy");
    if (iconQueueDef) iconQueueDef->SetSprite(bAtkSide ? "icon_defend_enemy" : "icon_defend_mine");
}

void MainBattleUIAreaInfo::QueryWarInfo() {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle || !SysPlugin::instance || !SysPlugin::instance->Galaxy || battle->TargetPlayerID <= 0) return;
    SysPluginGalaxy::QueryPlayerBaseWarInfo(battle->TargetPlayerID);
}

void MainBattleUIAreaInfo::OnRespQueryPlayerWarInfo(int64_t playerID, std::span<const int> values) {
    const Ref<MainBattle> battle = MainBattle::instance;
    // Only an answer about the current target counts, since the target may have changed between
    // question and answer.
    if (!battle || battle->TargetPlayerID < 1 || playerID != battle->TargetPlayerID) return;
    // Three groups of six make 18 values; the last one read below is index 17.
    if (values.size() < kGroup * kAreas) return;
    std::array<int, kAreas> attackers{}, defenders{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(kAreas); ++k) {
        // For area 1 the attackers are at 6 * 1 + 4 = 10: a 12 there means 7 troops, and a 3 is
        // held at 0 instead of becoming -2.
        attackers[k] = std::max(0, values[kGroup * k + kAttackers] - kCountedOver);
        defenders[k] = std::max(0, values[kGroup * k + kDefenders] - kCountedOver);
    }
    UpdateQueueInfo(attackers, defenders);
}

void MainBattleUIAreaInfo::UpdateQueueInfo(const std::array<int, kAreas>& cntAtk,
                                           const std::array<int, kAreas>& cntDef) {
    InitObjs();
    // The columns go by side, the totals below by role. For a defending viewer, attackers {3, 0,
    // 2} and defenders {1, 4, 1} put 1, 4, 1 in the ally column and 3, 0, 2 in the enemy one, with
    // 5 under attack and 6 under defence.
    const std::array<int, kAreas>& own = bSelfAtk ? cntAtk : cntDef;
    const std::array<int, kAreas>& other = bSelfAtk ? cntDef : cntAtk;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kAreas); ++k) {
        SetTextIfPresent(listTroopAlly[k], Format::ValueFormat(own[k]));
        SetTextIfPresent(listTroopEnemy[k], Format::ValueFormat(other[k]));
    }
    SetTextIfPresent(labelQueueAtk, std::to_string(std::accumulate(cntAtk.begin(), cntAtk.end(), 0)));
    SetTextIfPresent(labelQueueDef, std::to_string(std::accumulate(cntDef.begin(), cntDef.end(), 0)));
}

void MainBattleUIAreaInfo::OnClickClose(Ref<Node>) {
    GetNode()->SetActive(false);
}

void MainBattleUIAreaInfo::OnFrame() {
    if (!bInit) return;
    _timeCnt += engine::Time::Delta();
    // The count starts at 10, already past the limit, so the first frame asks at once; later
    // questions wait until more than 3 seconds have added up.
    if (_timeCnt <= kQuerySeconds) return;
    _timeCnt = 0;
    QueryWarInfo();
}
