/*
 * Declares a panel that is set up once and then shown and hidden, and that remembers the march,
 * side and map kind of its last Show so that its colours can be refreshed without passing them
 * again.
 */
#pragma once

#include "client/core_bridge/TextId.h"
#include "client/galaxy/overlays/GalaxyStates.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class UITroopInfoIconHero;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

/// The part of a selected march overlay that shows its captain, name and ships left, with a hull bar.
class GalaxyUITroopDetailInfo : public engine::Component {
public:
    static constexpr std::string_view ICON_HERO_PATH = "UI/IconHero/IconHero";
    static constexpr TextId ID_STR_SCOUT = 503000006;
    // The following id, 203100010, is in use too, for transports whose serial number is not 1.
    static constexpr TextId ID_STR_TRANSPORT = 203100009;

    void SetUp();
    void Show(const MarchObjectData& march, int currentShipCount, GalaxyStates::ViewSide side, bool isInHunterMap);
    void Hide() { SetActive(false); }
    void SetIconHero(const MarchObjectData& march);
    void SetPlayerName(const MarchObjectData& march);
    void SetPlayerArmyPower(const MarchObjectData& march, int currentShipCount, TroopType troopType);
    void UpdateUIColor();

private:
    // Null when SetUp could not get the icon asset, so test it before use.
    Ref<UITroopInfoIconHero> m_TroopInfoIconHero;
    Ref<ui::Label> m_PlayerNameLabel;
    Ref<ui::Label> m_PlayerArmyPower;
    Ref<ui::Widget> m_PlayerInfoBgWidget;
    Ref<ui::Sprite> m_HpBar;
    GalaxyStates::ViewSide m_ViewSide = GalaxyStates::ViewSide::OTHER;
    // Empty until the first Show.
    Maybe<MarchObjectData> m_CacheMarchObjectData;
    bool m_IsInHunterMap = false;
};
