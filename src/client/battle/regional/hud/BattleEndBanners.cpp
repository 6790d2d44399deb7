/*
 * Runs the end-of-battle banners from entry to exit. SetWinSide calls Show, which activates the
 * node, finds the parts and stores the callback, and then sets the animator flags for the result.
 * A tap on the block counts once InEndState holds and the clip has played out; OnClickBG then
 * starts Close, which sets the exit flag, waits and runs the callback.
 */
#include "client/battle/regional/hud/BattleEndBanners.h"

#include "client/ui/widgets/Parts.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(MainBattleUIBattleEnd);
REGISTER_COMPONENT(MonsterBattleUIBattleEnd);

void BattleEndBanner::InitObjs() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!bg) {
        bg = Find("Panel/Block");
        if (bg) ui::Listen(bg).click = {this, &BattleEndBanner::OnClickBG};
    }
}

void BattleEndBanner::Show(Action<> callback) {
    GetNode()->SetActive(true);
    InitObjs();
    action = std::move(callback);
    closing_ = false;
}

void BattleEndBanner::OnClickBG(Ref<Node>) {
    // The animator test has to come first, since both InEndState versions dereference it. closing_
    // turns away further taps during Close's wait, so one exit runs the action once.
    if (!animator || !InEndState() || animator->Progress() < 1 || closing_) return;
    closing_ = true;
    Start(Close());
}

Task BattleEndBanner::Close() {
    animator->SetFlag("Out", true);
    co_await Wait::Seconds(kCloseDelay);
    closing_ = false;
    if (action) action();
}

void MainBattleUIBattleEnd::InitObjs() {
    BattleEndBanner::InitObjs();
}

void MainBattleUIBattleEnd::SetWinSide(bool bAtkWin, bool bSelfAtk, Action<> callback) {
    Show(std::move(callback));
    const char* own = bSelfAtk ? "VS_iconAttack01" : "VS_iconDefense01";
    const char* other = bSelfAtk ? "VS_iconDefense02" : "VS_iconAttack02";
    SetSpriteAt(GetNode(), "Panel/All/RightSide/Icon", own);
    SetSpriteAt(GetNode(), "Panel/All/RightSide/Icon/Black", own);
    SetSpriteAt(GetNode(), "Panel/All/LeftSide/Icon", other);
    SetSpriteAt(GetNode(), "Panel/All/LeftSide/Icon/Black", other);
    if (!animator) return;
    // Close leaves "Out" set, so a banner shown again must clear it before entering. With the
    // viewer defending (false) and the attack lost (false) the two values are equal, so RightWin
    // is set, the viewer's side.
    animator->SetFlag("Out", false);
    animator->SetFlag("RightWin", bSelfAtk == bAtkWin);
    animator->SetFlag("LeftWin", bSelfAtk != bAtkWin);
    animator->SetFlag("In", true);
}

bool MainBattleUIBattleEnd::InEndState() const {
    const std::string state = animator->State();
    return state == "RightWin" || state == "LeftWin";
}

void MonsterBattleUIBattleEnd::SetWinSide(bool bAtkWin, bool bSelfAtk, Action<> callback) {
    Show(std::move(callback));
    if (!animator) return;
    animator->SetFlag(bAtkWin != bSelfAtk ? "Defeat" : "Vitory", true);
}

bool MonsterBattleUIBattleEnd::InEndState() const {
    const std::string state = animator->State();
    return state == "Victory" || state == "Defeat";
}
