#include "client/battle/regional/hud/UiShip.h"

#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/objects/BattleObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UiShip);

namespace {

constexpr Color kEnemyHull = Color::Bytes(241, 79, 79);
constexpr Color kFriendlyHull = Color::Bytes(61, 120, 228);

float Share(int value, int total) {
    return total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0;
}

}  // namespace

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

void UiShip::OnLateFrame() {
    const Ref<MainBattle> battle = MainBattle::instance;
    const Ref<ui::UiCamera> uiCamera = ui::UiCamera::Main();
    if (!battle || !battle->m_camera || !m_Anchor || !uiCamera) return;
    const Vec3 seen = battle->m_camera->WorldToViewport(m_Anchor->Position());
    m_Seen = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    if (!m_Seen) return;
    const Vec3 place = uiCamera->ViewportToWorld(seen);
    GetNode()->SetPosition({place.x, place.y, 0});
}
