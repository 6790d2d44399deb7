#pragma once

#include <map>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Task.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui

/// The pop-up that lists the guild's stellar holdings, a titled grid of cards for each stellar group, largest group
/// first. Cards are built one a frame under the network veil; an occupation counts down on its card each second.
class GalaxyUIStellarList : public TweenWindow {
public:
    static constexpr Color Color_My_Occupy = Color::Bytes(54, 142, 204, 255);
    static constexpr Color Color_Enemy_Occupy = Color::Bytes(207, 55, 55, 255);

    /// A card under occupation.
    struct UnitDetail {
        int64_t mapObjID = 0;
        Ref<Node> unit;
        int time = 0;
        int timeDuration = 0;
        uint32_t OccupyID = 0;
        /// 0 while unknown.
        uint32_t NextStateStartTime = 0;
        /// The server time at which `time` reaches 0: the count follows the clock through a leap or a pause.
        uint32_t ends = 0;
    };
    /// The times of a stellar group's constant.
    struct ModulusTime {
        int frequenceTime = 0;
        int durativeTime = 0;
        int occupyTime = 0;
    };

    void SetUp() override;
    /// Opens the window and asks the core again.
    void Pop();
    void OnClose() override;
    static void StellarInfoCallBack();
    void OnClickUnitPos(int id, int x, int y);
    void ClickHint(Ref<Node> BtnInfo, int dataID);

    /// The group's times from its constant text; all 0 for a group without one or a short text.
    static ModulusTime ReadModulusTime(int group);
    const std::vector<UnitDetail>& Occupations() const { return UpdateList; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void InitObjs();
    void ClearList();
    void FillUnit(Ref<Node> unit, const StellarInfo& stellar, const ObjectData& row);
    void Tick();
    Task InitList();
    Task QueryStellarInfoByKey();
    Task RefreshStellarInfo();

    Ref<Node> CloneType, CloneUnit, CloneGrid, CloneEmpty;
    Ref<ui::ScrollView> ScrollView;
    Ref<ui::Table> Table;
    Ref<Node> m_Empty;
    /// The first stellar's designer id and the group, one for each group in the order met.
    std::vector<std::pair<int, int>> Sort_List;
    std::map<int, Ref<Node>> MapGrid, MapTitle;
    std::vector<int64_t> QueryInfo;
    std::vector<UnitDetail> UpdateList;
    std::map<int, ModulusTime> MapModulusTime;
    int initIdx = 0;
    int StellarListCount = 0;
    float timer_f = 0;
    bool m_Found = false;
};
