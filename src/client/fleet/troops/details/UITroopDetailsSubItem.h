#pragma once

#include <vector>

#include "client/fleet/troops/details/TroopDetailsGroup.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "platform/tween/Tween.h"

namespace ui {
class Table;
}
class UITroopDetailsShipInfoItem;

/// The ships of one member troop, four to a line, under its opened member row. It polls its unit every second, and
/// uses it only while the unit still belongs to the row's group.
class UITroopDetailsSubItem : public InfiniteItem2 {
public:
    /// The list's entry is a `Shared<Data>`: a copy of the unit's fields, sharing its ship list.
    struct Data {
        int32_t m_GroupIndex = 0;
        uint8_t m_ObjType = 0;
        TroopDetailsEnums::TroopDetailsScene m_TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene::NULL_;
        ReinforceInfoEnums::ReinforceShow m_ReinforceShow = ReinforceInfoEnums::ReinforceShow::NULL_;
        Shared<std::vector<TroopDetailsShipInfo>> m_TroopDetailsShipInfoList;
        TroopDetailsEnums::TroopDetailsSubItemHeight m_TroopDetailsSubItemHeight =
            TroopDetailsEnums::TroopDetailsSubItemHeight::HEIGHT_1;
    };
    static constexpr const char* kRallyPollID = "CheckRallyShipInfoItemList";
    static constexpr const char* kReinforcePollID = "CheckReinforceShipInfoItemList";

    void SetUp() override;
    /// Outside the list.
    void SetTroopDetailsUnit(const Shared<TroopDetailsUnit>& unit);
    void SetSubItem(const Shared<Data>& data);
    void SetTroopDetailsShipInfoItemList(const std::vector<TroopDetailsShipInfo>& ships);

private:
    void FindParts();
    void OnDataChange();
    void OnDisabled() override;
    void PollRally();
    void PollReinforce();
    void UseUnit(const Shared<TroopDetailsUnit>& unit);
    void FillCell(const Ref<UITroopDetailsShipInfoItem>& cell, const TroopDetailsShipInfo& ship);

    Ref<ui::Table> m_Table;
    Ref<Node> m_TroopDetailsShipInfoItemPrefabObj;
    std::vector<Ref<UITroopDetailsShipInfoItem>> m_TroopDetailsShipInfoItemList;
    Shared<TroopDetailsUnit> m_TroopDetailsUnit;
    Shared<Data> m_Data;
    int m_GroupIndex = 0;
    engine::Tween m_Poll;
};
