#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/galaxy/map_events/universe/UniverseMoveRules.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class SimpleScrollView;
class UI_TitleController;
class UniversalButton;
namespace ui {
class Label;
}

/// One area of a map on its page, with the buttons that view it or move the base there.
class Area_Row : public engine::Component {
public:
    void SetUp(int mapID, int areaID, int areaNameID, Action<int> viewCB, Action<int> moveCB);
    int AreaID() const { return m_AreaID; }

private:
    void OnMoveBtnClick();
    void OnVieweBtnClick();
    static void OnBlockBtnClick();
    static void OnBlockPrivateServerTeloport();
    /// Move in the galaxy the base is in, which is no move to another galaxy.
    static void OnBlockOwnMapMove();

    Ref<UniversalButton> m_MoveButton, m_ViewButton;
    Action<int> OnViewCallback, OnMoveCallback;
    int m_AreaID = 0;
    int m_MapID = 0;
};

/// The page of one map of the universe browser: its age, master and status, and its areas. A move goes on to the
/// confirm page beside it.
class UI_Area_Page : public engine::Component {
public:
    using ServerState = UniverseMoveRules::ServerState;

    /// A map's creation time counts seconds from 1970-01-01 00:00:00 UTC.
    static constexpr int64_t utcOrigin = 0;

    void SetUp();
    void SetServerName(std::string_view name);
    void SetMapData(bool bValid, const Maybe<UniverseMapInfo>& mapData);
    void SetHistoryDays(int createTime);
    void SetServerMaster(std::string_view name);
    void SetServerStatus(ServerState value);
    void Show(int worldID, int mapID);
    void AddAreaRow(int areaID, int areaNameID);
    void RePositionAreaRow();
    void CloseClick();
    void OnViewAreaCallback(int areaID);
    void OnMoveAreaCallback(int areaID);

    ServerState Status() const { return m_ServerStatus; }
    int HistoryDay() const { return m_HistoryDay; }

    Event<> CloseAreaPageEvent;

private:
    void OnHintClick(Ref<Node> btn);

    Ref<Node> AreaRow, UniverseConfirmPage;
    Ref<UI_TitleController> m_TopCtrl;
    Ref<ui::Label> m_WorldNameLabel, m_HistoryLabel, m_KingNameLabel, m_StatsLabel;
    Ref<Node> m_HintSprite;
    Ref<SimpleScrollView> m_ScrollView;
    int m_WorldID = 0;
    int m_MpaID = 0;
    ServerState m_ServerStatus = ServerState::Private;
    int m_HistoryDay = 0;
    size_t m_usedAreaIndex = 0;
    std::vector<Ref<Area_Row>> m_AreaList;
};
