#pragma once

#include <string_view>
#include <vector>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/hud/TroopInfoEnums.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
class UITroopInfoQueueItem;
namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui

/// One row of the march queue: a troop out of the base, as the core had it when the list was counted.
struct TroopInfoQueueItemInfo {
    TroopInfoEnums::QueueListItemType m_QueueListItemType = TroopInfoEnums::QueueListItemType::NULL_;
    MarchObjectData m_MarchObjectData;
    TroopInfoPlugin m_TroopInfoPlugin;
    /// Marches only, while the panel holds an order of a rally.
    Maybe<RallyInfo> m_RallyInfo;
    /// Counted down within its kind: the first holds the kind's count, the last 1.
    int m_ItemIndexInType = 0;
};

/// The troop panel's resting page on the map: a sideways list of the player's troops out of the base (marches,
/// transports and scouts), transports first, with the number of marches out against the most. A tap takes the player
/// to the troop.
class UITroopInfoQueueList : public engine::Component {
public:
    using QueueListItemType = TroopInfoEnums::QueueListItemType;

    /// The list set up last.
    static inline Ref<UITroopInfoQueueList> instance;
    static constexpr int MAX_QUEUE_LIST_ITEM_COUNT = 10;
    static constexpr std::string_view QUEUE_ITEM_PREFAB_PATH = "UI/TroopInfo/TroopInfoQueueItem";

    void SetUp();
    /// Counts the troops out and fills the rows again.
    void DetectQueueList();
    /// Something is out.
    bool GetIsShowQueueList() const { return m_CurrMarchCount + m_CurrAssistCount + m_CurrExplorationCount > 0; }
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) { m_SelectFreeGoInfo = std::move(selectFreeGoInfo); }
    void SetTroopInfoQueueItemInfo(const TroopInfoQueueItemInfo& info) { m_SelectQueueItemInfo = info; }
    const Maybe<TroopInfoQueueItemInfo>& GetSelectTroopInfoQueueItemInfo() const { return m_SelectQueueItemInfo; }
    static int CheckTroopTypeFactor(int troopType) { return troopType == TroopType::TRANSPORT ? 100 : 0; }
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }
    void DetectIconTroopCount();
    void GenerateQueueList();
    void RefreshQueueItem();
    void RefreshQueueGrid();
    void ScrollViewReposition();

    int GetCurrMarchCount() const { return m_CurrMarchCount; }
    int GetCurrAssistCount() const { return m_CurrAssistCount; }
    int GetCurrExplorationCount() const { return m_CurrExplorationCount; }
    int GetMaxMarchCount() const { return m_MaxMarchCount; }
    const std::vector<TroopInfoQueueItemInfo>& GetEntries() const { return m_TroopInfoQueueItemInfoList; }
    const std::vector<Ref<UITroopInfoQueueItem>>& GetRows() const { return m_QueueItemList; }

    /// The panel's order, which the panel writes here.
    Shared<FreeGoInfo> m_SelectFreeGoInfo;

private:
    void AddEntry(QueueListItemType type, const MarchObjectData& march, int rank, bool withRally);
    void RepositionTick();
    void OnDragStarted_();
    void OnDragFinished_();

    Ref<Node> m_ItemPrefabObj;
    Ref<ui::Label> m_TroopCountLabel;
    Ref<ui::ScrollView> m_QueueScrollView;
    Ref<ui::Table> m_QueueTable;
    Vec2 m_OriginalPos;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
    std::vector<Ref<UITroopInfoQueueItem>> m_QueueItemList;
    std::vector<TroopInfoQueueItemInfo> m_TroopInfoQueueItemInfoList;
    int m_CurrMarchCount = 0;
    int m_MaxMarchCount = 0;
    int m_CurrAssistCount = 0;
    int m_CurrExplorationCount = 0;
    std::vector<Maybe<MarchObjectData>> m_MarchObjectDataArr;
    std::vector<int> m_MarchIndexOfMarchObjectDataArrList;
    std::vector<int> m_AssistIndexOfMarchObjectDataArrList;
    std::vector<int> m_ExplorationIndexOfMarchObjectDataArrList;
    Maybe<TroopInfoQueueItemInfo> m_SelectQueueItemInfo;
    int m_RepositionTicksLeft = 0;
};
