#pragma once

#include <array>
#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/scene/Component.h"

class UI_ItemIcon_Old;
namespace ui {
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace ui

/// The info window's page of a hunting point: the monster's name and level, its hit points, its drops and its story.
class GalaxyUIInfo_Hunt : public engine::Component {
public:
    void ShowPage(const MapObjectData& monsterData, int16_t sequenceID);
    void ShowPage(const MapObjectData& resData);
    void SetName();
    /// `percent` in hundredths of a percent, 0 to 10,000.
    void SetHP(int percent);
    void SetDrop();
    void SetStory();
    void OnClickCmdInfo();

    /// The text of the hit points: the part of the full value that is left, and the full value.
    static std::string HitPointsText(int percent, int full);

private:
    static constexpr int kRows = 5;
    /// Each line of five drops is this tall, plus a margin once.
    static constexpr float kDropLine = 93;
    static constexpr float kDropMargin = 7;

    void FindParts();
    void OnDragFinished();
    Task Relayout();

    MapObjectData currMapData;
    Maybe<ObjectData> currObjData;
    Maybe<LevelData> currLevelData;
    Maybe<NewShipData> currNpcData;
    int currSequenceID = -1;
    std::array<Ref<Node>, kRows> listObj{};
    std::array<Ref<ui::Label>, kRows - 1> listLabel_Value{};
    std::array<Ref<ui::Widget>, 4> listNeedUpdateAnchor{};
    Ref<ui::ProgressBar> m_HP;
    Ref<ui::Sprite> m_Icon;
    Ref<ui::ScrollView> m_Scroll;
    Ref<ui::Table> m_Table;
    Ref<ui::Grid> m_DropGrid;
    Ref<Node> m_DropTemplate;
    std::vector<Ref<UI_ItemIcon_Old>> listDropObj;
    Vec2 m_ScrollOrigin;
    bool m_Found = false;
    engine::TaskHandle m_Relayout;
};
