#pragma once

#include <array>
#include <vector>

#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "platform/scene/Component.h"

namespace ui {
class Arranger;
}

/// The troop list of the base-battle panel: a row for each troop with its number, name, policy, figure, lock, status
/// and the area it is placed in. The figure switches between combat power and cargo every 3 seconds.
class GalaxyUIPlayerBattleShip : public engine::Component {
public:
    /// A row's area badge.
    struct IconDropGroup {
        Ref<Node> obj;
        Ref<ui::Label> labelArea;
        std::array<Ref<Node>, GalaxyUIPlayerBattleMain::NUM_AREA> objArea{};
    };

    /// One row.
    struct ShipGroup {
        Ref<Node> obj;
        Ref<ui::Sprite> spriteStatus;
        IconDropGroup spriteDropStatus;
        Ref<ui::Label> labelIndex;
        Ref<ui::Label> labelTitle;
        Ref<ui::Sprite> spritePower;
        Ref<ui::Label> labelPowerValue;
        Ref<ui::Label> labelLockTitle;
        Ref<ui::Sprite> spriteLock;
        Ref<Node> objLock;
        Ref<Node> touch;
    };

    /// Reads the troops and their areas at the page's target again.
    void RefreshData();
    /// Shows each row's badge for the area of its troop.
    void RefreshDropStatus(const std::vector<GalaxyUIPlayerBattleMain::TroopDropStatus>& drops);
    Ref<Node> BtnEditTroop() const { return btnEditTroop; }
    Ref<Node> GetListShipFirstTeamItemObj() const;
    Ref<Node> GetTutorialShipListItem1Obj() const { return GetListShipFirstTeamItemObj(); }
    void ClickShipObj();
    void OnClickBtnEditTroop();
    /// False while the rows show combat power.
    bool ShowsCargo() const { return _MightType; }

private:
    void FindObjects();
    ShipGroup MakeRow(Ref<Node> obj);
    void ExchangingShow();
    void UpdateArmyTroopDropStatus(int index, int troopID);

    std::vector<ShipGroup> listShip;
    Ref<ui::Arranger> gridListShip;
    Ref<Node> btnEditTroop;
    bool _MightType = false;
};
