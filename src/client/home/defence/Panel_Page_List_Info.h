#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui

/// One player of the security centre's list: avatar, name, guild rank and power, and a folding table of the
/// player's troops with their ships by class, captains, power and a count-down to their arrival.
class Player_List_Detail : public engine::Component {
public:
    void _Set_Info(const std::vector<MapPlayerAttackByInfo>& records);
    void _Set_Troop(const std::vector<AttackList_PLAYER>& troops);
    /// Each second: lowers the seconds left, and shows the fight of a troop that has arrived.
    void UpdateTime();
    void _UpdateMoveTime_Unit(int troopID, int16_t time);

    const std::map<int, int16_t>& CountDown() const { return _CountDown; }

private:
    void _Init();
    void _Set_Player(const Ref<Node>& line, const MapPlayerAttackByInfo& record);

    Ref<ui::Sprite> _UISprite_Guild_Level;
    Ref<ui::Label> _UILabel_PlayerName;
    Ref<ui::Label> _UILabel_Power;
    Ref<ui::Table> _UITable_Detail;
    Ref<Node> _Clone_Detail;
    std::map<int, int16_t> _CountDown;
    std::map<int, Ref<ui::Label>> _CountDown_Label;
    std::vector<int> _modify_key;
};

/// The security centre's second page: the players whose troops are on their way to the base or fighting there,
/// those of other guilds on the attackers' tab and the player's guild mates on the defenders'.
class Panel_Page_List_Info : public engine::Component {
public:
    enum ListType { _TYPE_ATTACKED, _TYPE_DEFENSE, _TYPE_MAX };

    static inline Ref<Panel_Page_List_Info> _Instance;

    void Create() {
        if (!_Instance) _Instance = this;
    }
    /// Rebuilds the page after that many seconds; at once while it is hidden.
    void Refresh(float tick);
    void RefreshNotify();
    static void _UpdateCB();
    void _CALLBACK_RecvMilitaryInfo(int64_t, int64_t, int64_t) { Refresh(0); }
    void OnClickTab_(int tabIndex);
    void DelayResetTable();
    void _Toggle_Detail(Ref<Node> toggle, Ref<Node> table);
    static void _Resp_List_PlayerTroopInfo(std::span<const int> found);
    /// Which tab a player's rows go to.
    static ListType TableOf(int64_t playerID);

    ListType ViewType() const { return _ViewType; }
    const std::map<int64_t, std::vector<MapPlayerAttackByInfo>>& Players() const { return _List_PlayerInfo; }

private:
    void _Init();
    void Clear_Data_and_Table();
    void GetAttackPlayerInfoList();
    void _Set_UI();
    Task LayOutWhenOpen(Ref<Node> toggle, Ref<Node> table);

    Ref<ui::ScrollView> _ScrollView;
    std::array<Ref<ui::Table>, _TYPE_MAX> _Table{};
    std::array<Ref<Node>, _TYPE_MAX> _Clone_Unit{};
    std::map<int64_t, std::vector<MapPlayerAttackByInfo>> _List_PlayerInfo;
    std::map<int64_t, std::vector<AttackList_PLAYER>> _List_TroopInfo;
    std::vector<int64_t> m_Order;
    int _ListCnt = 0;
    ListType _ViewType = _TYPE_ATTACKED;
    /// The veil while a tab's rows settle, which their laying out ends, and no other part's.
    TimeoutManager::Waits _Settling;
};
