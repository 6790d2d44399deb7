#include "client/battle/hud/BattleUIHPShip.h"

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(BattleUIHPShip);

namespace {

constexpr Color kOurColor = Color::Rgb(0x9EE7FF);
constexpr Color kEnemyColor = Color::Rgb(0xFF8A78);

float Share(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

bool SameUnit(const Ref<UnitBehavior>& a, const Ref<UnitBehavior>& b) {
    return a && b && a->m_IsOur == b->m_IsOur && a->m_Index == b->m_Index;
}

}  // namespace

void BattleUIHPShip::InitObjs() {
    ShowIfPresent(lockObj, false);
    ShowIfPresent(lockTarget, false);
}

void BattleUIHPShip::Fill(const Half& half, const Ref<UnitBehavior>& unit) {
    for (const Ref<engine::Component>& part :
         std::initializer_list<Ref<engine::Component>>{half.hull, half.shield, half.index})
        ShowIfPresent(part, true);
    const Color color = unit->m_IsOur ? kOurColor : kEnemyColor;
    if (half.name) {
        const Maybe<UnitData> row = SysPluginData::GetUnitData(unit->m_DataID, unit->m_IsShip);
        half.name->SetText(row ? SysPlugin::Sys_GetTextData(TextId{row->m_NameID}) : std::string());
        half.name->SetColor(color);
        ShowIfPresent(half.name->GetNode()->Parent(), true);
    }
    if (half.hull) half.hull->SetValue(Share(unit->m_TempHP, unit->m_TotalHP));
    if (half.shield) half.shield->SetValue(Share(unit->m_TempShield, unit->m_TotalShield));
    if (half.index) {
        half.index->SetText(Format::Fill("{0}", unit->m_Index + 1));
        half.index->SetColor(color);
    }
}

void BattleUIHPShip::SetHP(const Ref<UnitBehavior>& me, const Ref<UnitBehavior>& enemy) {
    if (!me) {
        for (const Ref<Node>& part : {rootObj, lockObj, lockTarget}) ShowIfPresent(part, false);
        prevMe = prevEnemy = nullptr;
        return;
    }
    if (rootObj && !rootObj->IsActive() && lockObj) Extension::ReTween(lockObj, false, 0);
    ShowIfPresent(rootObj, true);
    ShowIfPresent(lockObj, false);
    if (enemy) {
        Fill({lockHPBarEnemy, lockShieldBarEnemy, lockIdxEnemy, lockNameEnemy}, enemy);
        showLockTime = kMarkSeconds;
        if (!(SameUnit(prevMe, me) && SameUnit(prevEnemy, enemy))) PlayTargetMark();
        currLockObj = enemy->GetNode();
        ShowIfPresent(lockArrowMine, me->m_IsOur);
        ShowIfPresent(lockArrowEnemy, !me->m_IsOur);
    } else {
        // The half of a ship that is fighting nobody stays empty.
        for (const Ref<engine::Component>& part :
             std::initializer_list<Ref<engine::Component>>{lockHPBarEnemy, lockShieldBarEnemy, lockIdxEnemy})
            ShowIfPresent(part, false);
        if (lockNameEnemy) ShowIfPresent(lockNameEnemy->GetNode()->Parent(), false);
        ShowIfPresent(lockArrowMine, false);
        ShowIfPresent(lockArrowEnemy, false);
        currLockObj = nullptr;
    }
    Fill({lockHPBarMine, lockShieldBarMine, lockIdxMine, lockNameMine}, me);
    prevMe = me;
    prevEnemy = enemy;
}

void BattleUIHPShip::PlayTargetMark() {
    if (!lockTarget) return;
    lockTarget->SetActive(true);
    Extension::ReTween(lockTarget, false, 0);
}

void BattleUIHPShip::OnFrame() {
    showLockTime -= Time::Delta();
    if (!currLockObj) {
        ShowIfPresent(lockTarget, false);
        return;
    }
    if (showLockTime <= 0) {
        ShowIfPresent(lockTarget, false);
        currLockObj = nullptr;
        return;
    }
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    const Ref<engine::Camera> camera = CameraControl::CurrentCamera;
    if (!hud || !camera || !lockTarget || !hud->GetCurrUICamera()) return;
    if (!lockTarget->IsActive()) PlayTargetMark();
    const Vec3 place = hud->GetCurrUICamera()->ViewportToWorld(camera->WorldToViewport(currLockObj->Position()));
    lockTarget->SetPosition({place.x, place.y, 0});
}
