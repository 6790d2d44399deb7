/*
 * Keeps a hull and shield bar over each unit on screen and hides the bars that would crowd a
 * nearer one. Every enabled bar is on a roster; in its late hook it projects its anchor through
 * the battle's camera and stores whether it is seen and how deep it lies. ShowReadable then goes
 * over the whole roster in the Arrange phase, so it compares places and depths of the same frame.
 */
#include "client/battle/regional/hud/UiShip.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/objects/BattleObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Roster.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/ui/Element.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UiShip);

namespace {

constexpr Color kEnemyHull = Color::Bytes(241, 79, 79);
constexpr Color kFriendlyHull = Color::Bytes(61, 120, 228);

/// The most of its own area that a bar may lay over a nearer one and still show.
constexpr float kMostCovered = 1.0f / 5;

float Share(int value, int total) {
    return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0;
}

// A negative width or height counts as 0, so two negative sides cannot multiply into a positive
// area.
float Area(Rect rect) {
    return std::max(0.0f, rect.width) * std::max(0.0f, rect.height);
}

}  // namespace

// A bar of 100 by 10 has an area of 1000 and may cover up to 200 of a nearer bar: an overlap of 20
// by 10 still shows, one of 25 by 10 hides it. Each nearer bar is tested by itself, so two
// overlaps of 150 are not added up.
std::vector<bool> UiShip::Readable(std::span<const Rect> nearestFirst) {
    std::vector<bool> shown(nearestFirst.size(), false);
    std::vector<Rect> placed;
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        const Rect bar = nearestFirst[i];
        const float most = Area(bar) * kMostCovered;
        shown[i] = std::ranges::none_of(
            placed, [&](Rect nearer) { return nearer.Overlaps(bar) && Area(nearer.Intersection(bar)) > most; });
        // Only shown bars are compared against, so a hidden bar does not hide those behind it.
        if (shown[i]) placed.push_back(bar);
    }
    return shown;
}

void UiShip::ShowReadable() {
    std::vector<UiShip*> seen;
    for (UiShip* bar : engine::Roster<UiShip>::All()) {
        if (bar->m_Seen) seen.push_back(bar);
    }
    if (seen.empty()) return;
    // Readable needs the nearest first. Bars at equal depth keep their order on the roster.
    std::ranges::stable_sort(seen, {}, &UiShip::m_Depth);
    std::vector<Rect> rects;
    std::vector<Ref<ui::Element>> elements;
    for (UiShip* bar : seen) {
        elements.push_back(bar->GetComponent<ui::Element>());
        // A bar without an element still gets a rectangle, so that seen, elements and rects keep
        // matching indices.
        rects.push_back(elements.back() ? elements.back()->ScreenRect() : Rect());
    }
    const std::vector<bool> shown = Readable(rects);
    for (size_t i = 0; i < seen.size(); ++i) {
        // Hiding by alpha leaves the bar enabled and on the roster, so it is judged again in the
        // next frame. Disabling it would run OnDisabled and take it out of the pass.
        if (elements[i]) elements[i]->SetAlpha(shown[i] ? 1.0f : 0.0f);
    }
}

void UiShip::SetUp(Ref<BattleObject> owner) {
    m_Owner = std::move(owner);
    m_Hp = Find<ui::ProgressBar>("HP");
    m_Shield = Find<ui::ProgressBar>("Shield");
    if (m_Owner) SetHpBarColor(m_Owner->eFrinedType);
}

void UiShip::SetHpBarColor(FriendType friendType) {
    const Ref<ui::Widget> bar = m_Hp ? m_Hp->bar : nullptr;
    const Ref<ui::Sprite> sprite = bar ? bar->GetNode()->FindInChildren<ui::Sprite>(true) : nullptr;
    if (sprite) sprite->SetColor(friendType == FriendType::Enemy ? kEnemyHull : kFriendlyHull);
}

void UiShip::ReflashHp(int hp, int shield) {
    if (m_Hp) m_Hp->SetValue(Share(hp, TotalHp));
    if (m_Shield) m_Shield->SetValue(Share(shield, TotalShield));
}

// The static is built when the first bar is enabled, so the pass over the roster is set up once,
// however many bars follow.
void UiShip::OnEnabled() {
    // After the late hooks, in which every bar takes its place, and before the interface is laid out and drawn.
    static const engine::PhaseWork kShowReadable{engine::Phase::Arrange, &UiShip::ShowReadable};
    engine::Roster<UiShip>::Add(this);
}

void UiShip::OnDisabled() {
    engine::Roster<UiShip>::Remove(this);
}

void UiShip::OnLateFrame() {
    const Ref<MainBattle> battle = MainBattle::instance;
    const Ref<ui::UiCamera> uiCamera = ui::UiCamera::Main();
    // When a part is missing, the place, m_Seen and m_Depth all stay as the last complete frame
    // left them.
    if (!battle || !battle->m_camera || !m_Anchor || !uiCamera) return;
    const Vec3 seen = battle->m_camera->WorldToViewport(m_Anchor->Position());
    // The depth has to be tested as well, since a point behind the camera can also project into
    // the 0 to 1 range.
    m_Seen = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    m_Depth = seen.z;
    if (!m_Seen) return;
    const Vec3 place = uiCamera->ViewportToWorld(seen);
    GetNode()->SetPosition({place.x, place.y, 0});
}
