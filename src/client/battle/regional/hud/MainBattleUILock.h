#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class BattleShip;
class Fleet;
class SpaceStation;

namespace ui {
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The panel of the locked unit in the regional battle's HUD ("Main/Lock"): its level, name and quality, hull and
/// shield bars, the modules fitted beyond the hull's own, and for a ship the other ships of its fleet, each of which
/// a tap locks on. The module slots and the fleet's entries are made once and rewritten at every lock; entries are
/// hidden, never removed. Refreshes for any other unit, or while hidden, change nothing.
class MainBattleUILock : public engine::Component {
public:
    /// One module slot: a copy of the panel's "orig" under each child of "Module".
    struct ModuleObj {
        Ref<Node> obj;
        Ref<ui::Sprite> iconModule, iconRankBG, iconRank;
        Ref<ui::Label> labelLv, labelName;
    };

    /// One ship of the locked ship's fleet; a tap locks on it.
    class FleetShipObj : public engine::Component {
    public:
        void SetUp();
        void OnClick(Ref<Node> = nullptr);

        int fleetID = -1;
        int shipID = -1;
        Ref<ui::ProgressBar> hpBar, shieldBar;
        Ref<ui::Sprite> iconShip;
        /// Shown on the entry of the ship that the view is locked on.
        Ref<Node> chosenFrame;
    };

    static constexpr Color COLOR_SHIP_HP_ALLY = Color::Bytes(0, 71, 201, 255);
    static constexpr Color COLOR_SHIP_HP_ENEMY = Color::Bytes(208, 63, 63, 255);
    static constexpr Color COLOR_LIST_HP_ALLY = Color::Bytes(61, 120, 228, 255);
    static constexpr Color COLOR_LIST_HP_ENEMY = Color::Bytes(241, 79, 79, 255);

    void InitObjs();
    /// Shows a ship: the modules that equal one of its hull's built-in slots, or have no row, take no slot.
    void SetLock(int fleetID, int shipID, int shipTableID, int shipQuality, const std::vector<int>& moduleID,
                 const std::vector<int>& moduleQuality);
    void SetLockSpaceStation(const SpaceStation& space);
    /// None hides the list.
    void SetFleet(const Ref<Fleet>& fleet);
    void UpdateFleetShip(const BattleShip& ship);
    void UpdateSpace(const SpaceStation& space);

    int LockFleetID() const { return lockFleetID; }
    int LockShipID() const { return lockShipID; }
    const std::vector<ModuleObj>& Modules() const { return listModule; }
    const std::vector<Ref<FleetShipObj>>& FleetShips() const { return listFleetShip; }

protected:
    void OnCreated() override;

private:
    void FillModules(const std::vector<int>& moduleID, const std::vector<int>& moduleQuality,
                     const std::vector<int>& skipped);
    void ShowBars(int hp, int totalHp, int shield, int totalShield);
    void SetHpTint(bool enemy);

    Ref<Node> origModuleObj;
    std::vector<ModuleObj> listModule;
    Ref<ui::Label> labelFleetShipLV, labelFleetShipName;
    Ref<ui::Sprite> iconFleetShipRankBG, iconFleetShipRank;
    Ref<ui::ProgressBar> hpBarFleetShip, shieldBarFleetShip;
    Ref<ui::Label> labelFleetShipHp, labelFleetShipShield;
    Ref<Node> rootFleetShip;
    Ref<ui::Label> labelFleetName;
    Ref<Node> origFleetShipObj;
    Ref<Node> rootFleetShipObj;
    Ref<ui::Grid> grid;
    std::vector<Ref<FleetShipObj>> listFleetShip;
    bool modulesBuilt_ = false;

    int lockFleetID = -1;
    int lockShipID = -1;
    bool bLockSpace = false;
};
