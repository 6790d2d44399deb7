#include "client/battle/units/HPSetting.h"

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(HPSetting);

namespace {

enum BarState { kUndecided, kShown, kHidden };

Ref<ui::Element> FirstElement(const Ref<Node>& node) {
    return node ? node->FindInChildren<ui::Element>(true) : nullptr;
}

}  // namespace

float HPSetting::Fraction(int value, int total) {
    if (total == 0) return 0;
    // In 64 bits, so that a unit of more than 21 million points is not wrapped round.
    return static_cast<float>(static_cast<int64_t>(value) * 100 / total) * 0.01f;
}

void HPSetting::ClearPools() {
    for (std::vector<Ref<Node>>& pool : numberObjPool) pool.clear();
}

void HPSetting::OnStarted() {
    m_LevelObject.clear();
    for (const Ref<Node>& prefab : m_LevelObjectPrefab) {
        const Ref<Node> bar = prefab ? prefab->Clone(GetNode()) : nullptr;
        if (bar) {
            bar->SetLocalScale(prefab->LocalScale());
            bar->SetLocalPosition({});
            bar->SetLocalRotation(Quat::Identity());
        }
        m_LevelObject.push_back(bar);
    }
    const bool ours = followTarget && followTarget->m_IsOur;
    for (size_t index = 0; index < m_LevelObject.size(); ++index) {
        if (m_LevelObject[index]) m_LevelObject[index]->SetActive((index == 0) == ours);
    }
    m_CurHpLevel = m_LevelObject.size() > (ours ? 0u : 1u) ? m_LevelObject[ours ? 0 : 1] : nullptr;
    Extension::StopTween(m_CurHpLevel, 0);
    SetBarAlpha(0);
    listHPObj.clear();
    for (const Ref<Node>& bar : m_LevelObject) {
        if (!bar) continue;
        listHPObj.push_back({bar->Find<ui::ProgressBar>("Btn/Main/HP/Progress"),
                             bar->Find<ui::ProgressBar>("Btn/Main/Shield/Progress")});
        ShowAt(bar, "Btn/Buff", false);
        for (const std::string_view icon :
             {"Btn/Buff/Grid/Icon01", "Btn/Buff/Grid/Icon02", "Btn/Buff/Grid/Icon03", "Btn/Buff/Grid/Icon04"})
            ShowAt(bar, icon, false);
    }
    if (followTarget) SetCurrHPPercent(followTarget, false);
}

void HPSetting::SetBarAlpha(float alpha) {
    if (const Ref<ui::Element> first = FirstElement(m_CurHpLevel)) first->SetAlpha(alpha);
}

void HPSetting::OnLateFrame() {
    const Ref<engine::Camera> camera = CameraControl::CurrentCamera;
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (!camera || !followTarget || !hud) return;
    const Vec3 seen = camera->WorldToViewport(followTarget->GetUIPosition());
    bShownInScreen = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z > 0;
    if (bShownInScreen) {
        if (const Ref<engine::Camera> uiCamera = hud->GetCurrUICamera()) {
            const Vec3 place = uiCamera->ViewportToWorld(seen);
            GetNode()->SetPosition({place.x, place.y, 0});
        }
    }
    RefreshBarOpenState(false);
}

void HPSetting::RefreshBarOpenState(bool tween) {
    if (bShownInScreen && bShowHPBar) {
        if (CurState == kShown) return;
        Extension::StopTween(m_CurHpLevel, 0);
        SetBarAlpha(1);
        CurState = kShown;
        return;
    }
    if (CurState == kHidden) return;
    if (tween && m_CurHpLevel) {
        Extension::ReTween(m_CurHpLevel, false, 0);
        const std::vector<Ref<ui::Tweener>> fades = ui::Tweener::Group(m_CurHpLevel, 0, true);
        if (!fades.empty()) {
            fades.front()->onFinished += {this, [this] {
                                              if (CurState == kHidden) SetBarAlpha(0);
                                          }};
        } else {
            SetBarAlpha(0);
        }
    } else {
        SetBarAlpha(0);
    }
    CurState = kHidden;
}

void HPSetting::SetShowHPBar(bool show, bool tween) {
    bShowHPBar = show;
    CurState = kUndecided;
    RefreshBarOpenState(tween);
}

void HPSetting::SetCurrHPPercent(const Ref<UnitBehavior>& unit, bool) {
    followTarget = unit;
    if (!unit) return;
    const float hull = Fraction(unit->m_TempHP, unit->m_TotalHP);
    const float shield = Fraction(unit->m_TempShield, unit->m_TotalShield);
    for (const HPContent& content : listHPObj) {
        if (content.hpObj) content.hpObj->SetValue(hull);
        if (content.shieldObj) content.shieldObj->SetValue(shield);
    }
}

void HPSetting::SetPrevHPShieldToCurrent(const Ref<UnitBehavior>& unit) {
    if (!unit) return;
    prevHPValue = unit->m_TempHP;
    prevShieldValue = unit->m_TempShield;
}

void HPSetting::ShowHPChangeValue(int value, bool shield, bool isOur, bool critical) {
    if (value == 0) return;
    const int style = value >= 1 ? (shield ? kGainShield : kGainHull)
                      : isOur    ? kDamageMine
                      : critical ? kCritical
                                 : kDamageEnemy;
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    const Ref<Node> prefab = hud ? hud->NumberTemplate(style) : nullptr;
    if (!prefab || !hud->Obj_UIHPNumber_Panel) return;
    std::vector<Ref<Node>>& pool = numberObjPool.at(style);
    std::erase_if(pool, [](const Ref<Node>& number) { return !number; });
    Ref<Node> number;
    if (pool.empty()) {
        number = prefab->Clone(hud->Obj_UIHPNumber_Panel->GetNode());
    } else {
        number = pool.back();
        pool.pop_back();
    }
    number->SetLocalScale(prefab->LocalScale());
    number->SetPosition(GetNode()->Position());
    number->SetActive(true);
    const std::vector<Ref<ui::Tweener>> tweeners = ui::Tweener::Group(number, 0, true);
    if (tweeners.size() > 1) {
        tweeners[1]->onFinished.Set({this, [this, number, style] { Recycle(number, style); }});
    }
    for (const Ref<ui::Tweener>& tweener : tweeners) tweener->Replay(true);
    if (const Ref<ui::Label> label = number->FindInChildren<ui::Label>(true))
        label->SetText(Format::Fill("{0}{1}", value < 1 ? "" : "+", value));
}

void HPSetting::Recycle(Ref<Node> number, int style) {
    if (!number) return;
    number->SetActive(false);
    numberObjPool.at(style).push_back(number);
}
