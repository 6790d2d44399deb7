/*
 * Declares a holder for two portraits that are set as a pair. InitIconPairHero fills the
 * references, and the setters depend on that.
 */
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class UITroopInfoIconHero;

/// Two captains' portraits side by side, the first drawn over the second. Each setter needs both portraits.
class UITroopInfoIconPairHero : public engine::Component {
public:
    static constexpr std::string_view ICON_HERO_PREFAB_PATH = "UI/IconHero/IconHero";

    void SetUp() { InitIconPairHero(); }
    void InitIconPairHero();
    void SetDepth(int depth);
    void SetBgSpirte(int bgType1, int bgType2);
    void SetFrameSprite(int frameType1, int frameType2);
    void SetIconPair(std::string_view heroIconName1, std::string_view heroIconName2);
    void ShowIconHeroGrayScale(bool isShow);
    // Null until InitIconPairHero has found or made the portrait, so callers have to check it.
    Ref<UITroopInfoIconHero> GetIconHero1() const { return m_IconHero1; }
    Ref<UITroopInfoIconHero> GetIconHero2() const { return m_IconHero2; }

private:
    bool HasBoth() const { return m_IconHero1 && m_IconHero2; }
    Ref<UITroopInfoIconHero> MakeUnder(const Ref<Node>& place);

    Ref<Node> m_IconHeroPrefabObj;
    Ref<Node> m_Hero1Obj, m_Hero2Obj;
    // The nodes of the portraits below; a null one tells InitIconPairHero that this portrait still
    // has to be made.
    Ref<Node> m_IconHero1Obj, m_IconHero2Obj;
    Ref<UITroopInfoIconHero> m_IconHero1, m_IconHero2;
};
