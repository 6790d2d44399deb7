/*
 * Makes guild flags from one prefab and paints them with a guild's icon data. Create borrows a
 * node from the pool and Clear without destroy returns it under the same path, while CreateLasting
 * clones a node that belongs to its caller. Both run SetUp, which finds the child parts that
 * SetGuildIconInfo paints.
 */
#include "client/guild/GuildFlag.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/guild/GuildManager.h"
#include "client/guild/emblem/GuildIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(GuildFlag);

namespace {
constexpr size_t kColourPart = 4;
}

Ref<GuildFlag> GuildFlag::Create(Ref<Node> parent) {
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(kPrefabPath, parent, true);
    if (!node) return nullptr;
    const Ref<GuildFlag> flag = node->GetOrAddComponent<GuildFlag>();
    flag->SetUp();
    // A pooled flag takes the height of the place that it is put in, such as the small slot of a map label.
    const Ref<ui::Widget> slot = parent ? parent->Find<ui::Widget>(".") : nullptr;
    const Ref<ui::Widget> own = node->Find<ui::Widget>(".");
    // A slot 30 high and a flag 120 high give a scale of 0.25. The height test keeps a flag
    // without height from dividing by zero.
    if (slot && own && own->Size().y > 0) node->SetLocalScale(slot->Size().y / own->Size().y);
    node->SetActive(true);
    return flag;
}

Ref<GuildFlag> GuildFlag::CreateLasting(Ref<Node> parent) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(kPrefabPath);
    if (!source) return nullptr;
    // The loaded asset is only the source; the clone is what gets set up and shown.
    const Ref<GuildFlag> flag = source->Clone(parent)->GetOrAddComponent<GuildFlag>();
    flag->SetUp();
    flag->SetActive(true);
    return flag;
}

void GuildFlag::Clear(Ref<GuildFlag> flag, bool destroy) {
    if (!flag) return;
    if (destroy) {
        flag->GetNode()->Destroy();
        return;
    }
    ObjectPoolManager::Instance()->RecoveryObject(flag->GetNode(), kPrefabPath);
}

void GuildFlag::WarmUp() {
    GuildManager::GetIconMaskMap();
    ObjectPoolManager::Instance()->PreLoadObjectPool(1, kPrefabPath);
}

void GuildFlag::SetUp() {
    // A node from the pool may have been set up in an earlier use, and then keeps the parts it
    // found.
    if (std::exchange(m_IsInit, true)) return;
    m_GuildIcon = Child<GuildIcon>("GuildIcon");
    m_BigBg = Child<ui::Sprite>("Flag/FlagBg02");
    m_SmallBg = Child<ui::Sprite>("Flag/FlagBg");
    m_GuildIcon->SetUp();
}

void GuildFlag::SetGuildIconInfo(std::span<const uint16_t> icon) {
    SetUp();
    m_GuildIcon->SetGuildIconInfo(icon);
    // Icon data with fewer than five entries falls back to colour 0 instead of reading past the
    // end.
    const uint16_t colour = icon.size() > kColourPart ? icon[kColourPart] : 0;
    m_BigBg->SetColor(GalaxyGuildAreaLogicGridList::GenterateColorByIconID(colour));
    m_SmallBg->SetColor(GalaxyGuildAreaLogicGridList::GenterateFlagColorByIconID(colour));
}
