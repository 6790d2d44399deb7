/*
 * Draws one ship place and, through two static functions, a whole troop over a row of places and
 * the 3D stage. The layout methods form a chain from instance id to instance to data row, and the
 * last one writes the tonnage. `SetNormal` and `SetDamaged` then decide colour and figures, so
 * they have to follow the layout, which turns the figures on. The static functions expect released
 * places and a cleared stage.
 */
#include "client/fleet/troop_scene/list/ShipSelected.h"

#include <algorithm>
#include <string>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(ShipSelected);

namespace {
constexpr std::string_view kTonnageIcon = "icon_tonnage", kShipsIcon = "icon_ship";
}  // namespace

void ShipSelected::Init() {
    btn_ship = Child("Btn");
    Base = Child("Base");
    Ship_Img = Child<ui::Sprite>("Icon_Item");
    Dominance = Child<ui::Label>("dominance");
    Dominance_Icon = Child<ui::Sprite>("dominance_icon");
    ShipInsID = 0;
}

void ShipSelected::SetLayoutByInsID(int _shipID) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(_shipID, ship);
    SetLayoutByShipInstancePlugin(ship);
}

void ShipSelected::SetLayoutByShipInstancePlugin(const ShipInstancePlugin& _ins) {
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(_ins.m_DataID)) SetLayoutByShipData(*row);
    ShipInsID = _ins.m_ID;
}

void ShipSelected::SetLayoutByShipData(const ShipData& ship_data) {
    Dominance->SetText(std::to_string(ship_data.m_Tonnage));
    Dominance_Icon->SetSprite(kTonnageIcon);
    Dominance->SetActive(true);
    Dominance_Icon->SetActive(true);
    GetNode()->SetActive(true);
}

void ShipSelected::CloseShip() {
    Dominance_Icon->SetActive(false);
    Dominance->SetActive(false);
    Ship_Img->SetActive(false);
    Base->SetActive(false);
}

// The order matters: `SetNormal` resets the red colour and the damage flag but also shows the
// figures again, so they are hidden once more afterwards.
void ShipSelected::Release() {
    ShipInsID = 0;
    CloseShip();
    SetNormal();
    Dominance_Icon->SetActive(false);
    Dominance->SetActive(false);
}

void ShipSelected::SetNormal() {
    Dominance_Icon->SetActive(true);
    Dominance->SetActive(true);
    Ship_Img->SetColor(Color::White());
    is_damage = false;
}

void ShipSelected::SetDamaged() {
    Dominance_Icon->SetActive(false);
    Dominance->SetActive(false);
    Ship_Img->SetColor(Color::Red());
    is_damage = true;
}

void ShipSelected::SetShipClick(Action<Ref<Node>> click) {
    ui::Listen(btn_ship).click = std::move(click);
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

// Positions of 0 take no place, so the ships close up. With positions {0, 7, 9} and 9 present,
// place 0 shows 7 as lost and place 1 shows 9 as normal.
void ShipSelected::ShowTroopShips(std::span<const Ref<ShipSelected>> places, std::span<const int> shipByPosition,
                                  std::vector<int> present) {
    const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance;
    int place = 0;
    for (const int ship : shipByPosition) {
        if (ship == 0 || place >= std::ssize(places)) continue;
        places[place]->SetLayoutByInsID(ship);
        places[place]->SetDamaged();
        if (stage) {
            stage->AddShip(ship);
            stage->SetShipDestroy(place, true);
        }
        // Each ship starts as lost and is cleared when found. The match is erased from the local
        // copy, so an id listed twice needs two present entries.
        if (const auto found = std::ranges::find(present, ship); found != present.end()) {
            places[place]->SetNormal();
            if (stage) stage->SetShipDestroy(place, false);
            present.erase(found);
        }
        ++place;
    }
}

void ShipSelected::ShowTroopStacks(std::span<const Ref<ShipSelected>> places, std::span<const int> stacks,
                                   std::span<const int> counts) {
    const Ref<Format_3D_Mgr> stage = Format_3D_Mgr::Instance;
    int place = 0;
    for (int entry = 0; entry < std::ssize(stacks) && entry < std::ssize(counts); ++entry) {
        if (stacks[entry] == 0 || place >= std::ssize(places)) continue;
        const Ref<ShipSelected>& row = places[place];
        row->SetLayoutByInsID(stacks[entry]);
        // A surviving stack swaps the tonnage just written for its count. This path does not undo
        // an earlier red look, hence the need for released places. Stacks {4, 0, 6} with counts
        // {10, 0, 0} give 10 at place 0 and a lost ship at place 1.
        const bool lost = counts[entry] <= 0;
        if (lost) {
            row->SetDamaged();
        } else {
            row->Dominance->SetText(Format::ValueFormat(counts[entry]));
            row->Dominance_Icon->SetSprite(kShipsIcon);
        }
        if (stage) {
            stage->AddShip(stacks[entry]);
            stage->SetShipDestroy(place, lost);
        }
        ++place;
    }
}
