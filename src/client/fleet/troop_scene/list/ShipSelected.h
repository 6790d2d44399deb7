#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
struct ShipData;
struct ShipInstancePlugin;

/// One ship place of a troop on the troop pages: the ship stack's tonnage, and red when its ship is lost. A lost
/// ship carries no tonnage. A troop formed for a march holds whole stacks, and each place then counts its ships.
class ShipSelected : public engine::Component {
public:
    void Init();
    /// Takes a ship instance id.
    void SetLayoutByInsID(int _shipID);
    void SetLayoutByShipInstancePlugin(const ShipInstancePlugin& _ins);
    /// Leaves the picture and the base as they are.
    void SetLayoutByShipData(const ShipData& ship_data);
    void CloseShip();
    void Release();
    void SetNormal();
    void SetDamaged();
    bool isDamage() const { return is_damage; }
    int GetInsID() const { return ShipInsID; }
    /// The confirm sound plays as the tap is bound, not on the tap.
    void SetShipClick(Action<Ref<Node>> click);
    /// Shows a troop's ships by position in the places, on the stage too when there is one: a position whose ship is
    /// no longer among the troop's present ships shows a lost ship. Positions past the last place are left out.
    static void ShowTroopShips(std::span<const Ref<ShipSelected>> places, std::span<const int> shipByPosition,
                               std::vector<int> present);
    /// Shows a march's stacks one a place, with the ships left in each; a stack with none left shows lost.
    static void ShowTroopStacks(std::span<const Ref<ShipSelected>> places, std::span<const int> stacks,
                                std::span<const int> counts);

    Ref<ui::Label> DominanceLabel() const { return Dominance; }

private:
    Ref<Node> btn_ship, Base;
    Ref<ui::Sprite> Ship_Img;
    Ref<ui::Label> Dominance;
    Ref<ui::Sprite> Dominance_Icon;
    int ShipInsID = 0;
    bool is_damage = false;
};
