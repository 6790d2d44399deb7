/*
 * Shows the ships of one member troop as a table of cells and keeps them current with a one-second
 * poll. An entry arrives from the list through OnDataChange or from outside through
 * SetTroopDetailsUnit, and both end in SetSubItem, which stores it and starts the poll for its
 * scene. SetSubItem fills no cells itself: the poll looks the unit up, UseUnit checks it, and
 * SetTroopDetailsShipInfoItemList draws it.
 */
#include "client/fleet/troops/details/UITroopDetailsSubItem.h"

#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/fleet/troops/details/UITroopDetailsShipInfoItem.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UITroopDetailsSubItem);

namespace {

using engine::Tween;
using engine::Tweens;
using Show = ReinforceInfoEnums::ReinforceShow;
using Scene_ = TroopDetailsEnums::TroopDetailsScene;

constexpr std::string_view kShipCellPath = "UI/TroopDetails/TroopDetailsShipInfoItem";

}  // namespace

void UITroopDetailsSubItem::SetUp() {
    RegisterOnDataChange({this, &UITroopDetailsSubItem::OnDataChange});
    FindParts();
}

void UITroopDetailsSubItem::FindParts() {
    m_Table = Find<ui::Table>("Table");
    m_TroopDetailsShipInfoItemPrefabObj = LoadPart(kShipCellPath);
}

void UITroopDetailsSubItem::OnDataChange() {
    if (!data.has_value()) return;
    m_Data = std::any_cast<Shared<Data>>(data);
    SetSubItem(m_Data);
}

void UITroopDetailsSubItem::SetTroopDetailsUnit(const Shared<TroopDetailsUnit>& unit) {
    if (!unit) return;
    // A missing table is taken to mean that SetUp has not found the parts yet.
    if (!m_Table) FindParts();
    // Kept for the reinforcement poll, which draws this unit when the entry's show kind is NULL_.
    m_TroopDetailsUnit = unit;
    SetSubItem(TroopDetailsMgr::GetTroopDetailsSubItemData(*unit));
}

void UITroopDetailsSubItem::SetSubItem(const Shared<Data>& entry) {
    if (!entry) return;
    m_Data = entry;
    m_GroupIndex = entry->m_GroupIndex;
    // One poll a row: a row that is filled again drops the poll of what it showed before.
    m_Poll.Kill();
    // Both rally scenes use the same poll. A scene that is neither a rally nor a reinforcement
    // starts none, and the row keeps the cells it has.
    if (entry->m_TroopDetailsScene == Scene_::RALLY || entry->m_TroopDetailsScene == Scene_::BE_RALLY) {
        m_Poll = Tween::Every(1, {this, &UITroopDetailsSubItem::PollRally}).Id(kRallyPollID);
    } else if (entry->m_TroopDetailsScene == Scene_::REINFORCE) {
        m_Poll = Tween::Every(1, {this, &UITroopDetailsSubItem::PollReinforce}).Id(kReinforcePollID);
    }
}

void UITroopDetailsSubItem::OnDisabled() {
    // The ids are shared by every ship row, so all of them stop until each is filled again.
    Tweens::Kill(kRallyPollID);
    Tweens::Kill(kReinforcePollID);
}

void UITroopDetailsSubItem::PollRally() {
    if (m_Data) UseUnit(TroopDetailsMgr::Instance().GetTroopDetailsUnitByGroupIndex(m_Data->m_GroupIndex));
}

void UITroopDetailsSubItem::PollReinforce() {
    if (!m_Data) return;
    // Only NORMAL at a player base takes the player's own unit. NORMAL on another kind of object
    // falls through to the lookup by group index, like the four kinds below it.
    switch (m_Data->m_ReinforceShow) {
        case Show::NORMAL:
            if (m_Data->m_ObjType == ObjectType::PLAYER_BASE) {
                UseUnit(ReinforceInfoMgr::Instance().GetTroopDetailsUnitByMine());
                return;
            }
            [[fallthrough]];
        case Show::MANAGE:
        case Show::BE_RALLY:
        case Show::CONSTRUCT:
        case Show::MINING:
            UseUnit(TroopDetailsMgr::Instance().GetTroopDetailsUnitByGroupIndex(m_Data->m_GroupIndex));
            return;
        case Show::NULL_: UseUnit(m_TroopDetailsUnit); return;
    }
}

void UITroopDetailsSubItem::UseUnit(const Shared<TroopDetailsUnit>& unit) {
    // A unit of another group, or one without a ship list, leaves the cells as they are: a row of
    // group 3 ignores a unit of group 4.
    if (!unit || !unit->m_TroopDetailsShipInfoList || !m_Data || unit->m_GroupIndex != m_Data->m_GroupIndex) return;
    m_TroopDetailsUnit = unit;
    SetTroopDetailsShipInfoItemList(*unit->m_TroopDetailsShipInfoList);
}

void UITroopDetailsSubItem::FillCell(const Ref<UITroopDetailsShipInfoItem>& cell, const TroopDetailsShipInfo& ship) {
    cell->InitShipInfoItem();
    cell->DetectShipData(ship.m_ShipID);
    cell->SetShipCountLabel(ship.m_ShipCount);
    cell->SetActive(true);
}

void UITroopDetailsSubItem::SetTroopDetailsShipInfoItemList(const std::vector<TroopDetailsShipInfo>& ships) {
    // Cells are reused in order, and clones are made only for the shortfall. With 3 cells, 5 ships
    // fill those 3 and add 2 more, while 2 ships fill the first 2 and hide the third.
    std::size_t next = 0;
    for (const Ref<UITroopDetailsShipInfoItem>& cell : m_TroopDetailsShipInfoItemList) {
        if (!cell) continue;
        if (next < ships.size())
            FillCell(cell, ships[next++]);
        else
            cell->SetActive(false);
    }
    while (next < ships.size() && m_TroopDetailsShipInfoItemPrefabObj && m_Table) {
        const Ref<Node> node = m_TroopDetailsShipInfoItemPrefabObj->Clone(m_Table->GetNode());
        PlaceUnder(node, nullptr);
        const Ref<UITroopDetailsShipInfoItem> cell = node->Child<UITroopDetailsShipInfoItem>(".");
        FillCell(cell, ships[next++]);
        m_TroopDetailsShipInfoItemList.push_back(cell);
    }
    // Laid out last, once it is settled which cells are shown.
    if (m_Table) m_Table->Reposition();
}
