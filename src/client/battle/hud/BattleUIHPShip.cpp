/*
 * Fills the two halves of the locked-ship panel from the units' present state and keeps a mark on
 * the attacked ship for a moment. InitObjs has to run before the first SetHP, because Fill
 * recolours the same widgets the side colours are read from. SetHP restarts the mark's timer
 * whenever there is an enemy; OnFrame counts it down, moves the mark with the ship and hides it at
 * the end. The side colours are static, so they are shared by all panels.
 */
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
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(BattleUIHPShip);

namespace {

// A unit whose total is 0, such as one without a shield, gets an empty bar instead of a division
// by zero; 30 of 120 gives 0.25. The result is not clamped here.
float Share(int part, int whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// Compares side and slot, not the objects, so a different object in the same slot counts as the
// same ship and does not replay the mark. A missing unit equals nothing, not even another missing
// one.
bool SameUnit(const Ref<UnitBehavior>& a, const Ref<UnitBehavior>& b) {
    return a && b && a->m_IsOur == b->m_IsOur && a->m_Index == b->m_Index;
}

/// A template widget's colour, made opaque; the start value when the template has no such widget.
void TakeColour(Color& colour, const Ref<ui::Sprite>& from) {
    if (!from) return;
    colour = from->GetColor();
    colour.a = 1;
}

void Tint(const Ref<ui::Sprite>& sprite, Color colour) {
    if (sprite) sprite->SetColor(colour);
}

}  // namespace

void BattleUIHPShip::InitObjs() {
    ShowIfPresent(lockObj, false);
    ShowIfPresent(lockTarget, false);
    TakeColour(colorIconMine, lockIconMine);
    TakeColour(colorIconEnemy, lockIconEnemy);
    TakeColour(colorIdxMine, lockIdx1Mine);
    TakeColour(colorIdxEnemy, lockIdx1Enemy);
    TakeColour(colorBuffMine, lockBuffIcon1Mine);
    TakeColour(colorBuffEnemy, lockBuffIcon1Enemy);
    TakeColour(colorHPBarMine, lockHPBarSpriteMine);
    TakeColour(colorHPBarEnemy, lockHPBarSpriteEnemy);
}

BattleUIHPShip::Half BattleUIHPShip::MineHalf() const {
    // The order must follow the fields of Half: the list is positional and many neighbours have
    // the same type, so a swapped pair would compile and fill the wrong widget.
    return {lockHPBarMine,     lockHPBarSpriteMine,
            lockShieldBarMine, lockIdx1Mine,
            lockIdx10Mine,     lockIdxCenterMine,
            lockIdxHomeMine,   lockNameMine,
            lockIconMine,      {lockBuffIcon1Mine, lockBuffIcon2Mine, lockBuffIcon3Mine, lockBuffIcon4Mine}};
}

BattleUIHPShip::Half BattleUIHPShip::EnemyHalf() const {
    return {lockHPBarEnemy,     lockHPBarSpriteEnemy,
            lockShieldBarEnemy, lockIdx1Enemy,
            lockIdx10Enemy,     lockIdxCenterEnemy,
            lockIdxHomeEnemy,   lockNameEnemy,
            lockIconEnemy,      {lockBuffIcon1Enemy, lockBuffIcon2Enemy, lockBuffIcon3Enemy, lockBuffIcon4Enemy}};
}

// The half decides where the values go and the unit decides the colours, so an enemy ship in the
// near half still looks like an enemy. The unit must not be null.
void BattleUIHPShip::Fill(const Half& half, const Ref<UnitBehavior>& unit) {
    const bool ours = unit->m_IsOur;
    const Color index = ours ? colorIdxMine : colorIdxEnemy;
    if (half.name) {
        const Maybe<UnitData> row = SysPluginData::GetUnitData(unit->m_DataID, unit->m_IsShip);
        half.name->SetText(row ? SysPlugin::Sys_GetTextData(TextId{row->m_NameID}) : std::string());
        half.name->SetColor(index);
        // SetHP hides this row when there is no enemy, so it has to be shown again here.
        ShowIfPresent(half.name->GetNode()->Parent(), true);
    }
    ShowIfPresent(half.hull, true);
    ShowIfPresent(half.shield, true);
    if (half.hull) half.hull->SetValue(Share(unit->m_TempHP, unit->m_TotalHP));
    Tint(half.hullFill, ours ? colorHPBarMine : colorHPBarEnemy);
    if (half.shield) half.shield->SetValue(Share(unit->m_TempShield, unit->m_TotalShield));
    // Slots 1 to 9 take one centred digit, 10 and up two.
    const int slot = unit->m_Index + 1;
    // The index counts from zero: index 8 is slot 9 and uses the centred digit, index 9 is slot 10
    // and shows 1 and 0.
    const bool twoDigits = unit->m_Index > 8;
    ShowIfPresent(half.tens, twoDigits);
    ShowIfPresent(half.ones, twoDigits);
    ShowIfPresent(half.centre, !twoDigits);
    ShowIfPresent(half.home, false);
    // The remainder keeps the tens to a single digit, so slot 123 would show 23.
    if (half.tens) half.tens->SetSprite(Format::GetFocusNumberSpriteName(slot / 10 % 10));
    for (const Ref<ui::Sprite>& digit : {half.ones, half.centre})
        if (digit) digit->SetSprite(Format::GetFocusNumberSpriteName(slot % 10));
    for (const Ref<ui::Sprite>& digit : {half.tens, half.ones, half.centre, half.home}) Tint(digit, index);
    Tint(half.icon, ours ? colorIconMine : colorIconEnemy);
    for (const Ref<ui::Sprite>& buff : half.buffs) Tint(buff, ours ? colorBuffMine : colorBuffEnemy);
}

void BattleUIHPShip::SetHP(const Ref<UnitBehavior>& me, const Ref<UnitBehavior>& enemy) {
    if (!me) {
        for (const Ref<Node>& part : {rootObj, lockObj, lockTarget}) ShowIfPresent(part, false);
        // Forgetting the pair makes the mark play again when the same two ships are locked later.
        prevMe = prevEnemy = nullptr;
        return;
    }
    // The test has to come before the root is turned on, so that the tweens restart when the panel
    // opens and not at each refresh.
    if (rootObj && !rootObj->IsActive() && lockObj) Extension::ReTween(lockObj, false, 0);
    ShowIfPresent(rootObj, true);
    ShowIfPresent(lockObj, false);
    if (enemy) {
        Fill(EnemyHalf(), enemy);
        // The time is renewed on each call with an enemy, the animation just for a new pair, so
        // steady calls keep the mark up without restarting it.
        showLockTime = kMarkSeconds;
        if (!(SameUnit(prevMe, me) && SameUnit(prevEnemy, enemy))) PlayTargetMark();
        currLockObj = enemy->GetNode();
        ShowIfPresent(lockArrowMine, me->m_IsOur);
        ShowIfPresent(lockArrowEnemy, !me->m_IsOur);
    } else {
        // The name row is the whole half: a ship that is fighting nobody leaves it empty.
        if (lockNameEnemy) ShowIfPresent(lockNameEnemy->GetNode()->Parent(), false);
        ShowIfPresent(lockArrowMine, false);
        ShowIfPresent(lockArrowEnemy, false);
        currLockObj = nullptr;
    }
    Fill(MineHalf(), me);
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
    // The mark may have been hidden when an earlier lock ran out. SetHP does not replay it for an
    // unchanged pair, so it is brought back here.
    if (!lockTarget->IsActive()) PlayTargetMark();
    // The battle and the HUD have their own cameras, so the ship's place passes through viewport
    // coordinates, which both share. The depth is dropped to keep the mark at z 0.
    const Vec3 place = hud->GetCurrUICamera()->ViewportToWorld(camera->WorldToViewport(currLockObj->Position()));
    lockTarget->SetPosition({place.x, place.y, 0});
}
