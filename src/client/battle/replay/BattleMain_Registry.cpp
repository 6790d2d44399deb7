/*
 * Answers questions about the units of a running replay, keeps culling in step with the camera,
 * and puts the units into the state of another second. It works on the unit list, formations,
 * slots and sphere arrays filled during set-up. The resets build on each other: ResetAllUnit
 * restores the start, ResetDeadState marks the dead, ResetHP reads those marks, and ResetMoveState
 * reads the hit points that ResetHP has set. Run in another order, they would act on the state of
 * the second left behind.
 */
#include <algorithm>

#include "client/battle/BattleMain.h"
#include "client/battle/camera/BattleTouch2.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/camera/DogFight.h"
#include "client/battle/hud/BattleOnUnitClick.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/GroupSetting.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ImageEffect.h"
#include "platform/tween/Tween.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

constexpr int kFortress = 5;
constexpr int kMindControlSlots = 4;

// Goes by hit points, not by ReadyDead, so the hit points have to be up to date.
bool Alive(const Ref<UnitBehavior>& unit) {
    return unit && unit->m_TempHP > 0;
}

}  // namespace

Ref<UnitBehavior> BattleMain::GetUnit(int unitID) const {
    const auto found = m_UnitList.find(unitID);
    return found == m_UnitList.end() ? nullptr : found->second;
}

// Sides are told by the unit's own m_IsOur, not by the camp node it hangs under. Destroyed units
// are included.
std::vector<Ref<UnitBehavior>> BattleMain::GetUnits(bool isOur) const {
    std::vector<Ref<UnitBehavior>> units;
    for (const auto& [id, unit] : m_UnitList) {
        if (unit && unit->m_IsOur == isOur) units.push_back(unit);
    }
    return units;
}

// Hit points are not looked at, so a destroyed unit can be drawn. A side without units gives null.
Ref<UnitBehavior> BattleMain::GetRandomUnit(bool isOur) const {
    const std::vector<Ref<UnitBehavior>> units = GetUnits(isOur);
    if (units.empty()) return nullptr;
    return units.at(engine::Random::Global().Range(0, static_cast<int>(units.size())));
}

// Both sums are cleared first. With home given, fortresses are counted there; without it they go
// in with the ships. Ships of 100 and a fortress of 500 give 100 and 500, or 600 in one sum.
void BattleMain::GetHP(bool isOur, HPSums& ships, HPSums* home) const {
    ships = {};
    if (home) *home = {};
    for (const Ref<UnitBehavior>& unit : GetUnits(isOur)) {
        HPSums& sums = home && unit->m_ShipType == kFortress ? *home : ships;
        sums.totalHP += unit->m_TotalHP;
        sums.tempHP += unit->m_TempHP;
        sums.totalShield += unit->m_TotalShield;
        sums.tempShield += unit->m_TempShield;
    }
}

// Adds to the counters without clearing them, so the caller must start them at zero. Destroyed
// units and sizes outside 1 to 3 are not counted.
void BattleMain::GetShipCount(bool isOur, int& smallCount, int& midCount, int& largeCount) const {
    for (const Ref<UnitBehavior>& unit : GetUnits(isOur)) {
        if (unit->m_TempHP == 0) continue;
        switch (unit->GetShipSize()) {
            case 1: ++smallCount; break;
            case 2: ++midCount; break;
            case 3: ++largeCount; break;
            default: break;
        }
    }
}

// The average position of the formation places taken by units, which leaves the base out. A camp
// without places gives the zero vector instead of dividing by zero.
Vec3 BattleMain::GetCampMidPos(bool isOur) const {
    const std::vector<Ref<Node>>& slots = isOur ? m_ShipTransform : m_EnemyShipTransform;
    Vec3 sum;
    int count = 0;
    for (const Ref<Node>& slot : slots) {
        if (!slot) continue;
        sum += slot->Position();
        ++count;
    }
    return count == 0 ? sum : sum / static_cast<float>(count);
}

Ref<engine::Camera> BattleMain::GetCurrCamera() const {
    return CullingGroup ? CullingGroup->TargetCamera() : nullptr;
}

// Looks through mind_ctrl01 to mind_ctrl04 for the first node without children. Parenting a ship
// there is what marks a slot as taken, so no separate list is kept. With all four in use the
// result is null, and MoveToMindCtrlSlot then leaves the ship where it is.
Ref<Node> BattleMain::GetMindStrlTransform(bool isOur) const {
    const Ref<Node> camp = GetCampTransform(isOur);
    if (!camp) return nullptr;
    for (int slot = 1; slot <= kMindControlSlots; ++slot) {
        const Ref<Node> found = camp->Find(fmt::format("mind_ctrl{:02}", slot));
        if (found && found->ChildCount() == 0) return found;
    }
    return nullptr;
}

void BattleMain::MoveToCamp(bool isOur, const Ref<Node>& target) {
    const Ref<Node> camp = GetCampTransform(isOur);
    if (!camp || !target) return;
    // Keep::World holds the rotation and scale the target has in the world; only its position then
    // jumps to the camp's origin.
    target->SetParent(camp, engine::Keep::World);
    target->SetLocalPosition({});
}

void BattleMain::MoveToMindCtrlSlot(bool isOur, const Ref<Node>& target) {
    const Ref<Node> slot = GetMindStrlTransform(isOur);
    if (!slot || !target) return;
    target->SetParent(slot, engine::Keep::World);
    target->SetLocalPosition({});
}

// In doubt the answer is visible: for an index outside the arrays, before the group exists, and
// for a sphere the group does not hold, which it reports by throwing. The limit is inclusive, so
// limit 2 lets bands 0, 1 and 2 through.
bool BattleMain::QueryVisible(int index, int limitBand) const {
    if (index < 0 || index >= kMostSpheres || !CullingGroup) return true;
    try {
        return CullingGroup->IsVisible(index) && CullingGroup->GetDistance(index) <= limitBand;
    } catch (const std::out_of_range&) {
        return true;
    }
}

void BattleMain::StateChangedMethod(engine::CullingGroup::StateChange change) {
    if (change.index < 0 || change.index >= kMostSpheres) return;
    // An index not in use holds id 0, which is no unit's id, so the lookup gives null.
    const Ref<UnitBehavior> unit = GetUnit(m_SphereUnit.at(change.index));
    if (!unit) return;
    if (change.HasBecomeVisible()) {
        unit->SetInCameraState(true, change.currentDistance);
    } else if (change.HasBecomeInvisible()) {
        unit->SetInCameraState(false, change.currentDistance);
    } else {
        // Visibility is unchanged here, so only the distance band is passed on.
        unit->SetInCameraBand(change.currentDistance);
    }
}

// Searches only the entries in use. A unit without a sphere entry, such as the base, is ignored.
void BattleMain::MoveBoundingSphere(int unitID, Vec3 position) {
    for (int index = 0; index < BoundingSphereIndex; ++index) {
        if (m_SphereUnit.at(index) == unitID) BoundingSphereList.at(index).position = position;
    }
}

// Visibility and distance must be measured from the camera that is showing, so the culling group
// moves over first. The grid plane belongs to the free camera, and leaving the skill camera's view
// brings the main HUD back.
void BattleMain::OnCameraSwitch(int cameraType, Ref<engine::Camera> camera) {
    if (!camera) return;
    if (CullingGroup) {
        CullingGroup->SetTargetCamera(camera);
        CullingGroup->SetDistanceReferencePoint(camera->GetNode());
    }
    if (IsInit) ShowIfPresent(m_ObjGridPlane, cameraType == CameraControl::Free);
    if (cameraType != CameraControl::Skill) {
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->ShowHiddenMainUI();
    }
    if (SysPlugin::instance && SysPlugin::IsGraphLow())
        BattleUtil::CloseComponent<engine::ImageEffect>(camera->GetNode());
}

// The side is not passed in, so both formations are asked to drop the unit. Places are reassigned
// only after that.
void BattleMain::UnitDead(int unitID) {
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->RemoveUnit(unitID);
    }
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->Relocate(false);
    }
}

// Returns to the state saved by CloseFormations. Formations go first and units after, and each
// sphere is updated last so that culling uses the restored position.
void BattleMain::ResetAllUnit() {
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->ResetToSaveState();
    }
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        unit->Reset();
        unit->BoundingSphereUpdate();
    }
}

// Applies the list of units dead at the second sought. The formations should be back in their
// saved state beforehand, as units are only taken out here, not put back.
void BattleMain::ResetDeadState(const std::vector<int>& deadUnits) {
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        // Written for the living as well, so a seek backwards brings a unit back.
        unit->ReadyDead = std::ranges::find(deadUnits, unit->m_ID) != deadUnits.end();
        for (const Ref<Node>& child : unit->GetNode()->Children()) {
            const std::string& name = child->Name();
            // Children with these name parts keep whatever active state they have; the rest are
            // shown or hidden with the ship.
            if (name.find("Md_SciFi_AK") != std::string::npos || name.find("cam") != std::string::npos ||
                name.find("Weapon") != std::string::npos)
                continue;
            child->SetActive(!unit->ReadyDead);
        }
        if (unit->m_HPObj) unit->m_HPObj->SetShowHPBar(!unit->ReadyDead, false);
    }
    for (const int dead : deadUnits) {
        for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
            if (formation) formation->RemoveUnit(dead);
        }
    }
    for (const Ref<GroupSettingBase>& formation : {m_GroupSettingOur, m_GroupSettingEnemy}) {
        if (formation) formation->Relocate(true);
    }
}

void BattleMain::ResetGroupRotate(int sec) {
    for (const Ref<Node>& camp : {m_CampOurRoot, m_CampEnemyRoot}) ResetTweenToSec(camp, sec);
}

// Puts a camp's turning where it would be after that many seconds: second 30 of a 120 second turn
// gives factor 0.25. A turn without duration gets 1, which avoids the division.
void BattleMain::ResetTweenToSec(const Ref<Node>& target, int sec) {
    const Ref<ui::Tweener> turn = target ? target->GetComponent<ui::Tweener>() : nullptr;
    if (!turn) return;
    turn->Rewind();
    turn->SetFactor(turn->duration > 0 ? static_cast<float>(sec) / turn->duration : 1);
    turn->Play(true);
}

Task BattleMain::DelayShot(Ref<UnitBehavior> unit) {
    // The random wait spreads out shots ordered together. The unit may be gone afterwards, so it
    // is tested again.
    co_await Wait::Seconds(engine::Random::Global().Range(0.0f, m_TestShotIntervalTime));
    if (unit) unit->RandomShot();
}

// Switches between the fleet battle and the attack on the base. A living frigate drifts in the
// home view or against a monster and dogfights otherwise, never both; other living ships drift in
// either view.
void BattleMain::ResetMoveState(bool isHomeState) {
    const Vec3 offset = BattleTouch2::Instance ? BattleTouch2::Instance->FreeCam_Home_Ship_Offset : Vec3();
    if (m_CaptainSkillGroup) m_CaptainSkillGroup->SetLocalPosition(isHomeState ? offset : Vec3());
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        const bool alive = Alive(unit);
        const Ref<ShipRandomMove> drift = unit->GetComponent<ShipRandomMove>();
        if (drift)
            drift->SetEnabled(unit->m_ShipType == BattleUtil::kFrigate ? alive && (isHomeState || m_IsMonster) : alive);
        if (const Ref<DogFight> fight = unit->GetComponent<DogFight>())
            fight->SetEnabled(unit->m_ShipType == BattleUtil::kFrigate && alive && !isHomeState && !m_IsMonster);
        if (isHomeState && unit->m_ShipType != kFortress) {
            const Ref<Node> node = unit->GetNode();
            // The offset is added to the present position, so positions must be reset before a
            // repeated call or the ships move twice. The drift gets the new origin, or it would go
            // on around the old place.
            node->SetLocalPosition(node->LocalPosition() + offset);
            if (drift) drift->RelocateOriPos(node->LocalPosition());
        }
        if (!unit->m_ShipBoundingBox) continue;
        if (const Ref<BattleOnUnitClick> tap = unit->m_ShipBoundingBox->GetNode()->GetComponent<BattleOnUnitClick>())
            tap->SetEnabled(!isHomeState);
    }
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->SetFreeCamBtnVisible(!isHomeState);
}

// Takes the hit points and shields that the records add up to. A living unit missing from a map
// keeps its present value, so the maps need hold only units that were changed.
void BattleMain::ResetHP(const std::map<int, int>& unitHP, const std::map<int, int>& unitShield) {
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        if (unit->ReadyDead) {
            unit->m_TempHP = 0;
            unit->m_TempShield = 0;
            unit->ReadyOnFire = true;
            if (unit->m_HPObj) unit->m_HPObj->SetShowHPBar(false, false);
        } else {
            if (const auto hp = unitHP.find(id); hp != unitHP.end()) unit->m_TempHP = hp->second;
            if (const auto shield = unitShield.find(id); shield != unitShield.end())
                unit->m_TempShield = shield->second;
        }
    }
    // A second pass, once the values are set. The bars take them as their previous values too, so
    // a seek does not show as damage.
    for (const auto& [id, unit] : m_UnitList) {
        if (!unit) continue;
        if (unit->m_HPObj) unit->m_HPObj->SetPrevHPShieldToCurrent(unit);
        unit->UpdateHPUI(0);
    }
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) {
        hud->UpdateHP();
        hud->UpdateShipCount();
    }
}

// Stops the turning of the camps, the running tweens and the units, which are paused separately.
// ResumeAll has to mirror each of the three.
void BattleMain::PauseAll() {
    for (const Ref<Node>& camp : {m_CampOurRoot, m_CampEnemyRoot}) {
        if (const Ref<ui::Tweener> turn = camp ? camp->GetComponent<ui::Tweener>() : nullptr) turn->SetEnabled(false);
    }
    engine::Tweens::PauseAll();
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->Pause();
    }
}

void BattleMain::ResumeAll() {
    for (const Ref<Node>& camp : {m_CampOurRoot, m_CampEnemyRoot}) {
        if (const Ref<ui::Tweener> turn = camp ? camp->GetComponent<ui::Tweener>() : nullptr) turn->SetEnabled(true);
    }
    engine::Tweens::ResumeAll();
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->Resume();
    }
}

void BattleMain::UpdateUI() {
    for (const auto& [id, unit] : m_UnitList) {
        if (unit) unit->UpdateHPUI(0);
    }
}

// Excepted units get the opposite of the rest: closing with unit 12 excepted leaves only its bar
// showing. Opening does not bring back the bars of dead units.
void BattleMain::SetHPBarOpen(bool open, const std::vector<int>& exceptionKeyList) {
    for (const auto& [id, unit] : std::map(m_UnitList)) {
        if (!unit || !unit->m_HPObj) continue;
        const bool excepted = std::ranges::find(exceptionKeyList, id) != exceptionKeyList.end();
        unit->m_HPObj->SetShowHPBar(excepted ? !open : open && !unit->ReadyDead, false);
    }
}
