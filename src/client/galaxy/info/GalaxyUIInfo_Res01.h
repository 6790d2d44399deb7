#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/PlayerSet.h"
#include "client/ui/widgets/lists/RowsFit.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

class UI_ItemIcon_Old;
namespace ui {
class Element;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui

/// The info window's page of a resource field: name and level, the amount left, who gathers it and what it may
/// drop. On the player's own gathering it closes when the watched march changes.
class GalaxyUIInfo_Res01 : public engine::Component {
public:
    void ShowMeCollect(const MapObjectData& resData, const PlayerSet& player);
    void ShowOthersCollect(const MapObjectData& resData, const PlayerSet& player);
    void ShowPage(const MapObjectData& resData);
    void SetName();
    void SetRemainder();
    void SetOwner(const std::string& name, int64_t id);
    void SetDrop();
    void OnArmySequenceChange(const std::string& playerName, int troopID);
    void OnArmySequenceRemove(const std::string& playerName, int troopID);

    /// -1 while no march is watched.
    int WatchedTroop() const { return currSequenceID; }

private:
    static constexpr int kRows = 7;

    void FindParts();
    void ShowRows(std::initializer_list<int> shown);
    /// Lays the table out again and makes the window as tall as its rows need, up to its full height, so that a few
    /// rows do not sit atop an empty frame.
    void FitToRows();
    void OnDragFinished();

    MapObjectData currMapData;
    Maybe<ObjectData> currObjData;
    int currSequenceID = -1;
    std::string currPlayerName;
    PlayerSet currPlayer;
    std::array<Ref<Node>, kRows> listObj{};
    std::array<Ref<ui::Label>, kRows - 1> listLabel_Value{};
    std::string timeEmptyStr;
    Ref<ui::ScrollView> m_Scroll;
    Ref<ui::Table> m_Table;
    Ref<ui::Sprite> m_ResIcon;
    Ref<ui::Grid> m_DropGrid;
    Ref<Node> m_DropTemplate;
    std::vector<Ref<UI_ItemIcon_Old>> listDropObj;
    Vec2 m_ScrollOrigin;
    RowsFit m_Fit;
    bool m_Found = false;
};
