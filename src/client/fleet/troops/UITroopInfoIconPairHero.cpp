/*
 * Keeps two captain portraits and passes each paired setting on to them. InitIconPairHero first
 * looks for portraits already under the node and makes the absent ones from the prefab, and it has
 * to run before the setters. If either portrait is still missing afterwards, the setters change
 * nothing, so one half is never updated alone.
 */
#include "client/fleet/troops/UITroopInfoIconPairHero.h"

#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"

REGISTER_COMPONENT(UITroopInfoIconPairHero);

void UITroopInfoIconPairHero::InitIconPairHero() {
    // The pair's template holds its two portraits; an older holder has two places, Hero01 and Hero02, to make them in.
    for (const auto& [portrait, name] : {std::pair{&m_IconHero1, "IconHero1"}, std::pair{&m_IconHero2, "IconHero2"}}) {
        // A portrait held from an earlier call is kept, so calling this again neither replaces it
        // nor runs its SetUp a second time.
        if (*portrait) continue;
        *portrait = engine::FindOptional<UITroopInfoIconHero>(GetNode(), name);
        if (*portrait) (*portrait)->SetUp();
    }
    if (m_IconHero1) m_IconHero1Obj = m_IconHero1->GetNode();
    if (m_IconHero2) m_IconHero2Obj = m_IconHero2->GetNode();
    // With both portraits found, the prefab is not loaded and the two places are not looked up.
    if (HasBoth()) return;
    m_IconHeroPrefabObj = LoadPart(ICON_HERO_PREFAB_PATH);
    m_Hero1Obj = Find("Hero01");
    if (!m_IconHero1Obj) {
        m_IconHero1 = MakeUnder(m_Hero1Obj);
        if (m_IconHero1) m_IconHero1Obj = m_IconHero1->GetNode();
    }
    m_Hero2Obj = Find("Hero02");
    if (!m_IconHero2Obj) {
        m_IconHero2 = MakeUnder(m_Hero2Obj);
        if (m_IconHero2) m_IconHero2Obj = m_IconHero2->GetNode();
    }
}

Ref<UITroopInfoIconHero> UITroopInfoIconPairHero::MakeUnder(const Ref<Node>& place) {
    // Without a place or a prefab the portrait stays null, HasBoth stays false, and a later
    // InitIconPairHero tries again.
    if (!place || !m_IconHeroPrefabObj) return nullptr;
    const Ref<Node> portrait = m_IconHeroPrefabObj->Clone(place);
    PlaceUnder(portrait, nullptr);
    const Ref<UITroopInfoIconHero> hero = portrait->GetComponent<UITroopInfoIconHero>();
    if (hero) hero->SetUp();
    return hero;
}

void UITroopInfoIconPairHero::SetDepth(int depth) {
    if (!HasBoth()) return;
    m_IconHero2->SetDepth(depth);
    // A portrait stacks at most five parts on consecutive depths, so the gap of 10 keeps the two
    // apart. From depth 20 the second takes up to 20 to 24 and the first starts at 30, above it.
    m_IconHero1->SetDepth(depth + 10);
}

void UITroopInfoIconPairHero::SetBgSpirte(int bgType1, int bgType2) {
    if (!HasBoth()) return;
    m_IconHero1->SetBgSpirte(bgType1);
    m_IconHero2->SetBgSpirte(bgType2);
}

void UITroopInfoIconPairHero::SetFrameSprite(int frameType1, int frameType2) {
    if (!HasBoth()) return;
    m_IconHero1->SetFrameSprite(frameType1);
    m_IconHero2->SetFrameSprite(frameType2);
}

void UITroopInfoIconPairHero::SetIconPair(std::string_view heroIconName1, std::string_view heroIconName2) {
    if (!HasBoth()) return;
    m_IconHero1->SetIcon(heroIconName1);
    m_IconHero2->SetIcon(heroIconName2);
}

void UITroopInfoIconPairHero::ShowIconHeroGrayScale(bool isShow) {
    if (!HasBoth()) return;
    m_IconHero1->ShowIconHeroGrayScale(isShow);
    m_IconHero2->ShowIconHeroGrayScale(isShow);
}
