#include "client/battle/units/HPSetting.h"

#include <algorithm>
#include <cmath>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweener.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(HPSetting);

namespace {

enum BarState { kUndecided, kShown, kHidden };

Ref<ui::Element> FirstElement(const Ref<Node>& node) {
    return node ? node->FindInChildren<ui::Element>(true) : nullptr;
}

/// Between two numbers, one above the other.
constexpr float kNumberGap = 2;
/// How long a unit's newest number takes in the hits of its kind that follow, in seconds of the battle's time.
constexpr double kAddsFor = 0.4;

std::string NumberText(int64_t value) {
    return Format::Fill("{0}{1}", value < 1 ? "" : "+", value);
}

/// A number's label, its rise and its width, in the space of the panel that holds the numbers.
struct Flight {
    Ref<ui::Label> label;
    Ref<ui::TweenPosition> rise;
    float halfWidth = 0;
    float lineHeight = 0;
};

Flight FlightOf(const Ref<Node>& number) {
    Flight flight{number->FindInChildren<ui::Label>(true), number->GetComponent<ui::TweenPosition>()};
    if (flight.label) {
        const float scale = number->LocalScale().y;
        const Rect text = flight.label->TextRect();
        // Room for a digit more on either side, as hits that follow add to the number.
        flight.halfWidth = (text.width / 2 + text.height / 2) * number->LocalScale().x;
        flight.lineHeight = (std::max(text.height, flight.label->LineHeight()) + kNumberGap) * scale;
    }
    return flight;
}

/// At most this many lines above its bar a number starts before it moves aside instead, so that the numbers of a close
/// group of units do not climb in a column over the top of the screen.
constexpr float kHighestStart = 2;

/// Where a new number starts, from its bar, so that it never meets the numbers still in flight. Each number rises ever
/// slower, so a newer one gains on those above it and falls behind those below: it starts at the bar when it ends a
/// line below each number above it, and otherwise a line above the highest that it would meet, or beside those, a
/// number's width to either side, when that is nearer.
Vec2 ClearStart(const Ref<Node>& number, const std::vector<Ref<Node>>& flying) {
    const Flight own = FlightOf(number);
    if (!own.rise || !own.label) return {};
    const Vec3 base = number->LocalPosition();
    const auto clearAt = [&](Vec2 offset) {
        for (const Ref<Node>& other : flying) {
            const Flight flight = FlightOf(other);
            if (!flight.rise) continue;
            const Vec3 now = other->LocalPosition();
            if (std::abs(now.x - base.x - offset.x) >= own.halfWidth + flight.halfWidth) continue;
            const float line = std::max(own.lineHeight, flight.lineHeight);
            const float start = base.y + offset.y + own.rise->from.y, end = base.y + offset.y + own.rise->to.y;
            const float otherEnd = now.y - flight.rise->Value().y + flight.rise->to.y;
            const bool above = start >= now.y + line;
            const bool below = start + line <= now.y && end + line <= otherEnd;
            if (!above && !below) return false;
        }
        return true;
    };
    std::vector<float> lifts{0};
    for (const Ref<Node>& other : flying) {
        const Flight flight = FlightOf(other);
        const float line = std::max(own.lineHeight, flight.lineHeight);
        lifts.push_back(std::max(0.f, other->LocalPosition().y + line - base.y - own.rise->from.y));
    }
    std::ranges::sort(lifts);
    const float width = 2 * own.halfWidth, highest = kHighestStart * own.lineHeight;
    const auto cost = [](Vec2 at) { return std::abs(at.x) + at.y; };
    Maybe<Vec2> nearest;
    for (const float shift : {0.f, -width, width, -2 * width, 2 * width}) {
        for (const float lift : lifts) {
            const Vec2 offset{shift, lift};
            if (lift > highest || (nearest && cost(offset) >= cost(*nearest))) continue;
            if (clearAt(offset)) nearest = offset;
        }
    }
    if (nearest) return *nearest;
    for (const float lift : lifts) {
        if (clearAt({0, lift})) return {0, lift};
    }
    return {0, lifts.back()};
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
    // A unit under heavy fire takes a score of hits a second: those that land while its last number of the kind is
    // still new add to that number, which then reads their sum, so that the numbers can be told apart.
    const double now = engine::Time::Now();
    if (m_Newest.style == style && now - m_Newest.since < kAddsFor &&
        std::ranges::find(m_Flying, m_Newest.number) != m_Flying.end()) {
        m_Newest.value += value;
        if (const Ref<ui::Label> label = m_Newest.number->FindInChildren<ui::Label>(true)) {
            label->SetText(NumberText(m_Newest.value));
        }
        return;
    }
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
    // A number taken back from the pool still stands where its last rise ended; the rise starts again from the bar.
    if (const Ref<ui::TweenPosition> rise = number->GetComponent<ui::TweenPosition>()) rise->SetValue({});
    number->SetPosition(GetNode()->Position());
    number->SetActive(true);
    if (const Ref<ui::Label> label = number->FindInChildren<ui::Label>(true)) label->SetText(NumberText(value));
    m_Newest = {number, style, value, now};
    // The numbers in flight stand one above the other, this unit's and those of the units beside it.
    std::erase_if(m_Flying, [](const Ref<Node>& flying) { return !flying || !flying->IsActive(); });
    std::vector<Ref<Node>> inFlight;
    for (const Ref<Node>& other : hud->Obj_UIHPNumber_Panel->GetNode()->Children())
        if (other != number && other->IsActive()) inFlight.push_back(other);
    const Vec2 start = ClearStart(number, inFlight);
    number->SetLocalPosition(number->LocalPosition() + Vec3{start.x, start.y, 0});
    m_Flying.push_back(number);
    const std::vector<Ref<ui::Tweener>> tweeners = ui::Tweener::Group(number, 0, true);
    if (tweeners.size() > 1) {
        tweeners[1]->onFinished.Set({this, [this, number, style] { Recycle(number, style); }});
    }
    for (const Ref<ui::Tweener>& tweener : tweeners) tweener->Replay(true);
}

void HPSetting::Recycle(Ref<Node> number, int style) {
    if (!number) return;
    std::erase(m_Flying, number);
    number->SetActive(false);
    numberObjPool.at(style).push_back(number);
}
